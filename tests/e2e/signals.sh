#!/usr/bin/env bash
# SIGTERM and SIGHUP give the terminal back: no raw mode, no alternate
# screen, no mouse reporting left behind.
source "$(dirname "$0")/lib/tmux.bash"

terminal_is_back() {
  [ "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{alternate_on}')" = 0 ] || fail "$1: alternate screen left on"
  [ "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{mouse_any_flag}')" = 0 ] || fail "$1: mouse reporting left on"
  type_line "clear; stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(icanon|echo)' | tr '\n' ' '; echo END"
  wait_until "$1: terminal still in raw mode" screen_has "icanon echo END"
}

start_shell 80 25
for sig in TERM HUP; do
  type_line "clear"
  start_zav
  wait_for "Zavelmatch"
  pid=$(zav_pid) || fail "no zav process"
  kill -"$sig" "$pid"
  wait_match "EXIT=[0-9]+"
  terminal_is_back "SIG$sig"
done
echo "signals: ok"
