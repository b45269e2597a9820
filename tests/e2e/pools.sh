#!/usr/bin/env bash
# Pools and matches: a category of 8 players at ELIMINATOIRES divided by
# hand into 2 pools (a count of 1 and a pool number of 3 refused, the
# editor reopening each time), then its 12 round-robin matches created; a
# second category at 1/4 FINALE whose 8 players are paired by hand into 4
# matches, with an Escape answered "Non" in between.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
open_main_menu
juniors_with_eight_players

# The number of pools: 2 shown; 1 refused, the editor reopening on 2.
keys d
wait_for "Nombre de poules à créer : <2    >"
wait_for "Entrez un nombre supérieur à 1"
# The box has its own title: the row above keeps the management menu's.
row_has 0 "GESTION D'UNE CATEGORIE" || fail "the pool count box wrote over the title row"
keys -l 1
keys Enter
wait_for "Nombre de poules à créer : <2    >"
status_has "Entrez un nombre supérieur à 1" || fail "the count of 1 was not refused"
keys -l 2
keys Enter
wait_for "Enregistrer les changements et retourner au menu de gestion"
keys Enter
wait_for "REPARTITION DANS LES POULES"
wait_for "Contenu de la poule n° 1"

# A pool number of 3 of 2 refused, then pool 1.
keys Enter
wait_for "Attribution d'un n° de poule"
wait_for "Nb poules catégorie : <2    >"
keys -l 3
keys Enter
wait_for "Nouveau n° de poule : <0    >"
status_has "Entrez un nombre compris entre 1 et le nombre de poules" || fail "pool 3 was not refused"
keys -l 1
keys Enter
wait_for "Voir la liste des joueurs de la poule courante"
keys PageDown
wait_for "Enregistrer le nouveau n° de poule"
keys Enter
wait_for "Nombre de joueurs : 1"
row_has 2 "BERT" || fail "the list did not shrink to BERT"
row_has 2 "ADAM            Luc" || fail "ADAM not shown in pool 1"

place 1
place 1
place 1
wait_for "Nombre de joueurs : 4"
place 2
place 2
place 2
place 2
wait_for "GESTION D'UNE CATEGORIE"
wait_for "Nombre de poules   : 2"

# Two round robins of 4: 6 + 6 matches.
keys c
wait_for "Nombre total de matches    : 12"
wait_for "Matches encore à jouer     : 12"

# The second category, at 1/4 FINALE.
keys Escape
wait_for "MENU PRINCIPAL"
keys c
wait_for "SELECTION D'UNE CATEGORIE"
keys Down Enter
wait_for "Nom de la catégorie : <"
keys -l "cadets"
keys Enter Enter
wait_for "ELIMINATOIRES ║"
keys Down Down Down Down Down Enter
wait_for "<1/4 FINALE   >"
keys Enter
wait_gone "CREATION D'UNE CATEGORIE"
wait_for "   2 CADETS                1/4 ║"
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Down Enter
wait_for "Catégorie : CADETS"
for p in "ibert jo" "jacob ines" "klein ugo" "lopez ana" "martin rafael" "nadal rafa" "ollivierdelatour jean" "petit zoe"; do
  register_player ${p% *} ${p#* }
done
wait_for "Nombre de joueurs inscrits : 8"

keys c
wait_for "CREATION LISTE DES MATCHES"
wait_for "Liste des matches"
keys Enter
wait_for "IBERT J.        -"
keys End Enter
wait_for "IBERT J.        - PETIT Z."
keys Enter
wait_for "JACOB I.        -"
# Escape, then "Non": the pairing goes on where it was.
keys Escape
wait_for "Voulez-vous abandonner la création des matches ?"
keys n
wait_gone "Voulez-vous abandonner la création des matches ?"
keys Enter
wait_for "JACOB I.        - KLEIN U."
keys Enter Enter
wait_for "LOPEZ A.        - MARTIN R."
keys Enter Enter
wait_gone "CREATION LISTE DES MATCHES"
wait_for "Nombre total de matches    : 4"
wait_for "Matches encore à jouer     : 4"

keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
echo "pools: ok"
