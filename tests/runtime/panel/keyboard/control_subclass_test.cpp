// The control subclass on edits, check boxes and buttons of a panel: the character filter of each
// data type with its rejection texts and the message cells a menu command clears, the keypad decimal
// key, full fields, accelerators typed in a control, the control's context menu, check states, the
// selection rule and entering a field.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstring>
#include <vector>

#include "runtime/panel/menus/menu_elements.h"
#include "runtime/records/private_messages.h"
#include "tests/runtime/panel/keyboard/subclass_fixture.h"

namespace {

using qv::builder::PanelBuilder;
using qv::test::dialogCode;
using qv::test::noticeCodes;
using qv::test::partText;
using qv::test::type;
using qv::test::windowText;
namespace CT = qv::ControlType;

// Accelerator numbers are group * 89 + key, and F5 is key 60 of each group. Group 0 has no
// modifier, group 5 is Ctrl (505) and group 6 is Ctrl+Shift (594).
constexpr std::int16_t kF5 = 60;
constexpr std::int16_t kCtrlF5 = 5 * 89 + 60;
constexpr std::int16_t kCtrlShiftF5 = 6 * 89 + 60;

class ControlSubclass : public qv::test::SubclassedPanel {};

TEST_F(ControlSubclass, FiltersTypedCharactersByTheFieldsDataType) {
  struct Case {
    char dataType;
    const char* typed;
    const char* kept;
    const char* refusal;
  };
  // A refused character is dropped and typing goes on: "1.2/3-4a" loses the point and the a and
  // leaves "12/3-4". The refusal text must outlast later accepted characters, as in "ab7c", where
  // the c follows the refused 7.
  const Case cases[] = {
      {'B', "ab7c", "abc", "Alphabetic characters only (A-Z)"},
      {'C', "a1-b", "a1b", "AlphaNumeric characters only (A-Z and 0-9)"},
      {'9', "12a3.-", "123", "Invalid character in numeric field"},
      {'\x02', "-1,2.5+x", "-1,2.5+", "Invalid character in numeric field"},
      {'S', "(12) 3-4x", "(12) 3-4", "Invalid character in numeric field"},
      {'N', "1.2/3-4a", "12/3-4", "Date characters only (0-9,/,-)"},
      {'A', "a7-!", "a7-!", ""},
  };
  PanelBuilder b(qv::PanelType::kPopup, "PFILTER");
  const int mask =
      b.mask({0x00, '9', '(', '9', '9', '9', ')', ' ', '9', '9', '9', '-', '9', '9', '9', '9', 0});
  for (const Case& c : cases) {
    // One edit per case, in table order, so case i belongs to control i + 1. The 'S' field is the
    // one that also gets the mask.
    auto& spec = b.control(CT::kEdit).at(5, 5, 80, 12).field(30, c.dataType);
    if (c.dataType == 'S') spec.mask(static_cast<std::uint8_t>(mask));
  }
  show(b);
  const HWND bar = statusBar();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const Case& c = cases[i];
    const HWND edit = make(i + 1, "EDIT", ES_AUTOHSCROLL);
    // Part 0 is emptied before each case so that a text found there comes from this case. Parts 1
    // and 2 are not, so after the last case, which refuses nothing, they may still hold the date
    // message; that is why they are checked only when a refusal is expected.
    SendMessageA(bar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(""));
    type(edit, c.typed);
    EXPECT_EQ(windowText(edit), c.kept) << "data type " << int(c.dataType);
    EXPECT_EQ(partText(bar, 0), c.refusal) << "usage 3, data type " << int(c.dataType);
    if (*c.refusal != '\0') {
      EXPECT_EQ(partText(bar, 1), c.refusal) << "usage 5";
      EXPECT_EQ(partText(bar, 2), c.refusal) << "usage 8";
    }
    // Backspace arrives as a character too, so a filter that refused it would leave the text at
    // its old length. It must take one character off whatever was kept.
    type(edit, "\b");
    EXPECT_EQ(windowText(edit).size() + 1, std::string(c.kept).size()) << "Backspace always passes";
  }
  EXPECT_EQ(slot().MESSAGE, 0) << "typing posts nothing";
}

