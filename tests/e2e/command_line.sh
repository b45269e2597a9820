#!/usr/bin/env bash
# The command line in the real binary: --help and --version without a
# terminal, an unknown option and a folder that cannot be entered refused
# with exit status 2, and `zav DIR` (with a switch beside it) running the
# tournament in DIR: its save files are written there and nowhere else.
source "$(dirname "$0")/lib/tmux.bash"

# run_zav ARGS...: zav with no terminal; its output in out/err, status in rc.
run_zav() {
  rc=0
  "$ZAV_BIN" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || rc=$?
}

run_zav --help
[ "$rc" = 0 ] || fail "--help exit status $rc"
head -1 "$E2E_DIR/out" | grep -qF "Usage : zav [COMMUTATEUR...] [DOSSIER]" || fail "--help does not start in French"
grep -qF "Usage: zav [SWITCH...] [FOLDER]" "$E2E_DIR/out" || fail "--help has no English part"
for option in /MONO /COULEUR --dossier --export --watch --import --category --dry-run --help --version; do
  grep -qF -- "$option" "$E2E_DIR/out" || fail "--help does not describe $option"
done
[ "$(grep -n "^Usage: zav" "$E2E_DIR/out" | cut -d: -f1)" -gt "$(grep -n "Codes de sortie" "$E2E_DIR/out" | cut -d: -f1)" ] ||
  fail "the English part does not follow the French one"
[ ! -s "$E2E_DIR/err" ] || fail "--help wrote on standard error"

run_zav --version
[ "$rc" = 0 ] || fail "--version exit status $rc"
grep -qxE "zav \(Zavelmatch\) [0-9]+\.[0-9]+" "$E2E_DIR/out" || fail "--version printed: $(cat "$E2E_DIR/out")"

run_zav --couleurs
[ "$rc" = 2 ] || fail "an unknown option gave exit status $rc"
grep -qF "option inconnue : « --couleurs »" "$E2E_DIR/err" || fail "unknown option message: $(cat "$E2E_DIR/err")"
[ ! -s "$E2E_DIR/out" ] || fail "a refused line wrote on standard output"

run_zav "$E2E_DIR/absent"
[ "$rc" = 2 ] || fail "a missing folder gave exit status $rc"
grep -qF "le dossier « $E2E_DIR/absent » n'existe pas" "$E2E_DIR/err" || fail "missing folder message: $(cat "$E2E_DIR/err")"
run_zav --dossier "$E2E_DIR/out"
[ "$rc" = 2 ] || fail "a file as the folder gave exit status $rc"
grep -qF "n'est pas un dossier" "$E2E_DIR/err" || fail "file as folder message: $(cat "$E2E_DIR/err")"

# `zav tournoi /mono`, started from the scratch folder: the save set lands
# in tournoi, the colours are monochrome, the start folder gets nothing.
mkdir "$E2E_DIR/tournoi"
rm -f "$E2E_DIR/out" "$E2E_DIR/err"
before="$(ls -A "$E2E_DIR")"
start_shell 80 25
open_main_menu tournoi /mono
screen_ansi | grep -q $'\e\[4[1-7]m' && fail "/mono beside a folder did not give the monochrome screen"
create_juniors
keys s
wait_for "Sauvetage sur disque"
wait_for 'Pressez ENTER ou cliquez sur "OK" avec la souris'
keys Enter
wait_gone "Sauvetage sur disque"
quit_zav
wait_for "EXIT=0"
for f in CATEGORI.ZAV JOUEURS.ZAV MATCHES.ZAV CAT01.PRN; do
  [ -f "$E2E_DIR/tournoi/$f" ] || fail "$f not written in the tournament folder"
done
[ "$(ls -A "$E2E_DIR")" = "$before" ] || fail "files written in the start folder: $(ls -A "$E2E_DIR")"

# A relative --export folder is read from where zav was started, not from
# the tournament folder.
cd "$E2E_DIR"
run_zav --export pages tournoi
[ "$rc" = 0 ] || fail "--export with a folder gave exit status $rc: $(cat "$E2E_DIR/err")"
[ -f "$E2E_DIR/pages/index.html" ] || fail "no pages in the start folder's pages"
[ ! -e "$E2E_DIR/tournoi/pages" ] || fail "pages written under the tournament folder"
