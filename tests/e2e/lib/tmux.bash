# Shared by the end-to-end tests: the real binary in a detached tmux
# session of a fixed size, on a private tmux server.
set -euo pipefail
ZAV_BIN="${ZAV_BIN:?ZAV_BIN must name the zav binary}"
E2E_SOCKET="zav-e2e-$$-$RANDOM"
E2E_DIR="$(mktemp -d)"
cleanup() {
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  # A process of the session may still be ending and writing there.
  local tries=0
  until rm -rf "$E2E_DIR" 2>/dev/null; do
    [ $((tries += 1)) -lt 20 ] || { rm -rf "$E2E_DIR"; return; }
    sleep 0.1
  done
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2 || true
  exit 1
}

# start_shell COLUMNS ROWS: a shell in the session, in a scratch directory.
start_shell() {
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x "$1" -y "$2" \
    "env -i HOME=$E2E_DIR HISTFILE= PATH=/usr/bin:/bin TERM=${E2E_TERM:-xterm-256color} LANG=${E2E_LANG:-C.UTF-8} bash --norc --noprofile"
  tmux -L "$E2E_SOCKET" set-option -g status off >/dev/null
  tmux -L "$E2E_SOCKET" resize-window -t e2e -x "$1" -y "$2" 2>/dev/null || true
  type_line "cd $E2E_DIR && PS1='$ '"
}

type_line() { tmux -L "$E2E_SOCKET" send-keys -t e2e -l "$1"; tmux -L "$E2E_SOCKET" send-keys -t e2e Enter; }
keys() { tmux -L "$E2E_SOCKET" send-keys -t e2e "$@"; }
screen_text() { tmux -L "$E2E_SOCKET" capture-pane -t e2e -p; }
screen_ansi() { tmux -L "$E2E_SOCKET" capture-pane -t e2e -p -e; }

# wait_until WHAT COMMAND...: until COMMAND succeeds, for 10 seconds at
# most (E2E_WAIT overrides); WHAT says what was expected.
wait_until() {
  local what=$1 deadline=$((SECONDS + ${E2E_WAIT:-10}))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what"
    sleep 0.1
  done
}

# press KEYS...: sends the keys and waits for the screen to change, which
# it does only once the program waits for its next key.
press() {
  local before
  before=$(screen_ansi)
  keys "$@"
  changed() { [ "$(screen_ansi)" != "$before" ]; }
  wait_until "no change after: $*" changed
}

screen_has() { screen_text | grep -qF -- "$1"; }
screen_lacks() { ! screen_has "$1"; }
screen_matches() { screen_text | grep -qE -- "$1"; }
# row_has ROW TEXT: the 0-based screen row ROW shows TEXT.
row_has() { screen_text | sed -n "$(($1 + 1))p" | grep -qF -- "$2"; }

# wait_for TEXT [SECONDS]: until the screen shows TEXT.
wait_for() { E2E_WAIT=${2:-${E2E_WAIT:-10}} wait_until "never saw: $1" screen_has "$1"; }
# wait_gone TEXT [SECONDS]: until the screen no longer shows TEXT.
wait_gone() { E2E_WAIT=${2:-${E2E_WAIT:-10}} wait_until "still showing: $1" screen_lacks "$1"; }
# wait_match REGEX: until a line of the screen matches the extended REGEX.
wait_match() { wait_until "never saw a match of: $1" screen_matches "$1"; }

# start_zav ARGS...: runs zav from the shell, then prints its exit code;
# E2E_ZAV_PREFIX, when set, goes before it on the command line (a command,
# variables of the environment). The path goes in a variable first: a
# command line that fills the row exactly is joined by tmux with the
# farewell below it once the terminal widens.
start_zav() {
  type_line "zav='$ZAV_BIN'"
  type_line "${E2E_ZAV_PREFIX:+$E2E_ZAV_PREFIX }\$zav $* ; echo EXIT=\$?"
}

