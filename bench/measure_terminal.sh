#!/usr/bin/env bash
# Measures, in a real terminal (tmux, 80 x 25): the bytes ZAV sends to the
# terminal for the splash, the first paint of the main menu, a bar move, a
# character typed into a field, a message box opened and closed; for each
# step the cells it changed, the runs they form and the bytes per run that
# are not text; then the CPU time of an idle ZAV over 10 seconds at the
# splash and in the main menu.
# Usage: bench/measure_terminal.sh [path/to/zav]   (default build/release/zav)
#        MEASURE_IDLE=0 skips the idle CPU figures.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export ZAV_BIN="${1:-$here/build/release/zav}"
source "$here/tests/e2e/lib/tmux.bash"
log="$E2E_DIR/typescript"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
idle_cpu() {  # idle_cpu PID LABEL
  [ "${MEASURE_IDLE:-1}" = 1 ] || return 0
  local before after
  before=$(cpu_ticks "$1"); sleep 10; after=$(cpu_ticks "$1")
  echo "$2: $((after - before)) clock ticks of CPU in 10 s idle ($(getconf CLK_TCK) ticks = 1 s)"
}
bytes() { if [ -e "$log" ]; then stat -c %s "$log"; else echo 0; fi; }
dump() { tmux -L "$E2E_SOCKET" capture-pane -t e2e -p -e -N > "$1"; }
# settle: until the terminal has been sent nothing for 300 ms.
settle() {
  local last now same=0
  last=$(bytes)
  while [ $same -lt 3 ]; do
    sleep 0.1; now=$(bytes)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last=$now; fi
  done
}
mark=0
begin() { settle; mark=$(bytes); dump "$E2E_DIR/before"; }
report() {  # report LABEL
  settle
  local sent changed runs text
  sent=$(($(bytes) - mark))
  dump "$E2E_DIR/after"
  read -r changed runs text < <(python3 "$here/bench/cells_changed.py" "$E2E_DIR/before" "$E2E_DIR/after")
  if [ "$runs" -gt 0 ]; then
    printf '%-28s %6d bytes  %4d cells in %3d runs  %5.1f non-text bytes per run\n' \
      "$1:" "$sent" "$changed" "$runs" "$(echo "($sent - $text) / $runs" | bc -l)"
  else
    printf '%-28s %6d bytes  no cell changed\n' "$1:" "$sent"
  fi
}
step() {  # step LABEL KEYS... : the bytes the keys cost
  local label=$1; shift
  begin; keys "$@"; report "$label"
}

start_shell 80 25
type_line "clear"
settle
dump "$E2E_DIR/before"
type_line "script -qf -c '$ZAV_BIN' $log"
wait_for "Pressez une touche..."
mark=0
report "splash"
shell=$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{pane_pid}')
pid=$(pgrep -n -P "$(pgrep -n -P "$(pgrep -n -P "$shell" script)" sh)" -f "$ZAV_BIN") || fail "no zav process"
idle_cpu "$pid" "splash"
step "first menu paint" Enter
wait_for "MENU PRINCIPAL"
idle_cpu "$pid" "main menu"
step "bar down one entry" Down
step "bar down one more entry" Down
step "bar up one entry" Up
step "bar up to the first entry" Up
step "message box open" q
wait_for "voulez-vous sauver la situation sur disque ?"
step "message box to the next one" n
wait_for "Désirez-vous quitter ce magnifique programme ?"
step "message box close" n
wait_gone "Désirez-vous quitter ce magnifique programme ?"
step "help viewer open" F1
wait_for " Aide "
step "help viewer one line down" Down
step "help viewer one more line" Down
step "help viewer one line up" Up
step "help viewer page down" PageDown
step "help viewer closed" Escape
wait_gone " Aide "
keys c
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Nom de la catégorie : <"
step "typed character in a field" j
step "another typed character" u
# The category made, its print file then holds 300 lines of a report.
name_category "niors"
# The print preview of a category whose print file holds 300 lines.
python3 -c "import sys; words = b'poule match set score joueur club finale tableau classement points'.split(); sys.stdout.buffer.write(b''.join(b'%d. %s\r\n' % (i, b' '.join(words[(i * 7 + k * 3) % len(words)] for k in range(4 + i % 5))) for i in range(300)))" \
  >"$E2E_DIR/CAT01.PRN"
keys i
wait_for "SELECTION D'UNE CATEGORIE"
step "print preview open" Enter
wait_for "Visualisation avant impression"
step "print preview one line down" Down
step "print preview one more line" Down
step "print preview one line up" Up
step "print preview closed" Escape
wait_gone "Visualisation avant impression"
kill -TERM "$pid"
wait_gone "MENU PRINCIPAL"
