// The controls of a popup panel as the application and the user see them: what each control type
// shows of panel-4 and panel-3, what the user's typing, clicks and keys leave there, the field
// attributes, the warnings of the data move and the refill when the panel is shown again.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "tests/runtime/panel/controls/control_panels.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::builder::PanelBuilder;
using qv::test::kChild;
using qv::test::kEditStyle;
using qv::test::mainPanel;
using qv::test::Popup;
using qv::test::popupBuilder;
using qv::test::pump;
using qv::test::TestPanel;
using qv::test::textOf;
namespace CT = qv::ControlType;
namespace DO = qv::DisplayOption;

// Fixture for the tests below: the main panel is on screen before a test builds its popups, and
// the box watcher runs for the whole test. A test sets fields, attributes or list slots first and
// then calls show, because the display call is what carries them to the window.
class Controls : public testing::Test {
 protected:
  // Members are constructed in the order they are declared and destroyed in reverse, so the
  // watcher exists before the main panel and outlives it. Keep this order.
  qv::test::BoxWatcher boxes{0, IDOK};
  TestPanel main = mainPanel("PCMAIN");
  void SetUp() override {
    // The sign characters of the application's numbers: plain digits, '}' to 'R' when negative.
    std::memcpy(main.panel3.data(), "-}R+09", 6);
    // The sign characters must be in panel-3 before this call. When the assertion fails, gtest
    // skips the test body but still runs TearDown.
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  }
  void TearDown() override {
    // The window may be missing here, because SetUp can fail before there is one and a test may
    // end with it gone; close is called for an existing window.
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
  // The boxes the runtime showed (the panel dialogs themselves left out).
  std::vector<qv::test::SeenBox> runtimeBoxes() const {
    // The watcher's list also holds the popups themselves. popupBuilder titles them "Controls",
    // and rfind with position 0 matches that word only at the start of a title, so a box that has
    // it further on is still kept. Tests that count boxes depend on popups keeping this title.
    std::vector<qv::test::SeenBox> shown;
    for (const auto& b : boxes.seen())
      if (b.title.rfind("Controls", 0) != 0) shown.push_back(b);
    return shown;
  }
};

// Two edits: the one under test and one to move the focus to.
PanelBuilder twoEdits(std::uint16_t length, char type, std::uint8_t mask = 0) {
  // Control numbers follow the order of the control calls, so the edit under test is number 1
  // (dialog identifier 101) and the other is number 2 (102). The length, type and mask apply to
  // the first edit; the second is a plain five-byte text field.
  PanelBuilder b = popupBuilder();
  b.control(CT::kEdit).at(5, 5, 80, 12).style(kEditStyle).field(length, type).mask(mask);
  b.control(CT::kEdit).at(5, 25, 80, 12).style(kEditStyle).field(5, 'A');
  return b;
}

// The field is five bytes long. "AB   " normally shows as "AB", but with status 'I' and insert
// point 4 the text is kept up to the caret, which gives "AB" and two blanks. A field of blanks
// shows as an empty edit.
TEST_F(Controls, AnEditShowsItsFieldTrimmedUnlessTheCaretKeepsTheBlanks) {
  struct Case {
    const char* value;
    char status;
    std::int16_t insertPoint;
    const char* shown;
  } cases[] = {{"AB   ", '\0', 0, "AB"}, {"AB   ", 'I', 4, "AB  "}, {"     ", '\0', 0, ""}};
  for (const Case& c : cases) {
    Popup p(twoEdits(5, 'A'));
    p.setField(1, c.value);
    // The status byte and the insert point are inputs of the display, so both are set before show.
    p.attributes(1)[0] = c.status;
    p.panel().p1().INSERT_POINT = c.insertPoint;
    p.show();
    EXPECT_EQ(textOf(p.control(1)), c.shown) << c.value << " " << c.status;
    p.panel().call(DO::kClose);
  }
}

// Two bytes become six characters, since the last pair is followed by a blank too: X'1F' X'A0'
// shows as "1F A0 ". On the way back "7E" gives X'7E', and "ZZ" gives X'00' instead of leaving the
// old byte in place.
TEST_F(Controls, AHexadecimalFieldShowsTwoDigitsAndABlankPerByte) {
  Popup p(twoEdits(2, 'H'));
  std::memcpy(p.field(1), "\x1F\xA0", 2);
  p.show();
  EXPECT_EQ(textOf(p.control(1)), "1F A0 ");
  qv::test::typeAndLeave(p.window(), p.control(1), "7E ZZ", p.control(2));
  // The explicit length 2 keeps the zero byte in the expected string; without it the literal would
  // end after X'7E'.
  EXPECT_EQ(p.fieldText(1), std::string("\x7E\x00", 2)) << "a pair that is no hexadecimal byte is X'00'";
  p.panel().call(DO::kClose);
}

TEST_F(Controls, TypedTextReachesPanel4AndMarksTheFieldModified) {
  Popup p(twoEdits(5, 'A'));
  p.setField(1, "OLD");
  p.show();
  // The pass without typing comes first, while the modified byte is still zero. After the typed
  // text the byte holds 'M', and the test could no longer tell whether a mere focus change sets
  // it.
  qv::test::moveFocus(p.window(), p.control(1), p.control(2));
  EXPECT_EQ(p.fieldText(1), "OLD  ");
  EXPECT_EQ(p.attributes(1)[4], '\0') << "passing through a field does not modify it";

  qv::test::typeAndLeave(p.window(), p.control(1), "NEW", p.control(2));
  EXPECT_EQ(p.fieldText(1), "NEW  ");
  EXPECT_EQ(p.attributes(1)[4], 'M');
  EXPECT_TRUE(runtimeBoxes().empty());
  p.panel().call(DO::kClose);
}

TEST_F(Controls, TooLongATextIsCutWithAWarning) {
  Popup p(twoEdits(5, 'A'));
  p.show();
  // typeAndLeave uses WM_SETTEXT, which is not held to an edit's typing limit, so seven characters
  // reach a field of five and the data move has to cut them.
  qv::test::typeAndLeave(p.window(), p.control(1), "ABCDEFG", p.control(2));
  ASSERT_TRUE(boxes.waitFor(1, 5000));
  // The box is on record before the data move has finished, so the remaining messages run before
  // the field and the window are compared.
  pump();
  EXPECT_EQ(p.fieldText(1), "ABCDE");
  EXPECT_EQ(textOf(p.control(1)), "ABCDE");
  const auto shown = runtimeBoxes();
  // Exactly one box: showing the shortened text in the edit again must not raise a second warning.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Error!     PCTRL");
  EXPECT_NE(shown[0].text.find("Warning:  Data exceeds field length, truncated..."), std::string::npos);
  p.panel().call(DO::kClose);
}

// Type '\0' is the numeric field here. Leading zeros are dropped on the screen ("00042" shows as
// "42") and put back in the field, so an emptied edit stores five zeros rather than blanks.
TEST_F(Controls, ANumericEditStoresZeroWhenClearedAndSignsItsLastDigit) {
  Popup p(twoEdits(5, '\0'));
  p.setField(1, "00042");
  p.show();
  EXPECT_EQ(textOf(p.control(1)), "42");
  qv::test::typeAndLeave(p.window(), p.control(1), "", p.control(2));
  EXPECT_EQ(p.fieldText(1), "00000");
  EXPECT_EQ(p.attributes(1)[4], 'M');
  // The last digit carries the sign in the application's own characters ('J' to 'R' for 1 to 9).
  qv::test::typeAndLeave(p.window(), p.control(1), "-5", p.control(2));
  // Worked through: -5 is padded to 00005, and the last digit 5 is replaced by the fifth letter
  // counted from 'J' (J, K, L, M, N), which gives "0000N". The range comes from the sign
  // characters that SetUp puts in the main panel's panel-3.
  EXPECT_EQ(p.fieldText(1), "0000N");
  EXPECT_EQ(textOf(p.control(1)), "-5");
  p.panel().call(DO::kClose);
}

// The list holds the single value A and the range C to F, written with the separator ':'. D lies
// within the range and F is its upper end, so both pass; B lies between the two entries and G
// beyond the range, so both are refused.
TEST_F(Controls, AValidatedEditAcceptsItsValuesAndRangesOnly) {
  PanelBuilder b = popupBuilder();
  b.control(CT::kValidatedEdit)
      .at(5, 5, 80, 12)
      .style(kEditStyle)
      .field(5, 'A')
      .list(3, 10)
      .rangeSeparator(':');
  b.control(CT::kEdit).at(5, 25, 80, 12).style(kEditStyle).field(5, 'A');
  Popup p(b);
  p.setItem(1, 1, "A         ");
  p.setItem(1, 2, "C:F       ");
  p.setField(1, "A");
  p.show();
  struct Case {
    const char* typed;
    bool accepted;
  } cases[] = {{"D", true}, {"B", false}, {"F", true}, {"G", false}, {"B", false}, {"A", true}};
  // Holds the last accepted value, because a refusal puts the field and the window back to it.
  // Over the six steps it becomes D, D, F, F, F and A.
  std::string expected = "A    ";
  for (const Case& c : cases) {
    qv::test::typeAndLeave(p.window(), p.control(1), c.typed, p.control(2));
    // The extra wait leaves time for a refusal's box to be answered and the old text to come back
    // before the comparison.
    pump(200);
    if (c.accepted) expected = std::string(c.typed) + "    ";
    EXPECT_EQ(p.fieldText(1), expected) << c.typed;
    EXPECT_EQ(textOf(p.control(1)), std::string(qv::trimmed(expected))) << c.typed;
  }
  // The box of a control's refusal is not shown again for that control's next one.
  const auto shown = runtimeBoxes();
  // Three of the six values are refused (B, G and B), yet two boxes are expected.
  ASSERT_EQ(shown.size(), 2u);
  // The message lists the accepted entries as they stand in the list, with the range in its stored
  // form.
  EXPECT_NE(shown[0].text.find(" A C:F"), std::string::npos) << shown[0].text;
  p.panel().call(DO::kClose);
}

// Showing the panel also writes the field back in a normal form, with no action by the user. '2'
// means the third state on a three-state box only; on a two-state box it counts as unchecked and
// becomes '0', and so does a blank.
TEST_F(Controls, CheckBoxesShowTheirFieldsFirstByte) {
  struct Case {
    char value;
    DWORD style;
    UINT state;
    char stored;
  } cases[] = {{'1', BS_AUTOCHECKBOX, BST_CHECKED, '1'},
               {'2', BS_AUTO3STATE, BST_INDETERMINATE, '2'},
               {'2', BS_AUTOCHECKBOX, BST_UNCHECKED, '0'},
               {' ', BS_AUTOCHECKBOX, BST_UNCHECKED, '0'}};
  for (const Case& c : cases) {
    PanelBuilder b = popupBuilder();
    b.control(CT::kCheckBox).at(5, 5, 80, 12).style(kChild | c.style).field(1, 'A');
    Popup p(b);
    p.field(1)[0] = c.value;
    p.show();
    EXPECT_EQ(SendMessageA(p.control(1), BM_GETCHECK, 0, 0), static_cast<LRESULT>(c.state)) << c.value;
    EXPECT_EQ(p.field(1)[0], c.stored);
    p.panel().call(DO::kClose);
  }
}

// A button is checked when its own one-byte field holds '1'. In "0X0" the X counts as not checked
// and is stored back as '0', so the fields read "000" once the panel is shown.
TEST_F(Controls, ARadioGroupChecksTheButtonWhoseFieldHoldsOne) {
  struct Case {
    const char* values;
    int checked;  // 0: none
    const char* stored;
  } cases[] = {{"010", 2, "010"}, {"0X0", 0, "000"}};
  for (const Case& c : cases) {
    PanelBuilder b = popupBuilder();
    // WS_GROUP on the first button alone makes the three one group for Windows; on the others it
    // would split them, and automatic buttons would no longer clear one another.
    for (int i = 0; i < 3; ++i)
      b.control(CT::kRadioButton)
          .at(5, 5 + 14 * i, 80, 12)
          .style(kChild | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0))
          .field(1, 'A');
    Popup p(b);
    for (int i = 1; i <= 3; ++i) p.field(i)[0] = c.values[i - 1];
    p.show();
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(SendMessageA(p.control(i), BM_GETCHECK, 0, 0), i == c.checked ? BST_CHECKED : BST_UNCHECKED)
          << c.values << " button " << i;
      EXPECT_EQ(p.field(i)[0], c.stored[i - 1]);
    }
    p.panel().call(DO::kClose);
  }
}

