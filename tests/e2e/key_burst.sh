#!/usr/bin/env bash
# Keys that arrive in one burst, more than the 32-key buffer holds, are all
# read: 35 Down in the main menu's nine entries end on the ninth, Quitter.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
open_main_menu
downs=()
for _ in $(seq 35); do downs+=(Down); done
keys "${downs[@]}"
wait_for "Quitter définitivement le programme"
keys Enter
wait_for "voulez-vous sauver la situation sur disque ?"
keys n
wait_for "Désirez-vous quitter ce magnifique programme ?"
keys o
wait_match "EXIT=[0-9]+"
echo "key burst: ok"
