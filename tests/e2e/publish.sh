#!/usr/bin/env bash
# Publishing a tournament played in the real program: `zav --export DIR
# --watch` runs beside it from the start; four players whose names hold
# accents, quotes, <, & and commas play two pools, the semi finals and the
# final to FINIE; the save made then is published within a second. The
# pages are read back from a headless browser's DOM, the CSV tables with
# python's csv module; a torn history line is ignored, a bad one refused;
# the category destroyed and created again starts a new history; the save
# a hang-up makes is published too.
source "$(dirname "$0")/lib/tmux.bash"
command -v chromium >/dev/null || fail "chromium is not installed (scripts/install-deps.sh installs it)"
command -v python3 >/dev/null || fail "python3 is not installed"

# register LAST FIRST AGE CLUB: the four fields typed, then OK.
register() {
  keys i
  wait_for "INSCRIPTION D'UN JOUEUR"
  local field status
  local -a statuses=("Nom : 15 caractères maximum" "Prénom : 15 caractères maximum" "Age (facultatif)" "Club (facultatif)")
  for field in 0 1 2 3; do
    wait_for "${statuses[$field]}"
    status=$((field + 1))
    keys -l "${!status}"
    keys Enter
  done
  wait_for "Enregistrer les changements"
  keys Enter
  wait_gone "INSCRIPTION D'UN JOUEUR"
}