// A menu command empties the message cells, unless a persistent message stands in them.
TEST_F(ControlSubclass, AMenuCommandClearsTheMessageCellsUnlessAMessagePersists) {
  PanelBuilder b(qv::PanelType::kPopup, "PCLEAR");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
  b.statusCell(10, 3);
  b.statusCell(10, 5);
  b.statusCell(10, 8);
  show(b);
  const HWND bar = statusBar();
  // Fills the three parts with "Old", sets the persistent text and sends a menu command.
  // Identifier 10020 comes out as event 20, which proves that the command was handled and not just
  // ignored.
  const auto command = [&](const char* persistent) {
    for (int part = 0; part < 3; ++part)
      SendMessageA(bar, SB_SETTEXTA, part, reinterpret_cast<LPARAM>("Old"));
    // Blanks first, then the text without its terminator. With an empty argument the cell stays
    // all blanks, which stands for no persistent message.
    std::memset(cell().WC_PERSISTENT_TEXT, ' ', sizeof cell().WC_PERSISTENT_TEXT);
    std::memcpy(cell().WC_PERSISTENT_TEXT, persistent, std::strlen(persistent));
    clearSlot();
    SendMessageA(dialog, WM_COMMAND, 10020, 0);
    EXPECT_EQ(slot().EVENT_ID, 20);
  };
  command("Kept");
  for (int part = 0; part < 3; ++part) EXPECT_EQ(partText(bar, part), "Old") << "part " << part;
  command("");
  for (int part = 0; part < 3; ++part) EXPECT_EQ(partText(bar, part), "") << "part " << part;
}

TEST_F(ControlSubclass, TheKeypadDecimalKeyTypesTheLocalesSeparatorInNumericFields) {
  PanelBuilder b(qv::PanelType::kPopup, "PDECIMAL");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(20, '\x02');
  b.control(CT::kEdit).at(5, 20, 80, 12).field(20, 'A');
  show(b);
  // The separators are swapped against the typed period, so a replaced character shows: a comma in
  // the text can come only from the keypad rule.
  globals().LOCALE_INFO.DECIMAL_SEPARATOR = ',';
  globals().LOCALE_INFO.THOUSANDS_SEPARATOR = '.';
  const HWND numeric = make(1, "EDIT"), text = make(2, "EDIT");
  type(numeric, "1");
  // The key-down leaves the mark 'T', and the next character uses it up. So the first period
  // becomes a comma, the mark is cleared, and the second period stays: "1" grows to "1," and then
  // to "1,.".
  dialogCode(numeric, WM_KEYDOWN, VK_DECIMAL);
  EXPECT_EQ(cell().WC_DECIMAL_KEY, 'T');
  type(numeric, ".");
  EXPECT_EQ(cell().WC_DECIMAL_KEY, '\0');
  type(numeric, ".");
  EXPECT_EQ(windowText(numeric), "1,.") << "only the character after the keypad key is replaced";
  dialogCode(text, WM_KEYDOWN, VK_DECIMAL);
  type(text, ".");
  EXPECT_EQ(windowText(text), ".") << "an alphanumeric field types what the layout delivers";
}

TEST_F(ControlSubclass, AFullFieldSkipsOnOrReportsByItsFlags) {
  PanelBuilder b(qv::PanelType::kPopup, "PFULL");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(5, 'A');               // autoskip
  b.control(CT::kEdit).at(5, 20, 80, 12).field(5, 'A').flags({3});   // reports full
  b.control(CT::kEdit).at(5, 35, 80, 12).field(5, 'C');              // counts letters and digits
  b.control(CT::kEdit).at(5, 50, 80, 12).field(5, 'A').flags({9});   // stays
  b.control(CT::kEdit).at(5, 65, 80, 12).field(5, 'A').flags({12});  // every character is hot
  show(b);
  cell().WC_TABSTOP_BUTTONS = 2;
  const HWND skip = make(1, "EDIT"), report = make(2, "EDIT"), count = make(3, "EDIT"),
             stay = make(4, "EDIT"), hot = make(5, "EDIT");
  // Four characters leave one place of five free, so nothing is posted yet; the e takes the last
  // place and the move to the next control is posted.
  type(skip, "abcd");
  EXPECT_FALSE(qv::test::nextControlPosted(dialog));
  type(skip, "e");
  EXPECT_TRUE(qv::test::nextControlPosted(dialog)) << "the fifth character fills the field";

  type(report, "abcde");
  // With flag 3 a full field sends notice 0x202 to the panel and the focus stays where it is.
  EXPECT_FALSE(qv::test::nextControlPosted(dialog));
  EXPECT_EQ(noticeCodes(), std::vector<int>{0x202});

  // Five characters are typed, but the hyphen does not count in this field. The count stops at 4,
  // below the length of 5, so the field is not full and does not skip on.
  type(count, "AB-12");
  EXPECT_EQ(cell().WC_CHAR_COUNT, 4);
  EXPECT_FALSE(qv::test::nextControlPosted(dialog));

  type(stay, "abcde");
  EXPECT_FALSE(qv::test::nextControlPosted(dialog));

  // The 0x202 of the reporting field is still recorded and would spoil the exact comparison below.
  qv::test::notices().clear();
  type(hot, "ab\t");
  EXPECT_EQ(noticeCodes(), (std::vector<int>{0x203, 0x203})) << "Tab is no hot keystroke";
}

