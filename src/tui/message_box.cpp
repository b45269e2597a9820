/*
 * Turns a box number into a question on the screen: the entry found for it, with the moment
 * written into its lines when there is one, becomes the content RunModalBox shows, and that call's
 * result goes back to the caller.
 */
#include "tui/message_box.h"

#include <string>

#include "platform/text.h"
#include "tui/message_texts.h"
#include "tui/modal_box.h"
#include "tui/palette.h"
#include "tui/status_numbers.h"

namespace zav::tui {
namespace {

using namespace zav::platform::literals;

constexpr BoxButton kYesNoButtons[] = {
    {28, "<       >"_cp, 29, " (O)ui "_cp, 'O', 24, true},
    {43, "<       >"_cp, 44, " (N)on "_cp, 'N', 49, false},
};
constexpr BoxButton kOkButton[] = {
    {34, "<          >"_cp, 35, "   (O)K   "_cp, 'O', 24, true},
};

}  // namespace

bool MessageBox(int number) { return MessageBox(number, std::nullopt); }

bool MessageBox(int number, const std::optional<MessageMoment>& moment) {
  const MessageEntry& entry = FindMessage(number);
  // A box that names a moment has a line for an unknown one.
  const bool unknownMoment = !moment && !entry.line2WithoutMoment.empty();
  const std::string line1 = moment ? WithMoment(entry.line1, *moment) : std::string(entry.line1);
  // Box 602 has no line for an unknown moment, so its caller must supply one, or the letters
  // JJ/MM/AAAA stay in the text.
  const std::string line2 = unknownMoment ? std::string(entry.line2WithoutMoment)
                            : moment      ? WithMoment(entry.line2, *moment)
                                          : std::string(entry.line2);
  const bool yesNo = entry.buttons == MessageButtons::kYesNo;
  BoxContent box{};
  box.colours = SchemeBoxColours(kMessageBackground, kMessageFocus);
  box.title = entry.title;
  box.titleColumn = entry.titleColumn;
  box.line1 = line1;
  box.line2 = line2;
  box.buttons = yesNo ? kYesNoButtons : kOkButton;
  // Must match the length of the array chosen above: two entries or one.
  box.buttonCount = yesNo ? 2 : 1;
  box.statusNumber = yesNo ? kMessageYesNoStatus : kMessageOkStatus;
  return RunModalBox(box);
}

}  // namespace zav::tui
