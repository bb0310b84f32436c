// List definitions and list data: the segment sizes, growth and shrinking with the entries carried,
// the heap closed up behind a freed segment, and the heap's limit to the byte.
#include "editor/model/list_data.h"

#include "tests/editor/model/box_check.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

using ListData = ModelTest;

// Checks how list controls get their place in the shared control heap. The two builders make
// definitions, and the first test hands definitions straight to QVE_LSSZ to check the sizes alone.
// The ListEntries tests store list boxes through the fixture, fill their heap segments with
// recognisable text and look for that text after a reshape or a delete. Offsets change when a
// segment is replaced or freed, so the helpers read the definition anew on each call, and texts to
// compare with are read before the change.
std::vector<std::uint8_t> listBox(int items, int size) {
  ListBoxDefinition d{};
  d.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
  d.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(size);
  return bytesOf(&d, sizeof d);
}

// LVEW_COLUMNS doubles as the index of the next slot, so it ends equal to the number of lengths
// given; pass at most fifteen. LIST_ITEM_SIZE stays zero for QVE_LSSZ to work out.
ListViewDefinition listView(int key, std::initializer_list<int> columns, int items) {
  ListViewDefinition v{};
  v.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
  v.LVEW_KEY_LNGTH = static_cast<std::int16_t>(key);
  for (int length : columns)
    v.LVEW_COLUMN[v.LVEW_COLUMNS++].LVEW_COL_LNGTH = static_cast<std::int16_t>(length);
  return v;
}

TEST(ListSizesOf, TheWorkedExamples) {
  ListDefinition box{}, view{}, tree{}, wide{};
  // One selection byte per item follows the first 2 bytes, so the entries begin at 2 + 10 = 12 and
  // the total is 12 + 10 * 20 = 212.
  box.HEAD.LIST_MAX_ITEMS = 10;
  box.HEAD.LIST_ITEM_SIZE = 20;
  // An entry takes the key, the columns and 10 bytes more: 8 + 35 + 10 = 53. The work area of 71
  // bytes from offset 2 puts the entries at 73, and 73 + 100 * 53 = 5373.
  view.LIST_VIEW = listView(8, {10, 20, 5}, 100);
  // An entry takes 30 + 10 + 3 = 43 bytes. With 50 selection bytes the entries begin at 52, and 52
  // + 50 * 43 = 2202.
  tree.TREE_VIEW.HEAD.LIST_MAX_ITEMS = 50;
  tree.TREE_VIEW.TREE_DATA_LNGH = 30;
  tree.TREE_VIEW.TREE_EXRTA_LNG = 10;
  wide.LIST_VIEW = listView(4, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1);
  wide.LIST_VIEW.LVEW_COLUMNS = 16;          // the sixteenth column's length would lie here:
  wide.LIST_VIEW.LVEW_STYLEEX = 0x7F7F7F7F;  // it is not counted
  struct Case {
    const char* what;
    int type;
    ListDefinition* d;
    int itemSize, work, custom, selections, entries, header, total;
  } cases[] = {
      {"list box", kTypeListBox, &box, 20, 0, 0, 2, 12, 12, 212},
      {"list view", kTypeListView, &view, 53, 71, 2, 73, 73, 73, 5373},
      {"tree view", kTypeTreeView, &tree, 43, 0, 0, 2, 52, 52, 2202},
      {"list view of 16 columns", kTypeListView, &wide, 15 * 2 + 10 + 4, 21 + 20 + 2, 2, 45, 45, 45, 45 + 44},
  };
  for (const Case& k : cases) {
    ControlRecord record{};
    record.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(k.type);
    ListSizes s;
    QVE_LSSZ(record, *k.d, s);
    // The entry size is also written back into the definition, where the views and the tree came
    // in with zero.
    EXPECT_EQ(k.d->HEAD.LIST_ITEM_SIZE, k.itemSize) << k.what;
    EXPECT_EQ(s.ITEM_SIZE, k.itemSize) << k.what;
    EXPECT_EQ(s.WORK_LENGTH, k.work) << k.what;
    EXPECT_EQ(s.OFST_CUST, k.custom) << k.what;
    EXPECT_EQ(s.OFST_SELS, k.selections) << k.what;
    EXPECT_EQ(s.OFST_ITMS, k.entries) << k.what;
    EXPECT_EQ(s.HEADER_LENGTH, k.header) << k.what;
    EXPECT_EQ(s.TOTAL_LENGTH, k.total) << k.what;
  }
}

