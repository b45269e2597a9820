#!/usr/bin/env bash
# The screen saver at 1 minute from ZAV.INI, the automatic save set to 1
# minute in the options dialog (it takes effect at once): while a field of
# the player dialog is being typed in, the automatic save falls due, writes
# the registered player (not the text being typed) and leaves the dialog as
# it was; a minute after the last key the screen saver blanks the screen,
# and a key that the field ignores brings it back exactly.
source "$(dirname "$0")/lib/tmux.bash"

screen_blank() { ! screen_text | grep -q '[^[:space:]]'; }
# The screen's text and colours; the foreground codes are left out, since
# a blank cell shows no foreground and the terminal is not told it again,
# and so are the blanks that end a row: tmux's capture leaves out those
# that were erased rather than written, though it shows them in colour.
look() {
  screen_text
  screen_ansi | sed -E $'s/\x1b\\[(3[0-9]|9[0-7]|38;5;[0-9]+)m//g; s/(\x1b\\[[0-9;]*m| )*$//'
}

printf 'Version=1.20\r\nScreenSaveDelay=01\r\n' >"$E2E_DIR/ZAV.INI"
start_shell 80 25
open_main_menu
keys o
wait_for "après < 1> minutes"
wait_status "Pressez ENTER ou BARRE D'ESPACEMENT"
press Tab                      # the automatic save's box
press Tab                      # its delay, 15 by default
wait_status "Entrez un nombre entre 1 et 99"
keys -l 1
wait_for "toutes les <1 > minutes"
keys PageDown
wait_status "Enregistrer les options et retourner au menu principal"
keys Enter
wait_gone "OPTIONS DU PROGRAMME"
create_juniors
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "GESTION D'UNE CATEGORIE"
register_player "zola" "émile"
wait_for "Nombre de joueurs inscrits : 1"

keys i
wait_for "INSCRIPTION D'UN JOUEUR"
wait_for "Nom : 15 caractères maximum"
keys -l "abc"
wait_for "Nom : <ABC "
before=$(look)

saved() { [ -s "$E2E_DIR/CATEGORI.ZAV" ] && [ -s "$E2E_DIR/JOUEURS.ZAV" ] && [ -e "$E2E_DIR/MATCHES.ZAV" ]; }
E2E_WAIT=100 wait_until "the automatic save never wrote the record files" saved
grep -q ZOLA "$E2E_DIR/JOUEURS.ZAV" || fail "the saved players lack ZOLA"
grep -q ABC "$E2E_DIR/JOUEURS.ZAV" && fail "the text being typed was saved"
[ "$(look)" = "$before" ] || screen_blank || fail "the automatic save changed the dialog"

E2E_WAIT=100 wait_until "the screen saver never blanked the screen" screen_blank
keys F5
back() { [ "$(look)" = "$before" ]; }
wait_until "the screen did not come back as it was" back

# The field still holds the text typed before the wait.
keys Enter
wait_for "Prénom : 15 caractères maximum"
screen_has "Nom : <ABC " || fail "the typed name was lost"
keys Escape
wait_for "Retourner au menu de gestion sans enregistrer"
keys Enter
wait_gone "INSCRIPTION D'UN JOUEUR"
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
echo "options timers: ok"