TEST_F(ControlSubclass, AnAcceleratorWorksFromInsideAControl) {
  PanelBuilder b(qv::PanelType::kPopup, "PACCEL");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
  b.control(CT::kPushButton).at(5, 20, 50, 14);
  b.menu({.type = '9', .id = 300, .accelerator = kF5, .text = {"Plain"}});
  b.menu({.type = '9', .id = 301, .accelerator = kCtrlF5, .text = {"Ctrl"}});
  // Kept because menuSwitches needs the built layout to find a menu element's switches inside the
  // running panel.
  const qv::builder::BuiltPanel built = b.build();
  show(b);
  ASSERT_EQ(cell().WC_ACCELERATORS_ON, 'A');
  const HWND edit = make(1, "EDIT"), button = make(2, "BUTTON", BS_PUSHBUTTON);
  SetWindowTextA(edit, "typed");

  // The edit reports the accelerator while the dialog manager is still asking for its dialog code.
  // Answering DLGC_WANTMESSAGE claims the key, so the key-down that follows reaches the edit and
  // has to be swallowed there.
  EXPECT_EQ(dialogCode(edit, WM_KEYDOWN, VK_F5), DLGC_WANTMESSAGE);
  EXPECT_EQ(slot().MESSAGE, qv::PrivateMessage::kReturnEvent);
  EXPECT_EQ(slot().EVENT_ID, 300);
  EXPECT_EQ(slot().EVENT_KIND, qv::EventKind::kAccelerator);
  EXPECT_EQ(noticeCodes(), std::vector<int>{0x201}) << "the edit's text goes to panel-4 first";
  EXPECT_EQ(SendMessageA(edit, WM_KEYDOWN, VK_F5, 1), 0) << "the key itself is consumed";

  // With Ctrl held the Ctrl+F5 element matches, and a push button posts at its key-down.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // A copy is changed so that keys still holds the real state, which is put back once the Ctrl
  // case is done. The high bit, 0x80, marks a key as held down.
  BYTE held[256];
  std::copy(std::begin(keys), std::end(keys), held);
  held[VK_CONTROL] = 0x80;
  SetKeyboardState(held);
  // Event 300 from the edit would otherwise still be in the slot and hide whether the button posts
  // anything.
  clearSlot();
  // A push button claims the key in the same way but posts later. The slot must be empty after the
  // dialog code and hold 301 after the key-down.
  EXPECT_EQ(dialogCode(button, WM_KEYDOWN, VK_F5), DLGC_WANTMESSAGE);
  EXPECT_EQ(slot().MESSAGE, 0) << "a push button's dialog code does not post";
  EXPECT_EQ(SendMessageA(button, WM_KEYDOWN, VK_F5, 1), 0);
  EXPECT_EQ(slot().EVENT_ID, 301);
  SetKeyboardState(keys);

  // A greyed element's accelerator does nothing: the key goes on to the control.
  clearSlot();
  // The pointer difference is the index of the first switch byte of menu element 1 within panel-1.
  // A 'Y' there greys the element. Ctrl is no longer held, so F5 would match this element if it
  // were active.
  panel->panel1[static_cast<std::size_t>(qv::test::menuSwitches(*panel, built, 1) - panel->panel1.data())] =
      'Y';
  EXPECT_NE(dialogCode(edit, WM_KEYDOWN, VK_F5), DLGC_WANTMESSAGE);
  EXPECT_EQ(slot().MESSAGE, 0);
}

