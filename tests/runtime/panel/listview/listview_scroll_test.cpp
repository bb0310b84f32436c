// A list view over keyed files of 10, 1000 and 100000 records, scrolled by a user: paging down
// to the end and back, Home and End show every record once and in order, and the application
// is asked for exactly the rows the Windows list view needs, and the rows it answers are painted.
#include <gtest/gtest.h>

#include "tests/runtime/panel/listview/keyed_file_app.h"
#include "tests/support/box_watcher.h"

namespace {

using namespace qv::test::lv;
namespace DO = qv::DisplayOption;

class ListViewScroll : public testing::Test {
 protected:
  qv::test::BoxWatcher boxes{0, IDOK};
  Areas main = mainWindow("PLVMAIN");
  void SetUp() override { ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0); }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

// The page shows consecutive records, each once.
bool consecutive(const std::vector<int>& page) {
  for (std::size_t i = 1; i < page.size(); ++i)
    if (page[i] != page[i - 1] + 1) return false;
  return !page.empty() && page.front() >= 0;
}

std::string describe(const std::vector<int>& page) {
  std::string s;
  for (int r : page) s += std::to_string(r) + " ";
  return s;
}

// Pages down from the top to the last record and back up to the first: no page skips or repeats
// a record, and each page goes on where the one before ended.
void pageThrough(ListApp& app, HWND w, int records, int maxPages) {
  std::vector<int> page = settledPage(app, w);
  ASSERT_TRUE(consecutive(page)) << describe(page);
  EXPECT_EQ(page.front(), 0);
  std::vector<bool> seen(static_cast<std::size_t>(records), false);
  int pages = 0;
  while (page.back() < records - 1 && pages++ < maxPages) {
    for (int r : page) seen[static_cast<std::size_t>(r)] = true;
    pageDown(w);
    const std::vector<int> next = settledPage(app, w);
    ASSERT_TRUE(consecutive(next)) << describe(next);
    ASSERT_GT(next.front(), page.front()) << describe(page) << "| " << describe(next);
    ASSERT_LE(next.front(), page.back() + 1) << describe(page) << "| " << describe(next);
    page = next;
  }
  for (int r : page) seen[static_cast<std::size_t>(r)] = true;
  if (records <= maxPages * static_cast<int>(page.size())) {
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
  }
  EXPECT_EQ(page.back(), records - 1);
  pages = 0;
  while (page.front() > 0 && pages++ < maxPages) {
    pageUp(w);
    const std::vector<int> before = settledPage(app, w);
    ASSERT_TRUE(consecutive(before)) << describe(before);
    ASSERT_LT(before.front(), page.front()) << describe(before) << "| " << describe(page);
    ASSERT_GE(before.back(), page.front() - 1) << describe(before) << "| " << describe(page);
    page = before;
  }
  EXPECT_EQ(page.front(), 0);
}

// Waits until neither the list view nor its header has a part left to paint and a paint under
// way has ended.
void painted(HWND w) {
  const HWND header = reinterpret_cast<HWND>(ask(w, LVM_GETHEADER));
  qv::test::waitUntil([&] {
    return GetUpdateRect(w, nullptr, FALSE) == FALSE && GetUpdateRect(header, nullptr, FALSE) == FALSE;
  });
  ask(w, WM_NULL);
}

// The list view's client area as the screen shows it, 32 bits a pixel.
std::vector<std::uint32_t> shownPixels(HWND w) {
  painted(w);
  RECT r{};
  GetClientRect(w, &r);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), r.right, -r.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC screen = GetDC(w);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, r.right, r.bottom, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(r.right) * r.bottom);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(w, screen);
  return pixels;
}

TEST_F(ListViewScroll, TenRecordsFitTheFirstAnswerAndNeedNoRequest) {
  ListApp app({}, 10);
  app.showFirst(10);
  HWND w = app.listView();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & LVS_OWNERDATA);
  EXPECT_EQ(SendMessageA(w, LVM_GETITEMCOUNT, 0, 0), 10);
  withUser(app, [&](HWND lv) {
    const std::vector<int> page = settledPage(app, lv);
    EXPECT_EQ(describe(page), "0 1 2 3 4 5 6 7 8 9 ");
    clickFirstLine(lv);
    key(lv, VK_END);
    EXPECT_EQ(settledPage(app, lv).back(), 9);
    key(lv, VK_HOME);
    EXPECT_EQ(settledPage(app, lv).front(), 0);
  });
  EXPECT_TRUE(app.log.empty()) << app.log.size();
  app.popup.call(DO::kClose);
}

TEST_F(ListViewScroll, AThousandRecordsPageDownToTheEndAndBackInOrder) {
  ListApp app({}, 1000);
  app.showFirst();
  // 40 records from 0 % to 3.9 %: the estimate counts (n - 1) x 100 / span + 1 items.
  EXPECT_EQ(SendMessageA(app.listView(), LVM_GETITEMCOUNT, 0, 0),
            39 * 100000000LL / app.file.percent(39) + 1);
  withUser(app, [&](HWND lv) { pageThrough(app, lv, 1000, 200); });
  EXPECT_FALSE(app.log.empty());
  app.popup.call(DO::kClose);
}

