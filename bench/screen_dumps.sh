#!/usr/bin/env bash
# Writes `tmux capture-pane -e` dumps of the splash, the main menu, a
# message box and the category dialog, in colour and with /MONO, in a UTF-8
# and in a plain locale, and on a terminal without colours, so that two
# builds can be compared, dump by dump, with
#   python3 bench/cells_changed.py --explicit-black --list OLD/NAME NEW/NAME
# (which counts a cell left to the terminal's default colours as the white
# on black that is now sent).
# Usage: bench/screen_dumps.sh OUTDIR [path/to/zav]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?OUTDIR}"
mkdir -p "$out"
export ZAV_BIN="${2:-$here/build/release/zav}"

run_case() {  # run_case NAME TERM LANG ARGS
  E2E_TERM=$2 E2E_LANG=$3 bash -c '
    set -euo pipefail
    prefix=$2 args=$3
    source "$1/tests/e2e/lib/tmux.bash"
    save() { tmux -L "$E2E_SOCKET" capture-pane -t e2e -p -e -N > "$prefix.$1"; }
    start_shell 80 25
    type_line "clear"
    start_zav $args
    wait_for "Pressez une touche..."
    save splash
    keys Enter
    wait_for "MENU PRINCIPAL"
    save menu
    keys q
    wait_for "sur disque ?"
    save box
    keys n
    wait_for "magnifique programme ?"
    keys n
    wait_gone "magnifique programme ?"
    keys c
    wait_for "SELECTION D"
    keys Enter
    wait_for "Nom de la cat"
    save dialog
    kill -TERM "$(zav_pid)"
    wait_for "EXIT="
  ' _ "$here" "$out/$1" "$4"
}

run_case utf8-colour xterm-256color C.UTF-8 ""
run_case utf8-mono xterm-256color C.UTF-8 /MONO
run_case plain-colour xterm-256color C ""
run_case utf8-8colour xterm C.UTF-8 ""
run_case vt100 vt100 C ""
run_case screen screen-256color C.UTF-8 ""
