#!/usr/bin/env bash
# A pool stage under the current rules (ZAV.INI's Rules=CURRENT): the
# options show the box ticked and F1 on it opens its page; each pool's
# matches come in rounds; 11-point sets are accepted and 13-10 refused with
# its set's number; the ranking by pools and the selection for the next
# round put ADAM above BERT, who has the better set difference, since ADAM
# won their match, and DUBOIS above COLIN for the same reason.
source "$(dirname "$0")/lib/tmux.bash"

ranked() {
  local row=3 name
  for name in "$@"; do
    wait_until "row $row is not $name" row_has "$row" "║   │  $name"
    row=$((row + 1))
  done
}

start_shell 80 25
printf 'Rules=CURRENT\r\n' >"$E2E_DIR/ZAV.INI"
open_main_menu

# The option, and its page of the manual.
keys o
wait_for "OPTIONS DU PROGRAMME"
wait_for "<√> Règles actuelles (sets en 11 points, matches de poule par tours)"
keys PageDown
wait_status "Enregistrer les options et retourner au menu principal"
keys Up
wait_status "Pressez ENTER ou BARRE D'ESPACEMENT"
keys Up
wait_status "Pressez ENTER ou BARRE D'ESPACEMENT"
keys F1
wait_for "OPTIONS DU PROGRAMME ► Règles actuelles"
wait_for "Cochée : un set se gagne 11 à 9 au plus"
keys Escape
wait_gone "OPTIONS DU PROGRAMME ► Règles actuelles"
keys Escape
wait_status "Retourner au menu principal sans enregistrer"
keys Enter
wait_gone "OPTIONS DU PROGRAMME"

juniors_with_eight_players
two_pools_of_four

# Rounds: 1-4, 2-3 | 1-3, 2-4 | 1-2, 3-4, pool after pool.
keys e
wait_for "RESULTATS DES MATCHES"
order=("ADAM L.         - DUBOIS A." "BERT M.         - COLIN P." "ADAM L.         - COLIN P."
  "BERT M.         - DUBOIS A." "ADAM L.         - BERT M." "COLIN P.        - DUBOIS A."
  "EVRARD M.       - HENRY E." "FABRE L.        - GILLES T." "EVRARD M.       - GILLES T."
  "FABRE L.        - HENRY E." "EVRARD M.       - FABRE L." "GILLES T.       - HENRY E.")
for i in "${!order[@]}"; do
  row_has $((3 + i)) "${order[$i]}" || fail "match $((i + 1)) is not ${order[$i]}"
done

# ADAM - DUBOIS: 13-10 is refused as the second set, then 11-5 5-11 11-7.
click 10 3
wait_for "Résultat d'un match"
type_scores 11 5 13 10
keys Enter
wait_for "    Le résultat du 2ème set est impossible."
keys Enter
wait_gone "Le résultat du 2ème set est impossible."
keys Home
type_scores 11 5 5 11 11 7
keys Enter
wait_gone "Résultat d'un match"
row_has 3 "│ 11-5   5-11 11-7    -     -   " || fail "ADAM - DUBOIS not shown as encoded"

encode 4 11 4 11 4          # BERT - COLIN
encode 5 3 11 5 11          # ADAM - COLIN
encode 6 11 3 11 3          # BERT - DUBOIS
encode 7 11 9 9 11 11 9     # ADAM - BERT
encode 8 8 11 11 8 9 11     # COLIN - DUBOIS
encode 9 11 6 11 6          # EVRARD - HENRY
encode 10 12 10 11 7        # FABRE - GILLES
encode 11 11 2 11 2         # EVRARD - GILLES
encode 12 15 13 11 5        # FABRE - HENRY
encode 13 11 8 11 8         # EVRARD - FABRE
encode 14 11 9 11 9         # GILLES - HENRY
keys Escape
wait_for "Matches encore à jouer     : 0"

# The ranking by pools: the columns as ever, the ties by their matches.
keys a
wait_for "Désirez-vous un classement par poules séparées ?"
keys o
wait_for "AFFICHAGE CLASSEMENT ACTUEL"
ranked ADAM BERT DUBOIS COLIN EVRARD FABRE GILLES HENRY
row_has 3 "│  1   │  3   │  2   │  0   │ -8   " || fail "ADAM's columns"
row_has 4 "│  1   │  3   │  2   │  3   │ 28   " || fail "BERT's columns"
keys Escape
wait_for "GESTION D'UNE CATEGORIE"

# The whole category keeps the described order: BERT's sets first.
keys a
wait_for "Désirez-vous un classement par poules séparées ?"
keys n
wait_for "AFFICHAGE CLASSEMENT ACTUEL"
ranked EVRARD BERT
keys Escape
wait_for "GESTION D'UNE CATEGORIE"

# The selection for the semi-finals in the same order.
keys p
wait_for "Situation actuelle : ELIMINATOIRES"
click 40 15
wait_for "Désirez-vous un classement par poules séparées ?"
keys o
wait_for "PASSAGE AU TOUR SUIVANT"
wait_for " Joueurs sélectionnés :     0 / 4 "
ranked ADAM BERT DUBOIS COLIN EVRARD FABRE GILLES HENRY
keys Escape
wait_for "Voulez-vous abandonner la sélection ?"
keys o
wait_for "GESTION D'UNE CATEGORIE"
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
grep -q $'Rules=CURRENT\r' "$E2E_DIR/ZAV.INI" || fail "the rules were not written back"
echo "current rules: ok"
