#!/usr/bin/env bash
# Several desks share one running program: ZAV in a tmux session, a desk
# attached to it as a second client, a hall screen attached read-only.
# Both clients draw what ZAV draws; the desk's keys reach ZAV, the
# read-only screen's keys do not.
source "$(dirname "$0")/lib/tmux.bash"

# The clients run on a server of their own, each in a terminal of 80 x 25,
# as another desk's ssh session or the hall screen's would.
CLIENTS="$E2E_SOCKET-desks"
ORGANIZERS="$E2E_SOCKET-organizers"
trap 'tmux -L "$CLIENTS" kill-server 2>/dev/null || true; tmux -L "$ORGANIZERS" kill-server 2>/dev/null || true; cleanup' EXIT
attach() {
  tmux -L "$CLIENTS" -f /dev/null new-session -d -s "$1" -x 80 -y 25 \
    "env -u TMUX TERM=xterm-256color tmux -L $E2E_SOCKET attach-session $2 -t e2e"
  tmux -L "$CLIENTS" set-option -g status off >/dev/null
}
client_text() { tmux -L "$CLIENTS" capture-pane -t "$1" -p; }
# Both clients show exactly the screen of ZAV's own pane.
same_everywhere() {
  local own
  own=$(screen_text)
  [ "$(client_text desk)" = "$own" ] && [ "$(client_text hall)" = "$own" ]
}
# clients_are SOCKET SESSION N: N clients attached, counted at each try.
clients_are() { [ "$(tmux -L "$1" list-clients -t "$2" | wc -l)" -eq "$3" ]; }
clients_show() { client_text desk | grep -qF -- "$1" && client_text hall | grep -qF -- "$1"; }

start_shell 80 25
open_main_menu
attach desk ""
attach hall "-r"
wait_until "two clients never attached" clients_are "$E2E_SOCKET" e2e 2
wait_until "the clients do not show the main menu as ZAV draws it" same_everywhere

# A key typed at the desk reaches ZAV, and both clients follow.
tmux -L "$CLIENTS" send-keys -t desk c
wait_for "SELECTION D'UNE CATEGORIE"
wait_until "the clients do not show the chooser" same_everywhere
tmux -L "$CLIENTS" send-keys -t desk Enter
wait_for "Nom de la catégorie : <"
tmux -L "$CLIENTS" send-keys -t desk -l "hall"
wait_for "Nom de la catégorie : <HALL"
wait_until "the clients do not show the typed name" same_everywhere
tmux -L "$CLIENTS" send-keys -t desk Escape
wait_for "Retourner au menu principal sans enregistrer les changements"
tmux -L "$CLIENTS" send-keys -t desk Enter
wait_gone "CREATION D'UNE CATEGORIE"
tmux -L "$CLIENTS" send-keys -t desk Escape
wait_gone "SELECTION D'UNE CATEGORIE"
wait_for "MENU PRINCIPAL"

# The read-only screen's "o" would open the options: it never reaches ZAV,
# so the desk's "c" that follows opens the chooser over the main menu.
tmux -L "$CLIENTS" send-keys -t hall o
tmux -L "$CLIENTS" send-keys -t desk c
wait_for "SELECTION D'UNE CATEGORIE"
screen_has "OPTIONS DU PROGRAMME" && fail "a key of the read-only client reached ZAV"
wait_until "the clients do not follow" same_everywhere
clients_show "SELECTION D'UNE CATEGORIE" || fail "the clients do not show the chooser"
tmux -L "$CLIENTS" send-keys -t desk Escape
wait_gone "SELECTION D'UNE CATEGORIE"

# The desk leaves; the program runs on for the others.
tmux -L "$CLIENTS" send-keys -t desk C-b d
wait_until "the desk never detached" clients_are "$E2E_SOCKET" e2e 1
quit_zav

# The README's own command, run in a terminal of 80 x 25, gives ZAV all 25
# rows (no status line of tmux), and a larger desk attached after it leaves
# the screen at 80 x 25.
readme=$(sed -n "s/^      tmux new-session -s tournoi 'zav ~\/tournoi' //p" "$(dirname "$0")/../../README.md")
[ -n "$readme" ] || fail "the README shows no tmux command for the organizers' machine"
tmux -L "$CLIENTS" new-session -d -s organizers -x 80 -y 25 \
  "env -u TMUX TERM=xterm-256color sh -c \"tmux -L $ORGANIZERS -f /dev/null new-session -s tournoi '$ZAV_BIN $E2E_DIR' $readme\""
window_size() { tmux -L "$ORGANIZERS" list-windows -t tournoi -F '#{window_width}x#{window_height}' 2>/dev/null; }
wait_until "ZAV's splash never came in the organizers' terminal" eval 'client_text organizers | grep -qF "Pressez une touche..."'
client_text organizers | grep -qF "Agrandissez" && fail "ZAV has not the 25 rows it needs"
[ "$(window_size)" = 80x25 ] || fail "the organizers' screen is $(window_size)"
tmux -L "$CLIENTS" new-session -d -s large -x 100 -y 30 "env -u TMUX TERM=xterm-256color tmux -L $ORGANIZERS attach -t tournoi"
wait_until "the large desk never attached" clients_are "$ORGANIZERS" tournoi 2
tmux -L "$CLIENTS" send-keys -t large Enter
wait_until "the large desk's key did not reach ZAV" eval 'client_text organizers | grep -qF "MENU PRINCIPAL"'
[ "$(window_size)" = 80x25 ] || fail "a larger desk made the screen $(window_size)"
