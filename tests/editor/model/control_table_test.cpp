// The control table through its entries: new controls and their data items, list-view titles,
// deletion and exchange with renumbered fields, owner links and block offsets, type changes that
// leave no dead blocks, and the limits.
#include <numeric>

#include "common/fixed_text.h"
#include "tests/editor/model/box_check.h"
#include "tests/editor/model/model_fixture.h"

namespace qv::test {
namespace {

using ControlTableTest = ModelTest;

// Builds the editor block of a list view with one column per given length. Everything not set here
// stays 0, string numbers and column positions included, so what a test finds there later was
// filled in by the model.
std::vector<std::uint8_t> listViewBlock(std::initializer_list<int> columns, int items = 10) {
  ListViewDefinition v{};
  v.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
  v.LVEW_KEY_LNGTH = 8;
  // The column count is also the index: the entry is taken at the old count and the count then
  // goes up, so three lengths fill entries 0 to 2 and leave the count at 3.
  for (int length : columns)
    v.LVEW_COLUMN[v.LVEW_COLUMNS++].LVEW_COL_LNGTH = static_cast<std::int16_t>(length);
  return bytesOf(&v, sizeof v);
}

// Serves combo boxes and validated edits as well as list boxes, because the values set here sit in
// the list head. Length and offset of the list data stay 0 for the model to work out.
std::vector<std::uint8_t> listBoxBlock(int items, int size) {
  ListBoxDefinition d{};
  d.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
  d.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(size);
  return bytesOf(&d, sizeof d);
}

// With one control in the table, 0 and 2 are the numbers just outside it on either side. The fill
// letters make a write to any byte of record or buffer show up.
TEST_F(ControlTableTest, GetOutsideTheTableLeavesRecordAndBufferAlone) {
  ASSERT_EQ(addControl(kTypeEdit), 1);
  for (std::int16_t n : {0, 2}) {
    ControlRecord record;
    std::memset(&record, 'r', sizeof record);
    std::vector<std::uint8_t> buffer(kDefinitionBufferSize, 'b');
    EXPECT_EQ(QVE_CONTROL_GET(m.header, m.controls, m.definitions, record, n, buffer), kOutOfRange);
    EXPECT_EQ(bytesOf(&record, sizeof record), std::vector<std::uint8_t>(sizeof record, 'r'));
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(kDefinitionBufferSize, 'b'));
  }
}

// The cases run on one panel without a reset, so control and field numbers keep counting up: the
// list view is control 9 and field 9, and the static text after it is control 10 with field number
// 0.
TEST_F(ControlTableTest, ANewControlGetsItsNumberStringAndDataItem) {
  struct Case {
    const char* what;
    ControlRecord given;
    const char* name;
    const char* picture;
    int length;
    const char* value;
    // True where the type has a data item. Such a control takes the next field number and keeps
    // its data pointer; the others lose name, picture, length, value and pointer.
    bool field;
  } cases[] = {
      {"list box, blank picture", withData(kTypeListBox, "CUSTOMERS", "", 0), "CUSTOMERS", "9(4)", 4, "ZERO",
       true},
      {"list box, no name", withData(kTypeListBox, "", "", 0), "OMITTED", "9(4)", 4, "ZERO", true},
      {"edit, blank picture", withData(kTypeEdit, "NAME", "", 8), "NO-PIC-CLAUSE-SUPPLIED", "X", 1, "SPACE",
       true},
      {"edit, no length", withData(kTypeEdit, "QTY", "9(5)", 0), "NO-DATA-LENGTH-SUPPLIED", "9(5)", 1, "ZERO",
       true},
      {"edit, signed", withData(kTypeEdit, "AMT", "S9(7)V99", 9), "AMT", "S9(7)V99", 9, "ZERO", true},
      {"edit, own value", withData(kTypeEdit, "CODE", "X(3)", 3, "'ABC'"), "CODE", "X(3)", 3, "'ABC'", true},
      {"check box", withData(2, "FLAG", "X(3)", 3, "'Y'"), "FLAG", "9", 1, "0", true},
      {"radio button", withData(4, "", "", 0), "NO-PIC-CLAUSE-SUPPLIED", "9", 1, "0", true},
      {"list view", withData(kTypeListView, "ROWS", "X", 1), "ROWS", "9(9)", 9, "ZERO", true},
      {"static text", withData(kTypeStaticText, "LABEL", "X(9)", 9, "'x'"), "", "", 0, "", false},
      {"push button", withData(kTypePushButton, "OK", "X", 1), "", "", 0, "", false},
      {"group box", withData(10, "G", "X", 1), "", "", 0, "", false},
      {"line", withData(18, "L", "X", 1), "", "", 0, "", false},
  };
  int fields = 0, n = 0;
  for (Case& k : cases) {
    // Both links hold leftover values on purpose. The menu element must come back as 0 for every
    // type, while the data pointer survives where the control is a field.
    k.given.P2_C_MENU_ELEMENT = 7;
    k.given.P2_C_DATA_POINTER = 11;
    // Number 0 asks for a new control, and the call puts the number it gave into the same
    // variable. An existing number would replace that control instead.
    std::int16_t number = 0;
    ASSERT_EQ(putControl(k.given, number), kDone) << k.what;
    ASSERT_EQ(number, ++n) << k.what;
    fields += k.field;
    const ControlRecord& c = control(m.controls, n);
    // The call fills in the caller's record as well, so it must match the stored one byte for
    // byte, defaults and numbers included.
    EXPECT_EQ(bytesOf(&c, sizeof c), bytesOf(&k.given, sizeof c))
        << k.what << ": the caller's record is completed";
    EXPECT_EQ(trimmed(c.CTL_DATA_NAME), k.name) << k.what;
    EXPECT_EQ(trimmed(c.CTL_PICTURE), k.picture) << k.what;
    EXPECT_EQ(c.P2_C_DATA_LENGTH, k.length) << k.what;
    EXPECT_EQ(trimmed(c.CTL_VALUE), k.value) << k.what;
    EXPECT_EQ(c.P2_C_ATTRIB_NUMB, k.field ? fields : 0) << k.what;
    EXPECT_EQ(c.P2_C_MENU_ELEMENT, 0) << k.what;
    EXPECT_EQ(c.CTL_ORDER_KEY, n) << k.what;
    EXPECT_EQ(c.P2_C_DATA_POINTER, k.field ? 11u : 0u) << k.what;
  }
  EXPECT_EQ(m.header.P2_CONTROL_COUNT, n);
  EXPECT_EQ(m.header.P2_FIELD_COUNT, fields);
  EXPECT_EQ(m.header.P2_PER_LANG_SPT_COUNT, 1 + n + fields) << "title, labels and field help";
}

TEST_F(ControlTableTest, ANewListViewTitlesItsColumnsAndPlacesThem) {
  // Takes extra string 2 beforehand, so the column titles have to start at 3 and must leave the
  // message box text alone.
  put(kClassExtra, 2, "message box text");
  ASSERT_EQ(addControl(kTypeListView, listViewBlock({10, 20, 5})), 1);
  const ListViewDefinition v = list(1).LIST_VIEW;
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(v.LVEW_COLUMN[k].LVEW_COL_STRNG, 3 + k);
    EXPECT_EQ(get(kClassExtra, 3 + k), "Col-0" + std::to_string(k + 1));
  }
  // Positions count from 1 and follow the key: 8 + 1 = 9, then 9 + 10 = 19, then 19 + 20 = 39. The
  // item size of 53 is 10 more than the key and the columns together (8 + 35).
  EXPECT_EQ(v.LVEW_COLUMN[0].LVEW_COL_POINT, 9);
  EXPECT_EQ(v.LVEW_COLUMN[1].LVEW_COL_POINT, 19);
  EXPECT_EQ(v.LVEW_COLUMN[2].LVEW_COL_POINT, 39);
  EXPECT_EQ(v.HEAD.LIST_ITEM_SIZE, 53);
  EXPECT_EQ(v.HEAD.LIST_LENGTH, 73 + 10 * 53);
  // The panel holds just this one list, so the heap in use equals its length, 73 + 530 = 603, and
  // the definition area equals one list-view block.
  EXPECT_EQ(m.header.HEAP_USED, 73 + 10 * 53);
  EXPECT_EQ(m.header.DEFINITION_AREA_USED, 1282);
}

