/*
 * Turns an error code into the two lines of text shown for it. ErrorText searches a constant table
 * and, when no entry matches, builds a generic first line around the number. The widths of the
 * table's texts and of the longest generic first line are checked while compiling, so a text too
 * long for the frame stops the build instead of spoiling the screen.
 */
#include "tui/error_texts.h"

#include "platform/text.h"

namespace zav::tui {
namespace {

using namespace zav::platform::literals;

// One row of the table. The views point at literals that last as long as the program, which lets
// ErrorText hand out `line2` without copying it.
struct ErrorEntry {
  std::uint16_t code;
  std::string_view line1, line2;
};

constexpr ErrorEntry kErrors[] = {
    {1, "        1 : Numéro de fonction invalide."_cp, " Erreur de communication entre programme et DOS."_cp},
    {2, "            2 : Fichier introuvable."_cp, "  Le fichier est absent du répertoire courant."_cp},
    {3, "    3 : Chemin d'accès au fichier incorrect."_cp, "    Le DOS ne trouve pas le bon répertoire."_cp},
    {4, "   4 : Trop de fichiers ouverts simultanément."_cp, "      (voir \"FILES=\" dans le CONFIG.SYS)"_cp},
    {5, "         5 : Accès au fichier interdit."_cp, " Le DOS ne peut ouvrir le fichier correctement."_cp},
    {6, "    6 : Identificateur de fichier incorrect."_cp, " Les données du DOS sont peut-être endommagées."_cp},
    {7, "          7 : Bloc de mémoire détruit."_cp, "       L'opération courante est stoppée."_cp},
    {8, "           8 : Mémoire insuffisante."_cp, "       L'opération courante est stoppée."_cp},
    {9, "     9 : Adresse de zone mémoire incorrecte."_cp, "       L'opération courante est stoppée."_cp},
    {10, "          10 : Environnement incorrect."_cp, "       L'opération courante est stoppée."_cp},
    {19, "        19 : Disque protégé en écriture."_cp, " Faites glisser le petit clapet de la disquette."_cp},
    {21, "              21 : Disque non prêt."_cp, " Le contrôleur de disque a mal été réinitialisé."_cp},
    {23, "          23 : Erreur de données (CRC)."_cp, "      Le disque est probablement endommagé."_cp},
    {24, "       24 : Taille de structure erronnée."_cp, " Le format des données du disque est incorrect."_cp},
    {25, " 25 : Erreur positionnement des têtes du disque."_cp, " Le contrôleur de disque a mal été réinitialisé."_cp},
    {26, "       26 : Descripteur de média inconnu."_cp, " Le DOS ne peut reconnaître le format du disque."_cp},
    {27, "            27 : Secteur non trouvé."_cp, "       Le format du disque est incorrect."_cp},
    {29, "    29 : Erreur d'écriture sur périphérique."_cp, "   Disque non formaté ou panne du contrôleur."_cp},
    {30, "    30 : Erreur de lecture sur périphérique."_cp, "   Disque non formaté ou panne du contrôleur."_cp},
    {31, "          31 : Panne liée au hardware."_cp, "   Disque non formaté ou panne plus générale."_cp},
    {100, "       100 : Erreur de lecture du disque."_cp, "  Tentative de lecture après la fin du fichier."_cp},
    {101, "       101 : Erreur d'écriture du disque."_cp, "              Le disque est plein !"_cp},
    {103, "            103 : Fichier non ouvert."_cp, "   Le fichier n'a pas été ouvert correctement."_cp},
    {150, "       150 : Disque protégé en écriture."_cp, " Faites glisser le petit clapet de la disquette."_cp},
    {152, "             152 : Disque non prêt."_cp, " Le contrôleur de disque a mal été réinitialisé."_cp},
    {154, "         154 : Erreur de données (CRC)."_cp, "      Le disque est probablement endommagé."_cp},
    {155, "      155 : Taille de structure erronnée."_cp, " Le format des données du disque est incorrect."_cp},
    {156, "156 : Erreur positionnement des têtes du disque."_cp, " Le contrôleur de disque a mal été réinitialisé."_cp},
    {157, "       157 : Descripteur de média inconnu."_cp, " Le DOS ne peut reconnaître le format du disque."_cp},
    {158, "            158 : Secteur non trouvé."_cp, "       Le format du disque est incorrect."_cp},
    {160, "    160 : Erreur d'écriture sur périphérique."_cp, "   Disque non formaté ou panne du contrôleur."_cp},
    {161, "    161 : Erreur de lecture sur périphérique."_cp, "   Disque non formaté ou panne du contrôleur."_cp},
    {162, "          162 : Panne liée au hardware."_cp, "   Disque non formaté ou panne plus générale."_cp},
    {1001, "       1001 : Place mémoire insuffisante."_cp, "       L'opération courante est stoppée."_cp},
    {1002, " 1002 : Erreur liaison entre joueurs et matches."_cp, "          La récupération est stoppée."_cp},
    {1010, "   1010 : Données sauvegardées incohérentes."_cp, "          La récupération est stoppée."_cp},
    {2001, "          2001 : Imprimante non prête."_cp, "   Pas de réponse de l'imprimante (Time Out)."_cp},
    {2008, "         2008 : Erreur de transmission."_cp, "    Erreur d'intégrité des données détectée."_cp},
    {2016, "          2016 : Imprimante non prête."_cp, "        Imprimante hors ligne (Off Line)."_cp},
    {2032, "             2032 : Plus de papier."_cp, "  Veuillez insérer du papier dans l'imprimante."_cp},
    {2064, "    2064 : Dernier caractère non reçu (ACK)."_cp, "  L'imprimante n'est pas ou est mal connectée."_cp},
    {2128, "          2128 : Imprimante non prête."_cp, "           Imprimante occupée (Busy)."_cp},
};

// Both lines are written from column 16 and must end before the right
// border at column 65.
consteval bool AllFitTheFrame() {
  // Columns 16 to 64 are 65 - 16 = 49 cells, and each byte of a text counts as one cell. The
  // leading blanks count too.
  for (const ErrorEntry& e : kErrors)
    if (e.line1.size() > 49 || e.line2.size() > 49) return false;
  return true;
}
// A new row is covered by this check without further work, since the loop runs over the whole
// table.
static_assert(AllFitTheFrame(), "an error text overflows its frame");

// Begins with the separator because ErrorText puts four blanks and the number before it. With a
// five-digit code that makes 4 + 5 + 38 = 47 cells.
constexpr std::string_view kUnknownLine1 = " : Erreur non prévue par le programme."_cp;
// Returned as a view like the table's second lines, so it must stay a constant and not become a
// text built on the fly.
constexpr std::string_view kUnknownLine2 = "    Voir manuel technique du DOS ou du BIOS."_cp;
// The widest code, 65535, still fits.
static_assert(4 + 5 + kUnknownLine1.size() <= 49);

}  // namespace

// Every code gets an answer, 0 included, so a caller has no failure to test for.
ErrorLines ErrorText(std::uint16_t code) {
  for (const ErrorEntry& e : kErrors)
    if (e.code == code) return {std::string(e.line1), e.line2};
  // Code 12 has no row and gives "    12 : Erreur non prévue par le programme." Printer codes
  // match only as a whole: 2048 finds nothing, although 2016 and 2032 are both listed.
  return {"    " + std::to_string(code) + std::string(kUnknownLine1), kUnknownLine2};
}

}  // namespace zav::tui
