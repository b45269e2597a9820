#!/usr/bin/env bash
# The options dialog and ZAV.INI: with no file, both delays set to 1 minute
# and a user-defined printer with its six codes; the file written at the end
# holds exactly those options; the next run shows them; with saving
# unticked, the file is left as it was (and the mouse switched off gives the
# terminal its mouse back); a hang-up writes the options as an end does,
# the current rules ticked in the dialog on the file's last line.
source "$(dirname "$0")/lib/tmux.bash"

# type_in TEXT SHOWN: types TEXT into the field being edited, until SHOWN.
type_in() {
  keys -l "$1"
  wait_for "$2"
}

open_options() {
  keys o
  wait_for "OPTIONS DU PROGRAMME"
  wait_for "Pressez ENTER ou BARRE D'ESPACEMENT"
}

expected=$'Version=1.20\r\nMouseDriver=ON\r\nAutoSaveDelay=01\r\nScreenSaveDelay=01\r\nPrinter=USERDEFINED\r\n'
expected+=$'CompressedOn=27 15 \r\nCompressedOff=18 \r\nBoldOn=27 69 \r\nBoldOff=27 70 \r\n'
expected+=$'UnderlineOn=27 45 1 \r\nUnderlineOff=27 45 0 \r\nSaveOptions=ON\r\nRules=CLASSIC\r\n'

start_shell 80 25
open_main_menu
open_options
press Tab                      # the automatic save's box
press Tab                      # its delay
type_in 1 "toutes les <1 > minutes"
press Enter                    # the screen saver's box
press Tab                      # its delay
type_in 1 "après <1 > minutes"
press Enter                    # HP DeskJet
press Tab
press Tab
press Tab
press Tab                      # Autre
press Space
wait_for "Codes DECIMAUX"
codes=("27 15" "18" "27 69" "27 70" "27 45 1" "27 45 0")
shown=("Oui : <27 15" "Non : <18" "gras Oui : <27 69" "Non : <27 70" "Soulignement Oui : <27 45 1" "Non : <27 45 0")
for i in 0 1 2 3 4 5; do
  type_in "${codes[$i]}" "${shown[$i]}"
  press Enter
done
press Tab                      # from the rules box to the last box
press Tab                      # OK
wait_for "Enregistrer les options et retourner au menu principal"
keys Enter
wait_gone "OPTIONS DU PROGRAMME"
quit_zav
wait_for "EXIT=0"
cmp -s <(printf '%s' "$expected") "$E2E_DIR/ZAV.INI" ||
  fail "ZAV.INI is not as expected: $(od -c "$E2E_DIR/ZAV.INI" 2>&1 | head -20)"
[ -e "$E2E_DIR/ZAV.I~I" ] && fail "a backup made of no earlier file"

# The next run reads them back; saving unticked leaves the file alone.
type_line "clear"
open_main_menu
open_options
for text in "<√> Sauvetage automatique sur disque toutes les < 1> minutes" \
  "<√> Mettre l'écran en veilleuse après < 1> minutes" "<√> Autre (voir codes ci-dessous)" \
  "Caractères compressés Oui : <27 15 " "Non : <27 45 0 " "<√> Enregistrer les options"; do
  wait_until "the dialog does not show: $text" screen_has "$text"
done
keys Up
wait_for "Retourner au menu principal sans enregistrer"
keys Up
wait_for "Enregistrer les options et retourner au menu principal"
keys Up
wait_for "Pressez ENTER ou BARRE D'ESPACEMENT"
keys Space                     # saving unticked; the focus on OK
wait_for "<.> Enregistrer les options"
wait_status "Enregistrer les options et retourner au menu principal"
# The mouse switched off gives the terminal its mouse back.
mouse_reported() { [ "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{mouse_any_flag}')" = "$1" ]; }
mouse_reported 1 || fail "the mouse in use is not reported"
keys PageUp
wait_status "Pressez ENTER ou BARRE D'ESPACEMENT"
keys Space
wait_for "<√> Désactiver la souris"
keys PageDown
wait_status "Enregistrer les options et retourner au menu principal"
keys Enter
wait_gone "OPTIONS DU PROGRAMME"
wait_until "the terminal still reports the mouse switched off" mouse_reported 0
quit_zav
wait_for "EXIT=0"
cmp -s <(printf '%s' "$expected") "$E2E_DIR/ZAV.INI" || fail "ZAV.INI changed with saving unticked"
[ -e "$E2E_DIR/ZAV.I~I" ] && fail "a backup made with saving unticked"

# A closed terminal ends the program: the options are written as at its end,
# the rules ticked there on the last line.
type_line "clear"
open_main_menu
open_options
press Tab                      # the automatic save's box
press Tab                      # its delay
keys Tab                       # the screen saver's box
wait_status "Pressez ENTER ou BARRE D'ESPACEMENT"
keys Space                     # unticked: no screen saver
wait_for "<.> Mettre l'écran en veilleuse après <..> minutes"
keys PageDown
wait_status "Enregistrer les options et retourner au menu principal"
press Up                       # the last box
press Up                       # the rules box
keys Space                     # ticked: the current rules
wait_for "<√> Règles actuelles (sets en 11 points, matches de poule par tours)"
keys PageDown
wait_status "Enregistrer les options et retourner au menu principal"
keys Enter
wait_gone "OPTIONS DU PROGRAMME"
kill -HUP "$(zav_pid)"
wait_match "EXIT=[0-9]+"
grep -q $'ScreenSaveDelay=00\r' "$E2E_DIR/ZAV.INI" || fail "the options were not written at SIGHUP: $(od -c "$E2E_DIR/ZAV.INI" | head)"
cmp -s <(printf '%s' "$expected") "$E2E_DIR/ZAV.I~I" || fail "the earlier options are not the backup"
[ "$(tail -n 1 "$E2E_DIR/ZAV.INI")" = $'Rules=CURRENT\r' ] || fail "the ticked rules are not the last line: $(tail -n 2 "$E2E_DIR/ZAV.INI" | od -c)"
echo "options: ok"
