// The control entries of the definition image, the type records of the control heap and the
// panel-3 list blocks they describe: the records, the control-type codes and the field flags.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// CONTROL-OFFSET-ENTRY: entry n (1-based) of 2-CONTROL-OFFSET-TABLE is control n of the panel.
struct ControlOffsetEntry {
  std::uint16_t P2_C_CONTROL_TYPE;  // ControlType
  std::uint16_t P2_C_PSPAGEID;      // page that carries the control; 0 without pages
  std::uint32_t P2_C_CTRL_OFFSET;   // type record, from the start of the control heap
  std::uint32_t P2_C_DATA_POINTER;  // 1-based position of the value in panel-4; 0 none
  std::uint16_t P2_C_DATA_LENGTH;
  std::uint16_t P2_C_ATTRIB_NUMB;   // field number; 0 for controls that are not fields
  std::uint16_t P2_C_MENU_ELEMENT;  // push button: its element; others: first context-menu element
  std::uint32_t P2_C_X;             // dialog units
  std::uint32_t P2_C_Y;
  std::int32_t P2_C_CXDLGUNITS;
  std::int32_t P2_C_CYDLGUNITS;
  std::uint32_t P2_C_STYLE;
  std::uint32_t P2_C_STYLEEX;
  std::uint32_t P2_C_SUBCLASS_WNDPROC;  // written by the runtime when it subclasses the control
  unsigned char P2_C_COLOR_DATA[2];     // first byte X'00': no colour of its own
  std::uint8_t P2_C_FONT_NUMBER;        // 0 the panel window's font, n font n of the font table
  unsigned char P2_C_FLD_PROC_OP[2];    // sixteen flags, flag 1 in X'80' of the first byte
  char P2_C_DATA_TYPE;
  std::uint8_t P2_C_MASK_NUMB;  // entry of the mask pointer table; 0 no mask
};
QV_RECORD_SIZE(ControlOffsetEntry, 53);
QV_FIELD_AT(ControlOffsetEntry, P2_C_PSPAGEID, 2);
QV_FIELD_AT(ControlOffsetEntry, P2_C_CTRL_OFFSET, 4);
QV_FIELD_AT(ControlOffsetEntry, P2_C_DATA_POINTER, 8);
QV_FIELD_AT(ControlOffsetEntry, P2_C_DATA_LENGTH, 12);
QV_FIELD_AT(ControlOffsetEntry, P2_C_ATTRIB_NUMB, 14);
QV_FIELD_AT(ControlOffsetEntry, P2_C_MENU_ELEMENT, 16);
QV_FIELD_AT(ControlOffsetEntry, P2_C_X, 18);
QV_FIELD_AT(ControlOffsetEntry, P2_C_CXDLGUNITS, 26);
QV_FIELD_AT(ControlOffsetEntry, P2_C_STYLE, 34);
QV_FIELD_AT(ControlOffsetEntry, P2_C_STYLEEX, 38);
QV_FIELD_AT(ControlOffsetEntry, P2_C_SUBCLASS_WNDPROC, 42);
QV_FIELD_AT(ControlOffsetEntry, P2_C_COLOR_DATA, 46);
QV_FIELD_AT(ControlOffsetEntry, P2_C_FONT_NUMBER, 48);
QV_FIELD_AT(ControlOffsetEntry, P2_C_FLD_PROC_OP, 49);
QV_FIELD_AT(ControlOffsetEntry, P2_C_DATA_TYPE, 51);
QV_FIELD_AT(ControlOffsetEntry, P2_C_MASK_NUMB, 52);

