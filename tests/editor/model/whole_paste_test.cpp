// The editor's paste of a block from outside: a block refused part-way leaves every record of the
// panel as it stood, a whole block is pasted as the checked paste pastes it.
#include "editor/model/store_results.h"
#include "editor/model/whole_paste.h"
#include "tests/editor/model/clip_fixture.h"

namespace qv::test {
namespace {

class WholePasteTest : public ClipTest {
 protected:
  std::int16_t pasteWhole(std::span<const std::uint8_t> block) {
    EventIdCounters counters{};
    makeCurrent(target, counters);
    return pasteControlsWhole(panelRecords(target.file, target.header, target.strings, target.pool, target.controls,
                                           target.definitions, target.heap, target.pages, target.menus),
                              block, {4, 6});
  }
};

TEST_F(WholePasteTest, ABlockRefusedAfterItsFirstControlsLeavesThePanelAsItWas) {
  for (int k = 0; k < 3; ++k) ASSERT_EQ(put(kClassLabel, selected(kTypeStaticText, 10, 20 * k), "Label"), kDone);
  const std::vector<std::uint8_t> block = copyControls(m);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> block;
  };
  std::vector<std::uint8_t> longer = block, cut(block.begin(), block.end() - 5), itemPastEnd = block;
  const std::int32_t beyond = 0x7FFFFFFF;
  std::memcpy(longer.data() + offsetof(ClipboardBlockHeader, TOTAL_LENGTH), &beyond, sizeof beyond);
  // The third control's item claims more bytes than follow it.
  std::size_t at = sizeof(ClipboardBlockHeader);
  int controls = 0;
  for (;;) {
    ClipboardItemHeader item;
    std::memcpy(&item, itemPastEnd.data() + at, sizeof item);
    if (item.TAG == kTagControl && ++controls == 3) {
      const std::int32_t huge = 0x40000000;
      std::memcpy(itemPastEnd.data() + at + offsetof(ClipboardItemHeader, LENGTH), &huge, sizeof huge);
      break;
    }
    at += sizeof item + static_cast<std::size_t>(item.LENGTH);
  }
  const Case cases[] = {{"length beyond the data", longer}, {"data cut", cut}, {"item past the end", itemPastEnd}};
  for (const Case& c : cases) {
    initialiseEmptyPanel(target);
    // The panel already holds a control, which stays as it was.
    ControlRecord box = blankControl(kTypeEdit);
    std::int16_t n = 0;
    std::vector<std::uint8_t> definition(kDefinitionBufferSize, 0);
    ASSERT_EQ(QVE_CONTROL_PUT(target.header, target.strings, target.pool, target.controls, target.definitions,
                              target.heap, target.menus, box, n, definition),
              kDone);
    const std::vector<std::uint8_t> before = bytesOf(&target, sizeof target);
    EXPECT_EQ(pasteWhole(c.block), kBlockCut) << c.what;
    EXPECT_EQ(target.header.P2_CONTROL_COUNT, 1) << c.what;
    EXPECT_TRUE(bytesOf(&target, sizeof target) == before) << c.what << ": the panel changed";
  }

  initialiseEmptyPanel(target);
  ASSERT_EQ(pasteWhole(block), kDone);
  ASSERT_EQ(target.header.P2_CONTROL_COUNT, 3);
  EXPECT_EQ(control(target.controls, 1).P2_C_X, 4u);
  EXPECT_EQ(control(target.controls, 3).P2_C_Y, 46u);
  EXPECT_EQ(text(target, kClassLabel, 3), "Label");
}

}  // namespace
}  // namespace qv::test
