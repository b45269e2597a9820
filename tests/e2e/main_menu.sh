#!/usr/bin/env bash
# The main menu: its commands and rows, the bar by arrows and letters,
# Escape to "Quitter" and its two questions, a click running a command.
source "$(dirname "$0")/lib/tmux.bash"

# The row of the bar: capture-pane -e marks its cells (PC background 4,
# red) with an SGR background code just before the entry's " (".
bar_row() { screen_ansi | grep -nE $'\e\\[[0-9;]*(41|48;5;1)m \\(' | cut -d: -f1 | head -1; }

start_shell 80 25
open_main_menu
for text in "(C)réation d'une catégorie" "(D)estruction d'une catégorie" "(P)aramètres d'une catégorie" \
  "(G)estion d'une catégorie" "(I)mpression des résultats" "(S)auvetage sur disque" \
  "(R)estauration depuis un disque" "(O)ptions du programme" "(Q)uitter le programme"; do
  wait_until "missing command: $text" screen_has "$text"
done
dotted_rows() { [ "$(screen_text | grep -cF '....................')" = "$1" ]; }
wait_until "not twenty dotted rows" dotted_rows 20
wait_until "no status line of the first entry" screen_has "Création d'une nouvelle catégorie"
bar_on() { [ "$(bar_row)" = "$1" ]; }
wait_until "bar not on the first entry" bar_on 8

keys Down
wait_until "Down did not move the bar to the second entry" bar_on 9
keys Up Up
wait_until "Up from the first entry did not wrap to Quitter" bar_on 16

# A letter runs its command: the chooser opens over the menu; Escape leaves it.
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Escape
wait_gone "SELECTION D'UNE CATEGORIE"
wait_until "the bar did not stay on Gestion" bar_on 11

# A click on a command runs it (Destruction, row 8).
click 10 8
wait_for "SELECTION D'UNE CATEGORIE"
keys Escape
wait_gone "SELECTION D'UNE CATEGORIE"
wait_until "the click did not move the bar to Destruction" bar_on 9

# Escape: Quitter; no to the confirmation comes back with the bar on Quitter.
keys Escape
wait_for "voulez-vous sauver la situation sur disque ?"
keys n
wait_for "Désirez-vous quitter ce magnifique programme ?"
keys n
wait_gone "Désirez-vous quitter ce magnifique programme ?"
wait_until "no to the confirmation did not leave the bar on Quitter" bar_on 16
# Escape on Quitter itself does nothing: the Down behind it moves the bar
# (wrapping to the first entry) with no question in between.
keys Escape Down
wait_until "Escape on Quitter did not leave the bar free to move" bar_on 8
screen_has "voulez-vous sauver" && fail "Escape on Quitter opened the question"
quit_zav
wait_for "EXIT=0"
echo "main menu: ok"
