#!/usr/bin/env bash
# The last save offered at start: no question in a folder without a save
# set; once a tournament is saved there, box 602 over the main menu names
# the moment of CATEGORI.ZAV; "Oui" restores it at once (the restore's box,
# no box 601), "Non" starts with the empty tournament.
source "$(dirname "$0")/lib/tmux.bash"

empty_list() { screen_has "   1 ....................      ║" && screen_has "   2 ....................      ║"; }

start_shell 80 25
E2E_RESUME=keep open_main_menu
screen_has "Reprise du tournoi" && fail "a question with no save set"
wait_until "the list is not empty" empty_list
create_juniors
keys s
wait_for "√ Sauvetage des matches dans le fichier MATCHES.ZAV"
keys Enter
wait_gone "Sauvetage sur disque"
quit_zav
wait_for "EXIT=0"
saved=$(date -r "$E2E_DIR/CATEGORI.ZAV" "+%d/%m/%Y à %H:%M")

# Oui: the restore runs at once.
type_line "clear"
E2E_RESUME=keep open_main_menu
wait_for "═ Reprise du tournoi ═"
row_has 9 "═══════════════ Reprise du tournoi ═══════════════" || fail "the title is not at column 30"
wait_for "  Le tournoi sauvé le $saved est"
wait_for "   sur le disque. Voulez-vous le reprendre ?"
wait_for "< (O)ui >      < (N)on >"
keys o
wait_for "√ Récupération des matches dans le fichier MATCHES.ZAV"
screen_has "Confirmez-vous cette commande ?" && fail "box 601 asked"
keys Enter
wait_gone "Récupération sur disque"
wait_for "   1 JUNIORS              Elim ║"
quit_zav
wait_for "EXIT=0"

# Non: the empty tournament, the files left as they were.
type_line "clear"
cp "$E2E_DIR/CATEGORI.ZAV" "$E2E_DIR/kept"
E2E_RESUME=keep open_main_menu
wait_for "═ Reprise du tournoi ═"
keys n
wait_gone "Reprise du tournoi"
wait_until "the list is not empty after Non" empty_list
quit_zav
wait_for "EXIT=0"
cmp -s "$E2E_DIR/CATEGORI.ZAV" "$E2E_DIR/kept" || fail "Non changed the save set"
echo "startup question: ok"
