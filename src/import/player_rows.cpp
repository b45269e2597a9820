/*
 * Turns CSV records into players ready for a category, in two stages. PlanImport changes nothing
 * in the category: it finds the columns from the header, checks and capitalises each row, and
 * gathers players and problems side by side. AddPlayers then puts the planned players into the
 * category, either the whole list or none. It repeats none of the checks, so call it with a plan
 * that has no problems, made for the same category and before that category changes.
 */
#include "import/player_rows.h"

#include <set>
#include <string_view>

#include "core/allocation.h"
#include "core/player_list.h"
#include "platform/capitals.h"
#include "platform/cp437.h"
#include "platform/cp437_utf8.h"

namespace zav::import {
namespace {

// The order matters: the columns before kCategory are the ones stored in a player, so kCategory
// also serves as their count, for kMaxLength and for the checks in PlanImport.
enum Column { kLast, kFirst, kAge, kClub, kCategory, kColumns };

struct ColumnName {
  Column column;
  std::string_view key;  // as ColumnKey leaves it
};
constexpr ColumnName kColumnNames[] = {
    {kLast, "nom"},   {kLast, "lastname"},   {kFirst, "prenom"},      {kFirst, "firstname"},
    {kAge, "age"},    {kClub, "club"},       {kCategory, "categorie"}, {kCategory, "category"},
};
constexpr const char* kShownNames[kColumns] = {"nom", "prénom", "âge", "club", "catégorie"};
// Counted in code page 437 bytes, one for each character.
constexpr std::size_t kMaxLength[kCategory] = {15, 15, 2, 20};

// The letter without its accent, for the Latin letters of the headers.
char32_t Unaccented(char32_t c) {
  // The two strings run in parallel: the letter at a place in kFrom becomes the one at the same
  // place in kTo, so they must keep the same length.
  static constexpr std::u32string_view kFrom = U"àâäáãåçéèêëíìîïñóòôöõúùûüýÿ";
  static constexpr std::string_view kTo = "aaaaaaceeeeiiiinooooouuuuyy";
  const std::size_t at = kFrom.find(c);
  return at == std::u32string_view::npos ? c : static_cast<char32_t>(kTo[at]);
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0; }

std::u32string_view Trimmed(std::u32string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// UTF-8 of a text of the file, for a message; control characters as "?"
// so that nothing read can drive the terminal the message goes to.
std::string Shown(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) platform::AppendUtf8(out, c < 0x20 || (c >= 0x7F && c < 0xA0) ? U'?' : c);
  return out;
}

// The code page 437 form of a text, or the first character it lacks.
bool ToCp437(std::u32string_view s, std::string& out, char32_t& missing) {
  out.clear();
  for (char32_t c : s) {
    // Printable ASCII passes as it is; anything else, control characters included, is left to the
    // table, where a negative answer means no such character.
    const int b = c >= 0x20 && c < 0x7F ? static_cast<int>(c) : platform::UnicodeToCp437(c);
    if (b < 0) {
      missing = c;
      return false;
    }
    out += static_cast<char>(b);
  }
  return true;
}

std::string NameKey(std::string_view last, std::string_view first) {
  std::string key(last);
  // The null between the names keeps "AB" + "C" apart from "A" + "BC".
  key += '\0';
  key += first;
  return key;
}

std::string Folded(std::string_view s) {
  std::string out(s);
  platform::CapitaliseLastName(out);
  return out;
}

// The fields are views into the table's records, so a Row must not outlive the table.
struct Row {
  std::u32string_view field[kColumns];
};

}  // namespace

std::string ColumnKey(std::u32string_view header) {
  std::string key;
  for (char32_t c : header) {
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    // Capitals lie 0x20 below their small letters: 0xC9 "É" becomes 0xE9 "é". 0xD7 is the
    // multiplication sign, in the middle of the range, and is no letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;  // Latin-1 capitals
    c = Unaccented(c);
    // Spaces, digits and signs are dropped, so "Last Name" gives "lastname" and "Prénom" gives
    // "prenom".
    if (c >= U'a' && c <= U'z') key += static_cast<char>(c);
  }
  return key;
}

int PlayerLimit(const core::CategoryRecord& c) {
  // A knockout category's situation is a number of matches, each with two places: 16 allows 32
  // players. Otherwise the limit is the most that the 16-bit player count can hold.
  return core::IsKnockout(c.situation) ? 2 * c.situation : 0xFFFF;
}

ImportPlan PlanImport(const CsvTable& table, const core::CategoryRecord& c) {
  ImportPlan plan;
  // Starts from the reader's problems, so that the caller finds both kinds in one list.
  plan.problems = table.problems;
  if (table.records.empty()) {
    plan.problems.push_back({1, "le fichier est vide : il faut une ligne d'en-tête (nom, prénom, âge, club)"});
    return plan;
  }
  // The header: where each known column is.
  const CsvRecord& header = table.records.front();
  int at[kColumns];
  // -1 marks a column the header lacks.
  for (int& a : at) a = -1;
  for (std::size_t k = 0; k < header.fields.size(); ++k) {
    const std::string key = ColumnKey(header.fields[k]);
    for (const ColumnName& name : kColumnNames) {
      if (key != name.key) continue;
      if (at[name.column] >= 0)
        plan.problems.push_back({header.line, std::string("deux colonnes « ") + kShownNames[name.column] + " »"});
      // After a repeated column the later one is used, just so that the rows can still be checked
      // and their faults reported in the same run.
      at[name.column] = static_cast<int>(k);
    }
  }
  if (at[kLast] < 0) {
    plan.problems.push_back({header.line, "l'en-tête n'a pas de colonne « nom » (ou « last name »)"});
    return plan;
  }

  const std::string categoryName = Folded(c.name.view());
  std::set<std::string> known;
  // Players already registered are entered as stored; the file's names are compared with them
  // after capitalisation.
  for (const core::PlayerRecord* p = c.firstPlayer; p != nullptr; p = p->next)
    known.insert(NameKey(p->lastName.view(), p->firstName.view()));
  std::set<std::string> inFile;
  // Wider than the 16-bit count in the category, so it can pass the limit without wrapping round.
  long count = c.registeredCount;
  const long limit = PlayerLimit(c);

  for (std::size_t r = 1; r < table.records.size(); ++r) {
    const CsvRecord& record = table.records[r];
    Row row;
    // A row shorter than the header, or a column that is absent, leaves an empty view, which the
    // checks below treat as an empty field.
    for (int k = 0; k < kColumns; ++k)
      if (at[k] >= 0 && static_cast<std::size_t>(at[k]) < record.fields.size())
        row.field[k] = Trimmed(record.fields[static_cast<std::size_t>(at[k])]);
    auto refuse = [&](const std::string& why) { plan.problems.push_back({record.line, why}); };

    // Rows of another category are counted and left before the other checks, so their faults do
    // not block the import.
    if (at[kCategory] >= 0) {
      std::string name;
      char32_t missing;
      if (!ToCp437(row.field[kCategory], name, missing) || Folded(name) != categoryName) {
        ++plan.otherCategories;
        continue;
      }
    }

    bool sound = true;
    std::string text[kCategory];
    // One field gives at most one problem, but the loop goes on to the next, so a row can report
    // several at once.
    for (int k = 0; k < kCategory; ++k) {
      const std::u32string_view value = row.field[k];
      char32_t missing = 0;
      if (value.find_first_of(U"\r\n") != std::u32string_view::npos) {
        refuse(std::string("le champ « ") + kShownNames[k] + " » contient un saut de ligne");
        sound = false;
      } else if (!ToCp437(value, text[k], missing)) {
        refuse(std::string("le caractère « ") + Shown(std::u32string_view(&missing, 1)) + " » du champ « " +
               kShownNames[k] + " » n'a pas de forme dans le jeu de caractères du programme");
        sound = false;
      } else if (k == kAge && !text[k].empty() &&
                 (text[k].size() > 2 || text[k].find_first_not_of("0123456789") != std::string::npos)) {
        // An empty age is accepted; "007" is refused for its three digits.
        refuse("l'âge « " + Shown(value) + " » n'est pas un nombre de 0 à 99");
        sound = false;
      } else if (text[k].size() > kMaxLength[k]) {
        refuse(std::string("le champ « ") + kShownNames[k] + " » a " + std::to_string(value.size()) +
               " caractères, " + std::to_string(kMaxLength[k]) + " au plus");
        sound = false;
      }
    }
    // Asked just of rows without a fault, since a failed conversion can leave the name empty or
    // cut short.
    if (sound && text[kLast].empty()) {
      refuse("le nom manque");
      sound = false;
    }
    if (!sound) continue;

    platform::CapitaliseLastName(text[kLast]);
    platform::CapitaliseFirstName(text[kFirst]);
    platform::CapitaliseClub(text[kClub]);
    // Built after capitalisation, so the key has the same form as the names that will be stored.
    const std::string key = NameKey(text[kLast], text[kFirst]);
    if (known.count(key) != 0) {
      refuse("ce joueur est déjà inscrit dans la catégorie");
      continue;
    }
    if (!inFile.insert(key).second) {
      refuse("ce joueur est déjà plus haut dans le fichier");
      continue;
    }
    // Rows over the limit are counted as well, so each is reported. With 30 registered and a limit
    // of 32, the third new player makes 33 and is refused.
    if (++count > limit) {
      refuse("la catégorie est complète : " + std::to_string(limit) + " joueurs au plus");
      continue;
    }
    core::PlayerRecord player;
    player.lastName.assign(text[kLast]);
    player.firstName.assign(text[kFirst]);
    player.age.assign(text[kAge]);
    player.club.assign(text[kClub]);
    player.inRunning = 1;
    plan.players.push_back(player);
  }
  return plan;
}

bool AddPlayers(core::CategoryRecord& c, const std::vector<core::PlayerRecord>& players) {
  // The records are all allocated before the category is touched, so running out of memory leaves
  // it as it was.
  std::vector<core::PlayerRecord*> made;
  made.reserve(players.size());
  for (const core::PlayerRecord& p : players) {
    core::PlayerRecord* record = core::NewRecord<core::PlayerRecord>();
    if (record == nullptr) {
      for (core::PlayerRecord* r : made) core::FreeRecord(r);
      return false;
    }
    *record = p;
    // The copy brought over the links of `p`; they are cleared before the record joins the
    // category's own list.
    record->prev = record->next = nullptr;
    record->pool = 0;
    record->inRunning = 1;
    made.push_back(record);
  }
  for (core::PlayerRecord* record : made) core::InsertPlayerByName(c, record);
  // The sum fits 16 bits for a plan from PlanImport, which stops at PlayerLimit; nothing here
  // checks it again.
  c.registeredCount = static_cast<std::uint16_t>(c.registeredCount + made.size());
  c.inRunningCount = static_cast<std::uint16_t>(c.inRunningCount + made.size());
  return true;
}

}  // namespace zav::import
