// The panel commands with the session's own dialogs on the real QVEDIT.exe, driven as its user
// drives them with the display's real mouse: the tab order clicked on the design window beside
// PQVETABS (an array numbered whole, a second click only beeping, a click into its list told off),
// then reset to the physical order, each order saved, read back and proven by the host's COBOL
// compiler; and the working language, whose change alone makes the design window anew.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_records.h"
#include "editor/model/string_store.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/design/surface_input.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}, {"QV_11S", "9F"}};
constexpr std::int16_t kSave = 354, kWorkingLanguage = 359, kTabOrder = 362;
constexpr char kTabsTitle[] = "Fields with tabbing order not yet set";
constexpr char kLanguageTitle[] = "Select Edit Session Language";

const CopybookProof& proof() {
  static const CopybookProof p("commands_qvedit");
  return p;
}

// The panel's controls by number, their window ids 100 + the number.
enum Control { kName = 1, kTown, kNameLabel, kPlain, kRaw, kOk, kLine1, kLine1Label, kLine2, kLine2Label, kControls = kLine2Label };

// Two languages; a physical order (by place) that is neither the table's nor the clicked one.
void writeTabsPanel(const std::string& folder) {
  forge::PanelForge f(PanelType::kPopup, "PTABS", "Tabs");
  f.languages({"ENGLISH", "DUTCH"});
  f.edit(1, {10, 40, 80, 12}, "CUST-NAME", 20);
  f.edit(2, {10, 10, 80, 12}, "CUST-TOWN", 20);
  f.staticText({100, 60, 40, 10}, "&Name");
  f.staticText({100, 10, 40, 10}, "Plain");
  f.staticText({100, 30, 40, 10}, "&Raw", 0x80);  // SS_NOPREFIX: its "&" is no mnemonic
  f.pushButton({10, 100, 50, 14}, "OK", 101, "PUSH-OK");
  f.beginArray("ORDER-LINE", 2, 1, 1);
  f.edit(3, {10, 70, 40, 10}, "LINE-ITEM", 8);
  f.staticText({60, 70, 30, 10}, "Item");
  f.edit(4, {10, 84, 40, 10}, "LINE-ITEM-02-01", 8);
  f.staticText({60, 84, 30, 10}, "Item");
  f.endArray();
  f.text(model::kClassLabel, kPlain, "Gewoon", 2);
  f.size(200, 130);
  saveFixture(folder, f);
  DeleteFileA((folder + "PTABS.TXT").c_str());
}

// What names a saved control: its field number, or its label.
std::vector<std::string> savedOrder(const std::string& folder) {
  auto m = savedPanel(folder, "PTABS");
  std::vector<std::string> order;
  for (int n = 1; n <= m->header.P2_CONTROL_COUNT; ++n) {
    const model::ControlRecord& c = model::control(m->controls, n);
    order.push_back(c.P2_C_ATTRIB_NUMB > 0 ? "F" + std::to_string(c.P2_C_ATTRIB_NUMB)
                                           : model::stringText(m->header, m->strings, m->pool, model::kClassLabel, n));
  }
  return order;
}

// The rows as the list shows them (the list is a Unicode window; its texts are plain ASCII).
std::vector<std::string> listTexts(HWND list) {
  std::vector<std::string> texts;
  for (int k = 0; k < listBoxCount(list); ++k) {
    wchar_t text[64] = {};
    if (SendMessageW(list, LB_GETTEXTLEN, k, 0) < static_cast<LRESULT>(std::size(text)))
      SendMessageW(list, LB_GETTEXT, k, reinterpret_cast<LPARAM>(text));
    std::string plain;
    for (const wchar_t* c = text; *c != 0; ++c) plain += static_cast<char>(*c);
    texts.emplace_back(trimmed(plain));
  }
  return texts;
}