TEST_F(ControlSubclass, ThePanelsLookupComparesTheVirtualKeyOnly) {
  PanelBuilder b(qv::PanelType::kPopup, "PLOOKUP");
  b.menu({.type = '9', .id = 300, .accelerator = kF5, .text = {"Plain"}});
  const qv::builder::BuiltPanel built = b.build();
  show(b);
  static qv::ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
  // The window context is entered by hand because the lookup is called directly and not through a
  // message. It has to be left again at the end of the test.
  qv::WindowContext c = qv::enterWindow(trace, dialog, WM_NULL, 0, 0);
  // Key data above the low word must not disturb the comparison: 0x003F0074 still has to match F5,
  // whose virtual key is 0x74.
  const std::uint32_t withKeyData = VK_F5 | (0x003Fu << 16);
  // A false toDefault means that the panel took the key; true hands it on to the default handling.
  // The last argument tells whether Alt was held, so the same F5 with true does not match the
  // plain element.
  EXPECT_FALSE(qv::lookUpAccelerator(trace, c, withKeyData, false).toDefault);
  EXPECT_EQ(cell().WC_FOCUS_ORIGIN, 'P');
  EXPECT_TRUE(qv::lookUpAccelerator(trace, c, VK_F6, false).toDefault);
  EXPECT_TRUE(qv::lookUpAccelerator(trace, c, VK_F5, true).toDefault) << "Alt+F5 is another key";
  qv::test::menuSwitches(*panel, built, 1)[0] = 'Y';
  EXPECT_TRUE(qv::lookUpAccelerator(trace, c, VK_F5, false).toDefault) << "a greyed item's key goes on";
  qv::leaveWindow(trace, c);
}

TEST_F(ControlSubclass, ShowsTheControlsContextMenuAndReportsTheChoice) {
  PanelBuilder b(qv::PanelType::kPopup, "PCTXMENU");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A').menuElement(1);
  b.control(CT::kCheckBox).at(5, 20, 80, 12).field(1, 'A');
  // Elements 610 and 612 carry the same number as the edit's menuElement and form its context
  // menu. Element 611 carries 2 and must be left out.
  b.menu({.type = '2', .id = 610, .accelerator = kCtrlShiftF5, .text = {"Refresh"}, .toolbar = 1});
  b.menu({.type = '2', .id = 611, .text = {"Other control"}, .toolbar = 2});
  b.menu({.type = '2', .id = 612, .text = {"Clear"}, .toolbar = 1});
  show(b);
  const HWND edit = make(1, "EDIT"), box = make(2, "BUTTON", BS_AUTOCHECKBOX);
  EXPECT_EQ(SendMessageA(box, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box), MAKELPARAM(-1, -1)), 1)
      << "a control without a menu element answers 1 and shows nothing";

  // An event already waits in the slot, so the checks after the menu can tell a replaced event
  // from one that was merely added to an empty slot.
  slot() = qv::PendingEvent{1, qv::PrivateMessage::kReturnEvent, 1001, qv::EventKind::kHotField, 1, 1};
  RECT r{};
  GetWindowRect(edit, &r);
  {
    // The picker has to exist before the message is sent, because a tracked menu runs its own loop
    // and the send returns only after the menu has closed. It picks the first item, 610.
    qv::test::MenuPicker picker(dialog, 1);
    // The position -1, -1 is how Windows reports a context menu asked for by keyboard. There is no
    // mouse point then, so the menu opens at the middle of the control.
    EXPECT_EQ(SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(-1, -1)), 1);
    ASSERT_TRUE(picker.seen()) << "no context menu was tracked";
    const auto items = picker.items();
    ASSERT_EQ(items.size(), 2u) << "only the elements of this control";
    // The text is filled with blanks to 12 characters before the tab, and this menu names the
    // modifiers with Shift first. "Clear" has no accelerator and gets neither blanks nor tab.
    EXPECT_EQ(items[0].text, "Refresh     \tShift+Ctrl+F5");
    EXPECT_EQ(items[0].id, 610u) << "the item identifier is the event id itself";
    EXPECT_EQ(items[1].text, "Clear");
    EXPECT_EQ(picker.where().left, r.left + (r.right - r.left) / 2);
    EXPECT_EQ(picker.where().top, r.top + (r.bottom - r.top) / 2);
  }
  EXPECT_EQ(slot().EVENT_ID, 610) << "the choice replaces the waiting event";
  EXPECT_EQ(slot().EVENT_KIND, qv::EventKind::kMenu);
  EXPECT_EQ(std::string(globals().HELP_CONTROL_NUMBER, 4), "0001");
}

