// LIST-HEADER, the head of every list-type record: where the control's list block lies and how
// it is laid out, in the definition image as in the editor's model.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// The first 20 bytes of every list-type record; in the editor's model the list heap stands for
// panel-3. The LIST_OFST_* are positions within the block.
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

#pragma pack(pop)

}  // namespace qv
