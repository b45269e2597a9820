#!/usr/bin/env bash
# Save and restore: two categories and five players saved, the program left
# without saving, started again empty and restored; saved again to the same
# bytes. A missing match file, then a directory the program may not write,
# each leave the tournament and the files as they were.
source "$(dirname "$0")/lib/tmux.bash"

# create_category SLOT NAME: NAME typed into the free SLOT (a click on its
# row), at ELIMINATOIRES.
create_category() {
  keys c
  wait_for "SELECTION D'UNE CATEGORIE"
  click 50 $(($1 + 2))
  wait_for "Nom de la catégorie : <"
  name_category "$2"
}

# manage N: the management menu of the category on chooser row N (1-based).
manage() {
  keys g
  wait_for "SELECTION D'UNE CATEGORIE"
  local i
  for ((i = 1; i < $1; i++)); do keys Down; done
  keys Enter
  wait_for "GESTION D'UNE CATEGORIE"
}

# save_all: the save box, its three steps done, OK.
save_all() {
  keys s
  wait_for "Sauvetage sur disque"
  wait_for "√ Sauvetage des matches dans le fichier MATCHES.ZAV"
  screen_has "√ Sauvetage des catégories dans le fichier CATEGORI.ZAV" || fail "no √ for the categories"
  screen_has "√ Sauvetage des joueurs dans le fichier JOUEURS.ZAV" || fail "no √ for the players"
  wait_for 'Pressez ENTER ou cliquez sur "OK" avec la souris'
  keys Enter
  wait_gone "Sauvetage sur disque"
}

# restore_all: yes to the question; the restore box opens.
restore_all() {
  keys r
  wait_for "Confirmez-vous cette commande ?"
  keys o
  wait_gone "Confirmez-vous cette commande ?"
}

# restore_done: a restore whose three steps are done, then OK.
restore_done() {
  restore_all
  wait_for "√ Récupération des matches dans le fichier MATCHES.ZAV"
  keys Enter
  wait_gone "Récupération sur disque"
}

expect_tournament() {
  wait_until "JUNIORS not in row 1" screen_has "   1 JUNIORS              Elim ║"
  wait_until "DAMES VETERANES not in row 2" screen_has "   2 DAMES VETERANES      Elim ║"
}

# Files are compared by their bytes.
files_equal() { cmp -s "$E2E_DIR/$1" "$E2E_DIR/$2"; }
keep_copy() { local f; for f in CATEGORI.ZAV JOUEURS.ZAV MATCHES.ZAV; do cp "$E2E_DIR/$f" "$E2E_DIR/$f.$1"; done; }
same_as_copy() { local f; for f in CATEGORI.ZAV JOUEURS.ZAV MATCHES.ZAV; do files_equal "$f" "$f.$1" || return 1; done; }

start_shell 80 25
open_main_menu

# Two categories, three players and two players.
create_category 1 "juniors"
create_category 2 "dames vétéranes"
expect_tournament
manage 1
register_player "zola" "émile"
register_player "müller" "hélène"
register_player "dupont" "jean"
wait_for "Nombre de joueurs inscrits : 3"
keys Escape
wait_for "MENU PRINCIPAL"
manage 2
register_player "lefèvre" "noël"
register_player "gaël" "zoé"
wait_for "Nombre de joueurs inscrits : 2"
keys Escape
wait_for "MENU PRINCIPAL"

save_all
keep_copy first
[ "$(stat -c %s "$E2E_DIR/CATEGORI.ZAV")" = 640 ] || fail "CATEGORI.ZAV is not 20 records of 32 bytes"
[ "$(stat -c %s "$E2E_DIR/JOUEURS.ZAV")" = 350 ] || fail "JOUEURS.ZAV is not 5 records of 70 bytes"

# Left without saving, started again: nothing is loaded.
quit_zav
wait_for "EXIT=0"
open_main_menu
wait_until "the list is not empty at start" screen_has "   1 ....................      ║"

restore_done
expect_tournament
manage 1
wait_for "Nombre de joueurs inscrits : 3"
wait_until "DUPONT not first" row_has 2 "DUPONT          Jean"
wait_until "MÜLLER not second" row_has 3 "MÜLLER          Hélène"
wait_until "ZOLA not third" row_has 4 "ZOLA            émile"
keys Escape
wait_for "MENU PRINCIPAL"
manage 2
wait_for "Nombre de joueurs inscrits : 2"
wait_for "Joueurs encore en course   : 2"
wait_until "GAEL not first" row_has 2 "GAEL            Zoé"
keys Escape
wait_for "MENU PRINCIPAL"