# The process id of the zav started from this session's shell (other tests
# may run their own zav at the same time).
zav_pid() {
  local shell
  shell=$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{pane_pid}')
  pgrep -n -P "$shell" -f "$ZAV_BIN"
}

# click COLUMN ROW: an SGR mouse press and release at a 0-based cell.
click() {
  local c=$(($1 + 1)) r=$(($2 + 1))
  tmux -L "$E2E_SOCKET" send-keys -t e2e -l $'\e'"[<0;$c;${r}M"
  tmux -L "$E2E_SOCKET" send-keys -t e2e -l $'\e'"[<0;$c;${r}m"
}

# quit_zav: from the main menu, "Q" runs "Quitter"; no to the save, yes to
# the confirmation; the program then says goodbye.
quit_zav() {
  keys q
  wait_for "voulez-vous sauver la situation sur disque ?"
  keys n
  wait_for "Désirez-vous quitter ce magnifique programme ?"
  keys o
  wait_for "Vormo vous salue bien bas..."
}

# manual_in_tournament_folder PROGRAM: PROGRAM started in the scratch
# folder's "tournoi" (made beforehand); F1 on the main menu shows the
# manual at its page, Escape closes it, and the program ends.
manual_in_tournament_folder() {
  type_line "cd $E2E_DIR/tournoi && clear"
  ZAV_BIN="$1" open_main_menu
  keys F1
  wait_for "Pressez \"T\" pour accéder à la table des matières"
  wait_until "the manual is not shown" row_has 2 "LE MENU PRINCIPAL"
  keys Escape
  wait_gone "AIDE"
  quit_zav
}

# open_main_menu ARGS...: zav started with ARGS, past the splash; a save
# set in the folder is offered over the main menu (box 602), which is
# answered "Non" (E2E_RESUME=o answers "Oui", E2E_RESUME=keep leaves it
# open), so that a test that restarts there goes on as before.
open_main_menu() {
  start_zav "$@"
  wait_for "Pressez une touche..."
  keys Enter
  wait_for "MENU PRINCIPAL"
  # The menu and the box come in one frame; its status line ends it.
  menu_or_question() { status_has "Création d'une nouvelle catégorie" || status_has 'Pressez "O" ou "N"'; }
  wait_until "neither the main menu nor a question" menu_or_question
  if screen_has " Reprise du tournoi "; then
    [ "${E2E_RESUME:-n}" = keep ] && return
    keys "${E2E_RESUME:-n}"
    wait_gone " Reprise du tournoi "
  fi
}

# name_category TEXT: in the category dialog whose name is being typed,
# TEXT typed, then the pool stage chosen and the dialog closed by OK.
name_category() {
  keys -l "$1"
  keys Enter Enter
  wait_for "ELIMINATOIRES ║"
  keys Enter
  wait_for "<ELIMINATOIRES>"
  keys Enter
  wait_gone "CREATION D'UNE CATEGORIE"
}

# create_juniors: "juniors" typed in lower case into the first free slot
# (slot 1 of an empty tournament), at ELIMINATOIRES.
create_juniors() {
  keys c
  wait_for "SELECTION D'UNE CATEGORIE"
  keys Enter
  wait_for "CREATION D'UNE CATEGORIE"
  wait_for "Nom de la catégorie : <"
  name_category "juniors"
  wait_until "JUNIORS Elim not in the list" screen_has "   1 JUNIORS              Elim ║"
}

# register_player LAST FIRST: typed field by field, Enter to OK, Enter; each step
# waits for the field's status line, so a failure names the field it met.
register_player() {
  keys i
  wait_for "INSCRIPTION D'UN JOUEUR"
  wait_for "Nom : 15 caractères maximum"
  keys -l "$1"
  keys Enter
  wait_for "Prénom : 15 caractères maximum"
  keys -l "$2"
  keys Enter
  wait_for "Age (facultatif)"
  keys Enter
  wait_for "Club (facultatif)"
  keys Enter
  wait_for "Enregistrer les changements"
  keys Enter
  wait_gone "INSCRIPTION D'UN JOUEUR"
}

