#!/usr/bin/env bash
# zav --import: three files as spreadsheets write them (semicolons in
# Windows-1252, UTF-8 with a byte-order mark and quoted separators, tabs)
# imported into a tournament saved by the real program, then restored in
# it: the players in name order with the player dialog's capitals. Every
# fault refused with its line and the save files left byte for byte; the
# import refused while ZAV runs in the folder.
source "$(dirname "$0")/lib/tmux.bash"

T="$E2E_DIR/tournoi"
mkdir "$T"
# The import runs without a terminal, from the start folder.
import() { (cd "$E2E_DIR" && "$ZAV_BIN" tournoi --import "$@" >"$E2E_DIR/out" 2>"$E2E_DIR/err"); }
keep_set() { local f; for f in CATEGORI.ZAV JOUEURS.ZAV MATCHES.ZAV; do cp "$T/$f" "$E2E_DIR/$f.kept"; done; ls "$T" >"$E2E_DIR/names.kept"; }
set_kept() {
  local f
  for f in CATEGORI.ZAV JOUEURS.ZAV MATCHES.ZAV; do cmp -s "$T/$f" "$E2E_DIR/$f.kept" || return 1; done
  [ "$(ls "$T")" = "$(cat "$E2E_DIR/names.kept")" ]
}
err_has() { grep -qF -- "$1" "$E2E_DIR/err" || fail "stderr lacks: $1 (it says: $(cat "$E2E_DIR/err"))"; }

# The fixtures, byte for byte as the spreadsheets save them.
printf 'Nom;Pr\xe9nom;Age;Club;Remarque\r\nLef\xe8vre;fran\xe7ois;12;tt ciney;pay\xe9\r\nM\xfcller;h\xe9l\xe8ne;;\xc9pinal;\r\n\xe7\xe0;jean-\xe9ric;9;;\r\n' >"$E2E_DIR/excel.csv"
printf '\xef\xbb\xbf"Nom","Pr\xc3\xa9nom","Club","Cat\xc3\xa9gorie"\r\n"Dupont, fils","jean","TT Namur, section B","Juniors"\r\n"Zo\xc3\xa9","anne","","Dames"\r\n"martin","paul ""polo""","ciney","juniors"\r\n' >"$E2E_DIR/bom.csv"
printf 'last name\tfirst name\tage\tclub\nvan den berg\tluc\t15\tbrugge\nadam\t\xc3\xa8ve\t\t\n' >"$E2E_DIR/tabs.csv"

# A tournament saved by the program: JUNIORS at the pool stage with one
# player, SEMIS at the 1/2 finals.
start_shell 80 25
type_line "cd tournoi"
open_main_menu
manage_juniors
register_player "zola" "émile"
wait_for "Nombre de joueurs inscrits : 1"
keys Escape
wait_for "MENU PRINCIPAL"
keys c
wait_for "SELECTION D'UNE CATEGORIE"
click 50 4
wait_for "Nom de la catégorie : <"
keys -l "semis"
keys Enter Enter
wait_for "1/2 FINALE   ║"
click 45 19
wait_for "<1/2 FINALE   >"
keys Enter
wait_gone "CREATION D'UNE CATEGORIE"
wait_until "SEMIS not in the list" screen_has "   2 SEMIS"
keys s
wait_for 'Pressez ENTER ou cliquez sur "OK" avec la souris'
keys Enter
wait_gone "Sauvetage sur disque"

# While ZAV runs in the folder the import is refused and writes nothing.
keep_set
import excel.csv --category 1 && fail "an import while ZAV runs succeeded"
err_has "ZAV est ouvert dans ce dossier"
set_kept || fail "the refused import changed the folder"
quit_zav
wait_for "EXIT=0"

