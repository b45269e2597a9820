#!/usr/bin/env bash
# The default printing: without ZAV_PRINTER the bytes go to the system's lp
# (here one of the test's own, first on the PATH, that keeps its arguments
# and its input), raw, as a job named after the category.
source "$(dirname "$0")/lib/tmux.bash"

mkdir "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/lp" <<LP
#!/bin/sh
cat > "$E2E_DIR/job.bytes"
for a; do printf '<%s>' "\$a"; done > "$E2E_DIR/job.args.part"
mv "$E2E_DIR/job.args.part" "$E2E_DIR/job.args"
LP
chmod +x "$E2E_DIR/bin/lp"
# A printer model chosen (without one, printing is refused): the user's own,
# with the bytes 1 to 6 as its codes.
printf '%s\r\n' Version=1.20 MouseDriver=ON AutoSaveDelay=15 ScreenSaveDelay=03 Printer=USERDEFINED \
  'CompressedOn=1 ' 'CompressedOff=2 ' 'BoldOn=3 ' 'BoldOff=4 ' 'UnderlineOn=5 ' 'UnderlineOff=6 ' \
  SaveOptions=OFF >"$E2E_DIR/ZAV.INI"

start_shell 80 25
E2E_ZAV_PREFIX="PATH=$E2E_DIR/bin:/usr/bin:/bin" open_main_menu
create_juniors
keys i
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Visualisation avant impression"
keys i
wait_for "Désirez-vous lancer l'impression ?"
keys o
wait_until "lp never ran" test -f "$E2E_DIR/job.args"
[ "$(cat "$E2E_DIR/job.args")" = "<-o><raw><-t><ZAV - CAT01 JUNIORS>" ] || fail "lp got: $(cat "$E2E_DIR/job.args")"
head -c 3 "$E2E_DIR/job.bytes" | grep -q . || fail "lp got no bytes"
grep -aq "JUNIORS" "$E2E_DIR/job.bytes" || fail "lp did not get the print file"
wait_for "Visualisation avant impression"
