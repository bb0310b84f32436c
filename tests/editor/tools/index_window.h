// The panel index's dialog as a test that drives it from outside sees it: its list view, the
// list's column titles and first row, the number of panels found, and the clicks a user gives them.
//
//   const IndexWindow w = IndexWindow::shown();
//   w.clickTitle(3);           // the list sorted by the date
//   w.doubleClickFirstRow();   // the first row picked
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/bounded_wait.h"
#include "tests/support/canvas.h"
#include "tests/support/loop_mark.h"
#include "tests/support/posted_clicks.h"
#include "tests/support/started_program.h"

namespace qv::test {

struct IndexWindow {
  static constexpr int kCountField = 104;  // the fourth control of the dialog: the number of panels found

  HWND dialog = nullptr, list = nullptr, header = nullptr;

  // Waits for a dialog other than `previous` to come up and to wait for the user.
  static IndexWindow shown(HWND previous = nullptr) {
    IndexWindow w;
    const bool up = waitUntil(
        [&] {
          w.dialog = windowTitled("Panel Index");
          return w.dialog != nullptr && w.dialog != previous;
        },
        20000);
    if (!up) {
      ADD_FAILURE() << "no index window";
      return {};
    }
    EXPECT_TRUE(untilLoopWaits(w.dialog, 10000));
    w.list = FindWindowExA(w.dialog, nullptr, WC_LISTVIEWA, nullptr);
    w.header = w.list != nullptr ? FindWindowExA(w.list, nullptr, WC_HEADERA, nullptr) : nullptr;
    EXPECT_NE(w.header, nullptr);
    return w;
  }

  std::string count() const {
    char t[64] = {};
    SendMessageA(GetDlgItem(dialog, kCountField), WM_GETTEXT, sizeof t, reinterpret_cast<LPARAM>(t));
    return t;
  }

  RECT firstRow() const {
    RECT h{}, l{};
    GetWindowRect(header, &h);
    GetWindowRect(list, &l);
    return {l.left + 4, h.bottom + 1, l.right - 24, h.bottom + 13};
  }

  // A click on the column's title, and the wait until the list shows itself in its new order.
  void clickTitle(int column) const {
    RECT h{};
    GetClientRect(header, &h);
    int x = 0;
    for (int c = 0; c < column; ++c) x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
    x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0)) / 2;
    const std::vector<std::uint32_t> before = graphics::screenPixels(firstRow());
    postClick(header, MAKELPARAM(x, h.bottom / 2));
    EXPECT_TRUE(waitUntil([&] { return graphics::screenPixels(firstRow()) != before; }, 10000)) << "the list was not sorted again";
    EXPECT_TRUE(untilLoopWaits(dialog, 10000));
  }

  // The double click on the first row, as a user picks it.
  void doubleClickFirstRow() const {
    RECT h{};
    GetWindowRect(header, &h);
    postDoubleClick(list, MAKELPARAM(24, (h.bottom - h.top) + 7));
  }

  void press(const char* caption) const { EXPECT_TRUE(pressButton(dialog, caption)) << caption; }

  // Cancel pressed until the dialog is gone: a click taken before the panel call waits for the user
  // is cleared with the type-ahead, as the user's would be.
  void cancel() const {
    for (DWORD start = GetTickCount(); IsWindow(dialog) && GetTickCount() - start < 20000;) {
      pressButton(dialog, "Cancel");
      waitUntil([&] { return !IsWindow(dialog); }, 3000);
    }
    EXPECT_FALSE(IsWindow(dialog)) << "the index stayed after Cancel";
  }
};

}  // namespace qv::test
