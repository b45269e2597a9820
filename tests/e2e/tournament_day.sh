#!/usr/bin/env bash
# The whole day of one category: 8 players in 2 pools, their 12 round-robin
# matches encoded (an impossible set and an impossible number of sets
# refused on the way), the ranking by pool checked, the passage to the
# semi-finals (the 1/8 finals refused as incompatible) with four qualifiers,
# the pairs made by hand, the semi-finals, the final, and the category
# finished, shown "Fini" in the main list; the print file has every round.
source "$(dirname "$0")/lib/tmux.bash"

# ranking_row ROW NAME NUMBERS: the ranking's row shows the player and, from
# the Poule column on, the numbers as the screen centres them.
ranking_row() {
  row_has "$1" "║   │  $2" || fail "row $1 is not $2"
  row_has "$1" "$3" || fail "row $1 ($2) does not read $3"
}

start_shell 80 25
open_main_menu
juniors_with_eight_players

# Two pools of four, twelve matches.
two_pools_of_four

keys e
wait_for "RESULTATS DES MATCHES"
wait_for "ADAM L.         - BERT M.         │   1   │   -"

# ADAM - BERT: 21-20 is refused, then 21-15 19-21 21-17 from set 1 again.
click 10 3
wait_for "Résultat d'un match"
type_scores 21 20
keys Enter
wait_for "    Le résultat du 1er set est impossible."
keys Enter
wait_gone "Le résultat du 1er set est impossible."
keys Home
type_scores 21 15 19 21 21 17
keys Enter
wait_gone "Résultat d'un match"
row_has 3 "│ 21-15 19-21 21-17   -     -   " || fail "ADAM - BERT not shown as encoded"

# ADAM - COLIN: one set alone is an impossible number of sets.
click 10 4
wait_for "Résultat d'un match"
type_scores 21 10
keys Enter
wait_for "   Le nombre de sets encodés est impossible."
keys Enter
wait_gone "Le nombre de sets encodés est impossible."
keys Home
type_scores 21 10 21 10
keys Enter
wait_gone "Résultat d'un match"

encode 5 21 10 21 5     # ADAM - DUBOIS
encode 6 21 12 21 12    # BERT - COLIN
encode 7 21 8 21 8      # BERT - DUBOIS
encode 8 21 19 21 19    # COLIN - DUBOIS
encode 9 21 18 21 18    # EVRARD - FABRE
encode 10 21 11 21 11   # EVRARD - GILLES
encode 11 21 7 21 7     # EVRARD - HENRY
encode 12 21 16 21 16   # FABRE - GILLES
encode 13 21 9 21 9     # FABRE - HENRY
encode 14 15 21 21 13 21 14  # GILLES - HENRY
row_has 14 "GILLES T.       - HENRY E.        │   2   │ 15-21 21-13 21-14" || fail "the last match not shown"
keys Escape
wait_for "GESTION D'UNE CATEGORIE"
wait_for "Matches encore à jouer     : 0"

# The ranking by pool: played, points, sets and score of every player.
keys a
wait_for "Désirez-vous un classement par poules séparées ?"
keys o
wait_for "AFFICHAGE CLASSEMENT ACTUEL"
ranking_row 3 "ADAM            Luc" "│  1   │  3   │  3   │  5   │ 57   "
ranking_row 4 "BERT            Max" "│  1   │  3   │  2   │  3   │ 36   "
ranking_row 5 "COLIN           Paul" "│  1   │  3   │  1   │ -2   │ -36  "
ranking_row 6 "DUBOIS          Anne" "│  1   │  3   │  0   │ -6   │ -57  "
ranking_row 7 "EVRARD          Marc" "│  2   │  3   │  3   │  6   │ 54   "
ranking_row 8 "FABRE           Lea" "│  2   │  3   │  2   │  2   │ 28   "
ranking_row 9 "GILLES          Tom" "│  2   │  3   │  1   │ -3   │ -21  "
ranking_row 10 "HENRY           Eve" "│  2   │  3   │  0   │ -5   │ -61  "
keys Escape
wait_for "GESTION D'UNE CATEGORIE"

# The passage: 1/8 FINALE needs 16 players, 1/2 FINALE takes four, two a pool.
keys p
wait_for "Situation actuelle : ELIMINATOIRES"
click 40 13
wait_for "     La situation choisie est incompatible"
keys Enter
wait_gone "La situation choisie est incompatible"
click 40 15
wait_for "Désirez-vous un classement par poules séparées ?"
keys o
wait_for "PASSAGE AU TOUR SUIVANT"
wait_for " Joueurs sélectionnés :     0 / 4 "
for r in 3 4 7 8; do click 20 $r; done
wait_for " Joueurs sélectionnés :     4 / 4 "
keys Escape
wait_for "Situation actuelle : 1/2 FINALE"
wait_for "Joueurs encore en course   : 4"
wait_for "Nombre total de matches    : 0"

# The semi-finals paired by hand: ADAM - FABRE, BERT - EVRARD.
keys c
wait_for "Liste des matches"
keys Enter
wait_for "ADAM L.         -"
keys End Enter
wait_for "ADAM L.         - FABRE L."
keys Enter
wait_for "BERT M.         -"
keys Enter
wait_gone "CREATION LISTE DES MATCHES"
wait_for "Nombre total de matches    : 2"

keys e
wait_for "RESULTATS DES MATCHES"
encode 3 21 10 21 10
encode 4 10 21 10 21
row_has 4 "BERT M.         - EVRARD M.       │       │ 10-21 10-21" || fail "a semi-final not shown"
keys Escape
wait_for "Matches encore à jouer     : 0"

# The final: ADAM and EVRARD, level on points, sets and score, ranked in
# list order.
keys p
wait_for "Situation actuelle : 1/2 FINALE"
click 40 16
wait_for " Joueurs sélectionnés :     0 / 2 "
ranking_row 3 "ADAM            Luc" "│      │  1   │  1   │  2   │ 22   "
ranking_row 4 "EVRARD          Marc" "│      │  1   │  1   │  2   │ 22   "
keys Enter Down Enter
wait_for " Joueurs sélectionnés :     2 / 2 "
keys Escape
wait_for "Situation actuelle : FINALE"
wait_for "Joueurs encore en course   : 2"

play_final "ADAM L." 21 19 17 21 21 18

# FINIE: no ranking, nobody left in the running, the matches gone.
keys p
wait_for "Situation actuelle : FINALE"
click 40 17
wait_for "Situation actuelle : FINIE"
wait_for "Joueurs encore en course   : 0"
wait_for "Nombre total de matches    : 0"
keys Escape
wait_for "MENU PRINCIPAL"
wait_for "   1 JUNIORS              Fini ║"

# Every closed round went to the print file.
prn="$E2E_DIR/CAT01.PRN"
[ -f "$prn" ] || fail "no print file"
for s in "ELIMINATOIRES" "1/2 FINALE" "FINALE"; do
  grep -qaF -- "--- Situation : $s." "$prn" || fail "the print file lacks the $s report"
done

quit_zav
wait_for "EXIT=0"
echo "tournament_day: ok"