struct Editor {
  EditorRun& run;
  HWND main = nullptr, design = nullptr;
  HWND control(int n) const { return GetDlgItem(design, 100 + n); }
  POINT middle(int n) const {
    RECT r{};
    GetClientRect(control(n), &r);
    return {r.right / 2, r.bottom / 2};
  }
  // The design window with all its controls, made anew or not.
  bool shown() {
    return waitUntil([&] {
      const std::vector<HWND> d = designWindows(main);
      design = d.size() == 1 ? d[0] : nullptr;
      return design != nullptr && control(kControls) != nullptr;
    }, kEditorWait);
  }
  bool click(int n) { return clickAt(control(n), n, middle(n)); }
};

// The controller's lines of that label since the cursor, one a line.
std::string traced(const EventLogCursor& cursor, const std::string& label) {
  std::string text;
  for (const LogLine& l : withLabel(cursor.newLines(), label)) text += l.raw + "\n";
  return text;
}

// The tab order's picks the controller traced since the cursor.
std::vector<long> picks(const EventLogCursor& cursor) { return tracedNumbers(cursor, "Tab order pick (Control)"); }

TEST(PanelCommands, TheTabOrderFollowsTheClicksOrThePlacesIntoTheCopybookAndTheLanguageRebuildsOnlyWhenChanged) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  writeTabsPanel(folder);
  EditorRun run(folder + "PTABS.COB", kTraced);
  ASSERT_TRUE(run.dismissSplash());
  Editor e{run};
  e.main = withOneDesignWindow(run);
  ASSERT_NE(e.main, nullptr) << "no design window";
  SetWindowPos(e.main, nullptr, 0, 0, 1270, 1010, SWP_NOZORDER);

  // The dialog lists the tab stops and the labels with a mnemonic, in table order; the design
  // window is made anew for the picks.
  HWND tabs = nullptr;
  ASSERT_TRUE(run.choose(kTabOrder, [&] { return (tabs = run.waiting(kTabsTitle, 0)) != nullptr; })) << "no tab order dialog";
  ASSERT_TRUE(e.shown());
  const HWND list = listBoxOf(tabs, 0);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) == 6; }, kEditorWait)) << listBoxCount(list);
  // (The copybook names an array's fields once: its second element comes back without a name.)
  std::vector<std::string> lines = listTexts(list);
  lines.pop_back();
  EXPECT_EQ(lines, (std::vector<std::string>{"CUST-NAME", "CUST-TOWN", "&Name", "OK", "LINE-ITEM"}));

  // A click takes the control out of the list; one array element takes its whole array; a second
  // click on a numbered control changes nothing.
  ASSERT_TRUE(e.click(kOk));
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) == 5; }, kEditorWait)) << "the button's pick was not taken";
  ASSERT_TRUE(e.click(kLine2));
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) == 3; }, kEditorWait)) << "the array was not numbered whole";
  EXPECT_EQ(listTexts(list), (std::vector<std::string>{"CUST-NAME", "CUST-TOWN", "&Name"}));
  {
    const EventLogCursor cursor;
    ASSERT_TRUE(e.click(kOk));
    ASSERT_TRUE(waitUntil([&] { return picks(cursor) == std::vector<long>{kOk}; }, kEditorWait));
    EXPECT_EQ(listBoxCount(list), 3);
  }

  // A click into the list says where to click, and leaves the list as it was.
  {
    const EventLogCursor cursor;
    BoxWatcher boxes(run.processId(), IDOK);
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    const POINT at = onScreen(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    SetCursorPos(at.x, at.y);
    ASSERT_EQ(WindowFromPoint(at), list) << "the dialog is not in front where the user clicks";
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    sendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(waitUntil([&] { return !boxes.seen().empty(); }, kEditorWait))
        << "no message: " << traced(cursor, "Tab order");
    EXPECT_EQ(boxes.seen()[0].title, "Wrong Place to Click!!");
    EXPECT_NE(boxes.seen()[0].text.find("Don't Click Here, click in the EDITOR window"), std::string::npos) << boxes.seen()[0].text;
    EXPECT_EQ(listBoxCount(list), 3);
  }

  // OK: the clicked controls first in the order clicked (an array in its own order), the others
  // behind them in theirs; the labels that take no focus stay in front in their order, as the
  // reading order keeps them.
  ASSERT_TRUE(clickUntil(buttonOf(tabs, "OK"), [&] { return !IsWindow(tabs); })) << "the dialog stays";
  ASSERT_TRUE(e.shown());
  // A save shows the panel anew from what it wrote.
  const auto save = [&] {
    const HWND old = e.design;
    DeleteFileA((folder + "PTABS.BAK").c_str());
    return run.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PTABS.BAK"); }) &&
           waitUntil([&] { return !IsWindow(old); }, kEditorWait) && e.shown();
  };
  ASSERT_TRUE(save()) << "no save";
  proof().compiles("PTABS.COB");
  EXPECT_EQ(savedOrder(folder), (std::vector<std::string>{"Plain", "&Raw", "Item", "Item", "OK", "F3", "F4", "F1", "F2", "&Name"}));

  // Reset to Physical Order: top to bottom, left to right, the array as one block; the labels that
  // take no focus in front.
  ASSERT_TRUE(run.choose(kTabOrder, [&] { return (tabs = run.waiting(kTabsTitle, 0)) != nullptr; }));
  ASSERT_TRUE(clickUntil(buttonOf(tabs, "Reset to Physical Order"), [&] { return !IsWindow(tabs); }));
  ASSERT_TRUE(e.shown());
  ASSERT_TRUE(save()) << "no second save";
  proof().compiles("PTABS.COB");
  const std::vector<std::string> order = savedOrder(folder);
  EXPECT_EQ(order, (std::vector<std::string>{"Plain", "&Raw", "Item", "Item", "F2", "F1", "&Name", "F3", "F4", "OK"}));
  const int plain = static_cast<int>(std::find(order.begin(), order.end(), "Plain") - order.begin()) + 1;

  // The working language: the same one again leaves the window; another one makes it anew in it.
  // The chooser ends with the design window that stood while it was open, and whether the command
  // made it anew (it traces that after any close).
  struct Chosen {
    bool ended = false;
    HWND window = nullptr;
    long language = 0, rebuilt = -1;
  };
  const auto choose = [&](int row) {
    const EventLogCursor cursor;
    Chosen c;
    HWND chooser = nullptr;
    if (!run.choose(kWorkingLanguage, [&] { return (chooser = run.waiting(kLanguageTitle, 0)) != nullptr; })) return c;
    c.window = designWindows(e.main).empty() ? nullptr : designWindows(e.main)[0];
    const HWND languages = listBoxOf(chooser, 0);
    EXPECT_EQ(listTexts(languages), (std::vector<std::string>{"ENGLISH", "DUTCH"}));
    if (row != SendMessageA(languages, LB_GETCURSEL, 0, 0)) {
      SendMessageA(languages, LB_SETCURSEL, row, 0);
      PostMessageA(GetParent(languages), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(languages), LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(languages));
    }
    std::vector<LogLine> done;
    c.ended = clickUntil(buttonOf(chooser, "OK"), [&] { return !IsWindow(chooser); }) && waitUntil([&] {
      done = withLabel(cursor.newLines(), "Working language (Now/Rebuilt)");
      return !done.empty();
    }, kEditorWait);
    if (c.ended) {
      c.language = std::stol(done.back().value(1));
      c.rebuilt = std::stol(done.back().value(2));
    }
    return c;
  };
  {
    const Chosen same = choose(0);
    ASSERT_TRUE(same.ended) << "the chooser did not end";
    EXPECT_EQ(same.language, 1);
    EXPECT_EQ(same.rebuilt, 0) << "the same language made the window anew";
    EXPECT_TRUE(IsWindow(same.window));
    ASSERT_TRUE(e.shown());
    EXPECT_EQ(textOf(e.control(plain)), "Plain");
  }
  const Chosen other = choose(1);
  ASSERT_TRUE(other.ended) << "the chooser did not end";
  EXPECT_EQ(other.language, 2);
  EXPECT_EQ(other.rebuilt, 1);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(other.window); }, kEditorWait)) << "the window was not made anew";
  ASSERT_TRUE(e.shown());
  EXPECT_EQ(textOf(e.control(plain)), "Gewoon");

  BoxWatcher boxes(run.processId(), IDNO);
  EXPECT_EQ(run.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
