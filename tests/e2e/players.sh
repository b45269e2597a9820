#!/usr/bin/env bash
# The players of a category: created at ELIMINATOIRES, opened in its
# management menu, three players registered with accents and hyphens, one
# renamed and moved, one deleted by a click in the picker, then the category
# deleted.
source "$(dirname "$0")/lib/tmux.bash"

panel_row() { screen_text | sed -n "$(($1 + 1))p"; }  # 0-based screen row

start_shell 80 25
open_main_menu

create_juniors

# Gestion: the chooser, then the management menu.
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "GESTION D'UNE CATEGORIE"
screen_text | grep -qF "Situation actuelle : ELIMINATOIRES" || fail "no Situation in the panel"

# register LAST FIRST: typed field by field, Enter to OK, Enter; each step
# waits for the field's status line, since the Enter a dialog pushes when a
# field is reached goes behind keys already typed.
register() {
  keys i
  wait_for "INSCRIPTION D'UN JOUEUR"
  wait_for "Nom : 15 caractères maximum"
  keys -l "$1"
  keys Enter
  wait_for "Prénom : 15 caractères maximum"
  keys -l "$2"
  keys Enter
  wait_for "Age (facultatif)"
  keys Enter
  wait_for "Club (facultatif)"
  keys Enter
  wait_for "Enregistrer les changements"
  keys Enter
  wait_gone "INSCRIPTION D'UN JOUEUR"
}
register "zola" "émile"
register "hélène müller" "jean-pierre"
register "dupont" "marie-claire"
panel_row 2 | grep -qF "DUPONT          Marie-Claire" || fail "DUPONT not first"
panel_row 3 | grep -qF "HELENE MÜLLER   Jean-Pierre" || fail "HELENE MÜLLER not second"
panel_row 4 | grep -qF "ZOLA            émile" || fail "ZOLA not third"
screen_text | grep -qF "Nombre de joueurs inscrits : 3" || fail "three players not counted"

# Modification: ZOLA becomes ABEL and moves to the top.
keys m
wait_for "SELECTION D'UN JOUEUR"
keys Down Down Enter
wait_for "Données du joueur"
keys -l "abel"
# Each field reached pushes an Enter behind the keys already typed: wait
# for the first name's edit before leaving it.
keys Enter
wait_for "Prénom : 15 caractères maximum"
keys PageDown
wait_for "Enregistrer les changements"
keys Enter
wait_gone "Données du joueur"
wait_for "GESTION D'UNE CATEGORIE"
panel_row 2 | grep -qF "ABEL            émile" || fail "ABEL did not move to the top"
panel_row 4 | grep -qF "HELENE MÜLLER" || fail "the others did not move down"

# Suppression: a click on the third player's line in the picker, then yes.
keys s
wait_for "SELECTION D'UN JOUEUR"
click 50 4
wait_for "Désirez-vous le supprimer ?"
keys o
wait_gone "Désirez-vous le supprimer ?"
wait_for "Nombre de joueurs inscrits : 2"
screen_text | grep -qF "HELENE MÜLLER" && fail "the deleted player is still shown"
panel_row 4 | grep -qF "............... ..............." || fail "the freed line is not dotted"

# Back to the main menu, then the category deleted.
keys Escape
wait_for "MENU PRINCIPAL"
keys d
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Voulez-vous détruire la catégorie sélectionnée ?"
keys o
wait_gone "DESTRUCTION D'UNE CATEGORIE"
screen_text | grep -qF "   1 ....................      ║" || fail "the deleted slot is not dotted again"

quit_zav
wait_for "EXIT=0"
echo "players: ok"