// Slots 3 and 7 are flagged in both passes. The multiple-selection list keeps both, while the
// single-selection list can hold one and ends on slot 7. The mouse click is tried in the
// single-selection pass.
TEST_F(Controls, AListBoxShowsItsItemsAndTakesTheUsersSelection) {
  for (const bool multiple : {false, true}) {
    PanelBuilder b = popupBuilder();
    b.control(CT::kListBox)
        .at(5, 5, 80, 60)
        .style(kChild | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | (multiple ? LBS_MULTIPLESEL : 0))
        .field(4, 'A')
        .list(150, 4)
        .items('A');
    Popup p(b);
    for (int i = 1; i <= 150; ++i) {
      char item[8];
      // I001 to I150 are exactly four characters, the item size. setItem copies the bytes it is
      // given without padding or a terminator, so a longer text would run into the next slot.
      std::snprintf(item, sizeof item, "I%03d", i);
      p.setItem(1, i, item);
    }
    p.selection(1, 3) = 'S';
    p.selection(1, 7) = 'S';
    p.show();
    const HWND list = p.control(1);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 150);
    char text[16] = {};
    // List box indexes start at 0 and slots at 1, so index 6 is slot 7. The item data carries the
    // slot number, hence 7.
    SendMessageA(list, LB_GETTEXT, 6, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "I007");
    EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 6, 0), 7);
    if (multiple) {
      EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 2);
    } else {
      EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 6) << "the last selected slot wins";
      // The user clicks the first item.
      RECT r{};
      // Item 1 is scrolled to the top first, because the initial selection may have moved the
      // list; the rectangle read next must lie in the visible part for the click to hit it.
      SendMessageA(list, LB_SETTOPINDEX, 0, 0);
      SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
      SetForegroundWindow(p.window());
      const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      // Both mouse messages are posted, so the release is already queued when the list box handles
      // the press, and pump delivers them in order.
      PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(list, WM_LBUTTONUP, 0, at);
      pump(150);
      // The field receives the slot number in four digits, not the item's text "I001". The old
      // flags of slots 3 and 7 must be cleared as well, or the list block would show several
      // selected slots.
      EXPECT_EQ(p.fieldText(1), "0001");
      EXPECT_EQ(p.selection(1, 1), 'S');
      EXPECT_EQ(p.selection(1, 3), '\0');
      EXPECT_EQ(p.selection(1, 7), '\0');
      EXPECT_EQ(p.attributes(1)[4], 'M');
    }
    p.panel().call(DO::kClose);
  }
}