class ListEntries : public ListData {
 protected:
  // Entries count from 1: in a list of 10 items of 20 bytes at heap offset 0, entry 3 starts at 12
  // + 2 * 20 = 52. The pointer goes stale once the segment moves.
  std::uint8_t* entry(int n, int i) {
    const ListDefinition d = list(n);
    return m.heap.BYTES + d.HEAD.LIST_OFFSET + d.HEAD.LIST_OFST_ITMS + (i - 1) * d.HEAD.LIST_ITEM_SIZE;
  }
  std::string entryText(int n, int i) {
    return std::string(reinterpret_cast<char*>(entry(n, i)), list(n).HEAD.LIST_ITEM_SIZE);
  }
  void fill(int n) {
    const ListDefinition d = list(n);
    std::memset(m.heap.BYTES + d.HEAD.LIST_OFFSET + d.HEAD.LIST_OFST_SELS, 'S', d.HEAD.LIST_MAX_ITEMS);
    for (int i = 1; i <= d.HEAD.LIST_MAX_ITEMS; ++i) {
      // The dots alone would fill an entry, so the copy below cuts the text to size and stays
      // within it.
      const std::string text =
          "C" + std::to_string(n) + "E" + std::to_string(i) + std::string(d.HEAD.LIST_ITEM_SIZE, '.');
      std::memcpy(entry(n, i), text.data(), d.HEAD.LIST_ITEM_SIZE);
    }
  }
  // Stores the control again under its own number with only the two shape fields of its block
  // changed. The result code comes back as it is, not negated as addControl does.
  std::int16_t reshape(int n, int items, int size) {
    ControlRecord record = control(m.controls, n);
    std::int16_t number = static_cast<std::int16_t>(n);
    std::vector<std::uint8_t> b = block(n);
    std::memcpy(b.data() + offsetof(ListHeader, LIST_MAX_ITEMS), &items, 2);
    std::memcpy(b.data() + offsetof(ListHeader, LIST_ITEM_SIZE), &size, 2);
    return putControl(record, number, b);
  }
};

TEST_F(ListEntries, GrowingAndShrinkingCarryTheEntries) {
  ASSERT_EQ(addControl(kTypeListBox, listBox(10, 20)), 1);
  fill(1);
  const std::string before3 = entryText(1, 3);
  ASSERT_EQ(reshape(1, 15, 30), kDone);
  EXPECT_EQ(m.header.HEAP_USED, 2 + 15 + 15 * 30);
  EXPECT_EQ(list(1).HEAD.LIST_OFFSET, 0);
  EXPECT_EQ(list(1).HEAD.LIST_LENGTH, m.header.HEAP_USED);
  // A widened entry is padded with blanks, while the entries added behind the old ten are zero
  // bytes.
  EXPECT_EQ(entryText(1, 3), before3 + std::string(10, ' '));
  for (int i = 11; i <= 15; ++i) EXPECT_EQ(entryText(1, i), std::string(30, '\0')) << i;
  EXPECT_EQ(bytesOf(m.heap.BYTES + 2, 15), std::vector<std::uint8_t>(15, 0)) << "selections are not carried";

  // Shrinking drops entries 6 to 15 and cuts the others to their first 10 bytes.
  ASSERT_EQ(reshape(1, 5, 10), kDone);
  EXPECT_EQ(m.header.HEAP_USED, 2 + 5 + 5 * 10);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(entryText(1, i), ("C1E" + std::to_string(i) + std::string(20, '.')).substr(0, 10));
  const auto heap = bytesOf(m.heap.BYTES, 131068);
  ASSERT_EQ(reshape(1, 5, 10), kDone);
  EXPECT_EQ(bytesOf(m.heap.BYTES, 131068), heap) << "the same shape keeps its segment";
}