TEST_F(ControlSubclass, KeepsCheckStatesInPanel4) {
  PanelBuilder b(qv::PanelType::kPopup, "PCHECK");
  // A check box's field is one digit, as the editor makes it.
  b.control(CT::kCheckBox).at(5, 5, 80, 12).field(1, 'A');
  show(b);
  const HWND box = make(1, "BUTTON", BS_AUTOCHECKBOX);
  // The byte is cleared before a message whose effect on it is checked, so an 'M' must come from
  // that message.
  attribute(1)[4] = 0;
  SendMessageA(box, BM_SETCHECK, 1, 0);
  EXPECT_EQ(field(1), "1");
  EXPECT_EQ(attribute(1)[4], 'M');
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED) << "the message goes on to the button";
  // The box is already checked here, so a second 1 must leave the byte at 0: the mark stands for a
  // change, not for each message.
  attribute(1)[4] = 0;
  SendMessageA(box, BM_SETCHECK, 1, 0);
  EXPECT_EQ(attribute(1)[4], 0) << "the same state again changes nothing";
  SendMessageA(box, BM_SETCHECK, 0, 0);
  EXPECT_EQ(field(1), "0");
}

TEST_F(ControlSubclass, SelectsAllOrNothingOfAFieldBeingEntered) {
  PanelBuilder b(qv::PanelType::kPopup, "PSELECT");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
  b.control(CT::kEdit).at(5, 20, 80, 12).field(10, 'A').flags({5});
  show(b);
  const HWND all = make(1, "EDIT"), none = make(2, "EDIT");
  // EM_GETSEL writes both positions through the pointers. Its return value would pack them into 16
  // bits each.
  const auto selection = [](HWND w) {
    DWORD start = 0, end = 0;
    SendMessageA(w, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::make_pair(start, end);
  };
  SetWindowTextA(all, "hello");
  SetWindowTextA(none, "hello");
  // The range 1 to 3 is asked for on purpose, as neither field may end up with it: the first
  // selects 0 to 5, the one with flag 5 puts the caret at 0.
  SendMessageA(all, EM_SETSEL, 1, 3);
  EXPECT_EQ(selection(all), std::make_pair(DWORD{0}, DWORD{5}));
  SendMessageA(none, EM_SETSEL, 1, 3);
  EXPECT_EQ(selection(none), std::make_pair(DWORD{0}, DWORD{0}));

  // A requested caret position is used once.
  globals().CARET_REQUEST_HWND = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(all));
  globals().CARET_REQUEST_START = 2;
  globals().CARET_REQUEST_END = 4;
  // The request names this window, so 2 to 4 wins over the rule that selects everything. Using it
  // zeroes the window handle, and the next EM_SETSEL follows the normal rule again.
  SendMessageA(all, EM_SETSEL, 0, -1);
  EXPECT_EQ(selection(all), std::make_pair(DWORD{2}, DWORD{4}));
  EXPECT_EQ(globals().CARET_REQUEST_HWND, 0);
  SendMessageA(all, EM_SETSEL, 1, 1);
  EXPECT_EQ(selection(all), std::make_pair(DWORD{0}, DWORD{5}));
}

