#!/usr/bin/env bash
# A category created, renamed and restaged, then deleted, from the main menu
# with the keyboard and the mouse.
source "$(dirname "$0")/lib/tmux.bash"

row_of() { row_has $(($1 + 2)) "$2"; }  # category n is on row n + 2

start_shell 80 25
open_main_menu

# Création: slot 1, the name typed in lower case, ELIMINATOIRES.
create_juniors

# Paramètres: new name, Situation by a click in the picker (1/2 FINALE).
keys p
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Situation actuelle  : <ELIMINATOIRES>"
keys -l "minimes é"
keys Enter Enter
wait_for "Voulez-vous changer la situation de départ ?"
keys o
wait_for "1/2 FINALE   ║"
click 45 19
wait_for "<1/2 FINALE   >"
click 28 12
wait_for "Désirez-vous le faire ?"
keys n
wait_gone "MODIFICATION D'UNE CATEGORIE"
wait_until "MINIMES E 1/2 not in the list" row_of 1 "   1 MINIMES E             1/2 ║"

# Destruction: no keeps it, yes empties the slot.
keys d
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Voulez-vous détruire la catégorie sélectionnée ?"
keys n
wait_gone "DESTRUCTION D'UNE CATEGORIE"
wait_until "no to the deletion lost the category" row_of 1 "MINIMES E"
keys d
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Voulez-vous détruire la catégorie sélectionnée ?"
keys o
wait_gone "DESTRUCTION D'UNE CATEGORIE"
wait_until "the deleted slot is not dotted again" row_of 1 "   1 ....................      ║"

quit_zav
wait_for "EXIT=0"
echo "category: ok"
