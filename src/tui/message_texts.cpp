/*
 * Keeps the texts of the numbered boxes in a constant table, finds an entry by its number and
 * writes a date and time into a line. The table is checked against the box's frame while
 * compiling, so a text that is too long stops the build. Lines that name a moment carry groups of
 * letters as places, and each number overwrites its group without changing the line's length, so
 * the check made on the letters also holds for the filled line. A caller looks up the entry first,
 * then passes its lines through WithMoment, which works on a copy.
 */
#include "tui/message_texts.h"

#include <initializer_list>

#include "platform/text.h"

namespace zav::tui {
namespace {

using namespace zav::platform::literals;

// The number is the key FindMessage searches for and must stay unique, since the first match wins.
// Each title's column is (80 - title length) / 2, rounded down: the 21 characters of box 101 give
// 29, the 39 of box 304 give 20. A title that changes length needs its column worked out again.
// Lines are placed by their own leading blanks. Entries that stop at the buttons leave the line
// for an unknown moment empty, which is how MessageBox knows there is none.
constexpr MessageEntry kMessages[] = {
    {101, " Tournoi déjà ouvert "_cp, 29, "   Ce tournoi est déjà ouvert dans un autre"_cp, "      terminal depuis le JJ/MM à HH:MM."_cp, MessageButtons::kOk, "                  terminal."_cp},
    {102, " Dossier protégé "_cp, 31, " Ce dossier est protégé en écriture : le tournoi"_cp, "     pourra être lu mais pas sauvegardé ici."_cp, MessageButtons::kOk},
    {201, " Suppression de la catégorie "_cp, 25, "  Tous les joueurs et matches seront effacés !"_cp, "Voulez-vous détruire la catégorie sélectionnée ?"_cp, MessageButtons::kYesNo},
    {301, " Paramètres de la catégorie "_cp, 26, "    Tous les matches encodés seront effacés !"_cp, "  Voulez-vous changer la situation de départ ?"_cp, MessageButtons::kYesNo},
    {302, " Paramètres de la catégorie "_cp, 26, "   Vous devez encoder le nom ET la situation"_cp, "     pour que les données soient acceptées."_cp, MessageButtons::kOk},
    {303, " Paramètres de la catégorie "_cp, 26, "  Votre choix est incompatible avec le nombre"_cp, "          de joueurs de la catégorie !"_cp, MessageButtons::kOk},
    {304, " Modification de la situation actuelle "_cp, 20, " Il est possible de remettre l'historique de la"_cp, "   catégorie à zéro. Désirez-vous le faire ?"_cp, MessageButtons::kYesNo},
    {411, " Inscription d'un joueur "_cp, 27, "La catégorie étant au stade des 1/64 de finale,"_cp, "    les 128 joueurs maximum sont atteints !"_cp, MessageButtons::kOk},
    {412, " Inscription d'un joueur "_cp, 27, "La catégorie étant au stade des 1/32 de finale,"_cp, "     les 64 joueurs maximum sont atteints !"_cp, MessageButtons::kOk},
    {413, " Inscription d'un joueur "_cp, 27, "La catégorie étant au stade des 1/16 de finale,"_cp, "     les 32 joueurs maximum sont atteints !"_cp, MessageButtons::kOk},
    {414, " Inscription d'un joueur "_cp, 27, " La catégorie étant au stade des 1/8 de finale,"_cp, "     les 16 joueurs maximum sont atteints !"_cp, MessageButtons::kOk},
    {415, " Inscription d'un joueur "_cp, 27, " La catégorie étant au stade des 1/4 de finale,"_cp, "     les 8 joueurs maximum sont atteints !"_cp, MessageButtons::kOk},
    {416, " Inscription d'un joueur "_cp, 27, "  La catégorie étant au stade des 1/2 finales,"_cp, "     les 4 joueurs maximum sont atteints !"_cp, MessageButtons::kOk},
    {417, " Inscription d'un joueur "_cp, 27, "   La catégorie étant au stade de la finale,"_cp, "     les 2 joueurs maximum sont atteints !"_cp, MessageButtons::kOk},
    {420, " Suppression d'un joueur "_cp, 27, "Tout ce qui se rapporte à ce joueur sera perdu !"_cp, "           Désirez-vous le supprimer ?"_cp, MessageButtons::kYesNo},
    {440, " Affichage du classement "_cp, 27, "       La catégorie est divisée en poules."_cp, "Désirez-vous un classement par poules séparées ?"_cp, MessageButtons::kYesNo},
    {450, " Division en poules "_cp, 30, "    La catégorie est déjà divisée en poules."_cp, "      Voulez-vous recommencer la division ?"_cp, MessageButtons::kYesNo},
    {451, " Division en poules "_cp, 30, "Des matches ont été créés : ils seront effacés !"_cp, " Voulez-vous rediviser la catégorie en poules ?"_cp, MessageButtons::kYesNo},
    {452, " Répartition dans les poules "_cp, 25, "          Vous venez de presser ESCAPE."_cp, "     Voulez-vous abandonner la répartition ?"_cp, MessageButtons::kYesNo},
    {460, " Création des matches "_cp, 29, "          Vous venez de presser ESCAPE."_cp, "Voulez-vous abandonner la création des matches ?"_cp, MessageButtons::kYesNo},
    {461, " Création des matches "_cp, 29, "  Tous les résultats actuels seront effacés !"_cp, "   Voulez-vous recréer la liste des matches ?"_cp, MessageButtons::kYesNo},
    {462, " Création des matches "_cp, 29, "La catégorie étant au stade des 1/64 de finale,"_cp, "     il doit y avoir 128 joueurs inscrits !"_cp, MessageButtons::kOk},
    {463, " Création des matches "_cp, 29, "La catégorie étant au stade des 1/32 de finale,"_cp, "     il doit y avoir 64 joueurs inscrits !"_cp, MessageButtons::kOk},
    {464, " Création des matches "_cp, 29, "La catégorie étant au stade des 1/16 de finale,"_cp, "     il doit y avoir 32 joueurs inscrits !"_cp, MessageButtons::kOk},
    {465, " Création des matches "_cp, 29, " La catégorie étant au stade des 1/8 de finale,"_cp, "     il doit y avoir 16 joueurs inscrits !"_cp, MessageButtons::kOk},
    {466, " Création des matches "_cp, 29, " La catégorie étant au stade des 1/4 de finale,"_cp, "      il doit y avoir 8 joueurs inscrits !"_cp, MessageButtons::kOk},
    {467, " Création des matches "_cp, 29, "  La catégorie étant au stade des 1/2 finales,"_cp, "      il doit y avoir 4 joueurs inscrits !"_cp, MessageButtons::kOk},
    {468, " Création des matches "_cp, 29, "   La catégorie étant au stade de la finale,"_cp, "      il doit y avoir 2 joueurs inscrits !"_cp, MessageButtons::kOk},
    {469, " Création des matches "_cp, 29, "  Certains numéros de poules sont incorrects."_cp, "   Utilisez la rubrique \"Division en poules\"."_cp, MessageButtons::kOk},
    {471, " Encodage d'un résultat "_cp, 28, "    Le résultat du 1er set est impossible."_cp, "        Veuillez corriger cette erreur."_cp, MessageButtons::kOk},
    {472, " Encodage d'un résultat "_cp, 28, "    Le résultat du 2ème set est impossible."_cp, "        Veuillez corriger cette erreur."_cp, MessageButtons::kOk},
    {473, " Encodage d'un résultat "_cp, 28, "    Le résultat du 3ème set est impossible."_cp, "        Veuillez corriger cette erreur."_cp, MessageButtons::kOk},
    {474, " Encodage d'un résultat "_cp, 28, "    Le résultat du 4ème set est impossible."_cp, "        Veuillez corriger cette erreur."_cp, MessageButtons::kOk},
    {475, " Encodage d'un résultat "_cp, 28, "    Le résultat du 5ème set est impossible."_cp, "        Veuillez corriger cette erreur."_cp, MessageButtons::kOk},
    {476, " Encodage d'un résultat "_cp, 28, "   Le nombre de sets encodés est impossible."_cp, "    Veillez à encoder un résultat COMPLET !"_cp, MessageButtons::kOk},
    {480, " Sélection pour le tour suivant "_cp, 24, "          Vous venez de presser ESCAPE."_cp, "     Voulez-vous abandonner la sélection ?"_cp, MessageButtons::kYesNo},
    {481, " Sélection pour le tour suivant "_cp, 24, "      Le nombre de joueurs à sélectionner"_cp, "               est déjà atteint !"_cp, MessageButtons::kOk},
    {482, " Passage au tour suivant "_cp, 27, "  Tous les matches du tour actuel ne sont pas"_cp, " joués : impossible de passer au tour suivant !"_cp, MessageButtons::kOk},
    {483, " Passage au tour suivant "_cp, 27, "     La situation choisie est incompatible"_cp, "   avec le nombre de joueurs encore en lice !"_cp, MessageButtons::kOk},
    {601, " Restauration des données "_cp, 27, " Vous venez de demander la restauration depuis"_cp, "   le disque. Confirmez-vous cette commande ?"_cp, MessageButtons::kYesNo},
    {602, " Reprise du tournoi "_cp, 30, "  Le tournoi sauvé le JJ/MM/AAAA à HH:MM est"_cp, "   sur le disque. Voulez-vous le reprendre ?"_cp, MessageButtons::kYesNo},
    {1000, " Confirmation "_cp, 33, "               Vous partez déjà ?"_cp, " Désirez-vous quitter ce magnifique programme ?"_cp, MessageButtons::kYesNo},
    {1001, " Quitter le programme "_cp, 29, "       Afin de ne pas perdre vos données,"_cp, "  voulez-vous sauver la situation sur disque ?"_cp, MessageButtons::kYesNo},
    {1400, " Impression "_cp, 34, "   Aucun type d'imprimante n'est sélectionné."_cp, " Voyez la rubrique \"Options\" du menu principal."_cp, MessageButtons::kOk},
    {1401, " Impression "_cp, 34, "Pas de statut \"Finie\" à la catégorie : la finale"_cp, " ne sera pas imprimée ! Voulez-vous continuer ?"_cp, MessageButtons::kYesNo},
    {1402, " Impression "_cp, 34, "            Vous venez de presser \"I\""_cp, "       Désirez-vous lancer l'impression ?"_cp, MessageButtons::kYesNo},
};

// The entry for a number the table lacks: a title, two empty lines and a lone OK button. Its
// column follows the same rule as the others, (80 - 15) / 2 = 32.
constexpr MessageEntry kWarning = {0, " Avertissement "_cp, 32, {}, {}, MessageButtons::kOk};

// Everything stays inside the frame: titles on the top border between its
// corners (columns 15 to 64), lines from column 16 up to the right border.
consteval bool FitsTheFrame(const MessageEntry& e) {
  // The lower bound has to be tested on its own: a column of -1 with a title of 21 characters
  // would pass the upper test, as 20. The sizes are taken as cell counts, which holds only for
  // text of one byte a cell. A title may end at column 64, hence the sum of 65.
  return e.titleColumn >= 15 && e.titleColumn + e.title.size() <= 65 && e.line1.size() <= 49 && e.line2.size() <= 49 &&
         e.line2WithoutMoment.size() <= 49;
}
consteval bool AllFitTheFrame() {
  for (const MessageEntry& e : kMessages)
    if (!FitsTheFrame(e)) return false;
  // The fallback entry is outside the table, so the loop above does not reach it.
  return FitsTheFrame(kWarning);
}
static_assert(AllFitTheFrame(), "a message box text overflows its frame");

// Writes `value` in decimal over `width` characters, with leading zeros.
void PutNumber(std::string& line, std::size_t at, std::size_t width, int value) {
  // Digits go in from the right: 7 over two characters writes '7', then '0', giving "07". Digits
  // beyond the width are dropped, so 123 over two gives "23". The value must not be negative, as
  // its remainders would give characters below '0'. The test comes before the decrement because
  // the unsigned index could never fall below zero; a width of 0 writes nothing.
  for (std::size_t i = width; i-- > 0; value /= 10) line[at + i] = static_cast<char>('0' + value % 10);
}

// Fills the first `place` of the line (groups of letters between "/" or
// ":") with the numbers, one a group, each as wide as its group.
void FillPlace(std::string& line, std::string_view place, std::initializer_list<int> numbers) {
  // Only the first occurrence is filled. A line without the place is left as it is, which lets
  // WithMoment run over lines that name no moment.
  std::size_t at = line.find(place);
  if (at == std::string::npos) return;
  // Stays valid through the loop, since the digits replace letters one for one.
  const std::size_t end = at + place.size();
  for (int number : numbers) {
    std::size_t stop = at;
    while (stop < end && line[stop] != '/' && line[stop] != ':') ++stop;
    PutNumber(line, at, stop - at, number);
    // Steps over the separator, which stays in the line. The numbers must therefore come in the
    // order of the groups; one past the last group would get a width of 0 and write nothing.
    at = stop + 1;
  }
}

}  // namespace

// Fills a date in either form, then a time; a line with no places comes back unchanged, so both
// lines of a box can be passed without asking which one names the moment.
std::string WithMoment(std::string_view line, const MessageMoment& m) {
  std::string out(line);
  // The long form has to be looked for first, because it begins with the short one: filling
  // "JJ/MM" in a line with a year would leave "03/11/AAAA".
  if (out.find("JJ/MM/AAAA") != std::string::npos)
    FillPlace(out, "JJ/MM/AAAA", {m.day, m.month, m.year});
  else
    FillPlace(out, "JJ/MM", {m.day, m.month});
  // The "MM" of the date cannot be mistaken for the minutes, as the search needs "HH:" in front of
  // it.
  FillPlace(out, "HH:MM", {m.hour, m.minute});
  return out;
}

// The reference is to a constant that lives as long as the program, so callers may keep it. The
// search runs through the table in order and does not need the numbers sorted.
const MessageEntry& FindMessage(int number) {
  for (const MessageEntry& e : kMessages)
    if (e.number == number) return e;
  // An unknown number still gives an entry that can be shown, so callers have no failure to test
  // for.
  return kWarning;
}

}  // namespace zav::tui
