// The single-document main window as the application sees it: its status bar with the main
// panel's cells and messages, the message boxes whose answers come back as events, the size it can
// be dragged to, the panel area, menu commands and accelerators, help key, and its placement kept
// in the registry between runs.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/display/display_state.h"
#include "runtime/records/private_messages.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::BoxWatcher;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace PM = qv::PrivateMessage;

// FindWindowExA looks at direct children only and gives the first match, so the result is null
// when the window has no status bar.
HWND statusBar(HWND main) {
  return FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr);
}

// Cells count from 1 here and in the tests, while the control counts its parts from 0, hence the
// `cell - 1`. SB_GETTEXTA takes no buffer size, so a cell's text has to stay under 256 characters.
std::string cellText(HWND bar, int cell) {
  char text[256] = {};
  SendMessageA(bar, SB_GETTEXTA, cell - 1, reinterpret_cast<LPARAM>(text));
  return text;
}

// Returns the right edge of each cell in pixels from the bar's left side; -1 stands for a cell
// that runs to the right border. The control returns its own number of parts, not the number
// copied, so the bar may have 32 cells at most.
std::vector<int> cellEdges(HWND bar) {
  int edges[32] = {};
  const int count = static_cast<int>(SendMessageA(bar, SB_GETPARTS, 32, reinterpret_cast<LPARAM>(edges)));
  return std::vector<int>(edges, edges + count);
}

// MESSAGE_TEXT is a fixed field without a terminator: it is blanked first so that nothing of a
// longer earlier message remains behind a shorter one. The text must not be longer than the field.
// The destination decides where the next panel call shows it.
void setMessage(TestPanel& p, const std::string& text, std::int16_t destination) {
  std::memset(p.p1().MESSAGE_TEXT, ' ', sizeof p.p1().MESSAGE_TEXT);
  std::memcpy(p.p1().MESSAGE_TEXT, text.data(), text.size());
  p.p1().MESSAGE_DESTINATION = destination;
}

// Two digit characters share the 16-bit destination, the icon in the first byte and the buttons in
// the second. For '1' and '4' the bytes are 31h 34h, which read as one little-endian number are
// 13361, far from the small numbers that setMessage passes.
void setCustom(TestPanel& p, const std::string& text, char icon, char buttons) {
  setMessage(p, text, 0);
  auto* bytes = reinterpret_cast<char*>(&p.p1().MESSAGE_DESTINATION);
  bytes[0] = icon;
  bytes[1] = buttons;
}

// A main panel with the cells: program messages (10), time (8), a panel-1 field (5) and the rest.
TestPanel cellPanel(const std::string& name, bool withMessageCell = true) {
  // Each status cell is given as a width in characters and a usage. The widths 10, 8 and 5 add up
  // to right edges at 10, 18 and 23 characters, which the first test checks.
  qv::builder::PanelBuilder b(qv::PanelType::kMain, name);
  b.title({"Main " + name}).size(500, 400).style(WS_OVERLAPPEDWINDOW);
  // Leaving this cell out takes away the place for program messages, so that a status message has
  // to be shown in a box.
  if (withMessageCell) b.statusCell(10, 7);
  b.statusCell(8, 13);
  b.statusCell(5, 15);
  b.statusCell(0, 0);
  // The number of this extra string goes into the header below, which makes it the title of the
  // custom message boxes.
  const int caption = b.extraString({"Question time"});
  // The usage-15 cells read panel-1 from the status-bar text area; here it is the message text.
  b.adjust([caption](qv::PanelDefinitionHeader& h) {
    // The offset points the usage-15 cell at the message text, so that cell repeats the first 5
    // characters of the current message.
    h.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF = offsetof(qv::Panel1Fixed, MESSAGE_TEXT);
    h.P2_MSGBOX_EXTRA_STRNG = static_cast<std::int16_t>(caption);
  });
  TestPanel p(b.build());
  p.globals().MULTIPLE_INSTANCE = 'Y';
  p.p1().WIDTH = 500;
  p.p1().HEIGHT = 400;
  return p;
}

