// The keyboard side of the control subclass: the character filter by data type, the full-field
// test, the dialog code that makes Enter and the arrows act as Tab, and accelerators in controls.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/menus/menu_elements.h"
#include "runtime/panel/menus/panel_focus.h"
#include "runtime/panel/own_queue_post.h"
#include "runtime/panel/subclass/control_subclass.h"

namespace qv::subclass {
namespace {

constexpr std::int32_t kTextLimit = 32767;
constexpr std::uint8_t kTabScanCode = 0x45;
// A selector's character is posted as an event number above this base: 'A' (65) becomes 2113.
constexpr std::int16_t kSelectorCharacterBase = 2048;
constexpr WPARAM kCtrlAChar = 0x01;

const DebugBlock& block() {
  return subclassTrace().block();
}

// The status-bar usages that show a field's refusal or the persistent message.
constexpr std::int16_t kFieldErrorCell = 3;
constexpr std::int16_t kFieldHelpCell = 5;
constexpr std::int16_t kMessageCell = 8;

// The text in the panel's cells of these usages, each where the panel has one.
void showInCells(ControlContext& c, std::initializer_list<std::int16_t> usages, std::string_view text) {
  for (const std::int16_t usage : usages)
    bars::setCellText(subclassTrace(), c.panel, bars::cellForUsage(*c.panel.cell, usage), text);
}

bool isDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Data-type codes 0 to 18 are the binary numeric kinds.
bool isBinaryType(char dataType) {
  // The cast matters where char is signed: a code above 127 would otherwise be negative and pass
  // as binary. The letter types and '9' (57) lie well above 18.
  return static_cast<unsigned char>(dataType) <= 18;
}

bool isNumericType(char dataType) {
  return dataType == '9' || dataType == 'S' || isBinaryType(dataType);
}

// The character classes of the process's code page do not change while it runs: each character is
// asked about once, since the full-field test classes the whole text after every keystroke.
struct CharacterClasses {
  std::array<signed char, 256> known;
  // -1 means not asked yet, 0 no and 1 yes, which is why the element type must be signed.
  CharacterClasses() { known.fill(-1); }
};

template <auto Entry>
bool classed(CharacterClasses& classes, char ch) {
  // Indexed as unsigned, since a character above 127 could otherwise give a negative index.
  signed char& k = classes.known[static_cast<unsigned char>(ch)];
  if (k < 0) {
    std::int32_t yes = 0;
    Entry(&block(), &ch, &yes);
    k = yes != 0 ? 1 : 0;
  }
  return k == 1;
}

bool alpha(char ch) {
  // One cache for each thread needs no lock. It must stay apart from the one in alphaNumeric,
  // whose answers differ for the same character.
  thread_local CharacterClasses classes;
  return classed<&QX_ISCHARALPHA>(classes, ch);
}

bool alphaNumeric(char ch) {
  thread_local CharacterClasses classes;
  return classed<&QX_ISCHARALPHANUMERIC>(classes, ch);
}

char upper(char ch) {
  win::charUpperBuff(block(), &ch, 1);
  return ch;
}

// An 'S' field also takes the insertion characters of its mask's pattern.
bool inMaskPattern(ControlContext& c, char ch) {
  // Byte 1 of the stored mask is the indicator that marks data positions and the pattern runs from
  // byte 2 to a NUL. With indicator '#' and pattern "##-##", '-' is accepted here and '#' is not.
  const auto stored = c.image().storedMask(c.entry->P2_C_MASK_NUMB);
  if (stored.size() < 3) return false;
  const char indicator = static_cast<char>(stored[1]);
  for (std::size_t i = 2; i < stored.size() && stored[i] != 0; ++i) {
    if (static_cast<char>(stored[i]) == ch && ch != indicator) return true;
  }
  return false;
}

// The text shown when the field's data type refuses the character; empty when it takes it.
std::string_view rejection(ControlContext& c, char ch) {
  const LocaleInfo& locale = c.panel.globals->LOCALE_INFO;
  const char dataType = c.entry->P2_C_DATA_TYPE;
  constexpr std::string_view kNumeric = "Invalid character in numeric field";
  // The lettered types come first; the binary codes, being a range, are tested after the switch. A
  // type found in neither takes every character.
  switch (dataType) {
    case 'B':
      return alpha(ch) ? "" : "Alphabetic characters only (A-Z)";
    case 'C':
      return alphaNumeric(ch) ? "" : "AlphaNumeric characters only (A-Z and 0-9)";
    case '9':
      return isDigit(ch) ? "" : kNumeric;
    case 'S':
      return isDigit(ch) || (c.entry->P2_C_MASK_NUMB != 0 && inMaskPattern(c, ch)) ? "" : kNumeric;
    case 'N':
      return isDigit(ch) || ch == '-' || ch == '/' || ch == locale.DATE_SEPARATOR
                 ? ""
                 : "Date characters only (0-9,/,-)";
    default:
      break;
  }
  if (isBinaryType(dataType)) {
    const bool takes = isDigit(ch) || ch == '-' || ch == '+' || ch == locale.DECIMAL_SEPARATOR ||
                       ch == locale.THOUSANDS_SEPARATOR;
    return takes ? "" : kNumeric;
  }
  return "";
}

// The number of data characters the field holds, as its data type counts them.
std::int32_t dataCharacters(ControlContext& c, std::string_view text) {
  // Separators and signs do not count towards a full field: "12-34" holds four characters in a '9'
  // field, but five in a type that has no rule here.
  const char dataType = c.entry->P2_C_DATA_TYPE;
  std::int32_t n = 0;
  if (dataType == 'B') {
    for (const char ch : text) n += alpha(ch) ? 1 : 0;
  } else if (dataType == 'C') {
    for (const char ch : text) n += alphaNumeric(ch) ? 1 : 0;
  } else if (isNumericType(dataType) || dataType == 'N') {
    for (const char ch : text) n += isDigit(ch) ? 1 : 0;
  } else {
    n = static_cast<std::int32_t>(text.size());
  }
  return n;
}

void postToPanel(ControlContext& c, std::int32_t message, std::int32_t wparam, std::int32_t lparam) {
  postToOwnQueue(subclassTrace(), c.panelItem(), message, wparam, lparam);
}

void press(std::uint8_t key, bool up) {
  win::keybdEvent(block(), key, kTabScanCode, up ? KEYEVENTF_KEYUP : 0, 0);
}

// The key goes in as keyboard input, so it is handled like a typed Tab. Shift is pressed before it
// and released after it, or Shift would stay down for the user's next key.
void synthesiseTab(bool backwards) {
  if (backwards) press(VK_SHIFT, false);
  press(VK_TAB, false);
  press(VK_TAB, true);
  if (backwards) press(VK_SHIFT, true);
}

bool wantsReturn(ControlContext& c) {
  return c.type == ControlType::kMultiLineEdit && (windowStyle(c) & ES_WANTRETURN) != 0;
}

// Flag 1 reports the field whether or not it changed; flag 2 only when its modified mark is set.
bool hotOnLeave(ControlContext& c) {
  return c.flag(1) || (c.flag(2) && c.modified());
}

bool switchSet(ControlContext& c, std::int16_t bit) {
  return (c.header().P2_PRIVATE_STYLES & bit) != 0;
}

// A text edit reports through the panel window. Any other control gets 'H' in the first byte of
// its attribute entry and posts its own event, attribute number plus 1000: attribute 12 gives
// event 1012. Without an attribute number nothing is posted.
void hotReport(ControlContext& c) {
  if (c.isTextEdit()) {
    notify(c, SubclassNotice::kHot);
    return;
  }
  if (unsigned char* a = c.attribute()) a[0] = 'H';
  if (c.entry->P2_C_ATTRIB_NUMB > 0)
    postControlEvent(c, static_cast<std::int16_t>(c.entry->P2_C_ATTRIB_NUMB + 1000), EventKind::kHotField);
}

// Enter, the arrows and Tab as the dialog manager is about to handle them.
LRESULT keyDialogCode(ControlContext& c, MSG& m, UINT message, WPARAM wparam, LPARAM lparam) {
  const bool enterTypes = c.type == ControlType::kEdit || c.type == ControlType::kValidatedEdit ||
                          c.type == ControlType::kCheckBox || c.type == ControlType::kRadioButton ||
                          c.type == ControlType::kListBox || c.type == ControlType::kComboBox ||
                          c.type == ControlType::kPushButton || c.type == ControlType::kDateTime ||
                          c.type == ControlType::kSelector || c.type == ControlType::kListView ||
                          c.type == ControlType::kTreeView;
  const bool plainMultiLine = c.type == ControlType::kMultiLineEdit && !wantsReturn(c);
  // The message is the caller's own, so clearing its key hides Enter from the dialog manager,
  // which would otherwise act on it besides the Tab. It also keeps the next test from matching, so
  // a panel with both switches set gets one Tab, not two.
  if (m.wParam == VK_RETURN && switchSet(c, PrivateStyle::kEnterAsTab) && (enterTypes || plainMultiLine)) {
    synthesiseTab(false);
    m.wParam = 0;
  }
  if (m.wParam == VK_RETURN && switchSet(c, PrivateStyle::kEnterAsTabInEdits) &&
      (c.type == ControlType::kEdit || c.type == ControlType::kValidatedEdit || plainMultiLine)) {
    synthesiseTab(false);
    m.wParam = 0;
  }
  // The excluded types use the up and down arrows themselves, to move the caret or the selection.
  const bool arrowTypes = c.type != ControlType::kMultiLineEdit && c.type != ControlType::kListBox &&
                          c.type != ControlType::kComboBox && c.type != ControlType::kRichEdit &&
                          c.type != ControlType::kListView && c.type != ControlType::kTreeView;
  if ((m.wParam == VK_DOWN || m.wParam == VK_UP) && switchSet(c, PrivateStyle::kArrowsAsTab) && arrowTypes) {
    // The direction must be read before the key is cleared.
    synthesiseTab(m.wParam == VK_UP);
    m.wParam = 0;
  }
  // The mark is for onChar, which sees only a character and could not tell the keypad's decimal
  // key from the ordinary one.
  if (m.wParam == VK_DECIMAL) c.panel.cell->WC_DECIMAL_KEY = 'T';

  const auto key = static_cast<std::uint32_t>(m.wParam);
  if (key == VK_CONTROL || key == VK_MENU || key == VK_SHIFT) return forward(c, message, wparam, lparam);
  if (key == VK_RETURN) {
    // Looked up without posting, because what a match leads to depends on the control and on the
    // default button.
    const bool match = searchAccelerator(c, key, false) != 0;
    // Claiming the message brings Enter to the button as a key-down, and onKeyDown then posts the
    // event.
    if (c.isButtonLike()) return match ? DLGC_WANTMESSAGE : forward(c, message, wparam, lparam);
    if (c.type == ControlType::kMultiLineEdit && !match) return forward(c, message, wparam, lparam);
    if (c.panel.cell->WC_DEFAULT_BUTTON == 'Y') {
      if (match && hotOnLeave(c)) c.panel.cell->WC_STATE = '1';
      if (!match) askForText(c);
      return forward(c, message, wparam, lparam);
    }
    // There is no default button to serve, so the accelerator is searched again, this time posting
    // its event.
    if (match) {
      searchAccelerator(c, key, true);
      return 0;
    }
    return forward(c, message, wparam, lparam);
  }
  if (key == VK_TAB) {
    const std::int16_t buttons = c.panel.cell->WC_TABSTOP_BUTTONS;
    // With no counted tab stop, or with this control as the only one, Tab has no other counted
    // control to go to. The hot report is then made at the key instead of waiting for the focus to
    // leave.
    const bool trapped = buttons == 0 || (buttons == 1 && (c.entry->P2_C_STYLE & WS_TABSTOP) != 0);
    if (hotOnLeave(c) && trapped) hotReport(c);
    return forward(c, message, wparam, lparam);
  }
  // Button-like controls only look here and post in onKeyDown. The others post now, and claiming
  // the message brings the key to onKeyDown.
  if (searchAccelerator(c, key, !c.isButtonLike()) != 0) return DLGC_WANTMESSAGE;
  return forward(c, message, wparam, lparam);
}

}  // namespace

// The cheap refusals come first: a modifier on its own, accelerators switched off, a panel without
// menu items. Callers pass posting as false to learn whether a key is taken without raising its
// event.
int searchAccelerator(ControlContext& c, std::uint32_t key, bool posting) {
  ProgramTrace& trace = subclassTrace();
  const std::uint32_t virtualKey = key & 0xFFFF;
  if (virtualKey == VK_CONTROL || virtualKey == VK_MENU || virtualKey == VK_SHIFT) return 0;
  if (c.panel.cell->WC_ACCELERATORS_ON != 'A') {
    trace.line("Accelerators switched off  (Key)", TraceValue::number(virtualKey));
    return 0;
  }
  if (c.header().P2_MENU_ITEM_COUNT <= 0) {
    trace.line("Panel has no accelerators  (Key)", TraceValue::number(virtualKey));
    return 0;
  }
  // Enter belongs to the text of a multi-line edit that wants it, even when an accelerator uses
  // the same key.
  if (virtualKey == VK_RETURN && wantsReturn(c)) return 0;
  const MenuSource source = menuSource(c.panel);
  const int n = matchAccelerator(trace, source, key, heldModifiers(trace.block(), false));
  if (n != 0 && posting) {
    // The text is asked for before the event is posted, so that the request precedes the event it
    // belongs to.
    askForText(c);
    const std::int16_t event = source.element(n)->P2_ME_ID;
    trace.line("Found menu event...      (EventId)", TraceValue::number(event));
    postControlEvent(c, event, EventKind::kAccelerator);
  }
  return n;
}

void restorePersistentText(ControlContext& c) {
  const WindowCell& cell = *c.panel.cell;
  // Both are needed: a status bar window that exists and a definition that gives it cells.
  if (cell.WC_STATUSBAR_HWND == 0 || c.header().P2_STATUSBAR_CELLS <= 0) return;
  std::string_view text(cell.WC_PERSISTENT_TEXT, sizeof cell.WC_PERSISTENT_TEXT);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  // These are the same cells in which onChar shows a refusal, so the next key-down replaces that
  // text. A blank persistent text has been trimmed to nothing by now and is still handed on.
  showInCells(c, {kMessageCell, kFieldHelpCell, kFieldErrorCell}, text);
}

// Must run after the character was forwarded, because it reads the control's text back. It stores
// the new character count even when the field is not yet full, then beeps, reports or moves on as
// the field's flags say.
void testFullField(ControlContext& c) {
  const std::int32_t panel = c.panelItem(), identifier = entryIdentifier(c.number);
  // One buffer for every keystroke: the test runs after each accepted character.
  thread_local char buffer[kTextLimit + 1];
  const std::int32_t copied = win::getDlgItemText(block(), panel, identifier, buffer, kTextLimit);
  const std::string_view text(buffer, static_cast<std::size_t>(std::clamp(copied, 0, kTextLimit)));
  WindowCell& cell = *c.panel.cell;
  cell.WC_CHAR_COUNT = dataCharacters(c, text);
  // An 'H' field takes two characters for each unit of data length: a length of 4 is full at 8.
  const std::int32_t capacity = c.entry->P2_C_DATA_LENGTH * (c.entry->P2_C_DATA_TYPE == 'H' ? 2 : 1);
  if (cell.WC_CHAR_COUNT < capacity) return;
  const RuntimeGlobalData& g = *c.panel.globals;
  // In overtype mode a full field stays full while it is being changed, so only its last position
  // counts. With a capacity of 5, typing over the second character gives a request end of 2 and
  // stops here; typing over the fifth gives 5 and goes on.
  if (g.OVERTYPE_MODE == 'O' && g.CARET_REQUEST_END < capacity) return;
  if (c.flag(10)) {
    win::messageBeep(block(), MB_OK);
  }
  const bool reports = c.isTextEdit() || c.type == ControlType::kComboBox;
  // With flag 9 clear, a full field moves the focus on, unless flag 3 asks for a report instead or
  // there is no second tab stop to go to. With flag 9 set, only flag 3 has an effect.
  if (!c.flag(9)) {
    if (cell.WC_TABSTOP_BUTTONS > 1) {
      if (c.flag(3)) {
        if (reports) notify(c, SubclassNotice::kFull);
      } else {
        // Two zeros ask for the next tab stop. The message is posted, so the focus moves only
        // after the current character has been dealt with.
        postToPanel(c, WM_NEXTDLGCTL, 0, 0);
      }
    } else if ((c.flag(1) || c.flag(2) || c.flag(3)) && reports) {
      notify(c, c.flag(3) ? SubclassNotice::kFull : SubclassNotice::kHot);
    }
  } else if (c.flag(3)) {
    notify(c, SubclassNotice::kFull);
  }
}

namespace {

// Ctrl+A in an edit selects its whole text, as the system's newer edits do; the panel's own
// menu key comes first.
bool selectsAll(ControlContext& c, std::uint32_t key) {
  // The modifiers are compared for equality, so Ctrl together with another reported modifier does
  // not select.
  return c.isTextEdit() && key == 'A' && heldModifiers(block(), false) == (KeyModifier::kNone | KeyModifier::kCtrl);
}

}  // namespace

LRESULT onChar(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  // The character of Ctrl+A, whose key selected the text.
  if (c.isTextEdit() && wparam == kCtrlAChar) return 0;
  // Only typed fields and selectors are filtered; every other control gets its characters
  // unchanged.
  const bool filtered = c.isTextEdit() || c.type == ControlType::kSelector;
  if (!filtered) return forward(c, message, wparam, lparam);
  WindowCell& cell = *c.panel.cell;
  RuntimeGlobalData& g = *c.panel.globals;
  const LocaleInfo& locale = g.LOCALE_INFO;
  char ch = static_cast<char>(wparam & 0xFF);
  const char dataType = c.entry->P2_C_DATA_TYPE;
  if (cell.WC_DECIMAL_KEY == 'T' && (c.type == ControlType::kEdit || c.type == ControlType::kValidatedEdit) &&
      isNumericType(dataType) && (ch == locale.DECIMAL_SEPARATOR || ch == locale.THOUSANDS_SEPARATOR)) {
    // Either separator from the keypad's decimal key becomes the locale's decimal one: where that
    // is ',' and '.' separates thousands, a keypad '.' is entered as ','.
    ch = locale.DECIMAL_SEPARATOR;
  }
  // Cleared for each filtered character, so that the mark affects only the character that follows
  // the key.
  cell.WC_DECIMAL_KEY = '\0';
  if (c.type == ControlType::kSelector) {
    // A selector holds no typed text: the character becomes an event and is not forwarded. With
    // flag 14, 'a' is posted as 'A', event 2113.
    if (c.flag(14)) ch = upper(ch);
    postControlEvent(c, static_cast<std::int16_t>(static_cast<unsigned char>(ch) + kSelectorCharacterBase),
                     EventKind::kOtherField);
    return 0;
  }
  if (c.flag(14)) {
    POINT caret{};
    win::getCaretPos(block(), &caret);
    const auto at = static_cast<std::int32_t>(MAKELPARAM(caret.x % 10000, caret.y % 10000));
    const std::int32_t position = sendSelf(c, EM_CHARFROMPOS, 0, at);
    // The reply holds the character's index in its low word and the line in its high word. Both
    // are zero only at the start of the text, so just the first character is capitalised.
    if (LOWORD(position) == 0 && HIWORD(position) == 0) ch = upper(ch);
  }
  // Control characters such as backspace skip the data-type test, which would refuse them in a
  // numeric field.
  const bool control = static_cast<unsigned char>(ch) < 0x20;
  if (!control) {
    const std::string_view refused = rejection(c, ch);
    if (!refused.empty()) {
      showInCells(c, {kFieldErrorCell, kFieldHelpCell, kMessageCell}, refused);
      win::messageBeep(block(), MB_OK);
      return 0;
    }
  }
  // Enter adds nothing to a single-line edit, so its character ends here.
  if (ch == '\r' && c.type != ControlType::kMultiLineEdit) return 0;
  // Overtyping selects the character after the caret so that the new one replaces it: a caret at 3
  // becomes the selection 3 to 4. The request is recorded in the globals before EM_SETSEL is sent.
  // Refused characters have already returned and leave the selection alone.
  if (g.OVERTYPE_MODE == 'O' && ch != '\b') {
    const std::int32_t selection = sendSelf(c, EM_GETSEL, 0, 0);
    g.CARET_REQUEST_START = static_cast<std::int16_t>(LOWORD(selection));
    g.CARET_REQUEST_END = static_cast<std::int16_t>(HIWORD(selection) + 1);
    g.CARET_REQUEST_HWND = c.item();
    sendSelf(c, EM_SETSEL, g.CARET_REQUEST_START, g.CARET_REQUEST_END);
  }
  // Forwards the possibly changed character, as unsigned so that codes above 127 are not
  // sign-extended. The tests below rely on the control already holding it.
  const LRESULT result = forward(c, message, static_cast<unsigned char>(ch), lparam);
  const bool navigation = ch == '\t' || ch == '\r';
  // Flag 12 reports after each character, backspace included, and replaces the full-field test.
  // Otherwise the test is skipped when flag 9 is set and flags 3 and 10 are clear, as it would
  // then neither report, beep nor move the focus.
  if (c.flag(12)) {
    if (!navigation) notify(c, SubclassNotice::kHot);
  } else if (!navigation && ch != '\b' && (c.flag(3) || !c.flag(9) || c.flag(10))) {
    testFullField(c);
  }
  return result;
}

LRESULT onGetDialogCode(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* m = reinterpret_cast<MSG*>(lparam);
  // The dialog code can also be asked for without a message, and then there is no key to judge.
  if (m == nullptr || win::isBadReadPtr(block(), m, sizeof(MSG))) return forward(c, message, wparam, lparam);
  if (m->message == WM_KEYDOWN) return keyDialogCode(c, *m, message, wparam, lparam);
  // Claimed so that the character reaches onChar and becomes an event.
  if (m->message == WM_CHAR && c.type == ControlType::kSelector && c.flag(12)) return DLGC_WANTMESSAGE;
  return forward(c, message, wparam, lparam);
}

LRESULT onKeyDown(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  c.panel.cell->WC_FOCUS_ORIGIN = ' ';
  restorePersistentText(c);
  const auto key = static_cast<std::uint32_t>(wparam);
  if (c.type == ControlType::kListView) {
    const auto record = c.image().typeRecordBytes(*c.entry);
    // Set on any key-down in a list view. onKeyUp posts the event that was deferred meanwhile.
    if (!record.empty()) record[ListviewField::kKeyDown] = 'K';
  }
  if (c.isButtonLike()) {
    return searchAccelerator(c, key, true) != 0 ? 0 : forward(c, message, wparam, lparam);
  }
  if (c.type == ControlType::kComboBox) {
    // The combo box still gets the key after a match, unlike the other controls.
    searchAccelerator(c, key, true);
    return forward(c, message, wparam, lparam);
  }
  // No posting here: keyDialogCode raised the event when it claimed the key, and a second search
  // that posted would raise it twice. The key itself is swallowed.
  if (searchAccelerator(c, key, false) != 0) return 0;
  if (selectsAll(c, key)) {
    // Past the rule for a field being entered, which would select nothing in some fields.
    forward(c, EM_SETSEL, 0, -1);
    // The key's character still arrives as 0x01, and onChar drops it.
    return 0;
  }
  return forward(c, message, wparam, lparam);
}

LRESULT onSysKeyDown(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  c.panel.cell->WC_FOCUS_ORIGIN = ' ';
  restorePersistentText(c);
  // Bit 29 of lParam tells that Alt is down.
  const bool alt = (lparam & 0x20000000) != 0;
  const auto key = static_cast<std::uint32_t>(wparam);
  const bool functionKey = key >= VK_F1 && key <= VK_F24;
  // F10 arrives as a system key even without Alt, so it is tested by itself. Other Alt
  // combinations, such as mnemonics, go straight on.
  if ((alt && functionKey) || (!alt && key == VK_F10)) {
    if (searchAccelerator(c, key, true) != 0) return 0;
  }
  return forward(c, message, wparam, lparam);
}

LRESULT onKeyUp(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  RuntimeGlobalData& g = *c.panel.globals;
  if (wparam == VK_INSERT) {
    g.OVERTYPE_MODE = g.OVERTYPE_MODE == 'O' ? '\0' : 'O';
    // With flag 15 the new mode is also kept in the panel's cell, beside the global one.
    if (c.flag(15)) c.panel.cell->WC_SAVED_OVERTYPE = g.OVERTYPE_MODE;
  }
  if (c.type == ControlType::kListView) {
    const auto record = c.image().typeRecordBytes(*c.entry);
    if (!record.empty()) {
      std::int16_t deferred = 0;
      std::memcpy(&deferred, record.data() + ListviewField::kDeferredEvent, sizeof deferred);
      // The selection event was held back while the key was down, so moving through many rows
      // raises one event on release. It is cleared after posting, or the next key-up would post it
      // again.
      if (deferred != 0) {
        subclassTrace().line("Found SELCHANGE event    (EventId)", TraceValue::number(deferred));
        postControlEvent(c, deferred, EventKind::kHotField);
        std::memset(record.data() + ListviewField::kDeferredEvent, 0, sizeof deferred);
        record[ListviewField::kKeyDown] = 0;
      }
    }
  }
  return forward(c, message, wparam, lparam);
}

LRESULT onHelp(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  restorePersistentText(c);
  // An accelerator on F1 comes before help. It is only looked up here, since the key-down path
  // does the posting.
  if (searchAccelerator(c, VK_F1, false) != 0) return 0;
  const char(&help)[3] = c.panel.globals->HELP_SETTINGS;
  // With all three settings zero, the previous procedure decides what help does.
  if (help[0] == 0 && help[1] == 0 && help[2] == 0) return forward(c, message, wparam, lparam);
  askForText(c);
  postControlEvent(c, EventId::kHelpKey, EventKind::kInternal);
  return 0;
}

}  // namespace qv::subclass
