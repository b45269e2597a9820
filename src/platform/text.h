// The system's texts are written as UTF-8 literals and held as code page 437
// bytes: "Quitter"_cp is a std::string_view of those bytes, converted at
// compile time, so fixed widths can be checked with static_assert.
#pragma once
#include <cstddef>
#include <string_view>

#include "platform/cp437.h"

namespace zav::platform {

struct FromChars {};

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
  template <typename... C>
  consteval explicit Utf8Literal(FromChars, C... c) : bytes{c..., '\0'} {}
};

// Decodes one UTF-8 sequence at s[i], advancing i. Invalid input gives
// U+FFFD, which no code page 437 byte shows.
constexpr char32_t DecodeUtf8(const char* s, std::size_t n, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t c = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= n) return 0xFFFD;
    auto t = static_cast<unsigned char>(s[i]);
    if ((t & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (t & 0x3F);
    ++i;
  }
  return c;
}

template <Utf8Literal S>
consteval std::size_t Cp437Length() {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(S.bytes);) {
    DecodeUtf8(S.bytes, sizeof(S.bytes) - 1, i);
    ++n;
  }
  return n;
}

template <std::size_t N>
struct Cp437Storage {
  char bytes[N + 1]{};
};

template <Utf8Literal S>
consteval Cp437Storage<Cp437Length<S>()> ConvertToCp437() {
  Cp437Storage<Cp437Length<S>()> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(S.bytes);) {
    int b = UnicodeToCp437(DecodeUtf8(S.bytes, sizeof(S.bytes) - 1, i));
    if (b < 0) throw "character without a code page 437 byte";
    out.bytes[n++] = static_cast<char>(b);
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kCp437Text = ConvertToCp437<S>();

namespace literals {
#if defined(__clang__) && __clang_major__ < 15
// Clang 14 crashes whenever a diagnostic prints a literal whose operator
// takes the text as one template argument of class type, and the notes of
// a failed constant evaluation print every initialiser that holds one (a
// std::string made from a text, whose destructor is constexpr). It prints
// the character-pack form, a GNU extension, safely: the text comes as its
// characters, and the same conversion and check run at compile time, in
// the constant initialisation of kCp437Text. The operator is constexpr:
// clang 14 leaves a consteval call inside a function template unevaluated,
// as a call of a function it never emits.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
template <typename Char, Char... C>
constexpr std::string_view operator""_cp() {
  constexpr Utf8Literal<sizeof...(C) + 1> kText(FromChars{}, C...);
  return std::string_view(kCp437Text<kText>.bytes, Cp437Length<kText>());
}
#pragma clang diagnostic pop
#else
template <Utf8Literal S>
consteval std::string_view operator""_cp() {
  return std::string_view(kCp437Text<S>.bytes, Cp437Length<S>());
}
#endif
}  // namespace literals

}  // namespace zav::platform