// Five controls, three with blocks and two with menu elements, their labels "c1" to "c5".
class FiveControls : public ControlTableTest {
 protected:
  // In control order the blocks take 20, 40, 61, 0 and 21 bytes of the definition area, 142 in
  // all. Controls 1, 3 and 5 also own list data in the heap, so removing the list box leaves a gap
  // to close in both areas.
  void SetUp() override {
    ASSERT_EQ(addControl(kTypeComboBox, listBoxBlock(4, 10)), 1);
    ASSERT_EQ(addControl(9, std::vector<std::uint8_t>(40, 'i')), 2);
    ASSERT_EQ(addControl(kTypeListBox, listBoxBlock(6, 12)), 3);
    ASSERT_EQ(addControl(kTypeEdit), 4);
    ASSERT_EQ(addControl(kTypeValidatedEdit, listBoxBlock(3, 5)), 5);
    for (int n = 1; n <= 5; ++n) {
      put(kClassLabel, n, "c" + std::to_string(n));
      put(kClassLabel, n, "l2 c" + std::to_string(n), 2);
      // The design number marks each record with its first number, which lets a test recognise it
      // after it has moved.
      control(m.controls, n).CTL_DESIGN_NUMBER = static_cast<std::int16_t>(n);
    }
    // Elements 1 and 2 belong to controls 4 and 5. The link is stored on both sides, and a
    // renumbering has to keep the two in step.
    for (int e = 1; e <= 2; ++e) {
      std::int16_t n = 0;
      ASSERT_EQ(QVE_MENU_ADD_EMPTY(m.header, m.strings, m.pool, m.menus, n), kDone);
      element(m.menus, e).OWNER_CONTROL = static_cast<std::int16_t>(e + 3);
      control(m.controls, e + 3).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(e);
    }
    for (int n = 1; n <= 5; ++n) blocks.push_back(block(n));
  }
  // The blocks as first stored, control n at index n - 1, with the heap offsets they had before
  // any change.
  std::vector<std::vector<std::uint8_t>> blocks;
};