TEST_F(ListEntries, AFreedSegmentClosesTheHeapBehindIt) {
  // The segments take 10102, 20202 and 15152 bytes, so 35354 bytes have to move down when the
  // first is freed.
  const int shapes[3][2] = {{100, 100}, {200, 100}, {150, 100}};
  for (const auto& [items, size] : shapes) ASSERT_GT(addControl(kTypeListBox, listBox(items, size)), 0);
  for (int n = 1; n <= 3; ++n) fill(n);
  const int freed = list(1).HEAD.LIST_LENGTH;
  const int offset2 = list(2).HEAD.LIST_OFFSET, offset3 = list(3).HEAD.LIST_OFFSET;
  ASSERT_GT(m.header.HEAP_USED - freed, 32564) << "more than one heap window lies behind the freed segment";
  const std::string last2 = entryText(2, 200), last3 = entryText(3, 150);
  ASSERT_EQ(deleteControl(1), kDone);
  // The controls behind the deleted one move down a number too, so list 1 is now the former list
  // 2. The texts still carry the numbers they were filled under.
  EXPECT_EQ(list(1).HEAD.LIST_OFFSET, offset2 - freed);
  EXPECT_EQ(list(2).HEAD.LIST_OFFSET, offset3 - freed);
  EXPECT_EQ(entryText(1, 200), last2);
  EXPECT_EQ(entryText(2, 150), last3);
  EXPECT_EQ(entryText(2, 1), "C3E1" + std::string(96, '.'));
  EXPECT_EQ(m.header.HEAP_USED, list(1).HEAD.LIST_LENGTH + list(2).HEAD.LIST_LENGTH);
}

TEST_F(ListEntries, TheHeapTakesItsLastByteAndRefusesOneMore) {
  // 2 + 3 + 3 * 32767 = 98306 bytes, which leaves 32762.
  ASSERT_EQ(addControl(kTypeListBox, listBox(3, 32767)), 1);
  ASSERT_EQ(m.header.HEAP_USED, 98306);
  const int room = kControlHeapSize - m.header.HEAP_USED;  // a one-entry list needs 3 + size bytes
  {
    const auto before = snapshot();
    BoxWatcher watcher;
    // addControl returns a refusal negated. This list needs 3 + 32760 bytes and would end at
    // 131,069.
    EXPECT_EQ(addControl(kTypeListBox, listBox(1, room - 3 + 1)), -kListNotDefined);
    expectOneBox(watcher, "INFORMATION...",
                 "QVE-CTLG-88-1\rRequires     131,069 Bytes workspace only     131,068 Available");
    EXPECT_EQ(snapshot(), before);
  }
  ASSERT_EQ(addControl(kTypeListBox, listBox(1, room - 3)), 2);
  EXPECT_EQ(m.header.HEAP_USED, kControlHeapSize);
  fill(2);
  EXPECT_EQ(entry(2, 1) + room - 3, m.heap.BYTES + kControlHeapSize)
      << "the last entry ends at the heap's end";
  {
    const auto before = snapshot();
    BoxWatcher watcher;
    // The new shape is 3 bytes smaller than the old one and is refused all the same: with the heap
    // full, the old segment's own space does not count as room.
    EXPECT_EQ(reshape(1, 3, 32766), kListNotDefined);
    expectOneBox(watcher, "INFORMATION...", "QVE-LIST-60\rINTERNAL WORK SPACE EXHAUSTED. CANNOT DEFINE");
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(ListData, TheListProgramsRefuseControlsWithoutLists) {
  ASSERT_EQ(addControl(kTypeEdit), 1);
  ControlRecord record = control(m.controls, 1);
  std::vector<std::uint8_t> buffer(3000);
  {
    BoxWatcher watcher;
    EXPECT_EQ(QVE_LIST_DEFINE(m.header, m.controls, m.definitions, m.heap, buffer, record, 1), kNoLists);
    expectOneBox(watcher, "QVEDIT INTERNAL ERROR",
                 "QVE-LIST-16-1\rCalled in error - control does not use lists");
  }
  {
    BoxWatcher watcher;
    EXPECT_EQ(QVE_LIST_DELETE(m.header, m.controls, m.definitions, m.heap, record, 1), kNoLists);
    expectOneBox(watcher, "QVEDIT INTERNAL ERROR", "QVE-LIST-16-2\r");
  }
  {
    BoxWatcher watcher;
    // The record still describes control 1, but the number 2 lies beyond the only control.
    EXPECT_EQ(QVE_LIST_DELETE(m.header, m.controls, m.definitions, m.heap, record, 2), kOutOfRange);
    expectOneBox(watcher, "QVEDIT INTERNAL ERROR", "QVE-LIST-20\rFound no such control.");
  }
}

}  // namespace
}  // namespace qv::test
