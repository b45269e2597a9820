#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows a notice instead of a broken screen,
# and what is typed under it does nothing; growing the terminal brings the
# screen back as it was.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 60 20
start_zav
wait_for "ZAV demande"
screen_has "Zavelmatch" && fail "the splash is drawn in a 60 x 20 terminal"
screen_has "80 × 25 caractères" || fail "the notice does not name the size needed"
screen_has "(actuellement 60 × 20)." || fail "the notice does not name the size it has"
# Keys typed blind would leave the splash, then act in the main menu.
keys q n o Enter d Enter
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
wait_for "Zavelmatch"
wait_for "Pressez une touche..."
keys Enter
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
echo "small terminal: ok"
