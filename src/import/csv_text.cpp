/*
 * Turns the bytes of a CSV file into records in two steps: DecodeText settles the encoding for the
 * file as a whole, then ReadCsv splits the characters. ReadCsv goes over the header once to choose
 * the separator, then reads the text from the start, field by field. Faults do not stop it, except
 * a quote left open; they are gathered in the table beside the records, and a record at fault is
 * left out. A caller must therefore look at the problems before relying on the records.
 */
#include "import/csv_text.h"

#include <algorithm>
#include <cstdint>

namespace zav::import {
namespace {

// Windows-1252's bytes 80 to 9F; the five it leaves undefined stay as
// their C1 control code, which no name can hold.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Decodes the whole of `bytes` as strict UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF); false at the first fault.
bool DecodeUtf8Strictly(std::string_view bytes, std::u32string& out) {
  out.clear();
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    int more;
    // `least` is the smallest character that needs this many bytes. C1 81 decodes to 0x41, below
    // 0x80, and is refused as overlong.
    char32_t c, least;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      more = 1, c = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      more = 2, c = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      more = 3, c = b & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // The last byte of the sequence must lie inside the text, so a character cut off at the end is
    // a fault.
    if (i + static_cast<std::size_t>(more) >= bytes.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto n = static_cast<std::uint8_t>(bytes[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9, "é".
      c = (c << 6) | (n & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    out.push_back(c);
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

bool IsBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

}  // namespace

std::u32string DecodeText(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::u32string text;
  if (DecodeUtf8Strictly(bytes, text)) return text;
  // The failed attempt leaves the characters decoded before the fault; they must go before the
  // bytes are read again.
  text.clear();
  for (char ch : bytes) {
    const auto b = static_cast<std::uint8_t>(ch);
    text.push_back(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char32_t{b});
  }
  return text;
}

CsvTable ReadCsv(std::u32string_view text) {
  CsvTable table;
  // The separator: counted on the header (the first line that is not
  // blank), outside quotes.
  {
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    // Without a header find_first_not_of gives npos, on which substr would throw; the minimum
    // turns it into an empty range.
    const std::size_t header = std::min(text.find_first_not_of(U"\r\n"), text.size());
    for (char32_t c : text.substr(header)) {
      // A doubled quote flips the state twice and so leaves it unchanged.
      if (c == U'"') quoted = !quoted;
      else if (!quoted && IsBreak(c)) break;
      else if (!quoted && c == U',') ++commas;
      else if (!quoted && c == U';') ++semicolons;
      else if (!quoted && c == U'\t') ++tabs;
    }
    // A tie with the comma goes to the comma, and one between semicolon and tab to the semicolon.
    if (semicolons > commas && semicolons >= tabs) table.separator = U';';
    else if (tabs > commas && tabs > semicolons) table.separator = U'\t';
  }

  const std::size_t n = text.size();
  std::size_t i = 0;
  int line = 1;
  // A line break: CR LF, LF or CR alone.
  auto skipBreak = [&](std::size_t& at) {
    if (text[at] == U'\r' && at + 1 < n && text[at + 1] == U'\n') ++at;
    ++at;
    ++line;
  };
  while (i < n) {
    CsvRecord record;
    // Taken before the fields are read, since a quoted line break moves `line` on.
    record.line = line;
    bool bad = false;
    for (;;) {  // one field
      std::u32string field;
      if (i < n && text[i] == U'"') {
        ++i;
        bool closed = false;
        while (i < n) {
          // A doubled quote stands for one: "a""b" in the file gives a"b. A single one closes the
          // field.
          if (text[i] == U'"') {
            if (i + 1 < n && text[i + 1] == U'"') {
              field.push_back(U'"');
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          if (IsBreak(text[i])) {
            field.push_back(U'\n');
            skipBreak(i);
            continue;
          }
          field.push_back(text[i++]);
        }
        if (!closed) {
          // The open record is dropped, but the records before it stay in the table.
          table.problems.push_back({record.line, "guillemet ouvert jusqu'à la fin du fichier"});
          return table;
        }
        // `bad` keeps this to one problem a record, however many of its fields are at fault.
        if (i < n && text[i] != table.separator && !IsBreak(text[i]) && !bad) {
          table.problems.push_back({record.line, "texte après le guillemet qui ferme un champ"});
          bad = true;
        }
        while (i < n && text[i] != table.separator && !IsBreak(text[i])) ++i;
      } else {
        while (i < n && text[i] != table.separator && !IsBreak(text[i])) field.push_back(text[i++]);
      }
      record.fields.push_back(std::move(field));
      // A separator at the very end still starts another field, so "a," gives two fields, the
      // second empty.
      if (i < n && text[i] == table.separator) {
        ++i;
        continue;
      }
      break;
    }
    if (i < n) skipBreak(i);
    // A line of nothing but separators, spaces and tabs counts as blank too.
    bool blank = true;
    for (const std::u32string& f : record.fields)
      if (f.find_first_not_of(U" \t") != std::u32string::npos) blank = false;
    if (!bad && !blank) table.records.push_back(std::move(record));
  }
  return table;
}

}  // namespace zav::import