TEST_F(FiveControls, DeletingOneRenumbersTheOthersAndTheirLinks) {
  const int area = m.header.DEFINITION_AREA_USED, heap = m.header.HEAP_USED;
  // Has to be read before the deletion, since number 3 belongs to the edit control afterwards.
  const int freed = list(3).HEAD.LIST_LENGTH;
  ASSERT_EQ(deleteControl(3), kDone);
  EXPECT_EQ(m.header.P2_CONTROL_COUNT, 4);
  EXPECT_EQ(m.header.DEFINITION_AREA_USED, area - 61);
  EXPECT_EQ(m.header.HEAP_USED, heap - freed);
  // The first number of the control now found at each place: the old 4 and 5 have moved down to 3
  // and 4.
  const int before[4] = {1, 2, 4, 5};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(control(m.controls, n).CTL_DESIGN_NUMBER, before[n - 1]);
    EXPECT_EQ(get(kClassLabel, n), "c" + std::to_string(before[n - 1]));
    EXPECT_EQ(get(kClassLabel, n, 2), "l2 c" + std::to_string(before[n - 1]));
  }
  EXPECT_EQ(block(1), blocks[0]);
  EXPECT_EQ(block(2), blocks[1]);
  // The old control 5. Its list data now follows directly behind that of control 1, the one list
  // left in front of it.
  ListDefinition moved = list(4);
  EXPECT_EQ(moved.HEAD.LIST_OFFSET, list(1).HEAD.LIST_LENGTH) << "the heap closed up behind the freed list";
  // Adding the freed length back restores the old offset. After that all 21 bytes must equal the
  // first copy, which shows that the offset was the one value changed in the block.
  moved.HEAD.LIST_OFFSET += freed;
  EXPECT_EQ(bytesOf(moved.BYTES, 21), blocks[4]);
  EXPECT_EQ(element(m.menus, 1).OWNER_CONTROL, 3);
  EXPECT_EQ(element(m.menus, 2).OWNER_CONTROL, 4);
  EXPECT_EQ(control(m.controls, 3).P2_C_MENU_ELEMENT, 1);
}

