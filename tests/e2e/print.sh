#!/usr/bin/env bash
# Printing a category's results: a final played and closed gives the print
# file its report; "Impression des résultats" previews the file and
# scrolls; printed to a file, the bytes are the file's lines wrapped in the
# printer's codes; a printer command that fails shows 2064 and the preview
# comes back; Escape stops a long printing.
source "$(dirname "$0")/lib/tmux.bash"

# A user-defined printer whose six codes are the bytes 1 to 6.
printf '%s\r\n' Version=1.20 MouseDriver=ON AutoSaveDelay=15 ScreenSaveDelay=03 Printer=USERDEFINED \
  'CompressedOn=1 ' 'CompressedOff=2 ' 'BoldOn=3 ' 'BoldOff=4 ' 'UnderlineOn=5 ' 'UnderlineOff=6 ' \
  SaveOptions=OFF >"$E2E_DIR/ZAV.INI"

# zav_printing DESTINATION: zav started with ZAV_PRINTER set, past the splash.
zav_printing() { E2E_ZAV_PREFIX="ZAV_PRINTER='$1'" open_main_menu; }

# juniors_final: JUNIORS created in slot 1 straight at the final.
juniors_final() {
  keys c
  wait_for "SELECTION D'UNE CATEGORIE"
  keys Enter
  wait_for "Nom de la catégorie : <"
  keys -l "juniors"
  keys Enter Enter
  wait_for "ELIMINATOIRES ║"
  keys End Enter
  wait_for "Situation de départ : <FINALE"
  keys Enter
  wait_gone "CREATION D'UNE CATEGORIE"
  wait_for "   1 JUNIORS               1/1 ║"
}

# open_preview [warned]: "Impression des résultats" for category 1; a
# final not closed yet is warned about first, and printed all the same.
open_preview() {
  keys i
  wait_for "SELECTION D'UNE CATEGORIE"
  keys Enter
  if [ "${1:-}" = warned ]; then
    wait_for "Pas de statut \"Finie\" à la catégorie"
    keys o
  fi
  wait_for "Visualisation avant impression"
}

# print_from_preview: "I", then yes to the question.
print_from_preview() {
  keys i
  wait_for "Désirez-vous lancer l'impression ?"
  keys o
}

# expected_stream FILE: the bytes a printer with the codes 1 to 6 gets for
# the print file: the codes switched off, each line wrapped by its first
# three characters, a form feed at the end.
expected_stream() {
  local line credits=0
  printf '\x02\x04\x06'
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    case "$line" in
      ZAV*)
        [ $((credits++)) -eq 0 ] || printf '\f'
        printf '\x02\x03\x05%s\r\n\x06\x04' "$line" ;;
      ---*) printf '\x03%s\r\n\x04' "$line" ;;
      "- P"*) printf '\x01%s\r\n\x02' "$line" ;;
      *) printf '%s\r\n' "$line" ;;
    esac
  done <"$1"
  printf '\f'
}

export LC_ALL=C
start_shell 80 25
prn="$E2E_DIR/CAT01.PRN"

# 1. A final between two players, played and closed.
zav_printing "file:$E2E_DIR/out"
juniors_final
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "GESTION D'UNE CATEGORIE"
register_player dupont jean
register_player martin luc
wait_for "Nombre de joueurs inscrits : 2"
play_final "DUPONT J." 21 19 17 21 21 18
keys p
wait_for "Situation actuelle : FINALE"
click 40 17
wait_for "Situation actuelle : FINIE"
keys Escape
wait_for "   1 JUNIORS              Fini ║"
grep -qaF -- "--- Situation : FINALE." "$prn" || fail "the print file lacks the final's report"

# The preview: the file's first lines inside the frame, the scroll bar,
# its status line; 13 lines do not scroll.
open_preview
row_has 2 "║ ZAV Version 1.20" || fail "the credit line is not on the first row"
row_has 4 "║ --- Catégorie : JUNIORS." || fail "the category line is not on row 4"
row_has 7 "║ --- Situation : FINALE." || fail "the report is not shown"
wait_status "Pressez \"I\" pour imprimer ou ESCAPE pour quitter"
keys PageDown End Down
row_has 2 "║ ZAV Version 1.20" || fail "a short file scrolled"