// Closes the main window at the end of a case, so that the next case starts the runtime afresh.
struct Closing {
  // Only a reference is held, so the guard has to be declared after its panel: locals are
  // destroyed in reverse order, and the panel must still exist when the close call is made. The
  // guard also works when a failed ASSERT leaves the test early.
  TestPanel& panel;
  ~Closing() {
    // A window that has already gone is left alone, since a close call is meant for an open one.
    if (IsWindow(panel.window())) panel.call(DO::kClose);
  }
};

// The fixture is empty. GoogleTest names a suite after the word written in TEST_F, so the aliases
// of this one type give separately named suites.
struct MainFixture : testing::Test {};

using MainWindowBars = MainFixture;

// Two calls are needed: the first creates the window and shows its message, the second lays out
// the cells again, and only then are the edges compared with exact character widths.
TEST_F(MainWindowBars, ShowsTheMainPanelsCellsAndMessages) {
  // The watcher is in place before the first call, so a box that comes up while the window is
  // being created is also counted by the check for no boxes.
  BoxWatcher boxes(0, IDOK);
  TestPanel p = cellPanel("PCELLS");
  Closing closing{p};
  setMessage(p, "Ready", 2);
  ASSERT_EQ(p.call(DO::kDisplayAndReturn), 0);
  const HWND bar = statusBar(p.window());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(GetDlgCtrlID(bar), 1);
  // The global record has to hold the handle of this very bar, which is compared with the one
  // found through the window tree.
  EXPECT_EQ(qv::displayState().globals.MAIN_STATUSBAR_HWND, reinterpret_cast<std::intptr_t>(bar));
  EXPECT_EQ(cellText(bar, 1), "Ready");
  EXPECT_GT(cellEdges(bar)[0], 0) << "the cells of the first message have their widths";
  EXPECT_EQ(p.p1().MESSAGE_DESTINATION, 0) << "a shown message is consumed";

  // The next call lays the cells out with the runtime font's character width.
  setMessage(p, "Saved it", 41);
  p.call(DO::kDisplayAndReturn);
  const std::vector<int> edges = cellEdges(bar);
  ASSERT_EQ(edges.size(), 4u);
  // The first cell is 10 characters wide, so its edge yields the character width without knowing
  // the font. With 7 pixels per character the edges would be 70, 18 * 7 = 126 and 23 * 7 = 161.
  const int charWidth = edges[0] / 10;
  EXPECT_GT(charWidth, 0);
  EXPECT_EQ(edges[1], 18 * charWidth);
  EXPECT_EQ(edges[2], 23 * charWidth);
  EXPECT_EQ(edges[3], -1) << "an unused cell reaches the right border";
  EXPECT_EQ(cellText(bar, 1), "Saved it");
  EXPECT_EQ(cellText(bar, 2), "") << "the main window writes no time";
  EXPECT_EQ(cellText(bar, 3), "Saved") << "the panel-1 field cell takes its 5 characters";
  EXPECT_TRUE(boxes.seen().empty());

  // The bar stays along the bottom of the client area.
  RECT client{}, r{};
  GetClientRect(p.window(), &client);
  GetWindowRect(bar, &r);
  // GetWindowRect answers in screen coordinates, so the bar's lower edge is converted before it is
  // compared with the client area.
  POINT bottom{0, r.bottom};
  ScreenToClient(p.window(), &bottom);
  EXPECT_EQ(bottom.y, client.bottom);
}

// The panel is built without the usage-7 cell, so destination 1 cannot be served by the bar. The
// text must then appear in a box titled with "Error/" and the panel name, and the destination is
// cleared just as for a message shown in a cell.
TEST_F(MainWindowBars, ShowsAStatusMessageWithoutAMessageCellInTheStandardBox) {
  BoxWatcher boxes(0, IDOK);
  TestPanel p = cellPanel("PNOCELL", false);
  Closing closing{p};
  setMessage(p, "Disk is full", 1);
  p.call(DO::kDisplayAndReturn);
  // This has to be an ASSERT, because the next lines index the first box seen.
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_EQ(boxes.seen()[0].title, "Error/PNOCELL");
  EXPECT_NE(boxes.seen()[0].text.find("Disk is full"), std::string::npos);
  EXPECT_EQ(p.p1().MESSAGE_DESTINATION, 0);
}