TEST_F(ListViewScroll, AccumulatingReadsOnWithGetNextOnly) {
  ListOptions o;
  o.behavior = 'A';
  ListApp app(o, 1000);
  app.showFirst();
  withUser(app, [&](HWND lv) { pageThrough(app, lv, 1000, 200); });
  for (const auto& r : app.log) EXPECT_NE(r.event, kStart) << r.what;
  app.popup.call(DO::kClose);
}

// The rows the application hands over for a page are painted where the list view shows them: what
// the screen shows once they came is what a repaint of the whole list view shows, header included.
TEST_F(ListViewScroll, AnsweredRowsShowAsAWholeRepaintDoes) {
  ListApp app({}, 100000);
  app.showFirst();
  withUser(app, [&](HWND lv) {
    settledPage(app, lv);
    const std::size_t asked = app.log.size();
    for (int i = 0; i < 4; ++i) {
      pageDown(lv);
      ASSERT_TRUE(consecutive(settledPage(app, lv)));
      const std::vector<std::uint32_t> shown = shownPixels(lv);
      RedrawWindow(lv, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      EXPECT_TRUE(shown == shownPixels(lv)) << "page " << i;
    }
    // Most of the pages needed rows of their own.
    EXPECT_GE(app.log.size() - asked, 2u);
  });
  app.popup.call(DO::kClose);
}

TEST_F(ListViewScroll, AHundredThousandRecordsEndHomeAndPaging) {
  ListApp app({}, 100000);
  app.showFirst();
  withUser(app, [&](HWND lv) {
    std::vector<int> page = settledPage(app, lv);
    ASSERT_TRUE(consecutive(page)) << describe(page);
    for (int i = 0; i < 5; ++i) {
      pageDown(lv);
      const std::vector<int> next = settledPage(app, lv);
      ASSERT_TRUE(consecutive(next)) << describe(next);
      EXPECT_LE(next.front(), page.back() + 1);
      EXPECT_GT(next.front(), page.front());
      page = next;
    }
    const std::size_t before = app.log.size();
    clickFirstLine(lv);
    key(lv, VK_END);
    page = settledPage(app, lv);
    ASSERT_TRUE(consecutive(page)) << describe(page);
    EXPECT_EQ(page.back(), 99999);
    // End with the file not yet complete asks for the last record.
    ASSERT_GT(app.log.size(), before);
    EXPECT_EQ(app.log[before].event, kStart);
    EXPECT_EQ(app.log[before].what, std::to_string(kFull));
    for (int i = 0; i < 5; ++i) {
      pageUp(lv);
      const std::vector<int> up = settledPage(app, lv);
      ASSERT_TRUE(consecutive(up)) << describe(up);
      EXPECT_LT(up.front(), page.front());
      EXPECT_GE(up.back(), page.front() - 1);
      page = up;
    }
    key(lv, VK_HOME);
    page = settledPage(app, lv);
    ASSERT_TRUE(consecutive(page)) << describe(page);
    EXPECT_EQ(page.front(), 0);
  });
  app.popup.call(DO::kClose);
}

// The rows the list view asks for (LVN_GETDISPINFO sent on this thread) while the hook is set.
class AskedRows {
 public:
  explicit AskedRows(HWND listView) {
    listView_ = listView;
    count_ = 0;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &AskedRows::seen, nullptr, GetCurrentThreadId());
  }
  ~AskedRows() { UnhookWindowsHookEx(hook_); }
  static long count() { return count_; }
  static void reset() { count_ = 0; }

 private:
  static LRESULT CALLBACK seen(int code, WPARAM w, LPARAM l) {
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(l);
    if (code == HC_ACTION && m->message == WM_NOTIFY) {
      const auto* header = reinterpret_cast<const NMHDR*>(m->lParam);
      if (header->hwndFrom == listView_ && header->code == LVN_GETDISPINFOA) InterlockedIncrement(&count_);
    }
    return CallNextHookEx(nullptr, code, w, l);
  }
  static inline HWND listView_ = nullptr;
  static inline long count_ = 0;
  HHOOK hook_ = nullptr;
};

// End and Home with a row selected ask for the rows they show, not for every item of the list:
// the selection is kept by key, never by asking each item for its state.
TEST_F(ListViewScroll, EndAndHomeOverAHundredThousandRecordsAskOnlyForTheRowsShown) {
  ListApp app({}, 100000);
  app.showFirst();
  const AskedRows asked(app.listView());
  withUser(app, [&](HWND lv) {
    settledPage(app, lv);
    clickFirstLine(lv);
    qv::test::waitUntil([&] { return app.list.sel1() == "K0000000"; });
    for (int i = 0; i < 2; ++i) {
      AskedRows::reset();
      key(lv, VK_END);
      std::vector<int> page = settledPage(app, lv);
      ASSERT_FALSE(page.empty());
      EXPECT_EQ(page.back(), 99999);
      EXPECT_LT(AskedRows::count(), 5000) << "rows asked for by End";
      AskedRows::reset();
      key(lv, VK_HOME);
      page = settledPage(app, lv);
      ASSERT_FALSE(page.empty());
      EXPECT_EQ(page.front(), 0);
      EXPECT_LT(AskedRows::count(), 5000) << "rows asked for by Home";
    }
  });
  app.popup.call(DO::kClose);
}

}  // namespace
