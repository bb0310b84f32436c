// The control property dialogs a test opens on QVEDIT.exe's design window one case after the
// other: what the user does to open one (a double click, a control drawn with a tool), the
// dialog's title, and how the user answers it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>

#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/surface_session.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/event_log_reader.h"

namespace qv::test {

struct DialogCase {
  const char* what;
  std::function<void(HWND design)> open;  // what the user does to open the dialog
  const char* title;
  std::function<bool(HWND dialog)> answer;
};

// A double click on control n of the design window (its window id 100 + n).
inline std::function<void(HWND)> doubleClickOn(int n) {
  return [n](HWND design) { PostMessageA(GetDlgItem(design, 100 + n), WM_LBUTTONDBLCLK, MK_LBUTTON, 0); };
}

// The tool chosen on the menu bar, then drawn from one point of the surface to another.
inline std::function<void(HWND)> drawnWith(EditorRun& editor, std::int16_t tool, POINT from, POINT to) {
  return [&editor, tool, from, to](HWND design) {
    const EventLogCursor c;
    ASSERT_TRUE(editor.choose(tool, [&] { return commandTaken(c, tool); }));
    ASSERT_TRUE(drawOn(design, from, to)) << lastLines(c.newLines(), 40);
  };
}

// Each case opened, its dialog awaited and answered, the editor waiting again after it.
inline void runDialogCases(EditorRun& editor, HWND design, std::span<const DialogCase> cases) {
  for (const DialogCase& k : cases) {
    SCOPED_TRACE(k.what);
    k.open(design);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const HWND dialog = editor.waiting(k.title);
    ASSERT_NE(dialog, nullptr) << "no " << k.title;
    ASSERT_TRUE(k.answer(dialog));
    ASSERT_NE(editor.main(), nullptr) << "the editor does not wait again";
  }
}

}  // namespace qv::test
