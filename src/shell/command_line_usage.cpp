// The text of `zav --help`: French first, then English. Each command's
// options are described in both halves.
#include "shell/command_line.h"

namespace zav::shell {

namespace {

// The raw string keeps its line breaks and blanks, and they are the layout: explanations start 24
// columns in and lines stay within 80. It begins right after the opening parenthesis, so no blank
// line comes first, and it ends with a line break. A closing parenthesis directly followed by a
// double quote would end the literal early; after "/" the order is the reverse, which is allowed.
// The names and rules are typed by hand: a change to kOptions, the switches, the allowed
// combinations or the category range must be carried into each language.
constexpr std::string_view kUsage =
    R"(Usage : zav [COMMUTATEUR...] [DOSSIER]
        zav --export PAGES [--watch] [DOSSIER]
        zav --import FICHIER --category N [--dry-run] [DOSSIER]

ZAV gère les compétitions d'un tournoi de tennis de table, en plein écran
dans un terminal. Il lit et écrit ses fichiers dans le dossier du tournoi :
DOSSIER, ou le dossier courant.

  /MONO, /GRIS          écran monochrome
  /COULEUR, /COLOR      écran en couleurs
                        (majuscules ou minuscules, avec ou sans « / »)
  DOSSIER, --dossier DOSSIER
                        le dossier du tournoi, comme si ZAV y était lancé
                        (un dossier nommé comme un commutateur : ./MONO)
  --export PAGES        écrit dans le dossier PAGES les pages HTML et les
                        fichiers CSV du tournoi, sans terminal
  --watch               avec --export : exporte de nouveau à chaque
                        sauvegarde du programme, jusqu'à Ctrl-C
  --import FICHIER      ajoute les joueurs du fichier CSV FICHIER à la
                        catégorie N, sans terminal et ZAV fermé ; sa première
                        ligne nomme les colonnes nom, prénom, âge, club et
                        catégorie (séparateur ; , ou tabulation, UTF-8 ou
                        Windows-1252) ; une ligne fautive : rien n'est écrit
  --category N          la catégorie de l'import (1 à 20)
  --dry-run             avec --import : vérifie le fichier sans rien écrire
  --help                affiche cette aide
  --version             affiche le nom et la version du programme

Les chemins relatifs de --export et --import partent du dossier où zav est
lancé. Codes de sortie : 0 réussite, 1 échec de la commande, 2 ligne de
commande ou dossier refusés.

Usage: zav [SWITCH...] [FOLDER]
       zav --export PAGES [--watch] [FOLDER]
       zav --import FILE --category N [--dry-run] [FOLDER]

ZAV runs the competitions of a table-tennis tournament, full-screen in a
terminal. It reads and writes its files in the tournament folder: FOLDER,
or the current folder.

  /MONO, /GRIS          monochrome screen
  /COULEUR, /COLOR      colour screen
                        (any case, with or without "/")
  FOLDER, --dossier FOLDER
                        the tournament folder, as if ZAV were started there
                        (a folder named like a switch: ./MONO)
  --export PAGES        writes the tournament's HTML pages and CSV files
                        into the folder PAGES, without a terminal
  --watch               with --export: exports again at every save of the
                        running program, until Ctrl-C
  --import FILE         adds the players of the CSV file FILE to category
                        N, without a terminal and with ZAV closed; its first
                        line names the columns nom (last name), prénom
                        (first name), âge, club and catégorie (separated by
                        ; , or tabs, UTF-8 or Windows-1252); a faulty line:
                        nothing is written
  --category N          the category of the import (1 to 20)
  --dry-run             with --import: checks the file and writes nothing
  --help                shows this help
  --version             shows the program's name and version

Relative paths given to --export and --import are read from the folder
where zav was started. Exit status: 0 success, 1 the command failed, 2 the
command line or the folder was refused.
)";

}  // namespace

// The view points into a constant that lasts for the whole run, so the caller can keep it and has
// nothing to free. Its length is fixed at compile time, and the call cannot fail. Unlike the menu
// texts, this one has no _cp suffix, so its accents and « » marks keep the encoding the compiler
// gives an ordinary string literal.
std::string_view UsageText() { return kUsage; }

}  // namespace zav::shell
