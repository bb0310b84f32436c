// The messages of the data move in the status bar: a field error goes to the error cell, else the
// help-and-errors cell, else the cell of messages and errors, and only without any of them to the
// panel's message box; a push button clears the message cells unless a persistent message stands.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/runtime/panel/controls/control_panels.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::builder::PanelBuilder;
using qv::test::kEditStyle;
using qv::test::Popup;
using qv::test::pump;
using qv::test::TestPanel;
using qv::test::textOf;
namespace CT = qv::ControlType;
namespace DO = qv::DisplayOption;

// Compared whole with a cell's text, but only searched for inside a box's text, which may hold
// more.
constexpr char kTruncated[] = "Warning:  Data exceeds field length, truncated...";
constexpr std::int16_t kOwnStatusBar = 0x400;

// Each test displays the main panel first and opens its popups after it. The box watcher is
// declared before the panel, so it is built first and destroyed last and covers the panel's whole
// life.
class FieldMessages : public testing::Test {
 protected:
  qv::test::BoxWatcher boxes{0, IDOK};
  TestPanel main = qv::test::mainPanel("PFMMAIN");
  void SetUp() override { ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0); }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
  // Every popup here is titled "Fields", so a title that starts with it is the panel itself and is
  // dropped. "Error!     PFIELDS" only contains a similar word further on and is kept.
  std::vector<qv::test::SeenBox> runtimeBoxes() const {
    std::vector<qv::test::SeenBox> shown;
    for (const auto& b : boxes.seen())
      if (b.title.rfind("Fields", 0) != 0) shown.push_back(b);
    return shown;
  }
};

// A popup with its own status bar of the given usages (each 20 characters wide), an edit of 5
// characters, a second edit to move to, and a push button.
PanelBuilder fieldsPanel(const std::vector<int>& usages, const char* name = "PFIELDS") {
  // The order of the calls fixes the numbers the tests use: usages[0] becomes cell 1, and the
  // controls are 1 and 2 for the edits and 3 for the push button.
  PanelBuilder b(qv::PanelType::kPopup, name);
  b.title({"Fields"}).size(240, 160).style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  for (int usage : usages) b.statusCell(20, static_cast<std::int16_t>(usage));
  b.control(CT::kEdit).at(5, 5, 80, 12).style(kEditStyle).field(5, 'A');
  b.control(CT::kEdit).at(5, 25, 80, 12).style(kEditStyle).field(5, 'A');
  const int go = b.menu({.type = '8', .id = 40, .text = {"&Go"}});
  b.control(CT::kPushButton)
      .at(5, 45, 40, 14)
      .style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON)
      .menuElement(static_cast<std::uint16_t>(go));
  // The bit is ORed in, so that the private styles the builder has set stay. barOf() needs it: the
  // tests look for a status bar that is a child of the popup itself.
  b.adjust([](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES |= kOwnStatusBar; });
  return b;
}

HWND barOf(HWND window) {
  return FindWindowExA(window, nullptr, STATUSCLASSNAMEA, nullptr);
}

// Cells count from 1 here and from 0 in the control, hence the minus one. SB_GETTEXTA carries no
// buffer size, so a cell's text has to stay below 256 characters.
std::string cellText(HWND bar, int cell) {
  char text[256] = {};
  SendMessageA(bar, SB_GETTEXTA, static_cast<WPARAM>(cell - 1), reinterpret_cast<LPARAM>(text));
  return text;
}

TEST_F(FieldMessages, PutsAFieldErrorIntoTheFirstCellOfErrorsHelpOrMessages) {
  // Together the cases fix the order 3, then 5, then 8, wherever the cells stand: {8, 5} picks
  // cell 2 and {8, 5, 3} picks cell 3. With {3, 8, 3} the last cell of usage 3 gets the error, not
  // the first.
  struct Case {
    std::vector<int> usages;
    int cell;  // the cell that shows the error
  } cases[] = {{{7, 3}, 2}, {{5, 4}, 1}, {{7, 8}, 2}, {{8, 5}, 2}, {{8, 5, 3}, 3}, {{3, 8, 3}, 3}};
  for (const Case& c : cases) {
    Popup p(fieldsPanel(c.usages));
    p.show();
    const HWND bar = barOf(p.window());
    ASSERT_NE(bar, nullptr);
    // Seven characters go into a field of five: leaving the edit cuts the value to "ABCDE" and
    // raises the error.
    qv::test::typeAndLeave(p.window(), p.control(1), "ABCDEFG", p.control(2));
    EXPECT_EQ(p.fieldText(1), "ABCDE");
    for (int n = 1; n <= static_cast<int>(c.usages.size()); ++n) {
      EXPECT_EQ(cellText(bar, n), n == c.cell ? kTruncated : "") << "cell " << n << " of case " << c.cell;
    }
    p.panel().call(DO::kClose);
  }
  EXPECT_TRUE(runtimeBoxes().empty()) << "a cell for the error means no box";
}