TEST_F(Controls, AComboBoxSelectsItsFlaggedItemAndTakesTheNextOne) {
  PanelBuilder b = popupBuilder();
  b.control(CT::kComboBox)
      .at(5, 5, 80, 60)
      .style(kChild | WS_VSCROLL | CBS_DROPDOWNLIST)
      .field(5, 'A')
      .list(3, 5);
  Popup p(b);
  p.setItem(1, 1, "RED  ");
  p.setItem(1, 2, "GREEN");
  p.setItem(1, 3, "BLUE ");
  // The flag in slot 2 makes the selection, which the combo box reports as index 1.
  p.selection(1, 2) = 'S';
  p.show();
  const HWND combo = p.control(1);
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  // press sends real keyboard input, which goes to the window in the foreground, so this step
  // needs an interactive desktop and no other window taking the focus. Down moves from GREEN to
  // BLUE, and here the field takes the item's text rather than its number.
  qv::test::press(p.window(), combo, VK_DOWN);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(p.fieldText(1), "BLUE ");
  EXPECT_EQ(p.selection(1, 3), 'S');
  EXPECT_EQ(p.selection(1, 2), '\0');
  EXPECT_EQ(p.attributes(1)[4], 'M');
  p.panel().call(DO::kClose);
}

TEST_F(Controls, ACheckBoxWithAHotFlagMarksItselfAsTheHotField) {
  PanelBuilder b = popupBuilder();
  b.control(CT::kCheckBox).at(5, 5, 80, 12).style(kChild | BS_AUTOCHECKBOX).field(1, 'A').flags({1});
  b.control(CT::kCheckBox).at(5, 20, 80, 12).style(kChild | BS_AUTOCHECKBOX).field(1, 'A');
  Popup p(b);
  p.show();
  SendMessageA(p.window(), 0x624, 0, 0);  // hot events allowed, as the display manager does
  SetForegroundWindow(p.window());
  // Box 2, which has no hot flag, is clicked first, so its status byte is tested before box 1 has
  // marked itself.
  for (int n : {2, 1}) SendMessageA(p.control(n), BM_CLICK, 0, 0);
  pump();
  EXPECT_EQ(p.attributes(1)[0], 'H');
  EXPECT_EQ(p.attributes(2)[0], '\0') << "no hot flag";
  p.panel().call(DO::kClose);
}

