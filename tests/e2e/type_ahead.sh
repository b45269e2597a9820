#!/usr/bin/env bash
# Keys typed ahead land in their fields: a player's four fields and OK in
# one write, then the whole result of a five-set match and OK in one write;
# each is stored exactly as typed.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
open_main_menu
manage_juniors

# A player, every field and OK in one write.
keys i
wait_for "INSCRIPTION D'UN JOUEUR"
wait_status "Nom : 15 caractères maximum"
keys -l $'martin\rluc\r30\rttc ciney\r\r'
wait_gone "INSCRIPTION D'UN JOUEUR"
wait_until "MARTIN Luc not registered" row_has 2 "MARTIN          Luc"
keys i
wait_for "INSCRIPTION D'UN JOUEUR"
wait_status "Nom : 15 caractères maximum"
keys -l $'adam\reve\r\r\r\r'
wait_gone "INSCRIPTION D'UN JOUEUR"
wait_for "Nombre de joueurs inscrits : 2"
# MARTIN's age and club were stored in their own fields.
keys m
wait_for "SELECTION D'UN JOUEUR"
keys Down Enter
wait_for "Données du joueur"
wait_until "the age is not 30" screen_matches "Age : <30 *>"
wait_until "the club is not Ttc ciney" screen_matches "Club : <Ttc ciney *>"
keys Escape
wait_status "Retourner au menu de gestion"
keys Enter
wait_gone "Données du joueur"

# The one match, its five sets and OK in one write.
keys c
wait_for "Nombre total de matches    : 1"
keys e
wait_for "RESULTATS DES MATCHES"
keys Enter
wait_for "Résultat d'un match"
wait_status "Résultat du joueur 1"
keys -l $'21\r16\r23\r25\r19\r21\r21\r9\r21\r18\r\r'
wait_gone "Résultat d'un match"
wait_until "the result is not stored as typed" row_has 3 "│ 21-16 23-25 19-21 21-9  21-18 "
keys Escape
wait_for "Matches encore à jouer     : 0"
keys Escape
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
echo "type ahead: ok"
