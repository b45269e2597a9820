#!/usr/bin/env bash
# The help in the real terminal: F1 on the main menu opens the manual at its
# topic, the table of contents jumps to the last section, Escape gives the
# menu back exactly; F1 in the player dialog, the results list, the result
# dialog, the print preview and the options dialog (an item and the dialog)
# opens their own pages; Ctrl-F4 shows the debug box; a changed ZAV.HLP is
# indexed again; the index of a help file in the tournament folder is kept
# in the user's cache, never beside it; an installed ZAV started from
# another folder still has its help and reads the index installed with it.
source "$(dirname "$0")/lib/tmux.bash"

help_file="$(dirname "$ZAV_BIN")/ZAV.HLP"
[ -f "$help_file" ] || fail "no help file beside $ZAV_BIN"
cp "$help_file" "$E2E_DIR/ZAV.HLP"

# help_row TEXT: the viewer's first text row (screen row 2) shows TEXT.
help_row() { row_has 2 "$1"; }
wait_help() { wait_until "help not open at: $1" help_row "$1"; }
# screen_is TEXT: the whole screen is TEXT (read anew at each look).
screen_is() { [ "$(screen_text)" = "$1" ]; }

start_shell 80 25
open_main_menu
menu="$(screen_text)"

keys F1
wait_for "Pressez \"T\" pour accéder à la table des matières"
wait_help "LE MENU PRINCIPAL"
# The shell's HOME is the scratch folder: the cache is its .cache/zav.
index=("$E2E_DIR"/.cache/zav/ZAVHLP-*.NDX)
[ ${#index[@]} = 1 ] && [ -f "${index[0]}" ] || fail "no index built in the user's cache"
[ ! -e "$E2E_DIR/ZAVHLP.NDX" ] || fail "index written in the tournament folder"
[ "$(stat -c %Y "${index[0]}")" = "$(stat -c %Y "$E2E_DIR/ZAV.HLP")" ] || fail "index not stamped"
# The program's own index of the manual is the one the build made for it.
cmp -s "${index[0]}" "$(dirname "$ZAV_BIN")/ZAVHLP.NDX" || fail "the index differs from the build's ZAVHLP.NDX"

keys T
wait_for "Table des matières"
keys End Enter
wait_gone "Table des matières"
wait_help "Publication des résultats"

keys Escape
wait_gone "AIDE"
wait_until "the main menu did not come back exactly" screen_is "$menu"

# Ctrl-F4: the debug box names the help file, the last one used; "o"
# closes it.
keys C-F4
wait_for "Débogage"
wait_for "Nom de fichier courant : ZAV.HLP"
wait_match "Espace libre sur le disque \(Kb\) : [0-9]+"
keys o
wait_gone "Débogage"
wait_until "the main menu did not come back after the debug box" screen_is "$menu"

# A help file changed while the program runs is indexed again at the next F1.
touch -d "2020-02-02 10:00:00" "$E2E_DIR/ZAV.HLP"
keys F1
wait_help "LE MENU PRINCIPAL"
[ "$(stat -c %Y "${index[0]}")" = "$(stat -c %Y "$E2E_DIR/ZAV.HLP")" ] || fail "index not rebuilt"
keys Escape
wait_gone "AIDE"

# The player dialog's page, then the results list's and the result dialog's.
create_juniors
keys g
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "GESTION D'UNE CATEGORIE"
keys F1
wait_help "LE MENU DE GESTION D'UNE CATEGORIE"
keys Escape
wait_gone "AIDE"

keys i
wait_for "Nom : 15 caractères maximum"
keys F1
wait_help "LE MENU DE GESTION ► Inscription d'un joueur"
keys Escape
wait_gone "AIDE"
wait_for "Nom : 15 caractères maximum"
keys Escape
wait_for "Retourner au menu de gestion sans enregistrer"
keys Enter
wait_gone "INSCRIPTION D'UN JOUEUR"
register_player "dupont" "jean"
register_player "martin" "luc"

keys c
wait_until "no matches created" screen_has "Nombre total de matches    : 1"
keys e
wait_for "Encodage des résultats"
keys F1
wait_help "LE MENU DE GESTION ► Encodage d'un résultat"
keys Escape
wait_gone "AIDE"
keys Enter
wait_for "Résultat d'un match"
keys F1
wait_help "ENCODAGE ► La boîte \" Résultat d'un match \""
keys Escape
wait_gone "AIDE"
wait_for "Résultat d'un match"
keys Escape
wait_for "Quitter sans enregistrer le résultat du match"
keys Enter
wait_gone "Résultat d'un match"
keys Escape
wait_gone "Encodage des résultats"
keys r
wait_for "MENU PRINCIPAL"

# The preview's page; the preview then shows its print file again, and the
# next F1 loads the help's index back.
keys i
wait_for "SELECTION D'UNE CATEGORIE"
keys Enter
wait_for "Visualisation avant impression"
wait_until "no print file in the preview" help_row "ZAV"
wait_for "Pressez \"I\" pour imprimer ou ESCAPE pour quitter"
preview="$(screen_text)"
keys F1
wait_help "LE MENU PRINCIPAL ► Impression des résultats"
keys Escape
wait_until "the preview did not come back" screen_is "$preview"
keys Escape
wait_gone "Visualisation avant impression"
keys F1
wait_help "LE MENU PRINCIPAL"
keys Escape
wait_gone "AIDE"

# The options dialog's pages: the item's own, then the dialog's from OK.
keys o
wait_for "Enregistrer les options à la fin du programme"
keys F1
wait_help "Désactiver la souris"
keys Escape
wait_gone "AIDE"
keys PageDown
wait_for "Enregistrer les options et retourner au menu principal"
keys F1
wait_help "LE MENU PRINCIPAL ► Options du programme"
keys Escape
wait_gone "AIDE"
keys Escape Enter
wait_gone "Enregistrer les options à la fin du programme"
quit_zav

# Installed to a prefix, started from a folder without any help file.
prefix="$E2E_DIR/prefix"
cmake --install "$(dirname "$ZAV_BIN")" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
[ -f "$prefix/share/zav/ZAV.HLP" ] || fail "ZAV.HLP not installed under share/zav"
[ -f "$prefix/share/zav/ZAVHLP.NDX" ] || fail "ZAVHLP.NDX not installed under share/zav"
installed="$(stat -c %Y.%Z "$prefix/share/zav/ZAVHLP.NDX")"
mkdir -p "$E2E_DIR/ailleurs"
type_line "cd $E2E_DIR/ailleurs && clear"
ZAV_BIN="$prefix/bin/zav" open_main_menu
keys F1
wait_help "LE MENU PRINCIPAL"
[ "$(stat -c %Y.%Z "$prefix/share/zav/ZAVHLP.NDX")" = "$installed" ] || fail "the installed index was written"
# The folder's lock file is the only file of the program there.
written=$(ls -A "$E2E_DIR/ailleurs" | grep -vx ZAV.LCK || true)
[ -z "$written" ] || fail "files written in the current directory: $written"
index=("$E2E_DIR"/.cache/zav/ZAVHLP-*.NDX)
[ ${#index[@]} = 1 ] || fail "an index built in the cache for the installed help file"
keys Escape
wait_gone "AIDE"
quit_zav
