// Blocks as any program could put them on the clipboard: texts that are no COBOL names, pictures
// or values, links and handles of another panel, type codes and column counts out of range, list
// data longer than its segment, and headers and item lengths that do not match the real size.
#include <functional>

#include "editor/model/store_results.h"
#include "tests/editor/model/clip_fixture.h"

namespace qv::test {
namespace {

// A block starts with its header, and every item has a header of its own before its data, so the
// first item's record lies behind both.
constexpr std::size_t kFirstRecord = sizeof(ClipboardBlockHeader) + sizeof(ClipboardItemHeader);

// The record of the block's first control item, changed as the test says.
void patchFirstControl(std::vector<std::uint8_t>& block, const std::function<void(ControlRecord&)>& change) {
  ControlRecord r;
  // The record is copied out and back because a byte vector promises no alignment for it. Nothing
  // checks the size, so the block must begin with a whole control item.
  std::memcpy(&r, block.data() + kFirstRecord, sizeof r);
  change(r);
  std::memcpy(block.data() + kFirstRecord, &r, sizeof r);
}

// A selected control followed by a selected static text labelled "Next".
class OutsideBlockTest : public ClipTest {
 protected:
  // The control under test is stored before "Next", so it is the first item of the copied block,
  // where patchFirstControl expects it, and becomes control 1 of an empty panel. An ASSERT here
  // leaves only this helper, not the calling test.
  void source(ControlRecord record, std::vector<std::uint8_t> definition = {}) {
    std::int16_t n = 0;
    ASSERT_EQ(putControl(record, n, std::move(definition)), kDone);
    control(m.controls, n).CTL_SELECTED = 'Y';
    const int next = selected(kTypeStaticText, 0, 50);
    ASSERT_EQ(put(kClassLabel, next, "Next"), kDone);
  }
  // "Next" arrived as the last control.
  void expectNextPasted() {
    // The last number is used rather than 2 because the control before "Next" may have been passed
    // over. Looking the label up under that number also shows that it follows the control to its
    // new place.
    const int last = target.header.P2_CONTROL_COUNT;
    ASSERT_GT(last, 0);
    EXPECT_EQ(control(target.controls, last).P2_C_CONTROL_TYPE, kTypeStaticText);
    EXPECT_EQ(text(target, kClassLabel, last), "Next");
  }
};

// The substitutes depend on each other. A refused picture becomes X and also replaces the name,
// even a good one like CODE. A refused or empty value becomes ZERO under 9(4) but SPACE under
// X(10). One kind of quote inside a text is kept, as in O'Brien, while both kinds together are
// refused; LOW-VALUES passes although the picture is numeric.
TEST_F(OutsideBlockTest, NamesPicturesAndValuesOutsideTheirFormAreClearedBeforeTheStoreTakesThem) {
  struct Case {
    const char* name;
    const char* picture;
    const char* value;
    const char* pastedName;
    const char* pastedPicture;
    const char* pastedValue;
  } cases[] = {
      {"A B", "X(10)", "", "OMITTED", "X(10)", "SPACE"},
      {"X.'PROC", "X(10)", "", "OMITTED", "X(10)", "SPACE"},
      {"CODE", "X(5). DISPLAY", "", "NO-PIC-CLAUSE-SUPPLIED", "X", "SPACE"},
      {"CODE", "X(5)'", "", "NO-PIC-CLAUSE-SUPPLIED", "X", "SPACE"},
      {"QTY", "9(4)", "12. PERFORM X", "QTY", "9(4)", "ZERO"},
      {"QTY", "9(4)", "'12'", "QTY", "9(4)", "ZERO"},
      {"TEXT", "X(10)", "a'b\"c", "TEXT", "X(10)", "SPACE"},
      {"TEXT", "X(10)", "line\nnext", "TEXT", "X(10)", "SPACE"},
      {"CUST_NAME-2", "S9(5)V99", "-12.5", "CUST_NAME-2", "S9(5)V99", "-12.5"},
      {"SURNAME", "X(10)", "O'Brien", "SURNAME", "X(10)", "O'Brien"},
      {"QTY", "9(4)", "LOW-VALUES", "QTY", "9(4)", "LOW-VALUES"},
  };
  source(withData(kTypeEdit, "NAME", "X(10)", 10, "'x'"));
  const std::vector<std::uint8_t> block = copyControls(m);
  for (const Case& k : cases) {
    // Each case patches a fresh copy, so no change carries over into the next one.
    std::vector<std::uint8_t> changed = block;
    patchFirstControl(changed, [&k](ControlRecord& r) {
      setText(r.CTL_DATA_NAME, k.name);
      setText(r.CTL_PICTURE, k.picture);
      setText(r.CTL_VALUE, k.value);
    });
    // Emptying the panel makes the patched control number 1 again, which the lookup below relies
    // on.
    initialiseEmptyPanel(target);
    ASSERT_EQ(paste(target, changed), kDone) << k.name;
    const ControlRecord& r = control(target.controls, 1);
    EXPECT_EQ(trimmed(r.CTL_DATA_NAME), k.pastedName) << k.name << " " << k.picture << " " << k.value;
    EXPECT_EQ(trimmed(r.CTL_PICTURE), k.pastedPicture) << k.name << " " << k.picture;
    EXPECT_EQ(trimmed(r.CTL_VALUE), k.pastedValue) << k.name << " " << k.value;
    expectNextPasted();
  }
}

TEST_F(OutsideBlockTest, LinksHandlesAndHelpTextsOfTheFirstPanelAreNotTaken) {
  source(withData(kTypeEdit, "NAME", "X(10)", 10, ""));
  std::vector<std::uint8_t> block = copyControls(m);
  patchFirstControl(block, [](ControlRecord& r) {
    r.P2_C_CTRL_OFFSET = 0x7FFFFFF0;
    r.P2_C_DATA_POINTER = 4000;
    r.P2_C_ATTRIB_NUMB = 777;
    r.CTL_ORDER_KEY = 1500;
    r.CTL_DESIGN_WINDOW = 0x10042;
    r.FONT_ENTRY.FNT_HFONT = 0x0A0B0C0D;
    r.FIRST_COLOR.OBJECT = 0x1111;
    r.SECOND_COLOR.OBJECT = 0x2222;
    std::memset(r.P2_C_SUBCLASS_WNDPROC, 0x41, sizeof r.P2_C_SUBCLASS_WNDPROC);
    r.CTL_HELP_NUMBER = 9;
  });
  ASSERT_EQ(paste(target, block), kDone);
  const ControlRecord& r = control(target.controls, 1);
  EXPECT_EQ(r.P2_C_DATA_POINTER, 0u);
  // The panel pasted into gives its own numbers: 777 and the order key 1500 both become 1, since
  // this is its first control.
  EXPECT_EQ(r.P2_C_ATTRIB_NUMB, 1);
  EXPECT_EQ(r.CTL_ORDER_KEY, 1);
  EXPECT_EQ(r.CTL_DESIGN_WINDOW, 0);
  EXPECT_EQ(r.FONT_ENTRY.FNT_HFONT, 0);
  EXPECT_EQ(r.FIRST_COLOR.OBJECT, 0);
  EXPECT_EQ(r.SECOND_COLOR.OBJECT, 0);
  // Both strings are built with an explicit length, because a plain C string would end at the
  // first zero byte and compare as empty.
  EXPECT_EQ(std::string(r.P2_C_SUBCLASS_WNDPROC, 4), std::string(4, '\0'));
  EXPECT_EQ(r.CTL_HELP_NUMBER, 0);
  expectNextPasted();
}

TEST_F(OutsideBlockTest, AControlOfNoTypeIsPassedOver) {
  source(withData(kTypeEdit, "NAME", "X(10)", 10, ""));
  for (std::uint16_t type : {0, 24, 0xFFFF}) {
    std::vector<std::uint8_t> block = copyControls(m);
    patchFirstControl(block, [type](ControlRecord& r) { r.P2_C_CONTROL_TYPE = type; });
    initialiseEmptyPanel(target);
    ASSERT_EQ(paste(target, block), kDone) << type;
    // The paste still ends with kDone, and the single control left is "Next", now number 1.
    EXPECT_EQ(target.header.P2_CONTROL_COUNT, 1) << type;
    expectNextPasted();
  }
}

TEST_F(OutsideBlockTest, AListViewOfTooManyColumnsComesWithoutColumns) {
  ListViewDefinition v{};
  v.HEAD.LIST_MAX_ITEMS = 5;
  v.LVEW_KEY_LNGTH = 4;
  v.LVEW_COLUMNS = 3;
  for (int k = 0; k < 3; ++k) v.LVEW_COLUMN[k].LVEW_COL_LNGTH = 6;
  source(blankControl(kTypeListView), bytesOf(&v, sizeof v));
  const std::vector<std::uint8_t> block = copyControls(m);
  // The definition is the item after the control, so its data starts behind the control record and
  // one more item header.
  const std::size_t definition = kFirstRecord + sizeof(ControlRecord) + sizeof(ClipboardItemHeader);
  for (std::int16_t columns : {16, -1, 0x7FFF}) {
    std::vector<std::uint8_t> changed = block;
    std::memcpy(changed.data() + definition + offsetof(ListViewDefinition, LVEW_COLUMNS), &columns, 2);
    initialiseEmptyPanel(target);
    ASSERT_EQ(paste(target, changed), kDone) << columns;
    // A count out of range is not cut down to the nearest allowed one: 16, -1 and 32767 all give 0
    // columns.
    EXPECT_EQ(listOf(target, 1).LIST_VIEW.LVEW_COLUMNS, 0) << columns;
    expectNextPasted();
  }
}

TEST_F(OutsideBlockTest, ListDataLongerThanTheNewSegmentFillsOnlyTheSegment) {
  ListBoxDefinition d{};
  d.HEAD.LIST_MAX_ITEMS = 4;
  d.HEAD.LIST_ITEM_SIZE = 10;
  source(blankControl(kTypeListBox), bytesOf(&d, sizeof d));
  const ListDefinition stored = list(1);
  // The whole source segment is filled with 'L', so that each byte the paste carries over can be
  // counted in the new heap.
  std::memset(m.heap.BYTES + stored.HEAD.LIST_OFFSET, 'L', static_cast<std::size_t>(stored.HEAD.LIST_LENGTH));
  std::vector<std::uint8_t> block = copyControls(m);
  const std::size_t definition = kFirstRecord + sizeof(ControlRecord) + sizeof(ClipboardItemHeader);
  const std::int16_t fewer = 1;
  // Only the item count in the definition shrinks, from 4 to 1; the list data in the block keeps
  // its old length. The offset within ListHeader serves because the header opens the definition.
  std::memcpy(block.data() + definition + offsetof(ListHeader, LIST_MAX_ITEMS), &fewer, 2);
  ASSERT_EQ(paste(target, block), kDone);
  // With one entry of 10 bytes this makes 2 + 1 + 10 = 13 bytes.
  const int segment = 2 + 1 + 10;  // one selection byte and one entry
  ASSERT_EQ(target.header.HEAP_USED, segment);
  // The panel was empty, so the segment starts at heap offset 0. All 13 bytes must be 'L', and the
  // bytes from there up to the old length must still be zero.
  EXPECT_EQ(std::count(target.heap.BYTES, target.heap.BYTES + segment, 'L'), segment);
  EXPECT_EQ(std::count(target.heap.BYTES + segment, target.heap.BYTES + stored.HEAD.LIST_LENGTH, 0),
            stored.HEAD.LIST_LENGTH - segment);
  expectNextPasted();
}

// A header that cannot be right gives kWrongBlock, such as a total of 23, one less than the header
// itself. Data that ends too early gives kBlockCut, yet whole items before the end stay pasted: an
// overlong total still brings both controls. A count of 1 is no error and simply stops before
// "Next".
TEST_F(OutsideBlockTest, HeadersAndItemLengthsThatDoNotMatchTheRealSizeAreRefused) {
  source(withData(kTypeEdit, "NAME", "X(10)", 10, ""));
  const std::vector<std::uint8_t> block = copyControls(m);
  struct Case {
    const char* what;
    std::size_t offset;
    std::int32_t value;
    std::int16_t result;
    int controls;
  } cases[] = {
      {"no languages", offsetof(ClipboardBlockHeader, LANGUAGE_COUNT), 0, kWrongBlock, 0},
      {"eleven languages", offsetof(ClipboardBlockHeader, LANGUAGE_COUNT), 11, kWrongBlock, 0},
      {"negative item count", offsetof(ClipboardBlockHeader, ITEM_COUNT), -1, kWrongBlock, 0},
      {"length below the header", offsetof(ClipboardBlockHeader, TOTAL_LENGTH), 23, kWrongBlock, 0},
      {"length beyond the data", offsetof(ClipboardBlockHeader, TOTAL_LENGTH), 0x7FFFFFFF, kBlockCut, 2},
      {"negative item length", sizeof(ClipboardBlockHeader) + 2, -1, kBlockCut, 0},
      {"item length beyond the data", sizeof(ClipboardBlockHeader) + 2, 0x40000000, kBlockCut, 0},
      {"one item counted", offsetof(ClipboardBlockHeader, ITEM_COUNT), 1, kDone, 1},
  };
  for (const Case& k : cases) {
    std::vector<std::uint8_t> changed = block;
    std::memcpy(changed.data() + k.offset, &k.value, sizeof k.value);
    initialiseEmptyPanel(target);
    // The snapshot is taken after the panel is emptied, so a refusal that brings no control must
    // leave every byte of the panel as it was, not just the control count.
    const std::vector<std::uint8_t> before = bytesOf(&target, sizeof target);
    EXPECT_EQ(paste(target, changed), k.result) << k.what;
    EXPECT_EQ(target.header.P2_CONTROL_COUNT, k.controls) << k.what;
    if (k.controls == 0) {
      EXPECT_EQ(bytesOf(&target, sizeof target), before) << k.what;
    }
  }
}

TEST_F(OutsideBlockTest, AConditionNameOutsideItsFormBecomesTheElementsNumber) {
  const int button = selected(kTypePushButton, 0, 0);
  const int e = addElement(m, kMenuPushButton, '1', 4, button, "OK");
  // The name is spoilt in the panel before copying, so both the control block and the menu branch
  // below are made from it.
  setText(element(m.menus, e).ME_88_NAME, "OK.  DISPLAY 'X'");
  std::vector<std::uint8_t> block = copyControls(m);
  ASSERT_EQ(paste(target, block), kDone);
  // The substitute is the element's number in the panel pasted into, in four digits: element 1
  // gives 0001.
  EXPECT_EQ(trimmed(element(target.menus, 1).ME_88_NAME), "0001");

  std::vector<std::uint8_t> branch = copyBranch(m, e);
  addElement(target, kMenuPushButton, '1', 9, 0, "Other");
  // The target already holds the pasted element and "Other", so the branch placed at element 2
  // arrives as element 3 and is named 0003, not 0001 as before.
  ASSERT_EQ(pasteMenu(target, branch, 2, 'S', kMenuPushButton), kDone);
  EXPECT_EQ(trimmed(element(target.menus, 3).ME_88_NAME), "0003");
}

}  // namespace
}  // namespace qv::test
