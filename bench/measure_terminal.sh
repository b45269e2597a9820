#!/usr/bin/env bash
# Measures, in a real terminal (tmux, 80 x 25): the CPU time of an idle ZAV
# over 10 seconds at the splash and in the main menu, and the bytes sent to
# the terminal when the main menu's bar moves by one entry.
# Usage: bench/measure_terminal.sh [path/to/zav]   (default build/release/zav)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export ZAV_BIN="${1:-$here/build/release/zav}"
source "$here/tests/e2e/lib/tmux.bash"
log="$E2E_DIR/typescript"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
idle_cpu() {  # idle_cpu PID LABEL
  local before after
  before=$(cpu_ticks "$1"); sleep 10; after=$(cpu_ticks "$1")
  echo "$2: $((after - before)) clock ticks of CPU in 10 s idle ($(getconf CLK_TCK) ticks = 1 s)"
}
bytes() { stat -c %s "$log"; }
moved() {  # moved KEY LABEL
  local before after
  before=$(bytes); keys "$1"; sleep 0.5; after=$(bytes)
  echo "$2: $((after - before)) bytes to the terminal"
}

start_shell 80 25
type_line "script -qf -c '$ZAV_BIN' $log"
wait_for "Pressez une touche..."
shell=$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{pane_pid}')
pid=$(pgrep -n -P "$(pgrep -n -P "$(pgrep -n -P "$shell" script)" sh)" -f "$ZAV_BIN") || fail "no zav process"
idle_cpu "$pid" "splash"
keys Enter
wait_for "MENU PRINCIPAL"
sleep 0.5
idle_cpu "$pid" "main menu"
moved Down "bar down one entry"
moved Down "bar down one more entry"
moved Up "bar up one entry"
quit_zav