# Every fault, each with its line; nothing written.
keep_set
printf 'nom,pr\xc3\xa9nom,\xc3\xa2ge,club\n,Anne,,\nABCDEFGHIJKLMNOP,x,,\nA,ABCDEFGHIJKLMNOP,,\nB,x,,ABCDEFGHIJKLMNOPQRSTU\nC,x,100,\n\xc5\x81ukasz,x,,\nzola,\xc3\xa9mile,,\n"D\nE",x,,\nF,x,,\nf,X,,\n' >"$E2E_DIR/faults.csv"
import faults.csv --category 1 && fail "a file with faults was imported"
err_has "faults.csv:2: le nom manque"
err_has "faults.csv:3: le champ « nom » a 16 caractères, 15 au plus"
err_has "faults.csv:4: le champ « prénom » a 16 caractères, 15 au plus"
err_has "faults.csv:5: le champ « club » a 21 caractères, 20 au plus"
err_has "faults.csv:6: l'âge « 100 » n'est pas un nombre de 0 à 99"
err_has "faults.csv:7: le caractère « Ł » du champ « nom » n'a pas de forme"
err_has "faults.csv:8: ce joueur est déjà inscrit dans la catégorie"
err_has "faults.csv:9: le champ « nom » contient un saut de ligne"
err_has "faults.csv:12: ce joueur est déjà plus haut dans le fichier"
[ "$(grep -c '^/.*faults.csv:[0-9]*:' "$E2E_DIR/err")" = 9 ] || fail "not nine faults: $(cat "$E2E_DIR/err")"
set_kept || fail "a refused import changed the folder"
printf 'nom\nA\nB\nC\nD\nE\n' >"$E2E_DIR/five.csv"
import five.csv --category 2 && fail "five players went into a 1/2 final"
err_has "five.csv:6: la catégorie est complète : 4 joueurs au plus"
import excel.csv --category 3 && fail "an import into a category that does not exist succeeded"
err_has "la catégorie 3 n'existe pas"
import missing.csv --category 1 && fail "an import of a missing file succeeded"
err_has "missing.csv : fichier introuvable ; rien n'est écrit."
set_kept || fail "a refused import changed the folder"
# A dry run checks and writes nothing.
import excel.csv --category 1 --dry-run || fail "the dry run failed: $(cat "$E2E_DIR/err")"
grep -qF "3 joueurs à ajouter à la catégorie 1 (JUNIORS)" "$E2E_DIR/out" || fail "dry run said: $(cat "$E2E_DIR/out")"
set_kept || fail "a dry run changed the folder"

# The sample of the package: five juniors and one lady.
import "$(cd "$(dirname "$0")/../.." && pwd)/data/joueurs.csv" --category 1 --dry-run || fail "the sample refused: $(cat "$E2E_DIR/err")"
grep -qF "5 joueurs à ajouter à la catégorie 1 (JUNIORS) (1 ligne d'une autre catégorie laissée)" "$E2E_DIR/out" ||
  fail "the sample said: $(cat "$E2E_DIR/out")"

# The three files imported, one after the other.
import excel.csv --category 1 || fail "excel.csv refused: $(cat "$E2E_DIR/err")"
grep -qF "3 joueurs ajoutés à la catégorie 1 (JUNIORS)" "$E2E_DIR/out" || fail "excel.csv said: $(cat "$E2E_DIR/out")"
cmp -s "$T/CATEGORI.ZA~" "$E2E_DIR/CATEGORI.ZAV.kept" || fail "the set before the import is not the backup set"
import bom.csv --category 1 || fail "bom.csv refused: $(cat "$E2E_DIR/err")"
grep -qF "2 joueurs ajoutés à la catégorie 1 (JUNIORS) (1 ligne d'une autre catégorie laissée)." "$E2E_DIR/out" || fail "bom.csv said: $(cat "$E2E_DIR/out")"
import tabs.csv --category 1 || fail "tabs.csv refused: $(cat "$E2E_DIR/err")"

# Restored by the program: eight players in name order, as the player
# dialog would have written them.
type_line "clear"
open_main_menu
restore_saved
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "GESTION D'UNE CATEGORIE"
wait_for "Nombre de joueurs inscrits : 8"
wait_for "Joueurs encore en course   : 8"
row=2
for player in "ADAM            ève" "CA              Jean-éric" "DUPONT, FILS    Jean" "LEFEVRE         François" \
  "MARTIN          Paul \"polo\"" "MÜLLER          Hélène" "VAN DEN BERG    Luc" "ZOLA            émile"; do
  wait_until "row $row is not $player" row_has $row "$player"
  row=$((row + 1))
done
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