# Saved again: the same bytes, the previous set kept as backups.
save_all
same_as_copy first || fail "a second save of the restored tournament wrote other bytes"
files_equal CATEGORI.ZA~ CATEGORI.ZAV.first || fail "no backup of the previous save"

# No MATCHES.ZAV: code 2 for it, given up, the tournament as it was.
rm "$E2E_DIR/MATCHES.ZAV"
restore_all
wait_for "Fichier MATCHES.ZAV : Erreur"
wait_for "2 : Fichier introuvable."
keys a
wait_gone "Fichier MATCHES.ZAV : Erreur"
wait_for 'Pressez ENTER ou cliquez sur "OK" avec la souris'
keys Enter
wait_gone "Récupération sur disque"
expect_tournament
manage 1
wait_for "Nombre de joueurs inscrits : 3"
keys Escape
wait_for "MENU PRINCIPAL"
save_all
same_as_copy first || fail "the tournament changed after a failed restore"
quit_zav
wait_for "EXIT=0"

# A directory the program may not write: code 5 for the temporary file it
# cannot create, the files untouched. Root
# writes anywhere, so as root the program runs as an ordinary user.
keep_copy before
runner=()
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$E2E_DIR"
  chmod 644 "$E2E_DIR"/*
  runner=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
  chmod 555 "$E2E_DIR"
fi
# The program says once, over the main menu, that it cannot save here.
E2E_ZAV_PREFIX="clear; ${runner[*]}" start_zav
wait_for "Pressez une touche..."
keys Enter
wait_for " Dossier protégé "
wait_for "MENU PRINCIPAL"
keys Enter
wait_gone " Dossier protégé "
# Then the tournament saved there is offered; the menu's restore is used.
wait_for " Reprise du tournoi "
keys n
wait_gone " Reprise du tournoi "
restore_done
expect_tournament
keys s
wait_for "Fichier CATEGORI.ZA$ : Erreur"
wait_for "5 : Accès au fichier interdit."
keys r
wait_for "Fichier CATEGORI.ZA$ : Erreur"
keys a
wait_gone "Fichier CATEGORI.ZA$ : Erreur"
wait_for 'Pressez ENTER ou cliquez sur "OK" avec la souris'
screen_has "√ Sauvetage des catégories" && fail "a failed step shows √"
keys Enter
wait_gone "Sauvetage sur disque"
same_as_copy before || fail "a failed save changed the files"
ls "$E2E_DIR" | grep -q 'ZA\$' && fail "a temporary file was left"
quit_zav
wait_for "EXIT=0"
chmod 755 "$E2E_DIR"

# A closed terminal: SIGHUP with a player not yet saved saves first.
type_line "clear"
open_main_menu
restore_done
manage 2
register_player "nouveau" "arrivé"
wait_for "Nombre de joueurs inscrits : 3"
kill -HUP "$(zav_pid)"
wait_for "EXIT=129"
cmp -s "$E2E_DIR/CATEGORI.ZA~" "$E2E_DIR/CATEGORI.ZAV.first" || fail "the save at SIGHUP kept no backup"
type_line "clear"
open_main_menu
restore_done
manage 2
wait_for "Nombre de joueurs inscrits : 3"
wait_until "the player registered before SIGHUP is not back" row_has 4 "NOUVEAU         Arrivé"
register_player "dernier" "venu"
wait_for "Nombre de joueurs inscrits : 4"

# The terminal itself closed (its shell and the kernel each send a
# hang-up): the player registered last is saved too.
tmux -L "$E2E_SOCKET" kill-server
player_saved() { [ "$(stat -c %s "$E2E_DIR/JOUEURS.ZAV")" = 490 ] && [ ! -e "$E2E_DIR/JOUEURS.ZA\$" ]; }
wait_until "closing the terminal saved nothing" player_saved
start_shell 80 25
open_main_menu
restore_done
manage 2
wait_for "Nombre de joueurs inscrits : 4"
wait_until "the player registered before the terminal closed is not back" row_has 2 "DERNIER         Venu"
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
echo "save_restore: ok"