// Ctrl+A selects an edit's whole text, whatever its rule for a field being entered, unless the
// panel's menu claims the key; A alone types an A.
TEST_F(ControlSubclass, CtrlASelectsTheWholeTextUnlessAMenuKeyClaimsIt) {
  constexpr std::int16_t kCtrlA = 5 * 89 + 20;  // Ctrl group, key A
  const auto selection = [](HWND w) {
    DWORD start = 0, end = 0;
    SendMessageA(w, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::make_pair(start, end);
  };
  // A key pressed as the keyboard gives it, Ctrl held or not.
  const auto press = [](HWND w, WPARAM key, bool ctrl) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(std::begin(keys), std::end(keys), held);
    held[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(held);
    SendMessageA(w, WM_KEYDOWN, key, 1);
    // A sent key-down is not translated into a character as a queued one is, so the character is
    // sent by hand. With Ctrl held a letter gives its place in the alphabet: 'A' gives 1.
    if (ctrl) SendMessageA(w, WM_CHAR, key - 'A' + 1, 1);
    SetKeyboardState(keys);
  };
  {
    PanelBuilder b(qv::PanelType::kPopup, "PCTRLA");
    b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
    b.control(CT::kEdit).at(5, 20, 80, 12).field(10, 'A').flags({5});
    b.control(CT::kMultiLineEdit).at(5, 35, 80, 24).field(20, 'A');
    show(b);
    // The three edits cover both entry rules and the multi-line kind. The second one normally
    // selects nothing on entry, yet Ctrl+A must still select its five characters.
    const HWND edits[] = {make(1, "EDIT"), make(2, "EDIT"), make(3, "EDIT", ES_MULTILINE)};
    for (HWND e : edits) {
      SetWindowTextA(e, "hello");
      SendMessageA(e, WM_SETFOCUS, 0, 0);
      press(e, 'A', true);
      EXPECT_EQ(selection(e), std::make_pair(DWORD{0}, DWORD{5})) << GetDlgCtrlID(e);
      EXPECT_EQ(windowText(e), "hello") << "nothing typed";
    }
    EXPECT_EQ(slot().MESSAGE, 0) << "nothing reported";
  }
  PanelBuilder b(qv::PanelType::kPopup, "PCTRLAM");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
  // The same key now belongs to a menu element, so the edit has to leave its selection alone.
  b.menu({.type = '9', .id = 300, .accelerator = kCtrlA, .text = {"All"}});
  show(b);
  const HWND edit = make(1, "EDIT");
  SetWindowTextA(edit, "hello");
  // The caret put inside the text as a requested caret position puts it.
  globals().CARET_REQUEST_HWND = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(edit));
  globals().CARET_REQUEST_START = 2;
  globals().CARET_REQUEST_END = 2;
  SendMessageA(edit, EM_SETSEL, 0, -1);
  // The caret must stand at 2 before the key is pressed. With the whole text already selected, the
  // last check could not tell whether Ctrl+A had acted.
  ASSERT_EQ(selection(edit), std::make_pair(DWORD{2}, DWORD{2}));
  press(edit, 'A', true);
  EXPECT_EQ(selection(edit), std::make_pair(DWORD{2}, DWORD{2})) << "the menu's key is the menu's";
}

