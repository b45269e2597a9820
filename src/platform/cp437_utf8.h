// Code page 437 bytes as UTF-8 text, for the files read outside ZAV (the
// round history, the published pages and tables).
#pragma once
#include <string>
#include <string_view>

namespace zav::platform {

std::string Utf8FromCp437(std::string_view bytes);

// One Unicode character appended as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace zav::platform
