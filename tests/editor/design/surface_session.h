// The design surface tests' look at a running editor: the surface's rounding, the main window
// brought to the front, the controller's command trace, the design sheets among the main window's
// children, and a panel read back once its save has put the new copybook in place.
#pragma once

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/event_log_reader.h"

namespace qv::test {

// value x multiplier / divisor to the nearest, halves away from zero, as the surface rounds.
inline int nearestOf(long long value, long long multiplier, long long divisor) {
  const long long n = value * multiplier, q = (2 * (n < 0 ? -n : n) + divisor) / (2 * divisor);
  return static_cast<int>(n < 0 ? -q : q);
}

// The editor's main window in front, where the keyboard's input goes.
inline bool inFront(HWND main) {
  return waitUntil([&] {
    if (GetForegroundWindow() != main) SetForegroundWindow(main);
    return GetForegroundWindow() == main;
  }, kEditorWait);
}

// The controller's command trace since the cursor.
inline bool commandTaken(const EventLogCursor& cursor, int event) {
  const std::vector<long> taken = tracedNumbers(cursor, "Command (Event)");
  return std::find(taken.begin(), taken.end(), event) != taken.end();
}

// EnumChildWindows' callback that keeps the design sheet (a dialog made an MDI child) it meets.
inline BOOL CALLBACK collectSheet(HWND w, LPARAM found) {
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  if (std::string(name) == "#32770" && GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_MDICHILD)
    *reinterpret_cast<HWND*>(found) = w;
  return TRUE;
}

// The design sheet among the main window's children; null when there is none.
inline HWND sheetIn(HWND main) {
  HWND sheet = nullptr;
  if (main != nullptr) EnumChildWindows(main, collectSheet, reinterpret_cast<LPARAM>(&sheet));
  return sheet;
}

// The design sheet once the splash is gone and the sheet is there; null when it does not come.
inline HWND sheetShown(EditorRun& editor, HWND& main) {
  if (!editor.dismissSplash()) return nullptr;
  HWND sheet = nullptr;
  waitUntil([&] { return (sheet = sheetIn(main = editor.main(500))) != nullptr; }, kEditorWait);
  return sheet;
}

// The one design window once the splash is gone and the control of window id `lastId` is there,
// the whole panel in view: the main window as large as the screen, the design window filling it,
// in front. Null when it does not come.
inline HWND designInView(EditorRun& editor, HWND& main, int lastId) {
  if (!editor.dismissSplash()) return nullptr;
  HWND design = nullptr;
  if (!waitUntil([&] {
        main = editor.main(500);
        const std::vector<HWND> d = main != nullptr ? designWindows(main) : std::vector<HWND>{};
        design = d.size() == 1 ? d[0] : nullptr;
        return design != nullptr && GetDlgItem(design, lastId) != nullptr;
      }, kEditorWait))
    return nullptr;
  SetWindowPos(main, nullptr, 0, 0, 1270, 1010, SWP_NOZORDER);
  RECT inside{};
  GetClientRect(GetParent(design), &inside);
  SetWindowPos(design, nullptr, 0, 0, inside.right, inside.bottom, SWP_NOZORDER);
  inFront(main);
  return design;
}

// The panel as its saved copybook holds it, once the save has put the new copybook in place (the
// backup comes first).
inline std::unique_ptr<model::PanelModel> writtenPanel(const std::string& folder, const std::string& name) {
  std::unique_ptr<model::PanelModel> m;
  std::int16_t status = 0;
  waitUntil([&] {
    m = model::newPanelModel();
    copyTerminated(m->file.PFB_SOURCE_DIRECTORY, folder);
    setText(m->file.PFB_EXTENSION, "COB");
    m->file.PFB_SAVE_MODE = model::kOperationLoad;
    setText(m->header.PHR_PANEL_NAME, name);
    return (status = reader::loadModel(*m)) == model::kLoadRead;
  }, kEditorWait);
  EXPECT_EQ(status, model::kLoadRead) << name;
  return m;
}

}  // namespace qv::test