# restore_saved: from the main menu, the saved tournament restored, its
# three steps done, OK.
restore_saved() {
  keys r
  wait_for "Confirmez-vous cette commande ?"
  keys o
  wait_for "√ Récupération des matches dans le fichier MATCHES.ZAV"
  keys Enter
  wait_gone "Récupération sur disque"
}

# manage_juniors: JUNIORS created and its management menu opened.
manage_juniors() {
  create_juniors
  keys g
  wait_for "SELECTION D'UNE CATEGORIE"
  keys Enter
  wait_for "GESTION D'UNE CATEGORIE"
}

# juniors_with_eight_players: JUNIORS created, its management menu opened
# and eight players registered, ADAM Luc to HENRY Eve.
juniors_with_eight_players() {
  manage_juniors
  local p
  for p in "adam luc" "bert max" "colin paul" "dubois anne" "evrard marc" "fabre lea" "gilles tom" "henry eve"; do
    register_player ${p% *} ${p#* }
  done
  wait_for "Nombre de joueurs inscrits : 8"
}

# two_pools_of_four: in the management menu of a category of eight players,
# the division into two pools (the first four in pool 1), then the twelve
# round-robin matches created.
two_pools_of_four() {
  keys d
  wait_for "Nombre de poules à créer : <2    >"
  wait_status "Entrez un nombre supérieur à 1"
  keys Enter
  wait_status "Enregistrer les changements et retourner au menu de gestion"
  keys Enter
  wait_for "Contenu de la poule n° 1"
  local p
  for p in 1 1 1 1 2 2 2 2; do place $p; done
  wait_for "GESTION D'UNE CATEGORIE"
  keys c
  wait_for "Nombre total de matches    : 12"
}

# place POOL: in the distribution screen, the player under the bar into
# POOL, then OK.
place() {
  keys Enter
  wait_for "Attribution d'un n° de poule"
  keys -l "$1"
  keys Enter
  wait_for "Voir la liste des joueurs de la poule courante"
  keys PageDown
  wait_for "Enregistrer le nouveau n° de poule"
  keys Enter
  wait_gone "Attribution d'un n° de poule"
}

# status_has TEXT: the status line (row 24) shows TEXT.
status_has() { screen_text | sed -n 25p | grep -qF -- "$1"; }
wait_status() { wait_until "status line never read: $1" status_has "$1"; }

# type_scores SCORES...: each score into the editor open on its field,
# every score after its field's status line; at the end the editor that
# opened next is left for OK.
type_scores() {
  local player=1
  for s in "$@"; do
    wait_status "Résultat du joueur $player"
    keys -l "$s"
    keys Enter
    player=$((3 - player))
  done
  wait_status "Résultat du joueur $player"
  keys PageDown
  wait_status "Enregistrer le résultat du match"
}

# encode ROW SCORES...: a click on the match of list row ROW, its scores,
# OK; the list is back.
encode() {
  local row=$1
  shift
  click 10 "$row"
  wait_for "Résultat d'un match"
  type_scores "$@"
  keys Enter
  wait_gone "Résultat d'un match"
}

# play_final FIRST SCORES...: in the management menu of a category at the
# final, its one match paired (FIRST, the first player as the match list
# shortens him, then the other) and encoded with SCORES.
play_final() {
  local first=$1
  shift
  keys c
  wait_for "Liste des matches"
  keys Enter
  wait_for "$(printf '%-16s-' "$first")"
  keys Enter
  wait_for "Nombre total de matches    : 1"
  keys e
  wait_for "RESULTATS DES MATCHES"
  encode 3 "$@"
  keys Escape
  wait_for "Matches encore à jouer     : 0"
}