// LIST-HEADER: the first 20 bytes of every list-type record, in the image as in the editor's
// model, whose list heap stands for panel-3. The LIST_OFST_* are positions within the block.
struct ListHeader {
  std::int32_t LIST_OFFSET;     // list block, 0-based from the start of panel-3
  std::int32_t LIST_LENGTH;     // 2 + MAX_ITEMS + MAX_ITEMS x ITEM_SIZE for lists with selection flags
  std::int16_t LIST_OFST_CUST;  // list views: the command block (work part); others 0
  std::int16_t LIST_OFST_SELS;  // the selection bytes: 2
  std::int16_t LIST_OFST_ITMS;  // the first entry: 2 + MAX_ITEMS
  std::int16_t LIST_OFST_FUTR;  // 0
  std::int16_t LIST_MAX_ITEMS;
  std::int16_t LIST_ITEM_SIZE;
};
QV_RECORD_SIZE(ListHeader, 20);
QV_FIELD_AT(ListHeader, LIST_OFST_CUST, 8);
QV_FIELD_AT(ListHeader, LIST_OFST_SELS, 10);
QV_FIELD_AT(ListHeader, LIST_MAX_ITEMS, 16);
QV_FIELD_AT(ListHeader, LIST_ITEM_SIZE, 18);

struct ListboxRuntimeRecord {
  ListHeader LIST_HEADER;
  char LIST_DATA_TYPE;          // data type of the items
  std::uint8_t LIST_MASK_NUMB;  // mask of the items
};
QV_RECORD_SIZE(ListboxRuntimeRecord, 22);

// The items of a combo box take the data type and mask of the control entry.
struct ComboboxRuntimeRecord {
  ListHeader LIST_HEADER;
};
QV_RECORD_SIZE(ComboboxRuntimeRecord, 20);

struct ValidationRuntimeRecord {
  ListHeader LIST_HEADER;
  char LIST_RANGE_SEP;  // separates the low and the high value of a range item
};
QV_RECORD_SIZE(ValidationRuntimeRecord, 21);

struct TreeviewRuntimeRecord {
  ListHeader LIST_HEADER;
  std::int16_t TREE_DATA_LNGH;  // length of an item's value
  char TREE_DRAG_SWIT;
  char TREE_SELC_SWIT;
  char TREE_SORT_SWIT;          // 'F' first, 'A' sorted, 'L' last
  std::int16_t TREE_EXRTA_LNG;  // length of an item's extra data
  std::int16_t TREE_EVNT_TPBT;
  std::int16_t TREE_EVNT_SNGL;  // event when the selection moves; 0 none
  std::int16_t TREE_EVNT_DBLC;  // event on a double click; 0 none
  char TREE_DATA_TYPE;
  std::uint8_t TREE_MASK_NUMB;
  char TREE_EXTR_TYPE;
  std::uint8_t TREE_EXTR_MASK;
};
QV_RECORD_SIZE(TreeviewRuntimeRecord, 37);
QV_FIELD_AT(TreeviewRuntimeRecord, TREE_DATA_LNGH, 20);
QV_FIELD_AT(TreeviewRuntimeRecord, TREE_SORT_SWIT, 24);
QV_FIELD_AT(TreeviewRuntimeRecord, TREE_EXRTA_LNG, 25);
QV_FIELD_AT(TreeviewRuntimeRecord, TREE_EVNT_SNGL, 29);
QV_FIELD_AT(TreeviewRuntimeRecord, TREE_EVNT_DBLC, 31);
QV_FIELD_AT(TreeviewRuntimeRecord, TREE_DATA_TYPE, 33);
QV_FIELD_AT(TreeviewRuntimeRecord, TREE_EXTR_MASK, 36);

// The fixed start of a tree item slot; the value (TREE_DATA_LNGH bytes) and the extra data
// (TREE_EXRTA_LNG bytes) follow.
struct TreeItemHead {
  char EXPAND;         // 'E' expanded, X'00' collapsed
  std::int16_t LEVEL;  // 1 to 99; any other value puts the item at the root
};
QV_RECORD_SIZE(TreeItemHead, 3);

#pragma pack(pop)

// The records whose contents belong to the list view and the image control.
constexpr std::uint32_t kListviewRecordSize = 358;  // begins with a ListHeader
constexpr std::uint32_t kImageRecordSize = 40;      // no list header