// For an empty or all-blank value find_last_not_of returns npos, and npos + 1 wraps to 0, so the
// result is an empty string.
std::string trimmed(const std::string& value) {
  return value.substr(0, value.find_last_not_of(' ') + 1);
}

// A traced run: the main panel's persistent message on red, then the window goes.
QV_CHILD_CASE(traced_status) {
  TestPanel p = cellPanel("PTRACE");
  // Destination 61 is the persistent message on red; the parent test looks for the text, the cell
  // and the colour in the trace that this run leaves behind.
  setMessage(p, "Kept on red", 61);
  p.call(DO::kDisplayAndReturn);
  p.call(DO::kClose);
  return 0;
}

// The case above runs in a process of its own with tracing on, and its log is read once it has
// ended. A missing label is reported by name, and the remaining labels are still checked.
TEST(MainWindowTrace, NamesTheStepsOfTheStatusBar) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_status");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  // Returns the first line with the label. EXPECT does not leave the lambda, so an empty line is
  // returned when nothing was found and found[0] is not touched.
  auto one = [&](const std::string& label) {
    const auto found = qv::test::withLabel(lines, label);
    EXPECT_FALSE(found.empty()) << label;
    return found.empty() ? qv::test::LogLine{} : found[0];
  };
  // Only the first six characters are compared, so whatever follows the routine's name in that
  // column does not matter.
  EXPECT_EQ(one("Create the status bar              ").routine.substr(0, 6), "QV_02P");
  one("SB:Assign statusbar usage          ");
  EXPECT_EQ(trimmed(one("SB:Load persistent text     (Text) ").value(1)), "Kept on red");
  const qv::test::LogLine program = one("SB:Program message (p) (Text/Cell) ");
  EXPECT_EQ(trimmed(program.value(1)), "Kept on red");
  EXPECT_NE(program.value(2).find("1"), std::string::npos);
  // A COLORREF holds blue, green and red from the high byte to the low one, so 000000FFh is pure
  // red.
  EXPECT_NE(one("SB:Update sb color   COLOR         ").values.find("0000 00FFh"), std::string::npos) << "red";
  one("SB:Update cell contents            ");
  // The cell takes 5 characters of "Kept on red", which is "Kept" and a blank; trimming leaves
  // "Kept".
  EXPECT_EQ(trimmed(one("SB:Panel-1-fld        (Text/Cell)  ").value(1)), "Kept");
  one("PANEL-2-WINDOW-MAX  (Width/Height) ");
}

// One row of the table: the two digits put into the destination, the button the watcher presses,
// and the event number the panel call must return for it.
struct CustomCase {
  char icon, buttons;
  int press;
  std::int16_t event;
};

class CustomBox : public MainFixture, public testing::WithParamInterface<CustomCase> {};

// The box comes up inside the second panel call, and the button pressed by the watcher becomes
// that call's return value. The first call only brings up the window, so the message is not mixed
// with its creation.
TEST_P(CustomBox, ReturnsTheAnswerAsAnEvent) {
  const CustomCase k = GetParam();
  // Without an answer from the watcher the box would stay open and the panel call below would not
  // return.
  BoxWatcher boxes(0, k.press);
  TestPanel p = cellPanel("PASK");
  Closing closing{p};
  ASSERT_EQ(p.call(DO::kDisplayAndReturn), 0);
  setCustom(p, "Save the changes?", k.icon, k.buttons);
  EXPECT_EQ(p.call(DO::kDisplay), k.event);
  ASSERT_EQ(boxes.seen().size(), 1u);
  // The title is the extra string that cellPanel enters in the header, not the panel's own title.
  EXPECT_EQ(boxes.seen()[0].title, "Question time");
  EXPECT_NE(boxes.seen()[0].text.find("Save the changes?"), std::string::npos);
  EXPECT_EQ(p.p1().MESSAGE_DESTINATION, 0) << "both bytes are cleared";
}

