// Controls copied in one process and pasted in another through the real clipboard, in a block
// larger than the 32000 bytes a paste offers first.
#include "editor/model/clipboard_transfer.h"
#include "editor/model/store_results.h"
#include "tests/editor/model/clip_fixture.h"
#include "tests/support/child_process.h"

namespace qv::test {
namespace {

constexpr int kListItems = 800;

std::uint8_t patternByte(int i) {
  return static_cast<std::uint8_t>(i * 13 + 5);
}

// The child's verdict: 0 when the pasted panel holds what the parent copied.
QV_CHILD_CASE(PasteControlsFromTheClipboard) {
  const std::vector<std::uint8_t> block = getClipboardBlock(kControlsFormat, 0);
  if (block.size() <= 32000) return 2;
  const std::unique_ptr<PanelModel> panel = newPanelModel();
  initialiseEmptyPanel(*panel);
  EventIdCounters counters{};
  makeCurrent(*panel, counters);
  if (pasteControls(*panel, block, {5, 5}) != kDone) return 3;
  if (panel->header.P2_CONTROL_COUNT != 2 || panel->header.P2_LANGUAGE_COUNT != 2) return 4;
  if (text(*panel, kClassLabel, 2, 1) != "Kept" || text(*panel, kClassLabel, 2, 2) != "Behalten") return 5;
  const ListDefinition d = listOf(*panel, 1);
  if (d.HEAD.LIST_MAX_ITEMS != kListItems) return 6;
  for (int i = 0; i < d.HEAD.LIST_LENGTH; ++i)
    if (panel->heap.BYTES[d.HEAD.LIST_OFFSET + i] != patternByte(i)) return 7;
  return control(panel->controls, 1).P2_C_X == 5u ? 0 : 8;
}

TEST_F(ClipTest, ControlsCopiedInOneProcessArePastedInAnother) {
  ListViewDefinition v{};
  v.HEAD.LIST_MAX_ITEMS = kListItems;
  v.LVEW_KEY_LNGTH = 4;
  v.LVEW_COLUMNS = 2;
  v.LVEW_COLUMN[0].LVEW_COL_LNGTH = 20;
  v.LVEW_COLUMN[1].LVEW_COL_LNGTH = 20;
  const int view = selected(kTypeListView, 10, 10, bytesOf(&v, sizeof v));
  const int label = selected(kTypeStaticText, 10, 300);
  ASSERT_EQ(put(kClassLabel, label, "Kept", 1), kDone);
  ASSERT_EQ(put(kClassLabel, label, "Behalten", 2), kDone);
  const ListDefinition d = list(view);
  for (int i = 0; i < d.HEAD.LIST_LENGTH; ++i) m.heap.BYTES[d.HEAD.LIST_OFFSET + i] = patternByte(i);
  const std::vector<std::uint8_t> block = copyControls(m);
  ASSERT_GT(block.size(), 32000u);

  ASSERT_TRUE(putClipboardBlock(kControlsFormat, 0, block));
  EXPECT_TRUE(clipboardHoldsBlock(kControlsFormat, 0));
  EXPECT_TRUE(clipboardHoldsBlock("QVCTRL0", 0)) << "the trailing blank does not count";
  EXPECT_FALSE(clipboardHoldsBlock(kMenuFormat, 0));
  const ChildResult child = runChild("PasteControlsFromTheClipboard");
  ASSERT_TRUE(child.finished) << "the pasting process did not end";
  EXPECT_EQ(child.exitCode, 0u);
}

// Data another program puts under the format with a size no block has is never taken, and no room
// is made for a size above the largest block.
TEST_F(ClipTest, SizesNoBlockHasAreNotTakenFromTheClipboard) {
  struct Case {
    std::size_t size;
    bool taken;
  } cases[] = {{10, false}, {kBlockHeaderLength, true}, {40000, true},
               {static_cast<std::size_t>(kLargestBlock) + 1, false}};
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> data(c.size, 0x5A);
    ASSERT_TRUE(putClipboardBlock(kControlsFormat, 0, data)) << c.size;
    ASSERT_TRUE(clipboardHoldsBlock(kControlsFormat, 0)) << c.size;
    const std::vector<std::uint8_t> got = getClipboardBlock(kControlsFormat, 0);
    EXPECT_EQ(got.size(), c.taken ? c.size : 0u) << c.size;
  }
}

}  // namespace
}  // namespace qv::test
