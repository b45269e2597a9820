// The one focus dialog of the program: items on the screen (text fields,
// buttons, tick boxes, OK and cancel) with a focus bar on one of them, a
// status line an item, a field or a box entered at once on reaching it
// (before any key typed ahead is read), the focus moved after an edit by the key that
// ended it, Escape outside a field to the cancel button, and clicks on an
// item's cells. Each dialog (a category's parameters, a player's data, the
// pool count, the pool number, a match result, the options) is a
// configuration of it: a table of items, colours, keys and callbacks.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tui/dialog_focus.h"
#include "tui/edit_field.h"
#include "tui/drawing.h"
#include "tui/input_loop.h"

namespace zav::tui {

struct FocusDialog;

enum class ItemKind {
  kField,   // a text edited in place by EditField
  kButton,  // Enter or a click runs `act`
  kBox,     // entered like a field: a wait in which Enter or Space run `act`
  kOk,      // Enter or a click runs the dialog's `accept`
  kCancel,  // Enter or a click ends the dialog with result 0
};

// The characters a field takes.
enum class Accepts { kAll, kDigits, kBlankAndDigits };

// What a finished edit keeps (Escape always keeps the former text).
enum class EditVerdict {
  kKeep,    // the edited text becomes the field's
  kRefuse,  // the field keeps its former text
  kRetry,   // the editor opens again on the field, with no message
};

struct FocusItem {
  ItemKind kind = ItemKind::kField;
  int column = 0, row = 0, width = 0;  // the focus bar's cells, and a field's
  int status = -1;                     // shown when the item gets the focus; -1: none
  std::string_view label = {};         // drawn at opening in the value colours (buttons)
  // Fields: the keys that end an edit (with exit_key::kUpperCase to fold
  // letters to capitals), the characters taken, F1 inside the item (0: the
  // dialog's topic; boxes use it too), and what an edit keeps (null:
  // KeepUnlessBlank). The check may rewrite the text.
  std::uint16_t exitMask = kFieldExitMask;
  Accepts accepts = Accepts::kAll;
  int helpTopic = 0;
  EditVerdict (*check)(FocusDialog& dialog, int item, std::string& edited) = nullptr;
  // Buttons and boxes: what Enter (Space too in a box) does.
  void (*act)(FocusDialog& dialog, int item) = nullptr;
  // Taken out of the focus ring while this says so (an option switched off).
  bool (*skipped)(const FocusDialog& dialog) = nullptr;
  // A click area other than the item's cells (clickWidth 0: the cells).
  int clickColumn = 0, clickWidth = 0;
};

struct FocusColours {
  ColourPair value;  // items without the focus
  ColourPair focus;  // the bar, and a field being edited
};

struct FocusDialogConfig {
  FocusColours colours{};
  int helpTopic = kNoHelpTopic;  // F1 outside the items
  bool leftRightHomeEnd = false;  // Left, Right, Home and End move the focus too
  bool clicks = true;             // the dialog reacts to the mouse
  bool clickMovesFocusToOk = true;  // a click on OK or cancel moves the focus there first
  bool wrapPushesEnter = true;    // from the last item round to a first field, it is entered
  // The keys that send the focus to the first item, when it is there
  // already, enter it again (a field reached without its editor opens it).
  bool firstReenters = false;
  int firstFocus = 1;
  // Where the key that ended an edit (or a box) sends the focus.
  FocusMove (*afterEdit)(std::uint16_t exitCode) = FocusMoveAfterEdit;
};

struct FocusDialog {
  FocusDialogConfig config;
  std::span<const FocusItem> items;
  std::vector<std::string> values;  // one text an item (code page 437); fields are edited in place
  // The frame, shadow, title and the texts that never change, drawn at
  // opening before the items.
  std::function<void(FocusDialog&)> draw;
  // Optional: an item's value as the dialog shows it (default: blanks over
  // the item's width, then its text, in the value colours).
  std::function<void(const FocusDialog&, int item)> drawValue;
  // OK: true ends the dialog (with `result` set by it).
  std::function<bool(FocusDialog&)> accept;
  // Optional: what Enter does on a button or a box whose item has no act of
  // its own, for an action that works on the dialog's own state.
  std::function<void(FocusDialog&, int item)> act;
  int focus = 1;  // 1-based
  // The focus reached a field or a box that is to be entered at once: the
  // dialog does so before it reads the next key. A move never pushes an
  // Enter key, which would wait behind the keys typed ahead and let them
  // land in the wrong item.
  bool enterPending = false;
  bool done = false;
  int result = 0;
};

// Opens the dialog's modal screen, draws it with the focus on the first
// item (entered at once when it is a field or a box) and runs it until OK
// or cancel ends it; the screen under it is put back; returns `result`.
int RunFocusDialog(FocusDialog& dialog);

// What a field keeps unless its check says otherwise: a text that is
// neither empty nor begins with a blank.
EditVerdict KeepUnlessBlank(const std::string& edited);

// For the callbacks: the focus to `item` (bar, status line, and, when
// `enter` and the item is a field or a box, the item entered before the
// next key is read); one item's value
// drawn again; the item whose click area holds a cell (0: none).
void MoveFocus(FocusDialog& dialog, int item, bool enter = true);
void DrawItemValue(const FocusDialog& dialog, int item);
int ItemAtCell(const FocusDialog& dialog, int column, int row);

}  // namespace zav::tui
