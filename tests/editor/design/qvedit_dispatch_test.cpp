// The controller's dispatch on the real QVEDIT.exe, one start over a small panel: each case gives a
// menu event as the user's click reports it, reads the command-table row the controller traced for
// it, and waits for what that row's handler shows: the status bar's snap state, a dialog of the
// session's own, the controls gone from the design window.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/surface_session.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/remote_controls.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}};

const CopybookProof& proof() {
  static const CopybookProof p("dispatch_qvedit");
  return p;
}

// The panel's controls by number, their window ids 100 + the number.
enum Control { kName = 1, kLabel, kControls = kLabel };

void writeDispatchPanel(const std::string& folder) {
  forge::PanelForge f(PanelType::kPopup, "PDISPAT", "Dispatch");
  f.edit(1, {10, 10, 80, 12}, "CUST-NAME", 20);
  f.staticText({100, 10, 40, 10}, "&Name");
  f.size(160, 60);
  saveFixture(folder, f);
  DeleteFileA((folder + "PDISPAT.TXT").c_str());
}

// The rows the controller traced for the events since the cursor: each event with its row's name.
std::vector<std::string> rowsTaken(const EventLogCursor& cursor) {
  std::vector<std::string> rows;
  for (const LogLine& l : withLabel(cursor.newLines(), "Command (Event)"))
    rows.push_back(std::to_string(std::strtol(l.value(1).c_str(), nullptr, 10)) + " " + std::string(trimmed(l.value(2))));
  return rows;
}

struct Editor {
  EditorRun& run;
  HWND main = nullptr, status = nullptr;
  // The design window as it stands now: a command may have made it anew.
  HWND control(int n) const {
    const std::vector<HWND> d = designWindows(main);
    return d.size() == 1 ? GetDlgItem(d[0], 100 + n) : nullptr;
  }
  std::string snap() const { return statusPartText(status, 5); }
  // A dialog of the session's that waits, ended by its OK.
  bool ended(const char* title) {
    const HWND d = run.waiting(title);
    return d != nullptr && clickUntil(buttonOf(d, "OK"), [&] { return !IsWindow(d); });
  }
};

struct Case {
  std::int16_t event;
  const char* row;    // "event NAME" as the controller traces the row it found
  const char* shows;  // what the row's handler brings about
  std::function<bool(Editor&)> shown;
};

TEST(Dispatch, EachMenuEventRunsItsRowsHandler) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  writeDispatchPanel(folder);
  EditorRun run(folder + "PDISPAT.COB", kTraced);
  ASSERT_TRUE(run.dismissSplash());
  Editor e{run};
  e.main = withOneDesignWindow(run);
  ASSERT_NE(e.main, nullptr) << "no design window";
  e.status = FindWindowExA(e.main, nullptr, STATUSCLASSNAMEA, nullptr);
  ASSERT_NE(e.status, nullptr);
  ASSERT_EQ(e.snap(), "Snap Off");

  const std::vector<Case> cases = {
      {344, "344 SNAP-FINE", "the status bar says Snap Fine", [](Editor& x) { return x.snap() == "Snap Fine"; }},
      {383, "383 SNAP-COARSE", "the status bar says Snap Coarse", [](Editor& x) { return x.snap() == "Snap Coarse"; }},
      {383, "383 SNAP-COARSE", "a second Snap Coarse turns the snap off",
       [](Editor& x) { return x.snap() == "Snap Off"; }},
      {359, "359 SELECT-LANG", "the working language dialog, ended",
       [](Editor& x) { return x.ended("Select Edit Session Language"); }},
      {362, "362 TAB-ORDER", "the tab order dialog, ended",
       [](Editor& x) { return x.ended("Fields with tabbing order not yet set"); }},
      {34, "34 SELECT-ALL", "every control marked (shown by the Delete that follows)", [](Editor&) { return true; }},
      {31, "31 DELETE", "the marked controls gone from the design window",
       [](Editor& x) { return x.control(kName) == nullptr && x.control(kLabel) == nullptr; }},
  };
  for (const Case& c : cases) {
    const EventLogCursor cursor;
    const auto taken = [&] { return !rowsTaken(cursor).empty(); };
    ASSERT_TRUE(run.choose(c.event, taken)) << c.event << ": no row taken";
    EXPECT_EQ(rowsTaken(cursor), std::vector<std::string>{c.row}) << c.event;
    EXPECT_TRUE(waitUntil([&] { return c.shown(e); }, kEditorWait)) << c.event << ": not shown: " << c.shows;
  }
  BoxWatcher boxes(run.processId(), IDNO);
  EXPECT_EQ(run.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
