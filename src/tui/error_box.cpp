#include "tui/error_box.h"

#include <string>

#include "platform/text.h"
#include "tui/error_texts.h"
#include "tui/modal_box.h"
#include "tui/palette.h"
#include "tui/status_numbers.h"

namespace zav::tui {

std::string CurrentFileName;

namespace {

using namespace zav::platform::literals;

constexpr BoxButton kRetryButtons[] = {
    {22, "<               >"_cp, 23, " (R)ecommencer "_cp, 'R', 19, true},
    {41, "<              >"_cp, 42, " (A)bandonner "_cp, 'A', 30, false},
};
constexpr BoxButton kOkButton[] = {
    {34, "<          >"_cp, 35, "   (O)K   "_cp, 'O', 24, false},
};

constexpr std::string_view kFileTitleStart = " Fichier "_cp;
constexpr std::string_view kFileTitleEnd = " : Erreur "_cp;
// The file title stays on the top border between its corners (columns 15
// to 64) whatever the name: a longer name is cut rather than written over
// the frame or past the screen's edge.
constexpr int kMaxShownName = 50 - static_cast<int>(kFileTitleStart.size() + kFileTitleEnd.size());

// Memory and data errors, and a few codes no retry can cure, get OK only.
bool OffersRetry(std::uint16_t code) {
  return (code >= 1 && code <= 6) || (code >= 11 && code <= 1000) || code > 2000;
}

}  // namespace

bool ErrorBox(std::uint16_t code) {
  std::string title;
  int titleColumn = 0;
  if (code < kFirstProgramError) {
    const std::string name = CurrentFileName.substr(0, kMaxShownName);
    title = std::string(kFileTitleStart) + name + std::string(kFileTitleEnd);
    titleColumn = (61 - static_cast<int>(name.size())) / 2;
  } else if (code < kFirstPrinterError) {
    title = " Erreur "_cp;
    titleColumn = 36;
  } else {
    title = " Erreur d'imprimante "_cp;
    titleColumn = 29;
  }
  const ErrorLines lines = ErrorText(code);
  const bool retry = OffersRetry(code);

  BoxContent box{};
  box.colours = SchemeBoxColours(kErrorBackground, kErrorFocus);
  box.title = title;
  box.titleColumn = titleColumn;
  box.line1 = lines.line1;
  box.line2 = lines.line2;
  box.buttons = retry ? kRetryButtons : kOkButton;
  box.buttonCount = retry ? 2 : 1;
  box.statusNumber = retry ? kErrorRetryStatus : kErrorOkStatus;
  return RunModalBox(box);
}

}  // namespace zav::tui
