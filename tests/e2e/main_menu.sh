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
  screen_text | grep -qF "$text" || fail "missing command: $text"
done
[ "$(screen_text | grep -cF '....................')" = 20 ] || fail "not twenty dotted rows"
screen_text | grep -qF "Création d'une nouvelle catégorie" || fail "no status line of the first entry"
[ "$(bar_row)" = 8 ] || fail "bar not on the first entry (row $(bar_row))"

keys Down
sleep 0.3
[ "$(bar_row)" = 9 ] || fail "Down did not move the bar to the second entry"
keys Up Up
sleep 0.3
[ "$(bar_row)" = 16 ] || fail "Up from the first entry did not wrap to Quitter"

# A letter runs its command: the chooser opens over the menu; Escape leaves it.
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Escape
wait_gone "SELECTION D'UNE CATEGORIE"
[ "$(bar_row)" = 11 ] || fail "the bar did not stay on Gestion"

# A click on a command runs it (Destruction, row 8).
click 10 8
wait_for "SELECTION D'UNE CATEGORIE"
keys Escape
wait_gone "SELECTION D'UNE CATEGORIE"
[ "$(bar_row)" = 9 ] || fail "the click did not move the bar to Destruction"

# Escape: Quitter; no to the confirmation comes back with the bar on Quitter.
keys Escape
wait_for "voulez-vous sauver la situation sur disque ?"
keys n
wait_for "Désirez-vous quitter ce magnifique programme ?"
keys n
wait_gone "Désirez-vous quitter ce magnifique programme ?"
[ "$(bar_row)" = 16 ] || fail "no to the confirmation did not leave the bar on Quitter"
# Escape on Quitter itself does nothing.
keys Escape
sleep 0.5
screen_text | grep -qF "voulez-vous sauver" && fail "Escape on Quitter opened the question"
quit_zav
wait_for "EXIT=0"
echo "main menu: ok"
