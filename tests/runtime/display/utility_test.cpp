// The text extent in dialog units and the heap diagnostic's snapshot and comparison.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/entries.h"
#include "runtime/records/utility_records.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/traced_run.h"

namespace {

// Checks the text extent entry against a direct GDI measurement and takes the heap diagnostic
// through its two phases. `measure` fills this struct, and the extent test compares its members
// with the runtime's record. The heap entry works from the record it is handed, so both calls must
// get the same one: the first takes the snapshot, the second compares. The traced test runs that
// sequence in a child case and looks for the block allocated between the calls in the trace lines.
struct Expected {
  std::int32_t width, height, average, charHeight;
};

// The same measurement made directly: default GUI font on the screen's device context.
Expected measure(const char* text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SIZE alphabet{}, extent{};
  GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &extent);
  // The context must get its first font back before it is released.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The sample has 52 letters, so dividing by 26 gives twice the average width, and adding 1
  // before halving rounds to nearest: 338 pixels give 13, then 14 / 2 = 7.
  const LONG base = (alphabet.cx / 26 + 1) / 2;
  // A horizontal unit is a quarter of the base width, a vertical one an eighth of the character
  // height: with base 6, a text of 60 pixels is 60 * 4 / 6 = 40 units wide.
  return {static_cast<std::int32_t>(extent.cx * 4 / base), static_cast<std::int32_t>(extent.cy * 8 / tm.tmHeight),
          static_cast<std::int32_t>(tm.tmAveCharWidth), static_cast<std::int32_t>(tm.tmHeight)};
}

TEST(TextExtent, GivesDialogUnitsOfTheDefaultGuiFont) {
  for (const char* text : {"", "W", "Hello world", "Customer number:"}) {
    const std::int32_t desktop = 0;
    qv::TextExtentRecord r;
    // The fill pattern keeps a member the entry fails to write from passing as a plausible value.
    std::memset(&r, 0x55, sizeof r);
    QK_GETSTRINGEXTENT(&desktop, text, &r);
    const Expected e = measure(text);
    EXPECT_EQ(r.TEXT_WIDTH, e.width) << text;
    EXPECT_EQ(r.TEXT_HEIGHT, std::string(text).empty() ? e.height : 8) << "one line is 8 units high";
    EXPECT_EQ(r.AVERAGE_CHAR_WIDTH, e.average);
    EXPECT_EQ(r.CHAR_HEIGHT, e.charHeight);
  }
}

TEST(HeapWalker, TakesASnapshotAndThenComparesWithIt) {
  qv::HeapRecord record{};
  QK_HEAPWALKER(&record);
  EXPECT_EQ(record.MODE, 'D');
  EXPECT_GT(record.LISTED_COUNT, 0);
  EXPECT_GT(record.SNAPSHOT_TOTAL, 0);
  // Copied before the second call, since that call works on the same record.
  const qv::HeapRecord snapshot = record;
  QK_HEAPWALKER(&record);
  EXPECT_EQ(std::memcmp(&record, &snapshot, sizeof record), 0) << "a comparison changes nothing in the record";
}

QV_CHILD_CASE(traced_heap_walk) {
  static qv::HeapRecord record{};
  QK_HEAPWALKER(&record);
  // The block must appear after the snapshot and live until the comparison; freed earlier, it
  // would not be there to list.
  void* block = HeapAlloc(GetProcessHeap(), 0, 54321);
  QK_HEAPWALKER(&record);
  HeapFree(GetProcessHeap(), 0, block);
  return 0;
}

TEST(HeapWalker, TracesNewBlocksAndTheChange) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_heap_walk");
  ASSERT_TRUE(traced.result.finished);
  const auto lines = traced.lines;
  const auto snapshot = qv::test::withLabel(lines, "Memory snapshot:   (Initial Total) ");
  ASSERT_EQ(snapshot.size(), 1u);
  EXPECT_EQ(snapshot[0].routine, "QV_UTIL ");
  bool sawBlock = false;
  for (const auto& l : qv::test::withLabel(lines, "Memory change:   (hMem/Size/Flags) ")) {
    sawBlock = sawBlock || l.value(2) == "+0000054321    ";
  }
  EXPECT_TRUE(sawBlock) << "the new block is listed with its size";
  const auto change = qv::test::withLabel(lines, ">>Memory change:    (Total/Change) ");
  ASSERT_EQ(change.size(), 1u);
  // Other allocations between the two calls may add to the change, so the block's size is only a
  // lower bound.
  EXPECT_GE(std::stoll(change[0].value(2)), 54321);
}

}  // namespace
