#!/usr/bin/env bash
# Every signal that ends the program gives the terminal back first: no raw
# mode, no hidden cursor, no alternate screen, no mouse reporting left
# behind. SIGPIPE and SIGXFSZ do not end it (the write that met a closed
# pipe or the file size limit fails instead).
source "$(dirname "$0")/lib/tmux.bash"

terminal_is_back() {
  [ "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{alternate_on}')" = 0 ] || fail "$1: alternate screen left on"
  [ "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{mouse_any_flag}')" = 0 ] || fail "$1: mouse reporting left on"
  [ "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{cursor_flag}')" = 1 ] || fail "$1: cursor left hidden"
  type_line "clear; stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo)' | tr '\n' ' '; echo END"
  wait_until "$1: terminal still in raw mode" screen_has "icanon echo END"
}

start_shell 80 25
# (Not INT: bash drops the rest of a command line whose job it ended.)
for sig in TERM HUP QUIT USR1 USR2 ALRM VTALRM PROF XCPU SEGV BUS FPE ILL ABRT TRAP SYS; do
  type_line "clear"
  start_zav
  wait_for "Zavelmatch"
  pid=$(zav_pid) || fail "no zav process"
  kill -"$sig" "$pid"
  wait_match "EXIT=[0-9]+"
  terminal_is_back "SIG$sig"
done

type_line "clear"
start_zav
wait_for "Pressez une touche..."
pid=$(zav_pid) || fail "no zav process"
kill -PIPE "$pid"
kill -XFSZ "$pid"
keys Enter
wait_for "MENU PRINCIPAL"
kill -TERM "$pid"
wait_match "EXIT=[0-9]+"
terminal_is_back "SIGTERM after SIGPIPE"
echo "signals: ok"
