// Builds ZAVHLP.NDX from ZAV.HLP at build time, so that an installed
// program finds its help index current beside the help file and never has
// to write into its data folder: the byte offset where each line begins,
// 32-bit little-endian, up to the end of the file or its end-of-text byte
// (1Ah), as the program's own index builder writes it; then the index is
// given the help file's modification time, which marks it as current.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_help_index ZAV.HLP ZAVHLP.NDX\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct stat textStat {};
  if (!in.good() && !in.eof()) return std::perror(argv[1]), 1;
  if (::stat(argv[1], &textStat) != 0) return std::perror(argv[1]), 1;

  std::string index;
  for (std::size_t line = 0; line < text.size() && text[line] != '\x1a';) {
    for (int shift = 0; shift < 32; shift += 8) index.push_back(static_cast<char>((line >> shift) & 0xff));
    const std::size_t end = text.find('\n', line);
    line = end == std::string::npos ? text.size() : end + 1;
  }
  const std::string scratch = std::string(argv[2]) + "~";
  {
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    out.write(index.data(), static_cast<std::streamsize>(index.size()));
    if (!out.flush()) return std::perror(scratch.c_str()), 1;
  }
  const struct timespec times[2] = {textStat.st_atim, textStat.st_mtim};
  if (::utimensat(AT_FDCWD, scratch.c_str(), times, 0) != 0 || std::rename(scratch.c_str(), argv[2]) != 0)
    return std::perror(argv[2]), 1;
  return 0;
}