// The seven rows press seven different buttons. The second digit is the runtime's own numbering
// and not the Win32 MB_ value: '5' offers No here, whereas MB_ type 5 has only Retry and Cancel.
INSTANTIATE_TEST_SUITE_P(Answers, CustomBox,
                         testing::Values(CustomCase{'1', '4', IDYES, 8058}, CustomCase{'2', '5', IDNO, 8054},
                                         CustomCase{'3', '1', IDOK, 8055},
                                         CustomCase{'0', '2', IDCANCEL, 8051},
                                         CustomCase{'9', '3', IDRETRY, 8056},
                                         CustomCase{'2', '6', IDABORT, 8050},
                                         CustomCase{'2', '7', IDIGNORE, 8053}));

using MainWindowFrame = MainFixture;

// The largest tracking size is the panel's 500 by 400 plus the space its bars take. The message is
// sent directly, so the limits can be read without dragging the window.
TEST_F(MainWindowFrame, LimitsItsTrackingSizeAndGivesPanelsTheAreaBetweenTheBars) {
  qv::test::BoxReporter reporter;
  TestPanel p = qv::test::mainPanel("PSIZES");
  Closing closing{p};
  p.call(DO::kDisplayAndReturn);
  qv::RuntimeGlobalData& g = qv::displayState().globals;
  ASSERT_GT(g.STATUSBAR_HEIGHT, 0);
  MINMAXINFO info{};
  // With no content size there is nothing to scroll, so the first answer has no room for scroll
  // bars.
  g.CONTENT_WIDTH = g.CONTENT_HEIGHT = 0;
  SendMessageA(p.window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, 500);
  // With a status bar of 22 and a menu bar of 20 pixels, for example, this is 400 + 22 + 1 + 20 =
  // 443.
  EXPECT_EQ(info.ptMaxTrackSize.y, 400 + g.STATUSBAR_HEIGHT + 1 + g.MENU_BAR_HEIGHT) << "with the menu bar";
  g.CONTENT_WIDTH = g.CONTENT_HEIGHT = 5000;  // content larger than the client: room for both bars
  SendMessageA(p.window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // The vertical scroll bar adds to the width and the horizontal one to the height. With bars of
  // 17 pixels the limit would grow from 500 to 517.
  EXPECT_EQ(info.ptMaxTrackSize.x, 500 + g.VSCROLL_WIDTH);
  EXPECT_EQ(info.ptMaxTrackSize.y, 400 + g.STATUSBAR_HEIGHT + 1 + g.MENU_BAR_HEIGHT + g.HSCROLL_HEIGHT);
  // The content size is global state, so it is put back before the panel area is asked for and the
  // window is closed.
  g.CONTENT_WIDTH = g.CONTENT_HEIGHT = 0;

  RECT client{}, area{};
  GetClientRect(p.window(), &client);
  // The rectangle comes back through the LPARAM; the message result itself is 0.
  EXPECT_EQ(SendMessageA(p.window(), PM::kGetClientRect, 0, reinterpret_cast<LPARAM>(&area)), 0);
  EXPECT_EQ(area.top, client.top + g.TOOLBAR_HEIGHT);
  EXPECT_EQ(area.bottom, client.bottom - g.TOOLBAR_HEIGHT - 1 - g.STATUSBAR_HEIGHT);
}

// The window that plays the focused panel dialog: it records what the main window sends it.
std::vector<std::pair<UINT, WPARAM>> received;
// Only the two messages of interest are kept, so that the test can expect exactly two entries
// despite everything else a window receives. A window procedure cannot capture locals, which is
// why the list lives at namespace level.
LRESULT CALLBACK recordingProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COMMAND || m == static_cast<UINT>(PM::kMainMenuEvent)) received.emplace_back(m, wp);
  return DefWindowProcA(w, m, wp, lp);
}

