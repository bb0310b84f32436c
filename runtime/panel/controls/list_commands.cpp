// The commands of list boxes and combo boxes (selection, focus and the subclass's requests), and
// the helpers the notification routines share.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/controls/control_attributes.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/field_move.h"
#include "runtime/panel/controls/notify_routines.h"
#include "runtime/records/private_messages.h"

namespace qv::controls {

// Compares the process of this window with that of the foreground window. The kill-focus cases use
// it so that switching to another application does not run the hot test. There may be no
// foreground window while activation changes; that counts as another process.
bool sameProcess(ProgramTrace& trace, const WindowContext& context) {
  std::int32_t ours = 0, theirs = 0;
  const HWND foreground = win::getForegroundWindow(trace.block());
  win::getWindowThreadProcessId(trace.block(), context.item(), &ours);
  win::getWindowThreadProcessId(trace.block(), foreground, &theirs);
  return foreground != nullptr && ours == theirs;
}

// Field 12 gives event 1012 with base 1000 and 4012 with base 4000, so the base tells the
// application the reason; the sum must fit 16 bits. The 'H' is what updateFields later looks for
// to leave an active hot field as it is.
void postFieldEvent(ProgramTrace& trace, WindowContext& context, const Control& c, int base) {
  c.setAttribute(Attr::kStatus, 'H');
  postEvent(trace, context, static_cast<std::int16_t>(c.fieldNumber() + base), EventKind::kHotField);
}

// The modified mark is read at the time of the call, so a caller has to move the control's text
// into the field first, as fullOrHot does.
bool hotFlags(const Control& c, bool withTwelve) {
  return c.flag(FieldFlag::kHotOnLeave) || (withTwelve && c.flag(FieldFlag::kHotNotification)) ||
         (c.flag(FieldFlag::kHotOnLeaveModified) && c.attribute(Attr::kModified) == 'M');
}

// A full field is reported whatever its flags say; every other code is treated as a hot keystroke
// and needs a flag. The answer is kHandled even when nothing was posted.
MessageAnswer fullOrHot(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                        const Control& c, int code, bool withTwelve) {
  getContents(trace, context, parts, c);
  if (code == kUserFull) {
    postFieldEvent(trace, context, c, 4000);
  } else if (hotFlags(c, withTwelve)) {
    postFieldEvent(trace, context, c, 1000);
  }
  return kHandled;
}

// Slots count from 1. Only the flags in the list block change; the selection shown in the window
// stays.
void clearSelections(const Control& c) {
  for (int i = 1; i <= c.list.slots(); ++i) *c.list.selection(i) = kItemNotSelected;
}

namespace {

// For the trace only: the first 20 flags, with zero bytes shown as dots.
std::string selectionFlags(const Control& c) {
  std::string s;
  for (int i = 1; i <= c.list.slots() && i <= 20; ++i)
    s += *c.list.selection(i) == 0 ? '.' : static_cast<char>(*c.list.selection(i));
  return s;
}

}  // namespace

void storeNumber(const Control& c, int value, int digits) {
  char text[16];
  // With four digits, 7 becomes "0007" and 12345 becomes "2345". The width is a minimum: 123 with
  // two digits stays "123" until storeValue fits it to the field.
  std::snprintf(text, sizeof text, "%0*d", digits, value % 10000);
  storeValue(c, text);
}

// On a selection change the flags are rebuilt from the window, and the field receives the number
// of selected items, not their text.
MessageAnswer listBoxCommand(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                             const Control& c, int code) {
  if (code == LBN_SELCHANGE) {
    clearSelections(c);
    std::int32_t count = send(trace, c.window, LB_GETSELCOUNT);
    if (count < 0) count = 1;  // a single-selection list box
    int found = 0;
    for (int index = 0; index < c.list.slots() && found < count; ++index) {
      // LB_GETSEL gives 0 for an unselected item and a negative value past the last one, so the
      // loop may run to the slot count even if the window holds fewer items.
      if (send(trace, c.window, LB_GETSEL, index) <= 0) continue;
      ++found;
      // The item data holds the slot number, which can differ from the position in the window: an
      // item shown first may belong to slot 3.
      const std::int32_t slot = send(trace, c.window, LB_GETITEMDATA, index);
      if (slot >= 1 && slot <= c.list.slots()) *c.list.selection(slot) = kItemSelected;
    }
    storeNumber(c, count, 4);
    markModified(trace, context, c);
    if (c.flag(FieldFlag::kHotSelectionChange)) hotSelectionChangeTest(trace, context, c);
    trace.line("LBN_SELCHANGE       (Select flags) ", TraceValue::text(selectionFlags(c)));
  } else if (code == LBN_KILLFOCUS) {
    if (sameProcess(trace, context)) {
      trace.line("WM_COMMAND (KillFocus)             ");
      hotTest(trace, context, parts, c);
    }
  }
  return kDefault;
}

MessageAnswer comboBoxCommand(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                              const Control& c, int code) {
  switch (code) {
    case CBN_SELCHANGE: {
      clearSelections(c);
      const std::int32_t index = send(trace, c.window, CB_GETCURSEL);
      // With nothing selected CB_GETCURSEL is negative; slot 0 then fails the range test and the
      // field keeps its value.
      const std::int32_t slot = index < 0 ? 0 : send(trace, c.window, CB_GETITEMDATA, index);
      if (slot >= 1 && slot <= c.list.slots()) {
        *c.list.selection(slot) = kItemSelected;
        const auto item = c.list.item(slot);
        std::string value(reinterpret_cast<const char*>(item.data()), item.size());
        // Brings the item to the field length so both sides compare byte for byte: "AB" becomes
        // "AB" and three blanks in a field of 5. Choosing the value the field already has marks
        // nothing and raises no event.
        value.resize(c.field.size(), ' ');
        if (std::memcmp(value.data(), c.field.data(), c.field.size()) != 0) {
          storeValue(c, value);
          markModified(trace, context, c);
          if (c.flag(FieldFlag::kHotSelectionChange)) hotSelectionChangeTest(trace, context, c);
        }
      }
      trace.line("CBN_SELCHANGE       (Select flags) ", TraceValue::text(selectionFlags(c)));
      return kDefault;
    }
    case CBN_SETFOCUS:
      send(trace, c.window, PrivateMessage::kSetFocus);
      return kDefault;
    case CBN_KILLFOCUS:
      // Done before the process test, so the typed text reaches the field even when the user
      // leaves for another application.
      unloadComboBox(trace, context, parts, c);
      if (sameProcess(trace, context)) {
        trace.line("CBN_KILLFOCUS                      ");
        hotTest(trace, context, parts, c);
      }
      return kDefault;
    case CBN_EDITCHANGE:
      // Typed text no longer stands for a chosen item, so no slot may stay selected.
      clearSelections(c);
      trace.line("CBN_EDITCHANGE                     ");
      // Tested here and not on CBN_EDITUPDATE, which Windows sends before the altered text is
      // displayed.
      send(trace, c.window, PrivateMessage::kTestComboFull);
      return kDefault;
    case CBN_EDITUPDATE:
      clearSelections(c);
      trace.line("CBN_EDITUPDATE                     ");
      return kDefault;
    case kUserGetText:
      unloadComboBox(trace, context, parts, c);
      return kDefault;
    case kUserFull:
    case kUserHot:
      return fullOrHot(trace, context, parts, c, code, false);
    default:
      return kDefault;
  }
}

}  // namespace qv::controls
