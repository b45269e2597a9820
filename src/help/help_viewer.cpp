#include "help/help_viewer.h"

#include "platform/text.h"
#include "tui/input_loop.h"
#include "tui/status_numbers.h"
#include "tui/title_numbers.h"

namespace zav::help {

using namespace platform::literals;

namespace {

constexpr std::uint8_t kAltT = 0x14;

}  // namespace

void RunViewer(int topic, const HelpText& text) {
  tui::TextViewerConfig config;
  config.title = " Aide "_cp;
  config.titleLine = tui::kHelpTitle;
  config.statusLine = tui::kHelpViewerStatus;
  // No F1 or Ctrl-F4 here: the help does not open over itself.
  config.helpTopic = tui::kNoHelpTopic;
  config.poll = tui::kPollScreenSaver | tui::kPollAutosave | tui::kPollClicks;
  config.extraKey = 'T';
  config.extraAltScan = kAltT;
  config.extra = HelpContents;
  tui::RunTextViewer(topic, config, text);
}

}  // namespace zav::help
