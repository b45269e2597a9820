// Turns the UTF-8 source of the help text (data/help/*.txt, in name order)
// into ZAV.HLP: code page 437, CR LF, every section on the line the
// program's topics point at. Fails, naming the source line, when a section
// runs into the next one's line, a line is longer than the viewer's 73
// columns, or a character has no code page 437 form.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"

namespace {

constexpr std::size_t kMaxColumns = 73;

struct Builder {
  std::string out;
  int nextLine = 1;  // number of the line the next text line becomes
  int lastMarker = 0;
  bool failed = false;

  void Fail(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << "\n";
    failed = true;
  }

  void Marker(const std::string& where, const std::string& arg) {
    int line = 0;
    try {
      std::size_t used = 0;
      line = std::stoi(arg, &used);
      if (used != arg.size()) line = 0;
    } catch (...) {
      line = 0;
    }
    if (line < 1) return Fail(where, "\"@@\" needs a line number");
    if (line <= lastMarker) return Fail(where, "section " + arg + " comes after section " + std::to_string(lastMarker));
    lastMarker = line;
    if (nextLine > line) {
      return Fail(where, "the section before line " + arg + " runs " + std::to_string(nextLine - line) +
                             " line(s) into it");
    }
    while (nextLine < line) Emit("");
  }

  void Emit(const std::string& bytes) {
    out += bytes;
    out += "\r\n";
    ++nextLine;
  }

  void Text(const std::string& where, const std::string& utf8) {
    std::string bytes;
    std::size_t i = 0;
    while (i < utf8.size()) {
      std::size_t start = i;
      char32_t c = zav::platform::DecodeUtf8(utf8.data(), utf8.size(), i);
      int b = zav::platform::UnicodeToCp437(c);
      // Line ends and the end-of-file byte would break the line structure.
      if (b < 0 || b == '\n' || b == '\r' || b == 0x1A) {
        Fail(where, "\"" + utf8.substr(start, i - start) + "\" has no code page 437 form");
        return;
      }
      bytes += static_cast<char>(b);
    }
    while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
    if (bytes.size() > kMaxColumns) {
      Fail(where, std::to_string(bytes.size()) + " characters, more than " + std::to_string(kMaxColumns));
    }
    Emit(bytes);
  }

  void Source(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path, "cannot be read");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::string where = path + ":" + std::to_string(n);
      if (line.rfind("@#", 0) == 0) continue;
      if (line.rfind("@@", 0) == 0) {
        std::string arg = line.substr(2);
        while (!arg.empty() && arg.front() == ' ') arg.erase(0, 1);
        while (!arg.empty() && arg.back() == ' ') arg.pop_back();
        Marker(where, arg);
      } else {
        Text(where, line);
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_help_file OUTPUT SOURCE...\n";
    return 2;
  }
  Builder b;
  for (int i = 2; i < argc; ++i) b.Source(argv[i]);
  if (b.failed) return 1;
  std::string tmp = std::string(argv[1]) + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << b.out;
    if (!out.flush()) {
      std::cerr << tmp << ": cannot be written\n";
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), argv[1]) != 0) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
