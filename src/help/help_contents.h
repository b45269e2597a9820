// The table of contents of the help: 53 headings, each tied to the line of
// ZAV.HLP where its section begins. The headings draw the tree of sections
// with the code page 437 box characters.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace zav::help {

// The heading is a view and owns nothing; as the table is constexpr, the characters it points at
// live for the whole program.
struct ContentsEntry {
  std::string_view heading;  // code page 437, at most kHeadingWidth characters
  // Tied to the help text by number alone: adding or removing lines there shifts the later
  // sections, and their entries have to follow.
  std::uint16_t line;
};

inline constexpr std::size_t kContentsCount = 53;
// The longest heading, "LE MENU DE GESTION D'UNE CATEGORIE", uses all 34.
inline constexpr std::size_t kHeadingWidth = 34;

using namespace platform::literals;

// Entries stand in the order of the text, with increasing line numbers. The last branch of a level
// is drawn with "└" and the ones before it with "├", so a section added at the end of a level also
// changes the branch of the one above.
inline constexpr std::array<ContentsEntry, kContentsCount> kContents = {{
    {"UTILISATION DE L'AIDE"_cp, 5},
    {"PRESENTATION DU PROGRAMME"_cp, 23},
    {"LA GESTION DU TOURNOI"_cp, 54},
    {"└── Généralités"_cp, 78},
    {"LANCEMENT DU PROGRAMME"_cp, 153},
    {"├── Paramètre de lancement"_cp, 179},
    {"├── Démarrage du programme"_cp, 197},
    {"├── Le fichier ZAV.INI"_cp, 218},
    {"└── Options par défaut"_cp, 337},
    {"UTILISATION DU PROGRAMME"_cp, 349},
    {"├── Utilisation des menus"_cp, 367},
    {"├── Champs à encoder"_cp, 388},
    {"├── Boîtes de dialogue"_cp, 405},
    {"├── Listes"_cp, 432},
    {"└── Messages d'avertissement"_cp, 467},
    {"LE MENU PRINCIPAL"_cp, 503},
    {"├── Généralités"_cp, 531},
    {"├── Sélection d'une catégorie"_cp, 615},
    {"├── Création d'une catégorie"_cp, 649},
    {"├── Paramètres d'une catégorie"_cp, 700},
    {"├── Destruction d'une catégorie"_cp, 715},
    {"├── Gestion d'une catégorie"_cp, 728},
    {"├── Impression des résultats"_cp, 734},
    {"├── Sauvetage sur disque"_cp, 791},
    {"├── Restauration depuis un disque"_cp, 805},
    {"├── Options du programme"_cp, 826},
    {"│   ├── Désactiver la souris"_cp, 859},
    {"│   ├── Sauvetage automatique"_cp, 868},
    {"│   ├── Ecran en veilleuse"_cp, 879},
    {"│   ├── Imprimante"_cp, 888},
    {"│   ├── Commandes d'imprimante"_cp, 898},
    {"│   └── Enregistrer les options"_cp, 932},
    {"└── Quitter le programme"_cp, 947},
    {"LE MENU DE GESTION D'UNE CATEGORIE"_cp, 958},
    {"├── Généralités"_cp, 998},
    {"├── Sélection d'un joueur"_cp, 1091},
    {"├── Inscription d'un joueur"_cp, 1117},
    {"├── Suppression d'un joueur"_cp, 1151},
    {"├── Modification d'un joueur"_cp, 1161},
    {"├── Affichage du classement"_cp, 1185},
    {"│   └── Principes du classement"_cp, 1235},
    {"├── Division en poules"_cp, 1262},
    {"├── Création des matches"_cp, 1323},
    {"│   ├── Création automatique"_cp, 1333},
    {"│   └── Création manuelle"_cp, 1341},
    {"├── Encodage d'un résultat"_cp, 1360},
    {"└── Passage au tour suivant"_cp, 1415},
    {"PROBLEMES RENCONTRES"_cp, 1530},
    {"MESSAGES D'ERREUR"_cp, 1710},
    {"INFORMATIONS TECHNIQUES"_cp, 2025},
    {"├── Boîte de dialogue de débogage"_cp, 2074},
    {"└── Contacts avec l'auteur"_cp, 2100},
    {"Publication des résultats"_cp, 2120},
}};


// size() counts bytes, which equals columns only because code page 437 uses one byte per
// character. In UTF-8 the prefix "├── " alone would count 10 instead of 4.
consteval bool HeadingsFit() {
  for (const auto& e : kContents)
    if (e.heading.size() > kHeadingWidth) return false;
  return true;
}
// A heading that is too long stops the build, so nothing has to be checked at run time.
static_assert(HeadingsFit());

}  // namespace zav::help
