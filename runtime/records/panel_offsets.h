// 2-OFFSET-TABLE of the definition image's header: where the parts of panel-1 and the image's
// tables begin. The editor's model keeps the two tables in its panel header record as they stand.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// OFFSET-1-*: 0-based from the start of panel-1 (0: not present).
struct Panel1Offsets {
  std::int32_t OFFSET_1_TIMEOUTS;  // the 6-byte time-out block, the last item of panel-1
  std::int32_t OFFSET_1_STRINGS;
  std::int32_t OFFSET_1_VARIABLE;
  std::int32_t OFFSET_1_FIELD_ATTRIBUTES;
  std::int32_t OFFSET_1_MENU_SWITCHES;
  std::int32_t OFFSET_1_TOOLBAR_DEF;
  std::int32_t OFFSET_1_STATUSBAR_DEF;
  std::int32_t OFFSET_1_COLOR_NAMES;
  std::int32_t OFFSET_1_SPARE[5];
};
QV_RECORD_SIZE(Panel1Offsets, 52);

// OFFSET-2-*: 0-based from the start of the image (0: the table is absent).
struct Panel2Offsets {
  std::int32_t OFFSET_2_MASK_POINTER_TABLE;
  std::int32_t OFFSET_2_SPT_TITLE;  // string pointers of language 0, kinds 1 to 8 in this order
  std::int32_t OFFSET_2_SPT_MENU;
  std::int32_t OFFSET_2_SPT_CONTROL_LABELS;
  std::int32_t OFFSET_2_SPT_FIELD_HELP;
  std::int32_t OFFSET_2_SPT_PAGE_TITLES;
  std::int32_t OFFSET_2_SPT_EXTRA_STRINGS;
  std::int32_t OFFSET_2_SPT_TOOLTIPS;
  std::int32_t OFFSET_2_SPT_STATUSBAR;
  std::int32_t OFFSET_2_CONTROL_OFFSET_TABLE;
  std::int32_t OFFSET_2_PSPAGE_TABLE;
  std::int32_t OFFSET_2_CONTROL_DEFINITIONS;  // the control heap of type records
  std::int32_t OFFSET_2_MENU_DEFINITIONS;
  std::int32_t OFFSET_2_MASK_DEFINITIONS;
  std::int32_t OFFSET_2_STATUS_BAR_DEF;
  std::int32_t OFFSET_2_FONT_TABLE;
  std::int32_t OFFSET_2_ARRAY_TABLE;
  std::int32_t OFFSET_2_COLOR_TABLE;
  std::int32_t OFFSET_2_SPARE[10];
};
QV_RECORD_SIZE(Panel2Offsets, 112);

#pragma pack(pop)

}  // namespace qv
