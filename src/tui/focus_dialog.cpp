/*
 * Runs a modal dialog as a ring of items, with all its state in one FocusDialog, until `done` is
 * set. RunFocusDialog draws the items and then loops, turning each key or click into a focus move
 * or an activation. MoveFocus shifts the bar and may leave an Enter pending, which the loop serves
 * before it waits again; a field or box thus opens by itself without the functions calling each
 * other ever deeper. When an edit ends, its exit code chooses the next move.
 */
#include "tui/focus_dialog.h"

#include "tui/drawing.h"
#include "tui/modal_screen.h"
#include "tui/screen_layer.h"
#include "tui/status_line.h"

namespace zav::tui {

namespace {

constexpr std::uint8_t kTab = 9, kEnter = 13, kEscape = 27, kSpace = 32;

int Count(const FocusDialog& d) { return static_cast<int>(d.items.size()); }
// Items are numbered from 1, so the 0 that OfKind and ItemAtCell return for "none" must not be
// passed here.
const FocusItem& Item(const FocusDialog& d, int item) { return d.items[static_cast<std::size_t>(item - 1)]; }

DialogItem Place(const FocusItem& it) { return {it.column, it.row, it.width, it.kind == ItemKind::kField}; }

bool Entered(const FocusItem& it) { return it.kind == ItemKind::kField || it.kind == ItemKind::kBox; }
// Asked afresh at each step, so an item can drop out of the ring or return as the dialog's values
// change.
bool InRing(const FocusDialog& d, int item) {
  return Item(d, item).skipped == nullptr || !Item(d, item).skipped(d);
}

int OfKind(const FocusDialog& d, ItemKind kind) {
  for (int k = 1; k <= Count(d); ++k)
    if (Item(d, k).kind == kind) return k;
  return 0;
}

void PaintFocus(const FocusDialog& d, bool on) {
  const ColourPair& c = on ? d.config.colours.focus : d.config.colours.value;
  PaintItem(Place(Item(d, d.focus)), c.background, c.foreground);
}

// The ring's neighbours of the focus; whether Enter is pushed there.
struct Step {
  int item;
  bool enter;
};

// With five items, the focus on 4 and item 5 skipped, the walk passes 5 and wraps to 1; Enter is
// then pushed only if `wrapPushesEnter` is set. When all the others are skipped, it comes back to
// the focus itself.
Step Next(const FocusDialog& d) {
  int k = d.focus;
  bool wrapped = false;
  do {
    if (k == Count(d)) {
      k = 1;
      wrapped = true;
    } else {
      ++k;
    }
  } while (!InRing(d, k) && k != d.focus);
  return {k, !wrapped || d.config.wrapPushesEnter};
}

Step Previous(const FocusDialog& d) {
  int k = d.focus;
  do k = k == 1 ? Count(d) : k - 1;
  while (!InRing(d, k) && k != d.focus);
  return {k, true};
}

void Go(FocusDialog& d, Step s) { MoveFocus(d, s.item, s.enter); }

// Goes to item 1 without asking InRing. When the focus is already there, a field or box is
// reopened only if `firstReenters` is set.
void ToFirst(FocusDialog& d) {
  if (d.focus != 1) MoveFocus(d, 1);
  else if (d.config.firstReenters && Entered(Item(d, 1))) d.enterPending = true;
}

// OK from the items before it.
void ToOk(FocusDialog& d) {
  const int ok = OfKind(d, ItemKind::kOk);
  if (ok != 0 && d.focus < ok) MoveFocus(d, ok);
}

// Only moves the bar: Escape outside a field does not close the dialog, it takes an Enter on
// cancel to do that.
void ToCancel(FocusDialog& d) {
  const int cancel = OfKind(d, ItemKind::kCancel);
  if (cancel != 0 && d.focus != cancel) MoveFocus(d, cancel);
}

void MoveAfterEdit(FocusDialog& d, std::uint16_t exitCode) {
  switch (d.config.afterEdit(exitCode)) {
    case FocusMove::kNext: Go(d, Next(d)); break;
    case FocusMove::kPrevious: Go(d, Previous(d)); break;
    case FocusMove::kFirst: MoveFocus(d, 1); break;  // a field already first is edited again
    // OfKind's answer is used directly here and for cancel below, so a dialog whose `afterEdit`
    // can give these moves must have both items.
    case FocusMove::kToOk: MoveFocus(d, OfKind(d, ItemKind::kOk)); break;
    case FocusMove::kToCancel: MoveFocus(d, OfKind(d, ItemKind::kCancel)); break;
    case FocusMove::kStay: break;
  }
}

CharacterSet Characters(Accepts accepts) {
  switch (accepts) {
    case Accepts::kDigits: return DigitCharacters();
    case Accepts::kBlankAndDigits: return BlankAndDigitCharacters();
    default: return AllCharacters();
  }
}

int TopicOf(const FocusDialog& d, const FocusItem& it) {
  return it.helpTopic != 0 ? it.helpTopic : d.config.helpTopic;
}

// Edits the focused field until its text is kept, refused or given up with Escape, then moves the
// focus by the exit code. A refused text leaves the old value but does not hold the focus.
void EditItem(FocusDialog& d) {
  const int item = d.focus;
  const FocusItem& it = Item(d, item);
  std::uint16_t code = 0;
  for (;;) {
    std::string edited;
    // The cell width is also the maximum length, and the cast limits it to 255. A negative topic
    // is passed as 0, which EditField takes as no topic.
    code = EditFieldAt(Place(it), d.config.colours.focus.background, d.config.colours.focus.foreground,
                       d.values[static_cast<std::size_t>(item - 1)], edited, static_cast<std::uint8_t>(it.width),
                       it.exitMask, TopicOf(d, it) < 0 ? 0 : TopicOf(d, it), Characters(it.accepts));
    if (code == exit_key::kEscape) break;
    const EditVerdict verdict = it.check != nullptr ? it.check(d, item, edited) : KeepUnlessBlank(edited);
    // The field reopens on the stored value; what was typed is dropped.
    if (verdict == EditVerdict::kRetry) continue;
    if (verdict == EditVerdict::kKeep) d.values[static_cast<std::size_t>(item - 1)] = edited;
    break;
  }
  // Needed after Escape or a refusal too, as the typed text is still on the screen. It draws in
  // the plain colours, so the bar is put back before the move, which may be kStay.
  DrawItemValue(d, item);
  PaintFocus(d, true);
  MoveAfterEdit(d, code);
}

// A button's or a box's action: the item's own, else the dialog's.
void Act(FocusDialog& d, const FocusItem& it, int item) {
  if (it.act != nullptr) it.act(d, item);
  else if (d.act) d.act(d, item);
}

// A box waits for its key with the bar on it: Enter or Space act, the keys
// that leave a field leave it.
void EnterBox(FocusDialog& d) {
  const FocusItem& it = Item(d, d.focus);
  for (;;) {
    const InputEvent e = WaitShown(kPollScreenSaver | kPollAutosave | kPollHelpKeys, TopicOf(d, it));
    if (!e.extended && (e.code == kEnter || e.code == kSpace)) {
      Act(d, it, d.focus);
      MoveAfterEdit(d, exit_key::kEnter);
      return;
    }
    const int code = ExitCodeOfKey(e.extended, e.code);
    // The test for above 0 drops the -1 of keys that leave nothing. Ctrl-Enter gives 512, which is
    // not in the mask, so the box goes on waiting.
    if (code == exit_key::kEscape || (code > 0 && (kFieldExitMask & code) != 0)) {
      MoveAfterEdit(d, static_cast<std::uint16_t>(code));
      return;
    }
  }
}

// Enter on the focus, or a click on `item` (OK and cancel may be clicked
// away from the focus).
void Activate(FocusDialog& d, int item) {
  // EditItem and EnterBox work on `d.focus`, not on `item`, so the focus must already be on a
  // field or box when it is activated.
  const FocusItem& it = Item(d, item);
  switch (it.kind) {
    case ItemKind::kField: EditItem(d); break;
    case ItemKind::kBox: EnterBox(d); break;
    case ItemKind::kButton:
      Act(d, it, item);
      break;
    case ItemKind::kOk:
      // Without an `accept`, or when it returns false, the dialog stays open. The result is not
      // set here and stays 0 unless a callback sets it.
      if (d.accept && d.accept(d)) d.done = true;
      break;
    case ItemKind::kCancel:
      d.result = 0;
      d.done = true;
      break;
  }
}

void HandleKey(FocusDialog& d, const InputEvent& e) {
  const bool lineKeys = d.config.leftRightHomeEnd;
  if (!e.extended) {
    if (e.code == kEnter) Activate(d, d.focus);
    else if (e.code == kTab) Go(d, Next(d));
    else if (e.code == kEscape) ToCancel(d);
    return;
  }
  switch (e.code) {
    case scan::kRight:
      if (lineKeys) Go(d, Next(d));
      break;
    case scan::kDown: Go(d, Next(d)); break;
    case scan::kLeft:
      if (lineKeys) Go(d, Previous(d));
      break;
    case scan::kShiftTab:
    case scan::kUp: Go(d, Previous(d)); break;
    case scan::kHome:
      if (lineKeys) ToFirst(d);
      break;
    case scan::kPgUp:
    case scan::kCtrlHome:
    case scan::kCtrlPgUp: ToFirst(d); break;
    case scan::kEnd:
      if (lineKeys) ToOk(d);
      break;
    case scan::kPgDn:
    case scan::kCtrlEnd:
    case scan::kCtrlPgDn: ToOk(d); break;
    default: break;
  }
}

void HandleClick(FocusDialog& d, int column, int row) {
  const int item = ItemAtCell(d, column, row);
  if (item == 0) return;
  const ItemKind kind = Item(d, item).kind;
  const bool closing = kind == ItemKind::kOk || kind == ItemKind::kCancel;
  // The click edits or acts itself: no Enter is pushed.
  if (!closing || d.config.clickMovesFocusToOk) MoveFocus(d, item, false);
  Activate(d, item);
}

}  // namespace

EditVerdict KeepUnlessBlank(const std::string& edited) {
  // The first character decides: "12" is kept, while " 12" and an empty text are refused.
  return !edited.empty() && edited.front() != ' ' ? EditVerdict::kKeep : EditVerdict::kRefuse;
}

void MoveFocus(FocusDialog& dialog, int item, bool enter) {
  // The bar comes off before `focus` changes, because PaintFocus finds its item through it.
  PaintFocus(dialog, false);
  dialog.focus = item;
  PaintFocus(dialog, true);
  if (Item(dialog, item).status >= 0) ShowStatus(Item(dialog, item).status);
  // Assigned rather than only set, so moving to a button also clears an Enter still pending.
  dialog.enterPending = enter && Entered(Item(dialog, item));
}

void DrawItemValue(const FocusDialog& dialog, int item) {
  if (dialog.drawValue) {
    dialog.drawValue(dialog, item);
    return;
  }
  const FocusItem& it = Item(dialog, item);
  SetColours(dialog.config.colours.value);
  // Blanks the whole width first, or a shorter value would leave the end of the old one standing.
  WriteAt(it.column, it.row, std::string(static_cast<std::size_t>(it.width), ' '));
  WriteAt(it.column, it.row, dialog.values[static_cast<std::size_t>(item - 1)]);
}

int ItemAtCell(const FocusDialog& dialog, int column, int row) {
  for (int k = 1; k <= Count(dialog); ++k) {
    const FocusItem& it = Item(dialog, k);
    // A non-zero `clickWidth` replaces the item's own columns for the mouse; the row stays the
    // same.
    const int left = it.clickWidth != 0 ? it.clickColumn : it.column;
    const int width = it.clickWidth != 0 ? it.clickWidth : it.width;
    if (row == it.row && column >= left && column < left + width) return k;
  }
  return 0;
}

int RunFocusDialog(FocusDialog& dialog) {
  ModalScreen screen(dialog.config.helpTopic, dialog.config.clicks ? kPollAll : kPollAll & ~kPollClicks);
  // Gives each item a value before anything is drawn, as the drawing and editing index this list.
  // Values the caller filled in are kept.
  dialog.values.resize(dialog.items.size());
  dialog.done = false;
  dialog.enterPending = false;
  dialog.result = 0;
  dialog.focus = dialog.config.firstFocus;
  if (dialog.draw) dialog.draw(dialog);
  const FocusColours& c = dialog.config.colours;
  for (int k = 1; k <= Count(dialog); ++k) {
    const FocusItem& it = Item(dialog, k);
    if (!it.label.empty()) {
      SetColours(c.value);
      WriteAt(it.column, it.row, it.label);
    } else {
      DrawItemValue(dialog, k);
    }
  }
  // Moving to the item that already has the focus paints the first bar, shows its status and, for
  // a field or box, opens it at once.
  MoveFocus(dialog, dialog.focus);

  while (!dialog.done) {
    if (dialog.enterPending) {
      // As Enter on the item would, ahead of every key waiting.
      dialog.enterPending = false;
      Activate(dialog, dialog.focus);
      continue;
    }
    const InputEvent e = screen.Wait();
    if (e.kind == InputEvent::Kind::kClick) HandleClick(dialog, e.column, e.row);
    else HandleKey(dialog, e);
  }
  return dialog.result;
}

}  // namespace zav::tui