// A menu command does not take the focus from an edit, so the main window has to tell the dialog
// to take over the edit's contents first. The order of the two recorded messages is the point of
// this test.
TEST_F(MainWindowFrame, CommitsTheFocusedEditBeforeReportingAMenuCommand) {
  qv::test::BoxReporter reporter;
  TestPanel p = qv::test::mainPanel("PMENU");
  Closing closing{p};
  p.call(DO::kDisplayAndReturn);
  WNDCLASSA wc{};
  wc.lpfnWndProc = recordingProc;
  wc.lpszClassName = "QvRecordingDialog";
  wc.hInstance = GetModuleHandleA(nullptr);
  RegisterClassA(&wc);
  // Neither window has WS_VISIBLE, so nothing appears on the screen. For the child window the menu
  // argument carries the control id 105, which has to match ACTIVE_EDIT_ID.
  const HWND dialog =
      CreateWindowA("QvRecordingDialog", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
  const HWND edit = CreateWindowA("EDIT", "", WS_CHILD, 0, 0, 10, 10, dialog, reinterpret_cast<HMENU>(105),
                                  wc.hInstance, nullptr);
  qv::RuntimeGlobalData& g = qv::displayState().globals;
  // The records keep window handles as 32-bit numbers. Windows handles have only 32 significant
  // bits, so the narrowing loses nothing.
  g.ACTIVE_DIALOG_HWND = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(dialog));
  g.ACTIVE_CONTROL_HWND = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(edit));
  g.ACTIVE_EDIT_ID = 105;
  // Messages from creating the windows and an event left from the start must not count, so both
  // records are emptied just before the command.
  received.clear();
  std::memset(&g.PENDING_EVENT, 0, sizeof g.PENDING_EVENT);
  SendMessageA(p.window(), WM_COMMAND, 10020, 0);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].first, static_cast<UINT>(WM_COMMAND));
  // The low word is the control id and the high word the notification code: 0x201 * 65536 + 105 =
  // 02010069h.
  EXPECT_EQ(received[0].second, static_cast<WPARAM>(105 + 0x201 * 65536));
  EXPECT_EQ(received[1].first, static_cast<UINT>(PM::kMainMenuEvent));
  EXPECT_EQ(g.PENDING_EVENT.EVENT_ID, 20) << "the command id less 10000";
  EXPECT_EQ(g.PENDING_EVENT.EVENT_KIND, qv::EventKind::kMenu);
  // The globals outlive this test, so they must not keep the handles of windows that are about to
  // be destroyed.
  g.ACTIVE_DIALOG_HWND = g.ACTIVE_CONTROL_HWND = 0;
  g.ACTIVE_EDIT_ID = 0;
  DestroyWindow(dialog);
}