# Printed to a file: exactly the expected bytes.
print_from_preview
wait_status "Pressez \"I\" pour imprimer"
expected_stream "$prn" >"$E2E_DIR/expected"
cmp "$E2E_DIR/out" "$E2E_DIR/expected" || fail "the printer got other bytes than expected"
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"

# 2. A longer file scrolls; a printer command that fails is fault 2064,
# and giving up brings the preview back.
zav_printing "|false"
juniors_final
seq -f "ligne %g" 1 100 | sed 's/$/\r/' >>"$prn"
open_preview warned
keys PageDown
wait_until "PgDn did not go 20 lines on" row_has 2 "║ ligne 18 "
keys End
wait_until "End did not show the last line at the foot" row_has 22 "║ ligne 100 "
print_from_preview
wait_for "2064 : Dernier caractère non reçu (ACK)."
keys a
wait_status "Pressez \"I\" pour imprimer"
row_has 22 "║ ligne 100 " || fail "the preview did not come back as it was"
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"

# 3. Escape stops a long printing on a slow printer: after the current
# line, with the closing form feed. The printer reads a line a millisecond
# until told to hurry, then takes the rest at once.
mkfifo "$E2E_DIR/lp0" "$E2E_DIR/clock"
(
  exec <"$E2E_DIR/lp0" 8<>"$E2E_DIR/clock"  # nothing ever comes on the clock: a read waits its time out
  while [ ! -e "$E2E_DIR/hurry" ] && IFS= read -r line; do
    printf '%s\n' "$line" >>"$E2E_DIR/got"
    read -r -t 0.001 -u 8 || true
  done
  cat >>"$E2E_DIR/got"
) >/dev/null 2>&1 &
printer=$!
trap 'kill "$printer" 2>/dev/null || true; cleanup' EXIT
zav_printing "$E2E_DIR/lp0"
juniors_final
seq -f "ligne %g" 1 20000 | sed 's/$/\r/' >>"$prn"
open_preview warned
print_from_preview
wait_for "Impression des résultats en cours"
wait_until "the printer took nothing" test -s "$E2E_DIR/got"
keys Escape
wait_status "Pressez \"I\" pour imprimer"
touch "$E2E_DIR/hurry"
wait_until "the printer did not end" bash -c "! kill -0 $printer 2>/dev/null"
lines=$(grep -ac "^ligne " "$E2E_DIR/got")
[ "$lines" -lt 20000 ] || fail "the whole file was printed: Escape did nothing"
# The last line whole, then the form feed.
[ "$(tail -c 3 "$E2E_DIR/got" | od -An -tx1 | tr -d ' \n')" = 0d0a0c ] ||
  fail "the printing did not end with a whole line and a form feed"
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"

# 4. A printer that takes nothing more (its reader never reads): Escape
# stops the printing, without a printer fault.
mkfifo "$E2E_DIR/stuck"
sleep 600 <"$E2E_DIR/stuck" &
holder=$!
trap 'kill "$printer" "$holder" 2>/dev/null || true; cleanup' EXIT
zav_printing "$E2E_DIR/stuck"
juniors_final
seq -f "ligne %g" 1 20000 | sed 's/$/\r/' >>"$prn"
open_preview warned
print_from_preview
wait_for "Impression des résultats en cours"
# The pipe is full once the program sleeps waiting for it.
pid=$(zav_pid)
wait_until "the printer never filled up" grep -q poll "/proc/$pid/wchan"
keys Escape
wait_status "Pressez \"I\" pour imprimer"
screen_lacks "2064" || fail "Escape on a printer that takes nothing ended in a printer fault"
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
kill "$holder" 2>/dev/null || true
echo "print: ok"
