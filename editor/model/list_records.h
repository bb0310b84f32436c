// LIST-DEFINITION, the definition block of the list types, with its per-type continuations, and
// LIST-SIZES, the layout of a control's list-data segment in the heap.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "runtime/records/control_entries.h"

namespace qv::model {

#pragma pack(push, 1)

// A typed field: the data-type code and the edit options the property dialogs keep.
struct FieldDescription {
  char DATA_TYPE;
  char EDIT_OPTIONS[38];
};
QV_RECORD_SIZE(FieldDescription, 39);

struct ListBoxDefinition {
  ListHeader HEAD;
  char LIST_DATA_TYPE;
  std::uint8_t LIST_MASK_NUMB;
  FieldDescription ENTRY_FIELD;
};
QV_RECORD_SIZE(ListBoxDefinition, 61);

struct ValidatedEditDefinition {
  ListHeader HEAD;
  char LIST_RANGE_SEP;
};
QV_RECORD_SIZE(ValidatedEditDefinition, 21);

struct TreeViewDefinition {
  ListHeader HEAD;
  std::int16_t TREE_DATA_LNGH;
  char TREE_DRAG_SWIT;
  char TREE_SELC_SWIT;
  char TREE_SORT_SWIT;
  std::int16_t TREE_EXRTA_LNG;
  std::int16_t TREE_EVNT_TPBT;
  std::int16_t TREE_EVNT_SNGL;
  std::int16_t TREE_EVNT_DBLC;
  char TREE_DATA_TYPE;
  std::uint8_t TREE_MASK_NUMB;
  char TREE_EXTR_TYPE;
  std::uint8_t TREE_EXTR_MASK;
  FieldDescription DATA_FIELD;
  FieldDescription EXTRA_FIELD;
};
QV_RECORD_SIZE(TreeViewDefinition, 115);
QV_FIELD_AT(TreeViewDefinition, TREE_EXRTA_LNG, 25);
QV_FIELD_AT(TreeViewDefinition, DATA_FIELD, 37);

struct ListViewColumn {
  std::int16_t LVEW_COL_POINT;  // position of the column's data within a row
  std::int16_t LVEW_COL_LNGTH;
  char LVEW_COL_TYPE;
  std::uint8_t LVEW_COL_MASK;
  std::int16_t LVEW_COL_STRNG;  // title: extra string number, 0 none yet
  std::int16_t LVEW_COL_WIDTH;
  std::uint8_t LVEW_COL_FLAGS;
  std::int16_t LVEW_COL_EVENT;
};
QV_RECORD_SIZE(ListViewColumn, 13);
QV_FIELD_AT(ListViewColumn, LVEW_COL_STRNG, 6);

struct ListViewColumnDescription {
  char DATA_NAME[20];
  FieldDescription FIELD;
};
QV_RECORD_SIZE(ListViewColumnDescription, 59);

constexpr int kListViewColumnLimit = 15;

struct ListViewDefinition {
  ListHeader HEAD;
  std::int16_t LVEW_COLUMNS;  // at most 15
  std::int16_t LVEW_EVNT_GET;
  std::int16_t LVEW_EVNT_STRT;
  std::int16_t LVEW_EVNT_COL1;
  std::int16_t LVEW_EVNT_SELL;
  std::int16_t LVEW_KEY_LNGTH;
  char LVEW_KEY_TYPE;
  std::uint8_t LVEW_KEY_MASK;
  ListViewColumn LVEW_COLUMN[kListViewColumnLimit];
  std::int32_t LVEW_STYLEEX;
  char LVEW_BEHAVIOR;
  std::uint8_t LVEW_CACHE_WK[124];
  FieldDescription KEY_FIELD;
  ListViewColumnDescription COLUMN_FIELDS[kListViewColumnLimit];
};
QV_RECORD_SIZE(ListViewDefinition, 1282);
QV_FIELD_AT(ListViewDefinition, LVEW_COLUMNS, 20);
QV_FIELD_AT(ListViewDefinition, LVEW_KEY_LNGTH, 30);
QV_FIELD_AT(ListViewDefinition, LVEW_COLUMN, 34);
QV_FIELD_AT(ListViewDefinition, LVEW_STYLEEX, 229);
QV_FIELD_AT(ListViewDefinition, LVEW_CACHE_WK, 234);
QV_FIELD_AT(ListViewDefinition, KEY_FIELD, 358);
QV_FIELD_AT(ListViewDefinition, COLUMN_FIELDS, 397);

constexpr int kListDefinitionLength = 1282;

// A list definition of any list type, as long as the longest (a list view's).
union ListDefinition {
  ListHeader HEAD;
  ListBoxDefinition LIST_BOX;
  ValidatedEditDefinition VALIDATED_EDIT;
  TreeViewDefinition TREE_VIEW;
  ListViewDefinition LIST_VIEW;
  std::uint8_t BYTES[kListDefinitionLength];
};
QV_RECORD_SIZE(ListDefinition, 1282);

struct ListSizes {
  std::int16_t WORK_LENGTH;       // list view's work part; 0 otherwise
  std::int16_t SELECTION_LENGTH;  // LIST_MAX_ITEMS; 0 for a list view
  std::int32_t HEADER_LENGTH;     // work part + selection bytes + 2: position of the first entry
  std::int32_t ENTRIES_LENGTH;    // LIST_MAX_ITEMS x LIST_ITEM_SIZE
  std::int32_t TOTAL_LENGTH;      // becomes LIST_LENGTH
  std::int16_t OFST_CUST;
  std::int16_t OFST_SELS;
  std::int16_t OFST_ITMS;
  std::int16_t OFST_FUTR;
  std::int16_t MAX_ITEMS;
  std::int16_t ITEM_SIZE;
};
QV_RECORD_SIZE(ListSizes, 28);
QV_FIELD_AT(ListSizes, TOTAL_LENGTH, 12);
QV_FIELD_AT(ListSizes, OFST_CUST, 16);
QV_FIELD_AT(ListSizes, ITEM_SIZE, 26);

#pragma pack(pop)

}  // namespace qv::model
