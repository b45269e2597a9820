#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows a notice instead of a broken screen;
# growing it brings the screen back.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 60 20
start_zav
wait_for "ZAV demande"
screen_text | grep -qF "Zavelmatch" && fail "the splash is drawn in a 60 x 20 terminal"
screen_has "80 × 25" || fail "the notice does not name the size needed"
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
wait_for "Zavelmatch"
wait_for "Pressez une touche..."
keys Enter
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
echo "small terminal: ok"
