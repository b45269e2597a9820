#!/usr/bin/env bash
# The Debian package of the build: `cpack -G DEB` makes it; its control
# fields and file list are the expected ones; lintian finds no error in it
# (and none is overridden); unpacked into a scratch root, its zav runs from
# there: F1 shows the manual, and nothing is written outside the tournament
# folder and the user's cache. The desktop entry's command runs ZAV in a
# folder of its own, made when missing.
source "$(dirname "$0")/lib/tmux.bash"

build="$(dirname "$ZAV_BIN")"
[ -f "$build/CPackConfig.cmake" ] || fail "no CPack configuration in $build"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_DIR/pkg" >"$E2E_DIR/cpack.log" 2>&1 ||
  { cat "$E2E_DIR/cpack.log" >&2; fail "cpack failed"; }
debs=("$E2E_DIR"/pkg/zav_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no single .deb made: ${debs[*]}"
deb="${debs[0]}"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
version="$("$ZAV_BIN" --version | sed 's/.* //')"
[ "$(field Package)" = zav ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version $(field Version), not $version-1"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
for lib in libc6 libstdc++6 libtinfo6; do
  field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$lib" || fail "Depends lacks $lib: $(field Depends)"
done
field Maintainer | grep -qE '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "Maintainer: $(field Maintainer)"
summary="$(field Description | head -1)"
case "$summary" in zav* | ZAV* | "") fail "summary begins with the package's name or is empty: $summary" ;; esac
[ "$(field Description | wc -l)" -ge 3 ] || fail "no extended description"

# The file list: exactly these files (and their folders).
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$E2E_DIR/files"
cat >"$E2E_DIR/expected" <<'LIST'
./usr/bin/zav
./usr/share/applications/zav.desktop
./usr/share/doc/zav/changelog.Debian.gz
./usr/share/doc/zav/copyright
./usr/share/man/fr/man1/zav.1.gz
./usr/share/man/man1/zav.1.gz
./usr/share/zav/ZAV.HLP
./usr/share/zav/ZAVHLP.NDX
LIST
diff "$E2E_DIR/expected" "$E2E_DIR/files" >&2 || fail "the package's file list differs (above)"

# lintian: no error, and nothing overridden.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh installs it)"
lintian --no-override --fail-on error "$deb" >"$E2E_DIR/lintian.log" 2>/dev/null ||
  { cat "$E2E_DIR/lintian.log" >&2; fail "lintian reports errors"; }
! grep -q "^E:" "$E2E_DIR/lintian.log" || { cat "$E2E_DIR/lintian.log" >&2; fail "lintian reports errors"; }

root="$E2E_DIR/root"
dpkg-deb -x "$deb" "$root"
zav="$root/usr/bin/zav"
[ -x "$zav" ] || fail "no program in the unpacked package"
file -b "$zav" 2>/dev/null | grep -q "not stripped" && fail "the packaged program is not stripped"
# The compressed files carry no name or time (gzip -n), and say what they are.
for gz in "$root"/usr/share/man/man1/zav.1.gz "$root"/usr/share/man/fr/man1/zav.1.gz \
  "$root"/usr/share/doc/zav/changelog.Debian.gz; do
  [ "$(od -An -tu4 -j4 -N4 "$gz" | tr -d ' ')" = 0 ] || fail "$gz keeps a time stamp"
  [ $(($(od -An -tu1 -j3 -N1 "$gz") & 8)) = 0 ] || fail "$gz keeps a file name"
done
zcat "$root/usr/share/man/man1/zav.1.gz" | grep -q '^\.SH NAME' || fail "no English man page"
zcat "$root/usr/share/man/fr/man1/zav.1.gz" | grep -q '^\.SH NOM' || fail "no French man page"
zcat "$root/usr/share/doc/zav/changelog.Debian.gz" | head -1 | grep -qF "zav ($version-1)" ||
  fail "the changelog does not name version $version-1"

# The unpacked program, in a tournament folder: F1 shows the manual; the
# only files written are in that folder and in the user's cache.
mkdir "$E2E_DIR/tournoi"
snapshot() { (cd "$E2E_DIR" && find . -path ./pkg -prune -o -printf '%p %s %T@\n' | sort); }
snapshot >"$E2E_DIR/before"
start_shell 80 25
manual_in_tournament_folder "$zav"
wait_for "EXIT=0"
snapshot >"$E2E_DIR/after"
written="$(comm -13 "$E2E_DIR/before" "$E2E_DIR/after" | grep -vE '^\./(tournoi(/| )|\.cache |\.cache/zav(/| ))' | grep -vE '^\. |^\./(before|after) ' || true)"
[ -z "$written" ] || fail "files written outside the tournament folder and the cache: $written"
[ -e "$E2E_DIR/tournoi/ZAV.INI" ] || fail "the options were not written in the tournament folder"

# The desktop entry's command, read as a launcher reads it (the string's
# backslashes, then the quoting), with the unpacked program on the PATH.
exec_line="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/zav.desktop")"
grep -qx "Terminal=true" "$root/usr/share/applications/zav.desktop" || fail "the desktop entry wants no terminal"
eval "set -- ${exec_line//\\\\/\\}"
[ "$1" = sh ] && [ "$2" = -c ] || fail "unexpected desktop command: $exec_line"
type_line "clear; env HOME=$E2E_DIR/desk PATH=$root/usr/bin:/usr/bin:/bin sh -c '${3//\'/\'\\\'\'}'; echo EXIT=\$?"
wait_for "Pressez une touche..."
keys Enter
wait_for "MENU PRINCIPAL"
[ -d "$E2E_DIR/desk/Tournoi-ZAV" ] || fail "the desktop entry made no tournament folder"
[ -e "$E2E_DIR/desk/Tournoi-ZAV/ZAV.LCK" ] || fail "ZAV does not run in the desktop entry's folder"
quit_zav