// -2-C-CONTROL-TYPE. No control is made of code 21.
namespace ControlType {
constexpr std::uint16_t kEdit = 1;
constexpr std::uint16_t kCheckBox = 2;
constexpr std::uint16_t kMultiLineEdit = 3;
constexpr std::uint16_t kRadioButton = 4;
constexpr std::uint16_t kListBox = 5;
constexpr std::uint16_t kComboBox = 6;
constexpr std::uint16_t kStaticText = 7;
constexpr std::uint16_t kPushButton = 8;
constexpr std::uint16_t kStaticImage = 9;
constexpr std::uint16_t kGroupBox = 10;
constexpr std::uint16_t kMultiSelectList = 11;
constexpr std::uint16_t kRichEdit = 12;
constexpr std::uint16_t kScrollBar = 13;
constexpr std::uint16_t kDateTime = 14;
constexpr std::uint16_t kDragList = 15;
constexpr std::uint16_t kListView = 16;
constexpr std::uint16_t kTreeView = 17;
constexpr std::uint16_t kHorizontalLine = 18;
constexpr std::uint16_t kVerticalLine = 19;
constexpr std::uint16_t kValidatedEdit = 20;
constexpr std::uint16_t kSelector = 22;
constexpr std::uint16_t kProgress = 23;
// Carried as the older generators wrote it; a list block may follow it.
constexpr std::uint16_t kOlderList = 21;
}  // namespace ControlType

// The facts of each control type, one row per -2-C-CONTROL-TYPE: wherever the runtime treats types
// apart, it reads them here.
struct ControlTypeFacts {
  std::uint16_t type;
  const char* name;          // the name trace lines give it
  std::uint32_t recordSize;  // the type record it carries in the control heap; 0 none
  bool listBlock;            // the record begins with a ListHeader and the items live in panel-3
  bool labelled;             // it shows its label (string kind 3) as its text
  bool attributesApply;      // its field's attributes are applied when the window is made
  bool subclassed;           // the control subclass QV_20S takes its messages first
  bool fieldHelp;            // its tool tip shows its field's help (string kind 4)
  bool refilled;             // a panel update fills it again from panel-4
};

namespace ControlTypeTable {
using T = ControlTypeFacts;
constexpr bool Y = true, N = false;
//         type                        name               record size                   list label attr sub help refill
constexpr T kRows[] = {
    {ControlType::kEdit,           "Edit Control",    0,                              N, N, Y, Y, Y, Y},
    {ControlType::kCheckBox,       "Checkbox",        0,                              N, Y, Y, Y, Y, Y},
    {ControlType::kMultiLineEdit,  "Multiline edit",  0,                              N, N, Y, Y, Y, Y},
    {ControlType::kRadioButton,    "Radiobutton",     0,                              N, Y, Y, Y, Y, Y},
    {ControlType::kListBox,        "Listbox",         sizeof(ListboxRuntimeRecord),   Y, N, Y, Y, Y, Y},
    {ControlType::kComboBox,       "Combobox",        sizeof(ComboboxRuntimeRecord),  Y, N, Y, Y, Y, Y},
    {ControlType::kStaticText,     "Static",          0,                              N, Y, N, N, N, Y},
    {ControlType::kPushButton,     "Pushbutton",      0,                              N, Y, N, Y, N, Y},
    {ControlType::kStaticImage,    "Static image",    kImageRecordSize,               N, N, Y, Y, N, Y},
    {ControlType::kGroupBox,       "Groupbox",        0,                              N, Y, N, N, N, Y},
    {ControlType::kMultiSelectList, "Unknown",        0,                              N, N, N, N, N, N},
    {ControlType::kRichEdit,       "Unknown",         0,                              N, N, N, N, N, N},
    {ControlType::kScrollBar,      "Unknown",         0,                              N, N, N, N, N, N},
    {ControlType::kDateTime,       "Unknown",         0,                              N, N, N, N, Y, N},
    {ControlType::kDragList,       "Unknown",         0,                              N, N, N, N, N, N},
    {ControlType::kListView,       "Listview",        kListviewRecordSize,            Y, N, Y, Y, Y, N},
    {ControlType::kTreeView,       "Treeview",        sizeof(TreeviewRuntimeRecord),  Y, N, Y, Y, Y, Y},
    {ControlType::kHorizontalLine, "Horizontal line", 0,                              N, N, N, N, N, N},
    {ControlType::kVerticalLine,   "Vertical line",   0,                              N, N, N, N, N, N},
    {ControlType::kValidatedEdit,  "V-Edit Control",  sizeof(ValidationRuntimeRecord), Y, N, Y, Y, Y, Y},
    {ControlType::kSelector,       "Selector",        0,                              N, N, Y, Y, Y, Y},
    {ControlType::kProgress,       "Unknown",         0,                              N, N, Y, N, N, Y},
};
// A code without a row: nothing treats it apart, and the refill of a panel update passes it to the
// fill, which has nothing to fill in it.
constexpr T kUnknown = {0, "Unknown", 0, N, N, N, N, N, Y};
}  // namespace ControlTypeTable

