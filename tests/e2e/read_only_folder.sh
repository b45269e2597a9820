#!/usr/bin/env bash
# A save set on read-only media (a stick with its write switch on, a mounted
# backup) is restored without a question and without a write: whole, and
# cut short after its first rename, read as the recovery would leave it.
# Root ignores permission bits, so the folder is a read-only bind mount in
# a private mount namespace; where none can be made the test is skipped.
if [ -z "${ZAV_E2E_IN_NAMESPACE:-}" ]; then
  if ! unshare -m --propagation private true 2>/dev/null; then
    echo "read_only_folder: skipped (no private mount namespace here)"
    exit 77
  fi
  ZAV_E2E_IN_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/lib/tmux.bash"

MEDIA="$E2E_DIR/media"
mkdir "$MEDIA"
mount --bind "$MEDIA" "$MEDIA" || { echo "read_only_folder: skipped (no bind mount)"; exit 77; }
# The session leaves the folder before it is unmounted and removed: a
# program still ending there keeps its lock file open, and the mount busy.
unmount_media() {
  local tries=0
  until umount "$MEDIA" 2>/dev/null || ! mountpoint -q "$MEDIA"; do
    [ $((tries += 1)) -lt 50 ] || return 0
    sleep 0.1
  done
}
trap 'tmux -L "$E2E_SOCKET" kill-server 2>/dev/null; unmount_media; cleanup' EXIT
read_only() { mount -o "remount,bind,$1" "$MEDIA"; }

SETS="$E2E_DIR/sets"
mkdir "$SETS"
keep_set() { mkdir -p "$SETS/$1"; cp "$MEDIA"/*.ZAV "$SETS/$1/"; }
folder_state() { (cd "$MEDIA" && ls -la --time-style=+%s.%N . && md5sum ./*); }

# restore_players N: the restore's three steps done without an error box,
# and category 1 holding N players.
restore_players() {
  keys r
  wait_for "Confirmez-vous cette commande ?"
  keys o
  wait_for "√ Récupération des matches dans le fichier MATCHES.ZAV"
  screen_has "Erreur" && fail "an error box during the restore"
  keys Enter
  wait_gone "Récupération sur disque"
  keys g
  wait_for "SELECTION D'UNE CATEGORIE"
  keys Enter
  wait_for "GESTION D'UNE CATEGORIE"
  wait_for "Nombre de joueurs inscrits : $1"
  keys Escape
  wait_for "MENU PRINCIPAL"
}

# start_read_only: zav in the read-only folder, past its notice.
start_read_only() {
  start_zav
  wait_for "Pressez une touche..."
  keys Enter
  wait_for " Dossier protégé "
  keys Enter
  wait_gone " Dossier protégé "
  wait_for "MENU PRINCIPAL"
  # The set in the folder is offered next; the menu's restore is used.
  wait_for " Reprise du tournoi "
  keys n
  wait_gone " Reprise du tournoi "
}

start_shell 80 25
type_line "cd $MEDIA"

# Two sets: JUNIORS with one player, then with two.
open_main_menu
manage_juniors
register_player "adam" "luc"
keys Escape
wait_for "MENU PRINCIPAL"
save_set() {
  keys s
  wait_for "√ Sauvetage des matches dans le fichier MATCHES.ZAV"
  keys Enter
  wait_gone "Sauvetage sur disque"
}
save_set
keep_set one
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "GESTION D'UNE CATEGORIE"
register_player "bert" "max"
keys Escape
wait_for "MENU PRINCIPAL"
save_set
keep_set two
quit_zav
wait_for "EXIT=0"

# The first set whole, read-only: restored, nothing written.
cp "$SETS"/one/*.ZAV "$MEDIA"/
rm -f "$MEDIA"/*.ZA~ "$MEDIA"/ZAV.INI
read_only ro
before=$(folder_state)
keys -l clear
keys Enter
start_read_only
restore_players 1
quit_zav
wait_for "EXIT=0"
[ "$(folder_state)" = "$before" ] || fail "the read-only restore changed the folder"

# The second set cut short after its first rename: its categories in place,
# its players and matches still under their temporary names over the first
# set's. The recovery would finish the renames: the second set comes back.
read_only rw
cp "$SETS/two/CATEGORI.ZAV" "$MEDIA/CATEGORI.ZAV"
cp "$SETS/two/JOUEURS.ZAV" "$MEDIA/JOUEURS.ZA\$"
cp "$SETS/two/MATCHES.ZAV" "$MEDIA/MATCHES.ZA\$"
read_only ro
before=$(folder_state)
keys -l clear
keys Enter
start_read_only
restore_players 2
quit_zav
wait_for "EXIT=0"
[ "$(folder_state)" = "$before" ] || fail "the read-only restore of a save cut short changed the folder"
echo "read_only_folder: ok"
