#!/usr/bin/env bash
# The largest division the pool count dialog takes, 65535 pools: two
# players placed in the last pool, its one match created and played, and
# the passage to FINIE writes the round's report, every pool listed once,
# then gives the management menu back.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
open_main_menu
manage_juniors
register_player adam luc
register_player bert max
wait_for "Nombre de joueurs inscrits : 2"

keys d
wait_for "Nombre de poules à créer : <2    >"
wait_for "Entrez un nombre supérieur à 1"
keys BSpace
keys -l 65535
keys Enter
wait_for "Enregistrer les changements et retourner au menu de gestion"
keys Enter
wait_for "REPARTITION DANS LES POULES"
place 65535
place 65535
wait_for "GESTION D'UNE CATEGORIE"
wait_for "Nombre de poules   : 65535"

keys c
wait_for "Nombre total de matches    : 1"
keys e
wait_for "RESULTATS DES MATCHES"
encode 3 21 10 21 12
keys Escape
wait_for "Matches encore à jouer     : 0"

# The passage to FINIE: no selection, the report straight to CAT01.PRN.
keys p
wait_status "Pressez ENTER pour choisir situation tour suivant"
press End
keys Enter
# A pool stage declared finished ranks its players in the report, by pool.
wait_for "Désirez-vous un classement par poules séparées ?"
keys o
wait_for "Situation actuelle : FINIE" 60
wait_for "GESTION D'UNE CATEGORIE"

report="$E2E_DIR/CAT01.PRN"
headings=$(LC_ALL=C grep -ac -- "- Poule n" "$report")
[ "$headings" -eq 65535 ] || fail "the report lists $headings pools, not 65535"
LC_ALL=C grep -aq -- "- Poule n.* 65535 :" "$report" || fail "the last pool is missing from the report"
[ "$(grep -ac "ADAM Luc" "$report")" -ge 2 ] || fail "the players of pool 65535 are missing"

keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
echo "many_pools: ok"
