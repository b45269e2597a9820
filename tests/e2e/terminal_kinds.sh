#!/usr/bin/env bash
# A terminal that cannot place the cursor is refused with a clear message
# and left as it was; a terminal that reports its size as 0 x 0 is asked
# where its far corner is, and the program starts at the size it has.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
E2E_ZAV_PREFIX="clear; TERM=dumb" start_zav
wait_match "EXIT=[0-9]+"
screen_has "zav: le terminal TERM=dumb ne sait pas placer le curseur" || fail "no message for TERM=dumb"
screen_has "EXIT=1" || fail "TERM=dumb did not end with a failure"
[ "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{alternate_on}')" = 0 ] || fail "TERM=dumb: alternate screen on"

type_line "clear; stty rows 0 cols 0; stty size"
wait_for "0 0"
start_zav
wait_for "Pressez une touche..."
screen_has "Agrandissez" && fail "a 0 x 0 tty was taken for a small terminal"
keys Enter
wait_for "MENU PRINCIPAL"
quit_zav
wait_match "EXIT=[0-9]+"
echo "terminal kinds: ok"
