/*
 * Maps numbers to the fixed texts of the status line and the screen title. Each lookup scans its
 * own table from the top and returns a view of the first match, or blanks of the full width when
 * there is none. Since the result has the same width either way, writing it wipes out the text
 * shown before. The widths are checked while compiling, so a text of the wrong length stops the
 * build.
 */
#include "tui/status_texts.h"

#include <array>
#include <cstddef>

#include "platform/text.h"

namespace zav::tui {
namespace {

using namespace zav::platform::literals;

// Several numbers may share one text; unused slots stay 0, and 0 has no text.
struct StatusEntry {
  // Room for three numbers: {304, 705} is stored as 304, 705, 0. A fourth number for one text
  // needs a larger array here, or it does not compile.
  std::array<int, 3> numbers;
  std::string_view text;
};

// The _cp literals hold one byte for a letter such as é, so a text's size is also its width in
// cells. A new text must be padded with blanks to the full width, with its F1 hint, if it has one,
// ending in the same column as the others. The order of the entries matters only if a number
// appears twice, when the earlier one wins.
constexpr StatusEntry kStatusTexts[] = {
    {{1}, " Création d'une nouvelle catégorie                                     F1-Aide "_cp},
    {{2}, " Destruction d'une catégorie existante et de tout ce qui y a trait     F1-Aide "_cp},
    {{3}, " Modification du nom de la catégorie ou de sa situation de départ      F1-Aide "_cp},
    {{4}, " Inscriptions de joueurs, résultats des matches, classements...        F1-Aide "_cp},
    {{5}, " Impression des résultats partiels ou finaux des catégories choisies   F1-Aide "_cp},
    {{6}, " Sauvetage de la situation sur disque dur ou disquette                 F1-Aide "_cp},
    {{7}, " Récupération de la situation sauvée sur disque dur ou disquette       F1-Aide "_cp},
    {{8}, " Options du programme (sauvetage automatique, options d'impression...) F1-Aide "_cp},
    {{9}, " Quitter définitivement le programme                                   F1-Aide "_cp},
    {{301}, " Nom de la catégorie : 20 caractères maximum (mise en majuscules automatique)  "_cp},
    {{302}, " Pressez ENTER pour choisir la situation de départ (ESCAPE = Annuler)  F1-Aide "_cp},
    {{303}, " Enregistrer les changements et retourner au menu principal            F1-Aide "_cp},
    {{304, 705}, " Retourner au menu principal sans enregistrer les changements          F1-Aide "_cp},
    {{305}, " Pressez ENTER pour choisir une situation ou ESCAPE pour annuler       F1-Aide "_cp},
    {{400, 1201}, " Sélectionnez avec ENTER ou avec la souris (ESCAPE = Annuler)          F1-Aide "_cp},
    {{401}, " Inscription d'un joueur dans la catégorie                             F1-Aide "_cp},
    {{402}, " Suppression d'un joueur et donc des matches le concernant             F1-Aide "_cp},
    {{403}, " Modifier les données d'un joueur (nom, prénom, âge, club)             F1-Aide "_cp},
    {{404}, " Affichage du classement actuel (par poules ou par catégorie entière)  F1-Aide "_cp},
    {{405}, " Division ou redivision de la catégorie en poules (si éliminatoires)   F1-Aide "_cp},
    {{406}, " Création automatique (si éliminatoires) ou manuelle des matches       F1-Aide "_cp},
    {{407}, " Encodage ou modification du résultat COMPLET d'un match               F1-Aide "_cp},
    {{408}, " A la fin d'un tour, passage au tour suivant (Ex. 1/8 --> 1/4 finale)  F1-Aide "_cp},
    {{409}, " Retour au menu principal                                              F1-Aide "_cp},
    {{431}, " Nom : 15 caractères maximum (mise en majuscules automatique)          F1-Aide "_cp},
    {{432}, " Prénom : 15 caractères maximum (mise en majuscules automatique)       F1-Aide "_cp},
    {{433}, " Age (facultatif)                                                      F1-Aide "_cp},
    {{434}, " Club (facultatif)                                                     F1-Aide "_cp},
    {{435, 452}, " Enregistrer les changements et retourner au menu de gestion           F1-Aide "_cp},
    {{436, 453}, " Retourner au menu de gestion sans enregistrer les changements         F1-Aide "_cp},
    {{440}, " Pressez ESCAPE pour quitter                                           F1-Aide "_cp},
    {{450, 460}, " Pressez ENTER pour choisir un joueur ou ESCAPE pour quitter           F1-Aide "_cp},
    {{451}, " Entrez un nombre supérieur à 1                                        F1-Aide "_cp},
    {{454}, " Entrez un nombre compris entre 1 et le nombre de poules               F1-Aide "_cp},
    {{455}, " Voir la liste des joueurs de la poule courante (fenêtre de droite)    F1-Aide "_cp},
    {{456}, " Enregistrer le nouveau n° de poule                                    F1-Aide "_cp},
    {{457}, " Quitter sans enregistrer le nouveau n° de poule                       F1-Aide "_cp},
    {{470}, " Pressez ENTER pour choisir un match ou ESCAPE pour quitter            F1-Aide "_cp},
    {{471}, " Résultat du joueur 1 - Les sets non joués doivent rester à 0 - 0      F1-Aide "_cp},
    {{472}, " Résultat du joueur 2 - Les sets non joués doivent rester à 0 - 0      F1-Aide "_cp},
    {{473}, " Enregistrer le résultat du match (si les scores sont corrects)        F1-Aide "_cp},
    {{474}, " Quitter sans enregistrer le résultat du match                         F1-Aide "_cp},
    {{480}, " Pressez ENTER/ESPACE pour (dé)sélectionner un joueur (ESCAPE = Fin)   F1-Aide "_cp},
    {{481}, " Pressez ENTER pour choisir situation tour suivant (ESCAPE = Annuler)  F1-Aide "_cp},
    {{500, 902, 1102}, " Pressez ENTER ou cliquez sur \"OK\" avec la souris                              "_cp},
    {{501}, " Sauvetage des catégories en cours...                                          "_cp},
    {{502}, " Sauvetage des joueurs en cours...                                             "_cp},
    {{503}, " Sauvetage des matches en cours...                                             "_cp},
    {{701}, " Pressez ENTER ou BARRE D'ESPACEMENT pour (dé)sélectionner l'option    F1-Aide "_cp},
    {{702}, " Entrez un nombre entre 1 et 99                                        F1-Aide "_cp},
    {{703}, " Codes DECIMAUX séparés par des espaces (exemple : 27 95 0)            F1-Aide "_cp},
    {{704}, " Enregistrer les options et retourner au menu principal                F1-Aide "_cp},
    {{801}, " Pressez \"T\" pour accéder à la table des matières ou ESCAPE pour quitter       "_cp},
    {{802}, " Pressez ENTER ou cliquez avec la souris pour choisir (ESCAPE = Quitter)       "_cp},
    {{901}, " Pressez \"O\" ou \"N\" ou cliquez sur un bouton avec la souris                    "_cp},
    {{1101}, " Pressez \"R\" ou \"A\" ou cliquez sur un bouton avec la souris                    "_cp},
    {{1301}, " Pressez ENTER ou \"O\" pour quitter                                     F1-Aide "_cp},
    {{1401}, " Pressez ENTER ou cliquez sur \"OK\" avec la souris                      F1-Aide "_cp},
    {{1402}, " Pressez \"I\" pour imprimer ou ESCAPE pour quitter                      F1-Aide "_cp},
    {{1403, 1501}, " Pressez ESCAPE pour interrompre l'opération en cours                          "_cp},
};

// A title has a single number, and here 0 is a real one, so the rule for unused slots in the
// status table does not apply.
struct TitleEntry {
  int number;
  std::string_view text;
};

// These numbers are a separate series from the status numbers, even where the values coincide: 5
// is the title for saving, while status 5 describes printing. The blanks around a title centre it
// and count towards its width.
constexpr TitleEntry kTitles[] = {
    {0, " SELECTION D'UNE CATEGORIE  "_cp},
    {1, "  CREATION D'UNE CATEGORIE  "_cp},
    {2, "DESTRUCTION D'UNE CATEGORIE "_cp},
    {3, "MODIFICATION D'UNE CATEGORIE"_cp},
    {4, "  GESTION D'UNE CATEGORIE   "_cp},
    {5, " SAUVETAGE DE LA SITUATION  "_cp},
    {6, "RECUPERATION DE LA SITUATION"_cp},
    {7, "   OPTIONS DU PROGRAMME     "_cp},
    {8, "   QUITTER LE PROGRAMME     "_cp},
    {9, "         IMPRESSION         "_cp},
    {400, "   SELECTION D'UN JOUEUR    "_cp},
    {410, "  INSCRIPTION D'UN JOUEUR   "_cp},
    {420, "  SUPPRESSION D'UN JOUEUR   "_cp},
    {430, "  MODIFICATION D'UN JOUEUR  "_cp},
    {440, "AFFICHAGE CLASSEMENT ACTUEL "_cp},
    {450, "     DIVISION EN POULES     "_cp},
    {451, "REPARTITION DANS LES POULES "_cp},
    {460, " CREATION LISTE DES MATCHES "_cp},
    {470, "   RESULTATS DES MATCHES    "_cp},
    {480, "  PASSAGE AU TOUR SUIVANT   "_cp},
    {800, "            AIDE            "_cp},
};

// A template because the two tables have different entry types; it needs no more than a `text`
// member. Being consteval, it costs nothing at run time. It compares sizes in bytes, which equal
// cells for these one-byte characters.
template <class Table>
consteval bool AllOfWidth(const Table& table, std::size_t width) {
  for (const auto& entry : table)
    if (entry.text.size() != width) return false;
  return true;
}

// A status text ends at column 78 so the last cell is never written and the
// screen cannot scroll; a title fills columns 26 to 53.
static_assert(AllOfWidth(kStatusTexts, kStatusWidth), "every status text is 79 characters");
// ShowTitle writes the text and clears nothing, so a shorter title would leave the end of the
// previous one on screen.
static_assert(AllOfWidth(kTitles, kTitleWidth), "every title is 28 characters");

// Serves both lookups: the status line takes all 79 blanks and a title takes the first 28. It has
// to be as long as the wider of the two.
constexpr char kBlanks[] = "                                                                               ";
// sizeof counts the terminating zero as well, so the array has 80 bytes for 79 blanks.
static_assert(sizeof(kBlanks) - 1 == kStatusWidth);

}  // namespace

// Returns a view of static data, which stays valid for the whole run and must not be freed. 705,
// for example, is found in the second slot of the entry that starts with 304.
std::string_view StatusText(int number) {
  // Without this test, 0 would match the first unused slot, that of entry 1, and show the text for
  // creating a category.
  if (number != 0)
    for (const StatusEntry& entry : kStatusTexts)
      for (int n : entry.numbers)
        if (n == number) return entry.text;
  // Reached for 0 and for numbers without an entry, such as 601 to 603 used while restoring; the
  // line is then blanked rather than left with its old text.
  return std::string_view(kBlanks, kStatusWidth);
}

// Has no test for 0, which finds the title for choosing a category. An unknown number such as 10
// gives blanks, which clear the title area.
std::string_view TitleText(int number) {
  for (const TitleEntry& entry : kTitles)
    if (entry.number == number) return entry.text;
  // The explicit length cuts the shared blanks down to a title's width, so the cells to the right
  // of the title are not overwritten.
  return std::string_view(kBlanks, kTitleWidth);
}

}  // namespace zav::tui
