#!/usr/bin/env bash
# The splash screen in both schemes, and the program leaving cleanly.
source "$(dirname "$0")/lib/tmux.bash"

start_shell 80 25
start_zav
wait_for "Zavelmatch"
wait_until "no version" screen_has "Version 1.20"
wait_until "no key prompt" screen_has "Pressez une touche..."
wait_until "no frame" screen_has "╔══"
wait_until "no logo" screen_has "██████████████"
# Colour scheme: cyan background (PC colour 3).
screen_ansi | grep -qE $'\e\\[[0-9;]*(46|48;5;6)m' || fail "colour scheme not cyan"
keys x
wait_for "MENU PRINCIPAL"
quit_zav
wait_for "EXIT=0"
# The farewell line is followed by an empty line, then the shell's output.
screen_text | grep -A1 -F "Vormo vous salue bien bas..." | sed -n 2p | grep -qx '' || fail "no empty line after the farewell"

type_line "clear"
start_zav /mono
wait_for "Zavelmatch"
screen_ansi | grep -qE $'\e\\[[0-9;]*(46|48;5;6)m' && fail "monochrome scheme shows cyan"
keys Escape
wait_for "MENU PRINCIPAL"
screen_ansi | grep -qE $'\e\\[[0-9;]*(46|48;5;6)m' && fail "monochrome main menu shows cyan"
quit_zav
wait_for "EXIT=0"
echo "splash: ok"