TEST_F(FieldMessages, ListsTheAcceptableEntriesOfAValidatedEditInTheErrorCell) {
  PanelBuilder b(qv::PanelType::kPopup, "PFVALID");
  b.title({"Fields"}).size(240, 160).style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  b.statusCell(20, 7);
  b.statusCell(40, 3);
  b.control(CT::kValidatedEdit)
      .at(5, 5, 80, 12)
      .style(kEditStyle)
      .field(5, 'A')
      .list(3, 10)
      .rangeSeparator(':');
  b.control(CT::kEdit).at(5, 25, 80, 12).style(kEditStyle).field(5, 'A');
  b.adjust([](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES |= kOwnStatusBar; });
  Popup p(b);
  // Items are padded to the entry width of 10. "C:F" is a range because ':' is the range
  // separator, so the "B" typed below matches neither "A" nor C to F.
  p.setItem(1, 1, "A         ");
  p.setItem(1, 2, "C:F       ");
  p.setField(1, "A");
  p.show();
  const HWND bar = barOf(p.window());
  qv::test::typeAndLeave(p.window(), p.control(1), "B", p.control(2));
  pump(200);
  EXPECT_EQ(p.fieldText(1), "A    ") << "a refused value leaves panel-4 alone";
  // The list is built from the entries without their padding, each behind one blank. Cell 1 has
  // usage 7 and stays empty.
  EXPECT_EQ(cellText(bar, 2), " A C:F");
  EXPECT_EQ(cellText(bar, 1), "");
  EXPECT_TRUE(runtimeBoxes().empty());
  p.panel().call(DO::kClose);
}

TEST_F(FieldMessages, ShowsTheErrorInTheBoxWhenNoCellTakesIt) {
  // Neither usage 7 nor usage 4 takes field errors, which leaves only the box.
  Popup p(fieldsPanel({7, 4}));
  p.show();
  qv::test::typeAndLeave(p.window(), p.control(1), "ABCDEFG", p.control(2));
  ASSERT_TRUE(boxes.waitFor(1, 5000));
  pump();
  const auto shown = runtimeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Error!     PFIELDS");
  EXPECT_NE(shown[0].text.find(kTruncated), std::string::npos);
  EXPECT_EQ(cellText(barOf(p.window()), 1), "") << "the program's cell does not take field errors";
  p.panel().call(DO::kClose);
}

TEST_F(FieldMessages, APushButtonClearsTheMessageCellsUnlessAPersistentMessageStands) {
  for (const bool persistent : {false, true}) {
    Popup p(fieldsPanel({7, 3, 8}, persistent ? "PFPERS" : "PFPLAIN"));
    // MESSAGE_TEXT has a fixed width and is filled with blanks, not ended by a zero byte, so it is
    // blanked before the five characters go in.
    std::memset(p.panel().p1().MESSAGE_TEXT, ' ', sizeof p.panel().p1().MESSAGE_TEXT);
    std::memcpy(p.panel().p1().MESSAGE_TEXT, "Hello", 5);
    // Destination 63 makes the message persistent, 2 shows it once. Both reach cells 1 and 3,
    // whose usages are 7 and 8.
    p.panel().p1().MESSAGE_DESTINATION = persistent ? 63 : 2;
    p.show();
    const HWND bar = barOf(p.window());
    ASSERT_EQ(cellText(bar, 1), "Hello");
    // The error has to stand in cell 2 before the click, so that the click meets a message and an
    // error together.
    qv::test::typeAndLeave(p.window(), p.control(1), "ABCDEFG", p.control(2));
    ASSERT_EQ(cellText(bar, 2), kTruncated);
    SendMessageA(p.control(3), BM_CLICK, 0, 0);
    pump();
    for (int n = 1; n <= 3; ++n) {
      // With a persistent message the click changes nothing: "Hello", the error, "Hello". Without
      // one all three cells end up empty, the error cell included.
      EXPECT_EQ(cellText(bar, n), persistent ? (n == 2 ? kTruncated : "Hello") : "")
          << "cell " << n << (persistent ? " with" : " without") << " a persistent message";
    }
    p.panel().call(DO::kClose);
  }
  EXPECT_TRUE(runtimeBoxes().empty());
}

}  // namespace