// Two numberings shift at once here. Element 1 goes with its control, so element 2 becomes 1, and
// control 5 becomes 4; the link must be right in both directions.
TEST_F(FiveControls, DeletingAControlWithAMenuTakesItsMenu) {
  ASSERT_EQ(deleteControl(4), kDone);
  EXPECT_EQ(m.header.P2_MENU_ITEM_COUNT, 1);
  EXPECT_EQ(element(m.menus, 1).OWNER_CONTROL, 4) << "the other control's element names its new number";
  EXPECT_EQ(control(m.controls, 4).P2_C_MENU_ELEMENT, 1);
}

// The definition area must stay the same byte for byte, yet each block is found under the other
// number, because the exchanged records take their block positions with them. Number 6 is one past
// the last control and is refused.
TEST_F(FiveControls, SwappingExchangesRecordsAndCaptionsButNotBlocks) {
  const int area = m.header.DEFINITION_AREA_USED;
  const auto definitions = bytesOf(m.definitions.BYTES, area);
  ASSERT_EQ(QVE_CONTROL_SWAP(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, 2, 5), kDone);
  EXPECT_EQ(bytesOf(m.definitions.BYTES, area), definitions);
  EXPECT_EQ(block(2), blocks[4]);
  EXPECT_EQ(block(5), blocks[1]);
  EXPECT_EQ(get(kClassLabel, 2), "c5");
  EXPECT_EQ(get(kClassLabel, 5, 2), "l2 c2");
  EXPECT_EQ(element(m.menus, 2).OWNER_CONTROL, 2);
  EXPECT_EQ(QVE_CONTROL_SWAP(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, 2, 6),
            kOutOfRange);
}

// Help texts are kept by field number. With field 2 gone, fields 2 and 3 must show what was put
// under 3 and 4, which is why the expected number is n + 1 from 2 on.
TEST_F(ControlTableTest, DeletingAFieldRenumbersTheHigherFields) {
  for (int n = 1; n <= 4; ++n) {
    ASSERT_EQ(addControl(kTypeEdit), n);
    put(kClassFieldHelp, n, "help " + std::to_string(n));
  }
  ASSERT_EQ(deleteControl(2), kDone);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(control(m.controls, n).P2_C_ATTRIB_NUMB, n);
    EXPECT_EQ(get(kClassFieldHelp, n), "help " + std::to_string(n == 1 ? 1 : n + 1));
  }
  EXPECT_EQ(m.header.P2_FIELD_COUNT, 3);
}

