#!/usr/bin/env bash
# One program a folder: a second start in a folder in use shows box 101
# and ends, changing nothing (a hang-up there saves nothing either); the
# first keeps working and saving; after a kill -9 of the first a new start
# runs normally; two folders run side by side; a read-only folder says so
# once after the splash.
source "$(dirname "$0")/lib/tmux.bash"

# A second shell of the same server, in its own session.
start_desk() {
  tmux -L "$E2E_SOCKET" new-session -d -s "$1" -x 80 -y 25 \
    "env -i HOME=$E2E_DIR HISTFILE= PATH=/usr/bin:/bin:/usr/sbin:/sbin TERM=xterm-256color LANG=C.UTF-8 bash --norc --noprofile"
  desk_line "$1" "cd $2 && PS1='$ ' && zav='$ZAV_BIN'"
}
desk_line() { tmux -L "$E2E_SOCKET" send-keys -t "$1" -l "$2"; tmux -L "$E2E_SOCKET" send-keys -t "$1" Enter; }
desk_text() { tmux -L "$E2E_SOCKET" capture-pane -t "$1" -p; }
desk_has() { desk_text "$1" | grep -qF -- "$2"; }
desk_wait() { local d=$1 t=$2; wait_until "desk $d never saw: $t" desk_has "$d" "$t"; }
desk_pid() {
  local shell
  shell=$(tmux -L "$E2E_SOCKET" display-message -p -t "$1" '#{pane_pid}')
  pgrep -n -P "$shell" -f "$ZAV_BIN"
}

# Every file of the folder with its size, time and bytes.
folder_state() {
  (cd "$1" && shopt -s nullglob && for f in *; do stat -c '%n %s %y' "$f" && md5sum "$f"; done)
}

start_shell 80 25
open_main_menu
start=$(date +%d/%m)
create_juniors

# The second start: its box, with the first one's start, and nothing else.
before=$(folder_state "$E2E_DIR")
start_desk second "$E2E_DIR"
desk_line second '$zav /MONO ; echo EXIT=$?'
desk_wait second " Tournoi déjà ouvert "
desk_has second "Ce tournoi est déjà ouvert dans un autre" || fail "no line 1 of box 101"
desk_text second | grep -qE "^ +║ +terminal depuis le $start à [0-2][0-9]:[0-5][0-9]\. +║" || fail "no start in box 101: $(desk_text second)"
desk_has second "Pressez une touche" && fail "the splash was shown"
tmux -L "$E2E_SOCKET" send-keys -t second Enter
desk_wait second "EXIT=0"
desk_has second "Vormo vous salue bien bas..." || fail "no farewell from the second"
[ "$(folder_state "$E2E_DIR")" = "$before" ] || fail "the second program changed the folder"
[ -e "$E2E_DIR/ZAV.INI" ] && fail "the second program wrote ZAV.INI"

# A hang-up while its box waits saves nothing.
desk_line second 'clear; $zav ; echo EXIT=$?'
desk_wait second " Tournoi déjà ouvert "
kill -HUP "$(desk_pid second)"
desk_wait second "EXIT="
[ "$(folder_state "$E2E_DIR")" = "$before" ] || fail "a hang-up of the second program changed the folder"

# The first keeps working and saving.
keys s
wait_for "√ Sauvetage des matches dans le fichier MATCHES.ZAV"
keys Enter
wait_gone "Sauvetage sur disque"
[ -s "$E2E_DIR/CATEGORI.ZAV" ] || fail "the first program did not save"
grep -q "^pid=$(zav_pid)\$" "$E2E_DIR/ZAV.LCK" || fail "ZAV.LCK does not name the first program"

# With a save set on the disk now, a second start still offers nothing:
# box 101 alone, without the splash or the question of the last save.
before=$(folder_state "$E2E_DIR")
desk_line second 'clear; $zav ; echo EXIT=$?'
desk_wait second " Tournoi déjà ouvert "
desk_has second "Reprise du tournoi" && fail "the second program offered the last save"
tmux -L "$E2E_SOCKET" send-keys -t second Enter
desk_wait second "EXIT=0"
desk_has second "Reprise du tournoi" && fail "the second program offered the last save after its box"
[ "$(folder_state "$E2E_DIR")" = "$before" ] || fail "the second program changed the saved folder"

# Two folders side by side: a program in another folder runs as usual.
mkdir "$E2E_DIR/other"
start_desk neighbour "$E2E_DIR/other"
desk_line neighbour '$zav ; echo EXIT=$?'
desk_wait neighbour "Pressez une touche..."
tmux -L "$E2E_SOCKET" send-keys -t neighbour Enter
desk_wait neighbour "MENU PRINCIPAL"
[ -e "$E2E_DIR/other/ZAV.LCK" ] || fail "no lock in the other folder"
keys c
wait_for "SELECTION D'UNE CATEGORIE"
keys Escape
wait_gone "SELECTION D'UNE CATEGORIE"

# After a kill -9 of the first, a new start runs normally and restores.
kill -9 "$(zav_pid)"
wait_for "EXIT=137"
type_line "stty sane; clear"
wait_gone "EXIT=137"
open_main_menu
screen_has "Tournoi déjà ouvert" && fail "the killed program's lock still holds"
restore_saved
wait_until "JUNIORS not restored" screen_has "   1 JUNIORS              Elim ║"
quit_zav
tmux -L "$E2E_SOCKET" send-keys -t neighbour q
desk_wait neighbour "voulez-vous sauver la situation sur disque ?"
tmux -L "$E2E_SOCKET" send-keys -t neighbour n
desk_wait neighbour "Désirez-vous quitter ce magnifique programme ?"
tmux -L "$E2E_SOCKET" send-keys -t neighbour o
desk_wait neighbour "EXIT=0"

# A read-only folder (a read-only bind mount in a mount namespace of its
# own): locked where its lock file exists, run without a lock where none
# does; either way box 102 once, after the splash, then the main menu.
if unshare -m true 2>/dev/null; then
  mkdir "$E2E_DIR/stick"
  for case in "with its lock file" "without a lock file"; do
    [ "$case" = "without a lock file" ] && rm -f "$E2E_DIR/stick/ZAV.LCK"
    [ "$case" = "with its lock file" ] && : >"$E2E_DIR/stick/ZAV.LCK"
    before=$(folder_state "$E2E_DIR/stick")
    type_line "clear; unshare -m sh -c 'mount --bind stick stick && mount -o remount,ro,bind stick stick && cd stick && exec $ZAV_BIN' ; echo EXIT=\$?"
    wait_for "Pressez une touche..."
    keys Enter
    wait_for " Dossier protégé "
    screen_has "Ce dossier est protégé en écriture : le tournoi" || fail "$case: no line 1 of box 102"
    screen_has "pourra être lu mais pas sauvegardé ici." || fail "$case: no line 2 of box 102"
    keys Enter
    wait_gone " Dossier protégé "
    wait_for "MENU PRINCIPAL"
    quit_zav
    wait_for "EXIT=0"
    [ "$(folder_state "$E2E_DIR/stick")" = "$before" ] || fail "$case: the read-only folder changed"
  done
fi