// The menu elements of the main panel make its menu bar, with the accelerator in the item text.
TEST_F(MainWindowFrame, ShowsTheMainPanelsMenuBar) {
  qv::test::BoxReporter reporter;
  qv::builder::PanelBuilder b(qv::PanelType::kMain, "PBAR");
  b.title({"Bar"}).size(500, 400).style(WS_OVERLAPPEDWINDOW);
  // Elements without a level start a new item of the bar, and the level-2 element after one goes
  // into its drop-down menu. Three elements therefore give two items in the bar.
  b.menu({.id = 0, .text = {"&File"}});
  b.menu({.level = 2, .id = 31, .accelerator = 483, .text = {"&Save"}});
  b.menu({.id = 0, .text = {"&Help"}});
  TestPanel p(b.build());
  p.globals().MULTIPLE_INSTANCE = 'Y';
  Closing closing{p};
  p.call(DO::kDisplayAndReturn);
  const HMENU bar = GetMenu(p.window());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  char text[64] = {};
  GetMenuStringA(bar, 1, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Help");
  const HMENU file = GetSubMenu(bar, 0);
  ASSERT_NE(file, nullptr);
  GetMenuStringA(file, 0, text, sizeof text, MF_BYPOSITION);
  // The caption is filled up with blanks before the tab: "&Save" has 5 characters and 5 blanks
  // follow.
  EXPECT_STREQ(text, "&Save     \tCtrl+S");
  // Menu commands are element ids plus 10000, so element 31 becomes 10031 and cannot be taken for
  // a control id.
  EXPECT_EQ(GetMenuItemID(file, 0), 10031u);
  EXPECT_EQ(qv::displayState().cell(1).WC_ACCELERATORS_ON, 'A');
}

// Accelerator 483 is Ctrl+S in the key table (the Ctrl group, key S).
TEST_F(MainWindowFrame, ReportsAMenuAcceleratorAndConsumesItsKeyWithOtherModifiers) {
  qv::test::BoxReporter reporter;
  qv::builder::PanelBuilder b(qv::PanelType::kMain, "PKEYS");
  b.title({"Keys"}).size(500, 400).style(WS_OVERLAPPEDWINDOW);
  b.menu({.id = 0, .text = {"&File"}});
  // The returned element number counts from 1: "&File" is 1 and "&Save" is 2. The third element,
  // "&Tidy", is therefore elements[2] in the array used below.
  const int save = b.menu({.level = 2, .id = 31, .accelerator = 483, .text = {"&Save"}});
  b.menu({.level = 2, .id = 32, .accelerator = 484, .text = {"&Tidy"}});  // Ctrl+T, disabled below
  TestPanel p(b.build());
  p.globals().MULTIPLE_INSTANCE = 'Y';
  Closing closing{p};
  p.call(DO::kDisplayAndReturn);
  qv::DisplayState& s = qv::displayState();
  s.cell(1).WC_ACCELERATORS_ON = 'A';
  // The window cell keeps the address of the panel definition as a number. The menu offset counts
  // bytes from the start of that definition, hence the step through a byte pointer.
  const auto* image =
      reinterpret_cast<const qv::PanelDefinitionHeader*>(static_cast<std::uintptr_t>(s.cell(1).WC_PANEL_2));
  const auto* elements = reinterpret_cast<const qv::MenuElement*>(
      reinterpret_cast<const std::uint8_t*>(image) + image->PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS);
  // The switch pointer is a position in panel-1 counted from 1, so 1 is subtracted for the index.
  // A 'Y' at that position disables the element.
  p.panel1[static_cast<std::size_t>(elements[2].P2_ME_SWITCH_PNTR - 1)] = 'Y';
  ASSERT_EQ(save, 2);

  BYTE keys[256] = {};
  // Puts Ctrl into this thread's keyboard state, clears the last event and sends the key.
  // SendMessageA returns after the window has handled it, so the event can be checked at once.
  auto press = [&](WPARAM key, bool ctrl) {
    // The high bit of a key's byte marks it as held down.
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    std::memset(&s.globals.PENDING_EVENT, 0, sizeof s.globals.PENDING_EVENT);
    return SendMessageA(p.window(), WM_KEYDOWN, key, 0);
  };
  EXPECT_EQ(press('S', true), 0);
  EXPECT_EQ(s.globals.PENDING_EVENT.EVENT_ID, 31);
  EXPECT_EQ(s.globals.PENDING_EVENT.EVENT_KIND, qv::EventKind::kAccelerator);
  press('S', false);
  EXPECT_EQ(s.globals.PENDING_EVENT.MESSAGE, 0) << "S alone is consumed and reports nothing";
  press('T', true);
  EXPECT_EQ(s.globals.PENDING_EVENT.MESSAGE, 0) << "a disabled element does not react";
  // The keyboard state belongs to the thread, so Ctrl is released again before other tests run on
  // it.
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
}

TEST_F(MainWindowFrame, ReportsTheHelpKeyWhenHelpIsConfiguredAndAnswersTheInstanceQuestion) {
  qv::test::BoxReporter reporter;
  TestPanel p = qv::test::mainPanel("PHELPK");
  // The help type is set before the first call, so it is already there when the window is created.
  std::memcpy(p.globals().HELP_SUBSYSTEM_TYPE, "chm", 3);
  Closing closing{p};
  p.call(DO::kDisplayAndReturn);
  qv::RuntimeGlobalData& g = qv::displayState().globals;
  std::memset(&g.PENDING_EVENT, 0, sizeof g.PENDING_EVENT);
  HELPINFO help{};
  help.cbSize = sizeof help;
  EXPECT_EQ(SendMessageA(p.window(), WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), TRUE);
  EXPECT_EQ(g.PENDING_EVENT.EVENT_ID, 9023);
  EXPECT_EQ(g.PENDING_EVENT.EVENT_KIND, qv::EventKind::kInternal);
  std::memset(&g.PENDING_EVENT, 0, sizeof g.PENDING_EVENT);

  // The window answers with its own handle only if the atom asked for equals its own; the
  // neighbouring value C124h gets 0, as from a window of another application.
  g.INSTANCE_ATOM = 0xC123;
  EXPECT_EQ(SendMessageA(p.window(), PM::kGetMutexWindow, 0, 0xC123), reinterpret_cast<LRESULT>(p.window()));
  EXPECT_EQ(SendMessageA(p.window(), PM::kGetMutexWindow, 0, 0xC124), 0);
  g.INSTANCE_ATOM = 0;
}

// ---- Saved State ----

std::string savedStateKey(const std::string& company) {
  // The key lies under HKEY_CURRENT_USER. "App" has to be the same name that rememberingPanel
  // enters, or the tests would look in the wrong place.
  return "Software\\" + company + "\\App\\GUI Quorvel\\Saved State";
}

// The private style 0x20 makes the window keep its placement, and the caller can add further style
// bits. The start size of 400 by 300 is smaller than the 500 by 400 of the definition, so a start
// size and a largest size cannot be mistaken for each other.
TestPanel rememberingPanel(const std::string& company, std::int16_t extraStyles = 0) {
  qv::builder::PanelBuilder b(qv::PanelType::kMain, "PPLACE");
  b.title({"Placed"}).size(500, 400).style(WS_OVERLAPPEDWINDOW);
  b.adjust([extraStyles](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES |= 0x20 | extraStyles; });
  TestPanel p(b.build());
  p.globals().MULTIPLE_INSTANCE = 'Y';
  // The name fields are blank-padded and have no terminator, so they are blanked before the
  // shorter names are copied in.
  std::memset(p.globals().COMPANY_NAME_KEY, ' ', sizeof p.globals().COMPANY_NAME_KEY);
  std::memcpy(p.globals().COMPANY_NAME_KEY, company.data(), company.size());
  std::memset(p.globals().APPLICATION_NAME_KEY, ' ', sizeof p.globals().APPLICATION_NAME_KEY);
  std::memcpy(p.globals().APPLICATION_NAME_KEY, "App", 3);
  p.p1().X_POSITION = 10;
  p.p1().Y_POSITION = 10;
  p.p1().WIDTH = 400;
  p.p1().HEIGHT = 300;
  return p;
}

// The buffer of 64 bytes is larger than the expected value, so a wrong length shows up in the
// result. A missing value and any other failure give an empty vector.
std::vector<std::uint8_t> savedValue(const std::string& company) {
  std::vector<std::uint8_t> value(64);
  DWORD length = static_cast<DWORD>(value.size()), type = 0;
  if (RegGetValueA(HKEY_CURRENT_USER, savedStateKey(company).c_str(), "PPLACE", RRF_RT_ANY, &type,
                   value.data(), &length) != ERROR_SUCCESS) {
    return {};
  }
  value.resize(length);
  return value;
}

// Three runs share one registry value: the first writes it, the second has to start from it, and
// the third starts from a value changed by hand. Each run closes its window before the next
// begins.
TEST(MainWindowPlacement, IsSavedInTheRegistryAndRestoredByTheNextRun) {
  qv::test::BoxReporter reporter;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // keys.
  const std::string company = "QvPlace" + std::to_string(GetCurrentProcessId());
  {
    TestPanel p = rememberingPanel(company);
    p.call(DO::kDisplayAndReturn);
    SetWindowPos(p.window(), nullptr, 123, 77, 420, 310, SWP_NOZORDER);
    p.call(DO::kClose);
  }
  const std::vector<std::uint8_t> value = savedValue(company);
  // A WINDOWPLACEMENT takes 44 bytes and the two 32-bit sizes take 8 more.
  ASSERT_EQ(value.size(), 52u) << "placement, largest width and height";
  WINDOWPLACEMENT saved;
  std::memcpy(&saved, value.data(), sizeof saved);
  EXPECT_EQ(saved.rcNormalPosition.left, 123);
  EXPECT_EQ(saved.rcNormalPosition.top, 77);
  {
    TestPanel p = rememberingPanel(company);
    p.call(DO::kDisplayAndReturn);
    RECT r{};
    GetWindowRect(p.window(), &r);
    EXPECT_EQ(r.left, 123);
    EXPECT_EQ(r.top, 77);
    EXPECT_EQ(r.right - r.left, 420);
    p.call(DO::kClose);
  }
  // A saved largest size below the panel's leaves the panel's.
  std::vector<std::uint8_t> small = value;
  const std::int32_t tiny[2] = {100, 90};
  // Offset 44 is the first byte after the placement, so only the largest sizes change and the
  // position stays valid.
  std::memcpy(small.data() + 44, tiny, sizeof tiny);
  RegSetKeyValueA(HKEY_CURRENT_USER, savedStateKey(company).c_str(), "PPLACE", REG_BINARY, small.data(),
                  static_cast<DWORD>(small.size()));
  {
    TestPanel p = rememberingPanel(company);
    p.call(DO::kDisplayAndReturn);
    // The saved 100 by 90 lies below the 500 by 400 of the definition, so the larger values win.
    EXPECT_EQ(qv::displayState().globals.MAX_WINDOW_WIDTH, 500);
    EXPECT_EQ(qv::displayState().globals.MAX_WINDOW_HEIGHT, 400);
    p.call(DO::kClose);
  }
  // Removes the whole tree below the company name made up for this run, including the keys the
  // runtime created in between.
  RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\" + company).c_str());
}

// The extra style 0x1000 holds the main window back: it exists after its own call but lies outside
// the visible area until the first base panel is shown, which moves it to the position asked for.
TEST(MainWindowPlacement, ADeferredMainWindowAppearsWithTheFirstBasePanel) {
  qv::test::BoxReporter reporter;
  const std::string company = "QvDefer" + std::to_string(GetCurrentProcessId());
  TestPanel p = rememberingPanel(company, 0x1000);
  p.p1().X_POSITION = 60;
  p.p1().Y_POSITION = 50;
  p.call(DO::kDisplayAndReturn);
  RECT r{};
  GetWindowRect(p.window(), &r);
  EXPECT_EQ(r.left, -50) << "kept out of sight";
  // The flag tells the later base panel call that the main window is still waiting to be shown.
  EXPECT_EQ(qv::displayState().globals.MAIN_DEFERRED_HIDDEN, 'Z');
  TestPanel base = qv::test::childPanel(qv::PanelType::kBase, "PBASE", 1, WS_CHILD);
  base.call(DO::kDisplayAndReturn);
  GetWindowRect(p.window(), &r);
  EXPECT_EQ(r.left, 60);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right - r.left, 400);
  p.call(DO::kClose);
  // Whether this run saves a placement is left open; what is ruled out is a value of any other
  // length.
  EXPECT_TRUE(savedValue(company).empty() || savedValue(company).size() == 52u);
  RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\" + company).c_str());
}

}  // namespace