TEST_F(FiveControls, TypeChangesLeaveNoDeadBlocksOrSegments) {
  // Adds up what the present types need, to be compared with the area in use. A block left behind
  // by an earlier type would make the area larger than this sum.
  const auto blocksInUse = [this] {
    int sum = 0;
    for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n)
      sum += capabilitiesOf(control(m.controls, n).P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
    return sum;
  };
  // The type is checked first because a control without list data has no list head to read a
  // length from.
  const auto segmentsInUse = [this] {
    int sum = 0;
    for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n)
      if (hasListData(capabilitiesOf(control(m.controls, n).P2_C_CONTROL_TYPE)))
        sum += list(n).HEAD.LIST_LENGTH;
    return sum;
  };
  // Changes nothing but the type in a copy of the stored record and passes the control's own
  // number, so the control is replaced and not added.
  const auto change = [this](int n, int type, std::vector<std::uint8_t> b) {
    ControlRecord r = control(m.controls, n);
    r.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(type);
    std::int16_t number = static_cast<std::int16_t>(n);
    return putControl(r, number, std::move(b));
  };
  struct Step {
    const char* what;
    int n, type;
    // Left empty, it stands for the block the control has when its step is reached.
    std::vector<std::uint8_t> block;
  } steps[] = {
      {"list box to static image", 3, 9, std::vector<std::uint8_t>(40, 'j')},
      {"static image to list view", 3, kTypeListView, listViewBlock({4, 4})},
      {"combo box to type 21", 1, 21, {}},
      {"edit to list box", 4, kTypeListBox, listBoxBlock(2, 2)},
      {"list view to edit", 3, kTypeEdit, {}},
      {"validated edit to combo box", 5, kTypeComboBox, listBoxBlock(9, 9)},
  };
  // The steps build on each other. The area goes from 142 to 121, 1363, 1363, 1424, 142 and 141
  // bytes, so it grows, shrinks and stays equal along the way.
  for (Step& s : steps) {
    if (s.block.empty()) s.block = block(s.n);
    ASSERT_EQ(change(s.n, s.type, s.block), kDone) << s.what;
    EXPECT_EQ(m.header.DEFINITION_AREA_USED, blocksInUse()) << s.what;
    EXPECT_EQ(m.header.HEAP_USED, segmentsInUse()) << s.what;
    EXPECT_EQ(block(2), blocks[1]) << s.what << ": the static image's block is still found";
  }
  EXPECT_EQ(m.header.P2_EXTRA_STRING_COUNT, 0) << "the list view's column titles went with it";
  // Types 6 and 21 both have blocks of 20 bytes, so the list of 4 items of 10 bytes survives the
  // change with its length of 46.
  EXPECT_EQ(list(1).HEAD.LIST_LENGTH, 2 + 4 + 40) << "the same block length keeps the list data";
}

TEST_F(ControlTableTest, EveryLimitIsRefusedWithoutWritingAnything) {
  // A failed add comes back as the negative return code. The snapshots on both sides show that the
  // refusal left no partial change; a null id skips the check for a message box.
  const auto refused = [this](const char* what, int type, const char* id, std::int16_t rc = kNoRoom) {
    const auto before = snapshot();
    BoxWatcher watcher;
    EXPECT_EQ(addControl(type, std::vector<std::uint8_t>(40, 'x')), -rc) << what;
    if (id != nullptr) expectOneBox(watcher, "QVEDIT CANNOT COMPLY", id);
    EXPECT_EQ(snapshot(), before) << what;
  };
  refused("an unknown type", 24, nullptr, kOutOfRange);
  while (m.header.DEFINITION_AREA_USED + 40 <= kDefinitionAreaSize) ASSERT_GT(addControl(9), 0);
  // Fewer than 40 bytes are free by now, too few for another image block. Static texts need no
  // block, so the control table can still be filled to its own limit after this.
  refused("a full definition area", 9, "QVE-CTLG-30-2");
  while (m.header.P2_CONTROL_COUNT < kControlLimit) ASSERT_GT(addControl(kTypeStaticText), 0);
  refused("2000 controls", kTypeStaticText, "QVE-CTLG-30-1");
}

TEST_F(ControlTableTest, AFullStringStoreRefusesANewControl) {
  // The strings have to run out before the 2000 controls do. Otherwise an add inside the loop
  // would be refused for the control limit and the test would stop there.
  put(kClassTitle, 1, "", 10);
  while (m.header.P2_STRING_COUNT < kStringCellLimit) ASSERT_GT(addControl(kTypeStaticText), 0);
  const auto before = snapshot();
  BoxWatcher watcher;
  EXPECT_EQ(addControl(kTypeStaticText), -kNoRoom);
  expectOneBox(watcher, "QVEDIT CANNOT COMPLY", "QVE-CTLG-30-3");
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace qv::test
