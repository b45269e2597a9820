#!/usr/bin/env bash
# A terminal without colours in a locale that is not UTF-8 still gives a
# usable screen: line drawing from the terminal's own set, plain letters for
# accented ones, the monochrome look, and the keys working as usual.
E2E_TERM=vt100 E2E_LANG=C
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
start_zav
wait_for "Zavelmatch"
wait_for "Pressez une touche..."
screen_ansi | grep -qE $'\e\\[[0-9;]*(3[0-7]|4[0-7]|[34]8;5;[0-9]+)m' && fail "colours sent to a terminal without colours"
keys Enter
wait_for "MENU PRINCIPAL"
wait_until "accented letters not shown as plain ones" screen_has "(C)reation d'une categorie"
keys q
wait_for "voulez-vous sauver la situation sur disque ?"
keys n
wait_for "Desirez-vous quitter ce magnifique programme ?"
keys o
wait_for "Vormo vous salue bien bas..."
wait_for "EXIT=0"
echo "plain terminal: ok"