TEST_F(ControlSubclass, EnteringAFieldKeepsTheFocusBookkeeping) {
  PanelBuilder b(qv::PanelType::kPopup, "PFOCUS");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
  b.control(CT::kEdit).at(5, 20, 80, 12).field(10, 'A').flags({4, 15});
  show(b);
  const HWND plain = make(1, "EDIT"), entering = make(2, "EDIT");
  // The state is set to values other than those expected afterwards, so the checks below see what
  // the focus change itself writes.
  cell().WC_FOCUS_REQUEST = ' ';
  cell().WC_STATE = '1';
  attribute(1)[0] = 'A';
  SendMessageA(plain, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(cell().WC_STATE, 'H') << "a focus gain enables hot reports again";
  EXPECT_EQ(attribute(1)[0], 0) << "the active attributes are cleared";
  EXPECT_EQ(globals().ACTIVE_CONTROL_HWND, static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(plain)));
  EXPECT_EQ(slot().MESSAGE, 0);

  // WM_KILLFOCUS names the window that gets the focus. Another control of the same panel gives
  // 'S'; the null handle sent further down gives 'D'.
  SendMessageA(plain, WM_KILLFOCUS, reinterpret_cast<WPARAM>(entering), 0);
  EXPECT_EQ(cell().WC_FOCUS_SAME, 'S');
  SendMessageA(entering, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(slot().EVENT_ID, 3002) << "field 2 reports entering";
  EXPECT_EQ(slot().EVENT_KIND, qv::EventKind::kHotField);
  EXPECT_EQ(attribute(2)[0], 'F');
  EXPECT_EQ(globals().OVERTYPE_MODE, 'O') << "flag 15 types over while the field has the focus";
  // Losing the focus also has to end overtyping, or the mode set by flag 15 would carry over to
  // the next field.
  SendMessageA(entering, WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(cell().WC_FOCUS_SAME, 'D');
  EXPECT_EQ(globals().OVERTYPE_MODE, '\0');
}

TEST_F(ControlSubclass, EnterAndTheArrowsAsTabTakeTheKeyFromTheDialogManager) {
  PanelBuilder b(qv::PanelType::kPopup, "PENTER");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
  b.control(CT::kMultiLineEdit).at(5, 20, 80, 30).field(40, 'A');
  b.adjust([](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES = 0x4000 | 0x2000; });
  show(b);
  const HWND edit = make(1, "EDIT"), lines = make(2, "EDIT", ES_MULTILINE | ES_WANTRETURN);
  MSG m{};
  // The handler may rewrite the message that comes with the dialog code query. A wParam of 0
  // leaves the dialog manager no Enter to act on, and a synthesised Tab press takes its place.
  dialogCode(edit, WM_KEYDOWN, VK_RETURN, &m);
  EXPECT_EQ(m.wParam, 0u) << "Enter became a Tab press";
  dialogCode(edit, WM_KEYDOWN, VK_UP, &m);
  EXPECT_EQ(m.wParam, 0u) << "Up became Shift+Tab";
  // The edit wants Enter for new lines and the arrows for moving between them, so both keys must
  // come back unchanged although the panel has the same styles set.
  dialogCode(lines, WM_KEYDOWN, VK_RETURN, &m);
  EXPECT_EQ(m.wParam, static_cast<WPARAM>(VK_RETURN)) << "a multi-line edit that wants Enter keeps it";
  dialogCode(lines, WM_KEYDOWN, VK_DOWN, &m);
  EXPECT_EQ(m.wParam, static_cast<WPARAM>(VK_DOWN));
  // Let the synthesised presses go by.
  MSG pending;
  // The loop is limited to 20 messages so that a window that keeps posting cannot hold the test.
  // IsDialogMessage gets each one first, since it is what turns Tab into a focus move.
  for (int i = 0; i < 20 && PeekMessageA(&pending, nullptr, 0, 0, PM_REMOVE); ++i) {
    if (!IsDialogMessageA(dialog, &pending)) DispatchMessageA(&pending);
  }
}

TEST_F(ControlSubclass, TheHelpKeyReportsTheFieldWhileHelpIsConfigured) {
  PanelBuilder b(qv::PanelType::kPopup, "PHELP");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
  b.control(CT::kEdit).at(5, 20, 80, 12).field(10, 'A');
  show(b);
  const HWND edit = make(2, "EDIT");
  HELPINFO info{sizeof info, HELPINFO_WINDOW, 102, edit, 0, {0, 0}};
  // Zeroed settings stand for no help at all. The same message is then sent again with 'C' in the
  // first byte, so the setting alone makes the difference.
  std::memset(globals().HELP_SETTINGS, 0, sizeof globals().HELP_SETTINGS);
  SendMessageA(edit, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(slot().MESSAGE, 0) << "without help the request goes on to the panel window";
  globals().HELP_SETTINGS[0] = 'C';
  EXPECT_EQ(SendMessageA(edit, WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), 0);
  EXPECT_EQ(slot().EVENT_ID, 9023);
  EXPECT_EQ(slot().EVENT_KIND, qv::EventKind::kInternal);
  EXPECT_EQ(std::string(globals().HELP_CONTROL_NUMBER, 4), "0002");
  // The help launch is not this test's: the event goes before the panel call could take it.
  clearSlot();
  std::memset(globals().HELP_SETTINGS, 0, sizeof globals().HELP_SETTINGS);
}

TEST_F(ControlSubclass, TheInsertKeyTogglesOvertype) {
  PanelBuilder b(qv::PanelType::kPopup, "PINSERT");
  b.control(CT::kEdit).at(5, 5, 80, 12).field(10, 'A');
  show(b);
  const HWND edit = make(1, "EDIT");
  SetWindowTextA(edit, "abcd");
  // The mode changes when the key is released, so a key-up without a key-down is enough. The
  // second one at the end switches it back.
  SendMessageA(edit, WM_KEYUP, VK_INSERT, 0);
  EXPECT_EQ(globals().OVERTYPE_MODE, 'O');
  SendMessageA(edit, EM_SETSEL, 1, 1);
  // A plain EM_SETSEL selects the whole text when a field is entered, and the X would then replace
  // all of it. With the request set, the caret stays behind the a.
  globals().CARET_REQUEST_FLAG = 'C';
  globals().CARET_REQUEST_HWND = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(edit));
  SendMessageA(edit, EM_SETSEL, 1, 1);
  type(edit, "X");
  EXPECT_EQ(windowText(edit), "aXcd") << "the typed character replaces the one after the caret";
  SendMessageA(edit, WM_KEYUP, VK_INSERT, 0);
  EXPECT_EQ(globals().OVERTYPE_MODE, '\0');
}

TEST_F(ControlSubclass, AListViewSavesItsColumnWidthsAndFreesItsMemory) {
  PanelBuilder b(qv::PanelType::kPopup, "PLVIEW");
  std::vector<std::uint8_t> record(338, 0);
  record[0] = 3;   // -LVEW-COLUMNS, after the list header
  record[8] = 77;  // -LVEW-EVNT-SELL
  b.control(CT::kListView).at(5, 5, 150, 80).field(4, 'A').list(2, 10).recordBytes(record);
  b.adjust([](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES = 0x20; });
  show(b);
  // Widths are saved in dialog units, pixels * 4 / base. With a base of 8 each width is halved:
  // 100, 50 and 80 pixels become 50, 25 and 40.
  globals().DIALOG_BASE_X = 8;
  const HWND list = make(1, WC_LISTVIEWA, LVS_REPORT);
  const int widths[3] = {100, 50, 80};
  for (int c = 0; c < 3; ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = widths[c];
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
  }
  const HGLOBAL cache = GlobalAlloc(GMEM_MOVEABLE, 64);
  // Finds the control's record in the running panel: the start of panel-2, plus the offset of the
  // control definitions, plus the offset of control 1 within them.
  auto* r = reinterpret_cast<std::uint8_t*>(cell().WC_PANEL_2) +
            reinterpret_cast<const qv::PanelDefinitionHeader*>(cell().WC_PANEL_2)
                ->PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS +
            entry(1)->P2_C_CTRL_OFFSET;
  const auto handle = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cache));
  // The handle is planted in the record as four bytes, as if the list view had stored it. From
  // here on the control owns the block, so the test does not free it.
  std::memcpy(r + 237, &handle, 4);
  // Read after the direct GlobalAlloc, which does not touch this counter. Freeing the one planted
  // block must therefore lower it by exactly one.
  const std::int16_t allocations = globals().ALLOCATION_COUNT;
  std::strcpy(globals().REGISTRY_BASE_PATH, "Software\\QV Keyboard Test");
  // Destroying the window saves the widths and frees the block before the call returns, so both
  // can be checked at once.
  DestroyWindow(list);
  EXPECT_EQ(globals().ALLOCATION_COUNT, allocations - 1);
  // Starts at 1 so that the 0 checked below has to come from the record.
  std::uint32_t after = 1;
  std::memcpy(&after, r + 237, 4);
  EXPECT_EQ(after, 0u) << "a freed block's handle is cleared";

  const std::string key = std::string(globals().REGISTRY_BASE_PATH) + "\\GUI Quorvel\\Saved State";
  unsigned char value[64] = {};
  DWORD size = sizeof value, kind = 0;
  HKEY k = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS) << key;
  // The value name is the panel name followed by the number from record byte 8 in four digits, 77
  // as 0077.
  ASSERT_EQ(RegQueryValueExA(k, "PLVIEW0077", nullptr, &kind, value, &size), ERROR_SUCCESS);
  RegCloseKey(k);
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\QV Keyboard Test");
  EXPECT_EQ(kind, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(size, 53u);
  // Reads two bytes, low byte first. The column count is at 0, and the widths follow each other
  // from 23 in steps of two.
  const auto at = [&](int i) { return value[i] | (value[i + 1] << 8); };
  EXPECT_EQ(at(0), 3);
  EXPECT_EQ(at(23), 50);
  EXPECT_EQ(at(25), 25);
  EXPECT_EQ(at(27), 40);
}

TEST_F(ControlSubclass, APanelHandsATreeViewsContextMenuToTheTreeView) {
  PanelBuilder b(qv::PanelType::kPopup, "PTREECTX");
  b.control(CT::kTreeView).at(5, 5, 100, 60).field(4, 'A').tree({}, 5).menuElement(1);
  b.menu({.type = '2', .id = 620, .text = {"Expand all"}, .toolbar = 1});
  show(b);
  const HWND tree = make(1, WC_TREEVIEWA);
  {
    qv::test::MenuPicker picker(dialog, 1);
    // The message goes to the panel window with the tree view as its source, so the menu can
    // appear only if the panel passes the request on to that control.
    SendMessageA(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree), MAKELPARAM(-1, -1));
    ASSERT_TRUE(picker.seen()) << "the tree view's own menu was not shown";
    ASSERT_EQ(picker.items().size(), 1u);
    EXPECT_EQ(picker.items()[0].text, "Expand all");
  }
  EXPECT_EQ(slot().EVENT_ID, 620);
  EXPECT_EQ(slot().EVENT_KIND, qv::EventKind::kMenu);
}

}  // namespace
