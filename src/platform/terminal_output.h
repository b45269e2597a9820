// What the terminal console writes: the video buffer's cells, and the
// notice shown while the terminal is too small for them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zav::platform {

// `text` (UTF-8) broken into lines of at most `width` characters, between
// words only (a word longer than a line is cut); a no-break space
// (U+00A0) joins two words and is shown as a space.
std::vector<std::string> WrapWords(std::string_view text, int width);

}  // namespace zav::platform
