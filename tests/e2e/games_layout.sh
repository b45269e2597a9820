#!/usr/bin/env bash
# Debian's games layout: a tree configured with CMAKE_INSTALL_BINDIR=games
# and CMAKE_INSTALL_DATADIR=share/games, installed under a scratch root
# (DESTDIR): the program in usr/games finds its manual in
# usr/share/games/zav, F1 shows it, and the installed index serves as it
# is. The tree is built without optimisation, for speed.
source "$(dirname "$0")/lib/tmux.bash"

source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
jobs=$(nproc); [ "$jobs" -le 8 ] || jobs=8
gen=(); command -v ninja >/dev/null && gen=(-G Ninja)
build="$E2E_DIR/build"
cmake -S "$source_dir" -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games >"$E2E_DIR/build.log" 2>&1 &&
  cmake --build "$build" -j"$jobs" >>"$E2E_DIR/build.log" 2>&1 &&
  DESTDIR="$E2E_DIR/root" cmake --install "$build" >>"$E2E_DIR/build.log" 2>&1 ||
  { tail -20 "$E2E_DIR/build.log" >&2; fail "the games layout did not build and install"; }
root="$E2E_DIR/root"
[ -x "$root/usr/games/zav" ] || fail "no program in usr/games"
[ -f "$root/usr/share/games/zav/ZAV.HLP" ] && [ -f "$root/usr/share/games/zav/ZAVHLP.NDX" ] ||
  fail "no manual and index in usr/share/games/zav"
zcat "$root/usr/share/man/man1/zav.1.gz" | grep -qF "/usr/share/games/zav/ZAV.HLP" ||
  fail "the man page does not name the manual's folder"

mkdir "$E2E_DIR/tournoi"
start_shell 80 25
manual_in_tournament_folder "$root/usr/games/zav"
[ ! -e "$E2E_DIR/.cache/zav" ] || fail "the installed index was not used: $(ls "$E2E_DIR/.cache/zav")"