constexpr const ControlTypeFacts& controlTypeFacts(std::uint16_t controlType) {
  for (const ControlTypeFacts& row : ControlTypeTable::kRows) {
    if (row.type == controlType) return row;
  }
  return ControlTypeTable::kUnknown;
}

// The size of the type record a control of this type carries in the control heap; 0 for types
// without one.
constexpr std::uint32_t typeRecordSize(std::uint16_t controlType) {
  return controlTypeFacts(controlType).recordSize;
}

// Types whose record begins with a ListHeader and whose contents live in a panel-3 list block.
constexpr bool hasListBlock(std::uint16_t controlType) {
  return controlTypeFacts(controlType).listBlock;
}

// The edit fields: single-line, multi-line and validated.
constexpr bool isEditType(std::uint16_t controlType) {
  return controlType == ControlType::kEdit || controlType == ControlType::kMultiLineEdit ||
         controlType == ControlType::kValidatedEdit;
}

// Window identifiers: control n has the base + n, so the first control has the base + 1 and an
// identifier at or below the base is none of the panel's controls; lines have 0.
constexpr int kControlIdentifierBase = 100;
constexpr int kFirstControlIdentifier = kControlIdentifierBase + 1;
// The identifier that entry n stands for, whatever its type.
constexpr int entryIdentifier(int entryNumber) {
  return kControlIdentifierBase + entryNumber;
}
constexpr int controlIdentifier(int entryNumber, std::uint16_t controlType) {
  return controlType == ControlType::kHorizontalLine || controlType == ControlType::kVerticalLine
             ? 0
             : entryIdentifier(entryNumber);
}
// The entry an identifier stands for, 0 when it stands for none.
constexpr int entryOfIdentifier(int identifier, int controlCount) {
  const int n = identifier - kControlIdentifierBase;
  return n >= 1 && n <= controlCount ? n : 0;
}

// -2-C-FLD-PROC-OP: flag n (1 to 16) is bit 0x80 >> ((n - 1) % 8) of byte (n - 1) / 8.
constexpr bool fieldFlag(const unsigned char (&flags)[2], int n) {
  return n >= 1 && n <= 16 && (flags[(n - 1) / 8] & (0x80 >> ((n - 1) % 8))) != 0;
}

// The field-processing flags the panel window reads.
namespace FieldFlag {
constexpr int kHotOnLeave = 1;
constexpr int kHotOnLeaveModified = 2;
constexpr int kHotOnPickerFocus = 4;
constexpr int kHotSelectionChange = 7;
constexpr int kHideBlankSelector = 11;
constexpr int kHotNotification = 12;
constexpr int kOutputOnly = 13;
}  // namespace FieldFlag

// List block selection flags.
constexpr char kItemSelected = 'S';
constexpr char kItemNotSelected = '\0';
constexpr char kTreeNodeExpanded = 'E';

}  // namespace qv