TEST_F(Controls, APushButtonTakesTheFocusedFieldAndFollowsItsMenuSwitch) {
  PanelBuilder b = popupBuilder();
  b.control(CT::kEdit).at(5, 5, 80, 12).style(kEditStyle).field(5, 'A');
  // menu returns the element's number, which ties the button to its element and finds its switch
  // in panel-1. The id 500 is a separate value, so the two must not be mixed up.
  const int ok = b.menu({.type = '8', .id = 500, .text = {"OK"}});
  const int off = b.menu({.type = '8', .id = 501, .text = {"Off"}});
  b.control(CT::kPushButton)
      .at(5, 25, 50, 14)
      .style(kChild | BS_PUSHBUTTON)
      .menuElement(static_cast<std::uint16_t>(ok));
  b.control(CT::kPushButton)
      .at(60, 25, 50, 14)
      .style(kChild | BS_PUSHBUTTON)
      .menuElement(static_cast<std::uint16_t>(off));
  Popup p(b);
  *p.menuSwitch(off) = 'Y';
  p.show();
  EXPECT_TRUE(IsWindowEnabled(p.control(2)));
  EXPECT_FALSE(IsWindowEnabled(p.control(3))) << "its menu switch is 'Y'";

  SetForegroundWindow(p.window());
  SetFocus(p.control(1));
  pump(30);
  SendMessageA(p.control(1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("TYPED"));
  // A click that leaves the focus where it is, as a mouse click on a button may.
  SendMessageA(p.window(), WM_COMMAND, MAKEWPARAM(102, BN_CLICKED), reinterpret_cast<LPARAM>(p.control(2)));
  pump();
  EXPECT_EQ(p.fieldText(1), "TYPED");
  EXPECT_EQ(p.attributes(1)[4], 'M');
  EXPECT_NE(p.attributes(1)[0], 'H') << "a push button holds hot events back";

  *p.menuSwitch(off) = '\0';
  // A changed switch takes effect when the panel is shown again, so update comes before the button
  // is checked.
  p.update();
  EXPECT_TRUE(IsWindowEnabled(p.control(3)));
  p.panel().call(DO::kClose);
}

// The buffer starts zeroed, so a window that is missing gives an empty string and the comparison
// fails cleanly.
std::string classOf(HWND w) {
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  return name;
}

// The numbers at the line ends are the control numbers used by the checks. They come from the
// order of the calls, so a control added in between shifts those after it. Entries that create no
// window, such as 6, still take a number.
TEST_F(Controls, EachTypeGetsTheWindowClassItCallsFor) {
  PanelBuilder b = popupBuilder();
  b.control(CT::kEdit).at(5, 5, 60, 12).style(kEditStyle).field(5, 'A');                                // 1
  b.control(CT::kEdit).at(5, 20, 60, 12).style(kChild | ES_UPPERCASE).field(5, 'A').flags({13});        // 2
  b.control(CT::kMultiLineEdit).at(5, 35, 60, 24).style(kEditStyle | ES_MULTILINE).field(20, 'A');      // 3
  b.control(CT::kStaticText).at(70, 5, 40, 10).style(WS_CHILD | WS_VISIBLE);                            // 4
  b.control(CT::kGroupBox).at(70, 20, 40, 30).style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_GROUPBOX);  // 5
  b.control(CT::kDateTime).at(70, 55, 40, 12).style(kChild);                                            // 6
  b.control(CT::kHorizontalLine).at(5, 70, 100, 1).style(WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ);        // 7
  b.control(CT::kVerticalLine).at(120, 5, 1, 60).style(WS_CHILD | WS_VISIBLE | SS_ETCHEDVERT);          // 8
  b.control(CT::kSelector).at(130, 5, 40, 12).style(kChild | BS_PUSHBUTTON).field(3, 'A');              // 9
  b.control(CT::kEdit).at(130, 20, 60, 12).style(kEditStyle).field(5, 'A').page(2);                     // 10
  Popup p(b);
  p.setField(1, "abc");
  p.setField(2, "abc");
  p.setField(3, "Line  ");
  p.setField(9, "...");
  p.show();
  EXPECT_EQ(classOf(p.control(1)), "Edit");
  EXPECT_EQ(classOf(p.control(2)), "Static");
  EXPECT_EQ(textOf(p.control(2)), " ABC") << "output only: a blank, then the text upper-cased";
  EXPECT_EQ(classOf(p.control(3)), "Edit");
  EXPECT_EQ(textOf(p.control(3)), "Line");
  EXPECT_EQ(classOf(p.control(4)), "Static");
  EXPECT_EQ(GetWindowLongA(p.control(5), GWL_STYLE) & WS_TABSTOP, 0) << "a group box is no tab stop";
  EXPECT_EQ(p.control(6), nullptr) << "a date-time entry creates nothing";
  // The two lines cannot be looked up by number as 107 and 108, so the popup's children are walked
  // and static windows with identifier 0 are counted.
  int lines = 0;
  for (HWND w = GetWindow(p.window(), GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
    if (GetDlgCtrlID(w) == 0 && classOf(w) == "Static") ++lines;
  EXPECT_EQ(lines, 2) << "lines share the identifier 0";
  EXPECT_EQ(classOf(p.control(9)), "Button");
  EXPECT_EQ(textOf(p.control(9)), "...");
  EXPECT_EQ(p.control(10), nullptr) << "a control of page 2 is not on a window without pages";
  p.panel().call(DO::kClose);
}

// What the table expects: with code 0x203, flags 1 and 12 return even for unchanged text, flag 2
// returns only after a change, and no flag means no return even after one. Code 0x202 returns
// without a flag.
TEST_F(Controls, TheHotNotificationsOfAnEditReturnByTheFieldsFlags) {
  struct Case {
    std::initializer_list<int> flags;
    int code;
    const char* typed;  // nullptr: the text stays
    char status;
  } cases[] = {{{1}, 0x203, nullptr, 'H'}, {{12}, 0x203, nullptr, 'H'}, {{2}, 0x203, nullptr, '\0'},
               {{2}, 0x203, "NEW", 'H'},   {{}, 0x203, "NEW", '\0'},    {{}, 0x202, nullptr, 'H'}};
  for (const Case& c : cases) {
    PanelBuilder b = popupBuilder();
    b.control(CT::kEdit).at(5, 5, 80, 12).style(kEditStyle).field(5, 'A').flags(c.flags);
    Popup p(b);
    p.setField(1, "OLD");
    p.show();
    // The text is changed before the notification is sent, because flag 2 depends on whether the
    // field differs by then.
    if (c.typed != nullptr) SendMessageA(p.control(1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.typed));
    SendMessageA(p.window(), WM_COMMAND, MAKEWPARAM(101, c.code), reinterpret_cast<LPARAM>(p.control(1)));
    pump();
    // Without a hot return the byte keeps what the field's focus left there.
    if (c.status == 'H')
      EXPECT_EQ(p.attributes(1)[0], 'H') << "code " << c.code << (c.typed ? " typed" : "");
    else
      EXPECT_NE(p.attributes(1)[0], 'H') << "code " << c.code << (c.typed ? " typed" : "");
    // The typed text reaches panel-4 whether or not the case ends in a hot return; "NEW" is padded
    // to the five bytes of the field.
    if (c.typed != nullptr) {
      EXPECT_EQ(p.fieldText(1), std::string(c.typed) + "  ");
    }
    p.panel().call(DO::kClose);
  }
}

TEST_F(Controls, ADatePickersNewValueReachesPanel4AtOnce) {
  PanelBuilder b = popupBuilder();
  // With this mask the eight digits are read as year, month and day, so "20240315" is 15 March
  // 2024. The field refers to the mask by the number returned here.
  const int yearFirst = b.mask({0x80, 0, 0});
  b.control(CT::kEdit)
      .at(5, 5, 100, 14)
      .style(kChild)
      .field(8, 'D')
      .mask(static_cast<std::uint8_t>(yearFirst));
  Popup p(b);
  p.setField(1, "20240315");
  p.show();
  SYSTEMTIME t{};
  t.wYear = 2025;
  t.wMonth = 6;
  t.wDay = 30;
  // As the picker reports a change the user made.
  NMDATETIMECHANGE change{};
  change.nmhdr.hwndFrom = p.control(1);
  change.nmhdr.idFrom = 101;
  change.nmhdr.code = DTN_DATETIMECHANGE;
  change.dwFlags = GDT_VALID;
  change.st = t;
  // The picker is given the new date before the notification goes out, so its own value and the
  // one in the message agree. The focus does not move in between, which shows that the
  // notification alone updates the field.
  SendMessageA(p.control(1), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
  SendMessageA(p.window(), WM_NOTIFY, 101, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(p.fieldText(1), "20250630");
  EXPECT_EQ(p.attributes(1)[4], 'M');
  EXPECT_NE(p.attributes(1)[0], 'H') << "a change of the picker is no hot return";
  p.panel().call(DO::kClose);
}

TEST_F(Controls, TheTextOfAComboBoxAndOfAMultiLineEditReachPanel4WhenTheUserLeaves) {
  PanelBuilder b = popupBuilder();
  b.control(CT::kComboBox)
      .at(5, 5, 80, 60)
      .style(kChild | WS_VSCROLL | CBS_DROPDOWN)
      .field(6, 'A')
      .list(2, 6);
  b.control(CT::kMultiLineEdit).at(5, 25, 100, 30).style(kEditStyle | ES_MULTILINE).field(12, 'A');
  b.control(CT::kEdit).at(5, 60, 80, 12).style(kEditStyle).field(5, 'A');
  Popup p(b);
  p.setItem(1, 1, "PARIS ");
  p.setItem(1, 2, "ROME  ");
  p.setField(1, "OSLO");
  p.show();
  EXPECT_EQ(textOf(p.control(1)), "OSLO");
  EXPECT_EQ(p.attributes(1)[4], '\0') << "the fill's own read-back changes nothing";

  // A CBS_DROPDOWN combo box keeps its text in a child edit, and that child has the focus while
  // the user types. Setting the focus on it and moving away reproduces how a user leaves the
  // field.
  const HWND comboEdit = GetWindow(p.control(1), GW_CHILD);
  ASSERT_NE(comboEdit, nullptr);
  qv::test::typeAndLeave(p.window(), comboEdit, "BERN", p.control(3));
  EXPECT_EQ(p.fieldText(1), "BERN  ");
  EXPECT_EQ(p.attributes(1)[4], 'M');

  qv::test::typeAndLeave(p.window(), p.control(2), "two\r\nlines", p.control(3));
  // The line break is stored as its two characters: 3 + 2 + 5 bytes make 10, and two blanks fill
  // the field of 12.
  EXPECT_EQ(p.fieldText(2), "two\r\nlines  ");
  EXPECT_EQ(p.attributes(2)[4], 'M');
  p.panel().call(DO::kClose);
}

// An item the tree does not fill in leaves the zeroed buffer as it is, and the result is an empty
// string.
std::string itemText(HWND tree, HTREEITEM item) {
  char text[64] = {};
  TVITEMA t{};
  t.mask = TVIF_TEXT;
  t.hItem = item;
  t.pszText = text;
  t.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&t));
  return text;
}

// The tree as text: each item's text with its children in brackets.
std::string shape(HWND tree, HTREEITEM first) {
  std::string s;
  // Siblings are walked in a loop and children by recursion, with a blank before each sibling but
  // the first. A null first item gives an empty string.
  for (HTREEITEM i = first; i != nullptr; i = TreeView_GetNextSibling(tree, i)) {
    if (!s.empty()) s += ' ';
    s += itemText(tree, i);
    if (HTREEITEM child = TreeView_GetChild(tree, i)) s += "(" + shape(tree, child) + ")";
  }
  return s;
}

TEST_F(Controls, ATreeViewNestsItsItemsByLevelAndTakesTheUsersSelection) {
  PanelBuilder b = popupBuilder();
  qv::builder::TreeSpec spec;
  spec.valueLength = 4;
  b.control(CT::kTreeView)
      .at(5, 5, 120, 100)
      .style(kChild | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES)
      .field(4, '9')
      .tree(spec, 9);
  Popup p(b);
  // Levels that go up by one nest, as T5 and T6 do under T4. The last two jump: T7 at level 5
  // follows T6 at level 2 and is expected beside it under T5, and T8 at level 4 is expected under
  // T7.
  const std::int16_t levels[] = {0, 1, 1, 0, 1, 2, 5, 4};
  for (int i = 1; i <= 8; ++i) {
    char* slot = p.item(1, i);
    slot[0] = 'E';
    // A slot is one byte 'E', a two-byte level and the four-byte value. The level starts at an odd
    // offset within the slot, so it is copied as bytes rather than written through a pointer.
    std::memcpy(slot + 1, &levels[i - 1], 2);
    std::string value = "T" + std::to_string(i);
    value.resize(4, ' ');
    std::memcpy(slot + 3, value.data(), 4);
  }
  p.setField(1, "0001");
  p.show();
  const HWND tree = p.control(1);
  EXPECT_EQ(shape(tree, TreeView_GetRoot(tree)), "T1(T2 T3) T4(T5(T6 T7(T8)))");
  EXPECT_EQ(itemText(tree, TreeView_GetSelection(tree)), "T1");
  EXPECT_EQ(p.selection(1, 1), 'S');

  // Down goes to the next visible item. It reaches T2, a child of T1, only if the branch is shown
  // open; with T1 collapsed the selection would go to T4.
  qv::test::press(p.window(), tree, VK_DOWN);
  EXPECT_EQ(itemText(tree, TreeView_GetSelection(tree)), "T2");
  EXPECT_EQ(p.fieldText(1), "0002");
  EXPECT_EQ(p.selection(1, 1), '\0');
  EXPECT_EQ(p.selection(1, 2), 'S');
  EXPECT_EQ(p.attributes(1)[4], 'M');
  p.panel().call(DO::kClose);
}

TEST_F(Controls, ADatePickerShowsItsFieldAsADate) {
  PanelBuilder b = popupBuilder();
  const int yearFirst = b.mask({0x80, 0, 0});
  b.control(CT::kEdit)
      .at(5, 5, 100, 14)
      .style(kChild)
      .field(8, 'D')
      .mask(static_cast<std::uint8_t>(yearFirst));
  Popup p(b);
  p.setField(1, "20240315");
  p.show();
  ASSERT_NE(p.control(1), nullptr);
  char cls[32] = {};
  GetClassNameA(p.control(1), cls, sizeof cls);
  // The control is declared as an edit, but its field type 'D' makes it a date picker window.
  EXPECT_STREQ(cls, "SysDateTimePick32");
  SYSTEMTIME t{};
  ASSERT_EQ(SendMessageA(p.control(1), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t)), GDT_VALID);
  EXPECT_EQ(t.wYear, 2024);
  EXPECT_EQ(t.wMonth, 3);
  EXPECT_EQ(t.wDay, 15);
  // Filling the picker must leave the field's bytes as the application set them.
  EXPECT_EQ(p.fieldText(1), "20240315");
  p.panel().call(DO::kClose);
}

// The fourth attribute byte selects the behaviour: 'R' makes an edit read-only and takes it out of
// the tab order, 'P' disables it and 'I' hides it. On the date picker 'R' is dropped, and the
// runtime clears the byte itself.
TEST_F(Controls, AttributesProtectHideAndMakeReadOnlyUntilTheyAreReset) {
  PanelBuilder b = popupBuilder();
  for (int i = 0; i < 3; ++i) b.control(CT::kEdit).at(5, 5 + 16 * i, 80, 12).style(kEditStyle).field(5, 'A');
  b.control(CT::kEdit).at(5, 60, 100, 14).style(kChild | WS_TABSTOP).field(8, 'D');
  Popup p(b);
  p.attributes(1)[3] = 'R';
  p.attributes(2)[3] = 'P';
  p.attributes(3)[3] = 'I';
  p.attributes(4)[3] = 'R';
  // Without a mask the date is given with the month first, unlike in the tests that use the
  // year-first mask.
  p.setField(4, "03152024");
  p.show();
  EXPECT_NE(GetWindowLongA(p.control(1), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_EQ(GetWindowLongA(p.control(1), GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_FALSE(IsWindowEnabled(p.control(2)));
  EXPECT_FALSE(IsWindowVisible(p.control(3)));
  EXPECT_EQ(p.attributes(4)[3], '\0') << "a date picker cannot be read-only";
  EXPECT_TRUE(IsWindowEnabled(p.control(4)));

  // Stops at 3 because the fourth control's byte has already been cleared by the runtime. The
  // update must then also give the first edit its tab stop back.
  for (int i = 1; i <= 3; ++i) p.attributes(i)[3] = '\0';
  p.update();
  EXPECT_EQ(GetWindowLongA(p.control(1), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_NE(GetWindowLongA(p.control(1), GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_TRUE(IsWindowEnabled(p.control(2)));
  EXPECT_TRUE(IsWindowVisible(p.control(3)));
  p.panel().call(DO::kClose);
}

TEST_F(Controls, AnUpdateRefillsOnlyTheFieldsThatChanged) {
  Popup p(twoEdits(5, 'A'));
  p.setField(1, "ONE");
  p.setField(2, "TWO");
  p.show();
  // Text on the screen that the application's unchanged field must not overwrite.
  SendMessageA(p.control(2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("KEPT"));
  // Field 2 still holds "TWO" in panel-4, while its window says "KEPT". A refill of both fields
  // would bring "TWO" back, so the text that stays shows that unchanged fields are skipped.
  p.setField(1, "NEW");
  p.update();
  EXPECT_EQ(textOf(p.control(1)), "NEW");
  EXPECT_EQ(textOf(p.control(2)), "KEPT");
  p.panel().call(DO::kClose);
}

// Fields that do not start at the first byte of panel-4 (as a main panel's follow its global
// items): the copy the update compares against covers them where they lie.
TEST_F(Controls, AnUpdateComparesFieldsThatLieBeyondTheSumOfTheFieldLengths) {
  Popup p(twoEdits(5, 'A'), [](qv::builder::BuiltPanel& built) {
    auto& h = *reinterpret_cast<qv::PanelDefinitionHeader*>(built.image.data());
    auto* entries = reinterpret_cast<qv::ControlOffsetEntry*>(
        built.image.data() + h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE);
    // The two fields add up to 10 bytes, but after the shift they start beyond byte 100, so a copy
    // of the first 10 bytes would miss them. Both lengths grow by the same 100, and this runs
    // before Popup makes the areas from the built panel.
    for (int i = 0; i < h.P2_CONTROL_COUNT; ++i) entries[i].P2_C_DATA_POINTER += 100;
    h.P4_LENGTH += 100;
    built.panel4Length += 100;
  });
  p.setField(1, "ONE");
  p.setField(2, "TWO");
  p.show();
  EXPECT_EQ(textOf(p.control(2)), "TWO");
  SendMessageA(p.control(2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("KEPT"));
  p.setField(1, "NEW");
  p.update();
  EXPECT_EQ(textOf(p.control(1)), "NEW");
  EXPECT_EQ(textOf(p.control(2)), "KEPT");
  p.panel().call(DO::kClose);
}

// Stored masks for 'S' fields: options, data indicator, pattern.
std::vector<std::uint8_t> patternMask(const std::string& pattern) {
  // The zero byte is built with a count, since a "\0" literal would add nothing to the string. The
  // '9' names the character that stands for data in the pattern: in "(999) 999-9999" the ten nines
  // take the field's ten bytes and the rest is shown as written.
  const std::string stored = std::string(1, '\0') + "9" + pattern;
  return {stored.begin(), stored.end()};
}

// Each field shows its own mask, also where masks alternate within a panel and where another
// panel numbers a different mask the same.
TEST_F(Controls, FieldsShowTheirOwnMasksAcrossPanelsThatShareMaskNumbers) {
  PanelBuilder a = popupBuilder("PMASKA");
  const int phone = a.mask(patternMask("(999) 999-9999"));
  const int dashes = a.mask(patternMask("999-999-9999"));
  for (const int m : {phone, dashes, phone})
    a.control(CT::kEdit)
        .at(5, 5 + 15 * static_cast<std::uint32_t>(m), 90, 12)
        .style(kEditStyle)
        .field(10, 'S')
        .mask(static_cast<std::uint8_t>(m));
  PanelBuilder b = popupBuilder("PMASKB");
  const int slashes = b.mask(patternMask("999/999/9999"));
  b.control(CT::kEdit)
      .at(5, 5, 90, 12)
      .style(kEditStyle)
      .field(10, 'S')
      .mask(static_cast<std::uint8_t>(slashes));
  Popup first(a), second(b);
  for (int n = 1; n <= 3; ++n) first.setField(n, "5551234567");
  second.setField(1, "5551234567");
  first.show();
  // Both panels stay open from here on, so each later refill of one follows work done with the
  // other's masks.
  second.show();
  EXPECT_EQ(textOf(first.control(1)), "(555) 123-4567");
  EXPECT_EQ(textOf(first.control(2)), "555-123-4567");
  EXPECT_EQ(textOf(first.control(3)), "(555) 123-4567");
  EXPECT_EQ(textOf(second.control(1)), "555/123/4567");
  // Only field 2 changes, so its refill has to use the dashes mask, although the last field filled
  // before it was the second panel's with slashes.
  first.setField(2, "4441234567");
  first.panel().call(DO::kDisplayAndReturn);
  EXPECT_EQ(textOf(first.control(2)), "444-123-4567") << "the first panel's mask again after the second's";
  second.setField(1, "3331234567");
  second.panel().call(DO::kDisplayAndReturn);
  EXPECT_EQ(textOf(second.control(1)), "333/123/4567");
  second.panel().call(DO::kClose);
  first.panel().call(DO::kClose);
}

TEST_F(Controls, AnIdentifierBeyondThePanelsControlsIsReportedAsAnInternalError) {
  Popup p(twoEdits(5, 'A'));
  p.show();
  // The panel has two controls, with identifiers 101 and 102, so 103 is the first one beyond them.
  // The window handle is that of a real control, which leaves the identifier as the only thing
  // wrong.
  SendMessageA(p.window(), WM_COMMAND, MAKEWPARAM(103, EN_CHANGE), reinterpret_cast<LPARAM>(p.control(1)));
  ASSERT_TRUE(boxes.waitFor(1, 5000));
  const auto shown = runtimeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "GUI Quorvel detected an internal error while processing panel PCTRL");
  EXPECT_NE(shown[0].text.find("invalid control ID (0000000103)"), std::string::npos) << shown[0].text;
  p.panel().call(DO::kClose);
}

}  // namespace
