#!/usr/bin/env bash
# The players of a category: created at ELIMINATOIRES, opened in its
# management menu, three players registered with accents and hyphens, one
# renamed and moved, one deleted by a click in the picker, then the category
# deleted.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
open_main_menu

create_juniors

# Gestion: the chooser, then the management menu.
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "GESTION D'UNE CATEGORIE"
wait_until "no Situation in the panel" screen_has "Situation actuelle : ELIMINATOIRES"

register_player "zola" "émile"
register_player "hélène müller" "jean-pierre"
register_player "dupont" "marie-claire"
wait_until "DUPONT not first" row_has 2 "DUPONT          Marie-Claire"
wait_until "HELENE MÜLLER not second" row_has 3 "HELENE MÜLLER   Jean-Pierre"
wait_until "ZOLA not third" row_has 4 "ZOLA            émile"
wait_until "three players not counted" screen_has "Nombre de joueurs inscrits : 3"

# Modification: ZOLA becomes ABEL and moves to the top.
keys m
wait_for "SELECTION D'UN JOUEUR"
keys Down Down Enter
wait_for "Données du joueur"
keys -l "abel"
# The first name's edit opens at once; PageDown leaves it for OK.
keys Enter
wait_for "Prénom : 15 caractères maximum"
keys PageDown
wait_for "Enregistrer les changements"
keys Enter
wait_gone "Données du joueur"
wait_for "GESTION D'UNE CATEGORIE"
wait_until "ABEL did not move to the top" row_has 2 "ABEL            émile"
wait_until "the others did not move down" row_has 4 "HELENE MÜLLER"

# Suppression: a click on the third player's line in the picker, then yes.
keys s
wait_for "SELECTION D'UN JOUEUR"
click 50 4
wait_for "Désirez-vous le supprimer ?"
keys o
wait_gone "Désirez-vous le supprimer ?"
wait_for "Nombre de joueurs inscrits : 2"
wait_until "the freed line is not dotted" row_has 4 "............... ..............."
screen_has "HELENE MÜLLER" && fail "the deleted player is still shown"

# Back to the main menu, then the category deleted.
keys Escape
wait_for "MENU PRINCIPAL"
keys d
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Voulez-vous détruire la catégorie sélectionnée ?"
keys o
wait_gone "DESTRUCTION D'UNE CATEGORIE"
wait_until "the deleted slot is not dotted again" screen_has "   1 ....................      ║"

quit_zav
wait_for "EXIT=0"
echo "players: ok"