# dom PAGE: the page's DOM as the browser built it.
dom() {
  local sandbox=()
  [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  timeout 60 chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$E2E_DIR/browser" "${sandbox[@]}" \
    --dump-dom "file://$out/$1" 2>/dev/null
}

out="$E2E_DIR/out"
start_shell 80 25
# The watcher starts before there is any save: it says so and waits.
(cd "$E2E_DIR" && exec "$ZAV_BIN" --export "$out" --watch 2>"$E2E_DIR/watch.log") &
watcher=$!
trap 'kill $watcher 2>/dev/null || true; cleanup' EXIT
wait_until "the watcher never started" grep -qsF "publication à chaque sauvegarde" "$E2E_DIR/watch.log"
grep -qF "pas de tournoi sauvegardé" "$E2E_DIR/watch.log" || fail "the watcher did not say there is no save yet"
open_main_menu
manage_juniors
register "o'brien" "zoé" "12" 'TT "Nord", Liège'
register "<dupont>" "andré" "9" "A&B"
register "martin & co" "chloé" "" ""
register "lefevre" 'jean, "jr"' "14" "<b>club</b>"
wait_for "Nombre de joueurs inscrits : 4"

# Two pools of two: <DUPONT> and LEFEVRE, MARTIN & CO and O'BRIEN.
keys d
wait_for "Nombre de poules à créer : <2    >"
keys Enter
wait_status "Enregistrer les changements et retourner au menu de gestion"
keys Enter
wait_for "Contenu de la poule n° 1"
for p in 1 1 2 2; do place $p; done
wait_for "GESTION D'UNE CATEGORIE"
keys c
wait_for "Nombre total de matches    : 2"
keys e
wait_for "RESULTATS DES MATCHES"
encode 3 21 15 19 21 21 17
encode 4 21 10 21 10
keys Escape
wait_for "Matches encore à jouer     : 0"

# The semi finals, all four through.
keys p
wait_for "Situation actuelle : ELIMINATOIRES"
click 40 15
wait_for "Désirez-vous un classement par poules séparées ?"
keys o
wait_for " Joueurs sélectionnés :     0 / 4 "
for r in 3 4 5 6; do click 20 $r; done
wait_for " Joueurs sélectionnés :     4 / 4 "
keys Escape
wait_for "Situation actuelle : 1/2 FINALE"
# Paired by hand: <DUPONT> - MARTIN & CO, LEFEVRE - O'BRIEN.
keys c
wait_for "Liste des matches"
keys Enter
wait_for "<DUPONT> A.     -"
keys Down Enter
wait_for "<DUPONT> A.     - MARTIN & CO C."
keys Enter
wait_for "LEFEVRE J.      -"
keys Enter
wait_gone "CREATION LISTE DES MATCHES"
wait_for "Nombre total de matches    : 2"
keys e
wait_for "RESULTATS DES MATCHES"
encode 3 21 10 21 10
encode 4 10 21 10 21
keys Escape
wait_for "Matches encore à jouer     : 0"

# The final: <DUPONT> and O'BRIEN.
keys p
wait_for "Situation actuelle : 1/2 FINALE"
click 40 16
wait_for " Joueurs sélectionnés :     0 / 2 "
for r in 3 4 5 6; do
  row_has $r "<DUPONT>" && click 20 $r
  row_has $r "O'BRIEN" && click 20 $r
done
wait_for " Joueurs sélectionnés :     2 / 2 "
keys Escape
wait_for "Situation actuelle : FINALE"
play_final "<DUPONT> A." 21 19 17 21 21 18
keys p
wait_for "Situation actuelle : FINALE"
click 40 17
wait_for "Situation actuelle : FINIE"
keys Escape
wait_for "MENU PRINCIPAL"

# The save of the running program is published by the watcher.
keys s
wait_for "Sauvetage sur disque"
keys Enter
wait_gone "Sauvetage sur disque"
published() { [ -f "$out/categorie-01.html" ] && grep -qF ">FINIE<" "$out/index.html"; }
E2E_WAIT=5 wait_until "the watcher did not publish the save" published
[ -z "$(find "$out" -name '.*')" ] || fail "temporary files left in $out"
grep -qF 'http-equiv="refresh" content="30"' "$out/hall.html" || fail "watched pages do not refresh"

# The pages as the browser reads them.
dom categorie-01.html >"$E2E_DIR/category.dom" || fail "chromium could not render the category page"
dom index.html >"$E2E_DIR/index.dom" || fail "chromium could not render the index"
python3 - "$E2E_DIR" <<'PY' || fail "the pages' text is not right"
import sys
from html.parser import HTMLParser
d = sys.argv[1]

class Text(HTMLParser):
    def __init__(self):
        super().__init__()
        self.cells, self.titles, self.text, self.tags = [], [], [], []
    def handle_starttag(self, tag, attrs):
        self.tags.append((tag, dict(attrs).get("class", "")))
        self.buf = ""
    def handle_data(self, data):
        self.text.append(data)
        if self.tags:
            tag, cls = self.tags[-1]
            if tag in ("td", "span", "div"):
                self.cells.append(data)
            if "round-title" in cls:
                self.titles.append(data)
    def handle_endtag(self, tag):
        if self.tags:
            self.tags.pop()

def read(name):
    p = Text()
    p.feed(open(f"{d}/{name}", encoding="utf-8").read())
    return p

page = read("category.dom")
text = "".join(page.text)
for name in ["O'BRIEN Zoé", "<DUPONT> André", "MARTIN & CO Chloé", 'LEFEVRE Jean, "jr"']:
    assert name in page.cells, f"{name!r} not in the page's cells"
for club in ['TT "Nord", Liège', "A&B", "<b>club</b>"]:
    assert club in page.cells, f"club {club!r} not shown as text"
assert page.titles == ["1/2 FINALE", "FINALE", "Vainqueur"], page.titles
assert "21-19 17-21 21-18" in text
assert "vainqueur : <DUPONT> André" in text, "winner not named"
assert "Poule n° 1" in text and "Poule n° 2" in text
index = read("index.dom")
assert "JUNIORS" in index.text and "FINIE" in index.cells and "<DUPONT> André" in index.cells
PY
grep -c 'class="slot joined"' "$out/categorie-01.html" | grep -qx 1 || fail "the final is not joined to its semi finals"

python3 - "$out" <<'PY' || fail "the CSV tables do not read back"
import csv, sys
d = sys.argv[1]
def rows(name):
    raw = open(f"{d}/{name}", "rb").read()
    assert raw.startswith(b"\xef\xbb\xbf"), f"{name} has no byte-order mark"
    return list(csv.reader(open(f"{d}/{name}", encoding="utf-8-sig", newline=""), delimiter=";"))
players = rows("players.csv")
assert players[0] == ["catégorie", "nom", "prénom", "âge", "club"], players[0]
assert ["JUNIORS", "O'BRIEN", "Zoé", "12", 'TT "Nord", Liège'] in players, players
assert ["JUNIORS", "LEFEVRE", 'Jean, "jr"', "14", "<b>club</b>"] in players, players
assert len(players) == 5
matches = rows("matches.csv")
assert matches[0][:5] == ["catégorie", "tour", "poule", "joueur 1", "joueur 2"], matches[0]
final = [m for m in matches if m[1] == "FINALE"]
assert final == [["JUNIORS", "FINALE", "", "<DUPONT> André", "O'BRIEN Zoé", "21-19", "17-21", "21-18", "", "", "<DUPONT> André"]], final
assert len(matches) == 1 + 2 + 2 + 1
standings = rows("standings.csv")
assert len(standings) == 1 + 4 and all(r[2] in ("1", "2") for r in standings[1:]), standings
PY

# A torn last line is ignored; a line that is no history line is refused,
# DIR left as it was.
hist="$E2E_DIR/CAT01.JSONL"
[ "$(wc -l <"$hist")" -eq 3 ] || fail "the history should hold three rounds"
cp "$hist" "$E2E_DIR/history.good"
printf '{"category":1,"clo' >>"$hist"
"$ZAV_BIN" "$E2E_DIR" --export "$E2E_DIR/torn" 2>"$E2E_DIR/torn.log" || fail "a torn last line was not ignored: $(cat "$E2E_DIR/torn.log")"
printf '\nnot json\n' >>"$hist"
before=$(md5sum "$out"/* | md5sum)
if "$ZAV_BIN" "$E2E_DIR" --export "$out" 2>"$E2E_DIR/bad.log"; then fail "a bad history line was accepted"; fi
grep -qF "CAT01.JSONL, ligne 4 : ce n'est pas du JSON" "$E2E_DIR/bad.log" || fail "unclear message: $(cat "$E2E_DIR/bad.log")"
[ "$(md5sum "$out"/* | md5sum)" = "$before" ] || fail "a refused export changed $out"
cp "$E2E_DIR/history.good" "$hist"

# The watcher stops cleanly on SIGTERM.
kill -TERM $watcher
status=0
wait $watcher || status=$?
[ $status -eq 0 ] || fail "the watcher ended with status $status on SIGTERM"

# Destroyed and created again: the history starts again.
keys d
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Voulez-vous détruire la catégorie sélectionnée ?"
keys o
wait_gone "DESTRUCTION D'UNE CATEGORIE"
create_juniors
[ -f "$hist" ] && [ ! -s "$hist" ] || fail "the history of the new category is not empty"
keys s
wait_for "Sauvetage sur disque"
keys Enter
wait_gone "Sauvetage sur disque"
quit_zav
wait_for "EXIT=0"

# The published players import back into the new category.
"$ZAV_BIN" "$E2E_DIR" --import "$out/players.csv" --category 1 --dry-run >"$E2E_DIR/import.out" 2>&1 ||
  fail "players.csv does not import back: $(cat "$E2E_DIR/import.out")"
grep -qF "4 joueurs à ajouter à la catégorie 1 (JUNIORS)" "$E2E_DIR/import.out" ||
  fail "the import does not take the four players: $(cat "$E2E_DIR/import.out")"

# The save a closed terminal makes is published too: a new watcher, the
# tournament taken up at start, a category added, and the terminal gone.
(cd "$E2E_DIR" && exec "$ZAV_BIN" --export "$out" --watch 2>"$E2E_DIR/watch2.log") &
watcher=$!
wait_until "the second watcher never started" grep -qsF "publication à chaque sauvegarde" "$E2E_DIR/watch2.log"
type_line "clear"
E2E_RESUME=keep open_main_menu
wait_for "═ Reprise du tournoi ═"
keys o
wait_for "√ Récupération des matches dans le fichier MATCHES.ZAV"
keys Enter
wait_gone "Récupération sur disque"
wait_for "   1 JUNIORS              Elim ║"
keys c
wait_for "SELECTION D'UNE CATEGORIE"
keys Down Enter
wait_for "Nom de la catégorie : <"
name_category "dames"
wait_for "   2 DAMES                Elim ║"
grep -qF "DAMES" "$out/index.html" && fail "DAMES published before any save"
kill -HUP "$(zav_pid)"
wait_match "EXIT=[0-9]+"
wait_until "the save at the hang-up was not published" grep -qF "DAMES" "$out/index.html"
kill -TERM $watcher
status=0
wait $watcher || status=$?
[ $status -eq 0 ] || fail "the second watcher ended with status $status on SIGTERM"
echo "publish: ok"
