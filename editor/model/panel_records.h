// PANEL-FILE-BLOCK and PANEL-HEADER-RECORD: the first two records of the panel model, the request
// and reply record of loading and saving, and the panel-wide values of one open panel.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "runtime/records/panel_offsets.h"

namespace qv::model {

#pragma pack(push, 1)

struct PanelFileBlock {
  char PFB_SOURCE_DIRECTORY[255];  // ends with X'00'; all X'00' = ".\"
  char PFB_TARGET_DIRECTORY[255];  // path chosen in the save-as dialog, ends with X'00'
  char PFB_BACKUP_DIRECTORY[255];
  char PFB_CODE_DIRECTORY[255];   // generated-code output directory
  char PFB_EXTENSION[10];         // copybook extension without the point, "COB" by default
  char PFB_OUTPUT_EXTENSION[10];  // extension part of a save-as path
  char PFB_PANEL_NAME[8];         // panel name part of a save-as path
  char PFB_HISTORIES;             // '1': write the history line
  char PFB_OLD_CONTINUE;          // '1': hyphen continuation of literals
  char PFB_SOURCE_FORMAT;         // '1', '2', '3'; blank = not yet known
  std::int16_t PFB_LOAD_STATUS;   // kLoad... values
  std::int16_t PFB_SAVE_MODE;     // the requested operation
  std::int16_t PFB_SAVE_STATUS;
  std::int32_t PFB_WORK_ADDRESSES[4];  // work areas the caller supplies to a save, 0 none
  std::int32_t PFB_DESIGN_WINDOW;      // the open panel's design-window value
  std::int16_t PFB_CURRENT_PAGE;       // property-sheet page shown in the design window
  std::int16_t PFB_LANGUAGE;           // language shown in the design window
  char PFB_IN_USE_WARNING[120];        // first line of a companion file found at load; blank = none
  char PFB_NO_PACK;                    // 'Y'
  char PFB_DETAILED_STRINGS;           // 'Y'
  char PFB_NO_ATTRIB_LABELS;           // 'Y'
  char PFB_GLOBAL;                     // 'G'
  char PFB_EXTERNAL;                   // 'E'
};
QV_RECORD_SIZE(PanelFileBlock, 1206);
QV_FIELD_AT(PanelFileBlock, PFB_EXTENSION, 1020);
QV_FIELD_AT(PanelFileBlock, PFB_PANEL_NAME, 1040);
QV_FIELD_AT(PanelFileBlock, PFB_SOURCE_FORMAT, 1050);
QV_FIELD_AT(PanelFileBlock, PFB_LOAD_STATUS, 1051);
QV_FIELD_AT(PanelFileBlock, PFB_SAVE_MODE, 1053);
QV_FIELD_AT(PanelFileBlock, PFB_SAVE_STATUS, 1055);
QV_FIELD_AT(PanelFileBlock, PFB_WORK_ADDRESSES, 1057);
QV_FIELD_AT(PanelFileBlock, PFB_DESIGN_WINDOW, 1073);
QV_FIELD_AT(PanelFileBlock, PFB_LANGUAGE, 1079);
QV_FIELD_AT(PanelFileBlock, PFB_IN_USE_WARNING, 1081);
QV_FIELD_AT(PanelFileBlock, PFB_NO_PACK, 1201);
QV_FIELD_AT(PanelFileBlock, PFB_EXTERNAL, 1205);

// Operation codes the reader tells apart, and the load status it leaves.
constexpr std::int16_t kOperationLoad = 100;
constexpr std::int16_t kOperationLoadAndDropCompanion = 110;
constexpr std::int16_t kOperationNewPanel = 150;
constexpr std::int16_t kLoadNewPanel = 0;
constexpr std::int16_t kLoadRead = 2;
constexpr std::int16_t kLoadLaterEditor = 8;
constexpr std::int16_t kLoadRepaired = 64;
constexpr std::int16_t kLoadUnreadable = 128;
constexpr std::int16_t kLoadNotAPanel = 256;

// One status-bar cell in the image's status-bar layout.
struct StatusBarCellDefinition {
  std::int16_t CELL_SIZE;
  std::uint8_t DISPLAY_FEATURE;
  std::uint8_t FOREGROUND_COLOR;
  std::int16_t CELL_USAGE;
};
QV_RECORD_SIZE(StatusBarCellDefinition, 6);

// One array in the image's array-table layout.
struct ArrayDefinition {
  std::uint8_t ARRAY_KIND;
  std::int16_t ROW_COUNT;
  std::int16_t COLUMN_COUNT;
  std::int16_t FIELDS_PER_OCCURRENCE;
  std::int16_t CONTROLS_PER_OCCURRENCE;
};
QV_RECORD_SIZE(ArrayDefinition, 9);

struct ArrayName {
  char NAME[20];  // default "ARRAY-" and the array number
  char EXTRA[2];
};
QV_RECORD_SIZE(ArrayName, 22);

// A colour of the model: red, green, blue (1, 1, 1 = no colour) and a window-object value that is
// 0 in a freshly read model.
struct ColorSlot {
  std::uint8_t RED;
  std::uint8_t GREEN;
  std::uint8_t BLUE;
  std::int32_t OBJECT;
};
QV_RECORD_SIZE(ColorSlot, 7);

inline bool noColor(const ColorSlot& c) {
  return c.RED == 1 && c.GREEN == 1 && c.BLUE == 1;
}

constexpr int kLanguageLimit = 10;
constexpr int kPanelColorLimit = 510;

struct PanelHeaderRecord {
  char PHR_PANEL_NAME[8];  // upper case, the copybook's file name
  std::int16_t P2_VERSION;
  std::int16_t LOADER_REVISION;  // 30 after every completed load
  std::int16_t EDITOR_REVISION;
  std::int16_t PACKER_REVISION;  // selects the conversions of older images
  std::int16_t SPARE_1;
  std::int16_t P2_TYPE;  // 1 full screen ... 7 MDI main window
  std::int32_t PHR_X_POSITION;
  std::int32_t PHR_Y_POSITION;
  std::int32_t P2_MAX_WIDTH;
  std::int32_t P2_MAX_HEIGHT;
  std::int16_t P2_PRIVATE_STYLES;
  std::int32_t P2_STYLE_EX;
  std::int32_t P2_STYLE;
  std::int32_t P2_LONGEST_STRING;
  std::int16_t P2_FIELD_COUNT;        // class-'4' strings
  std::int16_t P2_CONTROL_COUNT;      // class-'3' strings, controls in use
  std::int32_t DEFINITION_AREA_USED;  // bytes of CONTROL-DEFINITION-AREA in use
  std::int16_t P2_LANGUAGE_COUNT;     // 1 to 10
  std::int16_t P2_PAGE_COUNT;         // class-'5' strings
  std::int16_t P2_MENU_ITEM_COUNT;    // class-'2' strings, menu elements in use
  std::int16_t P2_PAINT_COUNT;
  std::int32_t P2_EXTRA_STRING_COUNT;  // class-'6' strings
  std::int32_t P2_STRING_COUNT;        // cells in use, all languages
  std::int32_t STRING_POOL_USED;       // bytes of STRING-TEXT-POOL handed out
  std::int32_t HEAP_USED;              // bytes of CONTROL-HEAP in use
  std::int32_t P2_PER_LANG_SPT_COUNT;  // cells of one language
  std::int16_t P2_TOOL_TIP_COUNT;      // class-'7' strings
  std::int16_t P2_STATUSBAR_CELLS;     // 0 to 20
  std::int16_t P2_FIRST_MAIN_MENU_CELL;
  std::int16_t P2_24BIT_COLOR_COUNT;  // entries of COLOR_TRIPLES
  std::int16_t P2_SPARE_COUNTERS[10];
  char P2_SPARE_FIXED_PART[20];
  Panel1Offsets PANEL_1_OFFSETS;
  Panel2Offsets PANEL_2_OFFSETS;
  char LANGUAGE_NAMES[kLanguageLimit][20];  // the part after "STRINGS-" of each string group
  char P2_CUST_TABBING;
  char P2_MODAL_SWITCH;
  char P2_ACCELERATORS_SW;
  std::int16_t P2_MSGBOX_EXTRA_STRNG;  // extra string of the panel's message box, 0 none
  char RESERVED_1[4];
  std::uint8_t P2_BASE_COLOR;
  std::int16_t P2_EDIT_PIXLS_WIDTH;
  std::int16_t P2_EDIT_PIXLS_HEIGHT;
  std::int32_t P2_SPARE_SWITCHES;
  std::int16_t SPARE_2;
  StatusBarCellDefinition STATUS_BAR_CELLS[20];
  char PHR_DESCRIPTION[60];
  char PHR_COMPANY_KEY[50];
  char PHR_APPLICATION_KEY[30];
  char PHR_HELP_STYLE[3];
  char PHR_HELP_LOCATION[121];
  std::int16_t ARRAY_COUNT;  // 0 to 9
  ArrayDefinition ARRAYS[9];
  ArrayName ARRAY_NAME_TABLE[10];
  char TIMEOUT_TYPE;              // X'00' for LOW-VALUES, SPACE or ZERO
  char TIMEOUT_SECONDS[5];        // digits
  std::int16_t COLOR_TABLE_LEAD;  // the colour table as the image stores it
  std::uint8_t COLOR_TRIPLES[kPanelColorLimit][3];
  ColorSlot PHR_BACK_COLOR;  // the panel background; its object is the background brush
  ColorSlot STATUS_BAR_COLORS[20];
};
QV_RECORD_SIZE(PanelHeaderRecord, 2890);
QV_FIELD_AT(PanelHeaderRecord, P2_VERSION, 8);
QV_FIELD_AT(PanelHeaderRecord, PACKER_REVISION, 14);
QV_FIELD_AT(PanelHeaderRecord, P2_TYPE, 18);
QV_FIELD_AT(PanelHeaderRecord, PHR_X_POSITION, 20);
QV_FIELD_AT(PanelHeaderRecord, P2_PRIVATE_STYLES, 36);
QV_FIELD_AT(PanelHeaderRecord, P2_STYLE, 42);
QV_FIELD_AT(PanelHeaderRecord, P2_FIELD_COUNT, 50);
QV_FIELD_AT(PanelHeaderRecord, P2_CONTROL_COUNT, 52);
QV_FIELD_AT(PanelHeaderRecord, DEFINITION_AREA_USED, 54);
QV_FIELD_AT(PanelHeaderRecord, P2_LANGUAGE_COUNT, 58);
QV_FIELD_AT(PanelHeaderRecord, P2_PAGE_COUNT, 60);
QV_FIELD_AT(PanelHeaderRecord, P2_MENU_ITEM_COUNT, 62);
QV_FIELD_AT(PanelHeaderRecord, P2_EXTRA_STRING_COUNT, 66);
QV_FIELD_AT(PanelHeaderRecord, P2_STRING_COUNT, 70);
QV_FIELD_AT(PanelHeaderRecord, STRING_POOL_USED, 74);
QV_FIELD_AT(PanelHeaderRecord, HEAP_USED, 78);
QV_FIELD_AT(PanelHeaderRecord, P2_PER_LANG_SPT_COUNT, 82);
QV_FIELD_AT(PanelHeaderRecord, P2_TOOL_TIP_COUNT, 86);
QV_FIELD_AT(PanelHeaderRecord, P2_24BIT_COLOR_COUNT, 92);
QV_FIELD_AT(PanelHeaderRecord, PANEL_1_OFFSETS, 134);
QV_FIELD_AT(PanelHeaderRecord, PANEL_2_OFFSETS, 186);
QV_FIELD_AT(PanelHeaderRecord, LANGUAGE_NAMES, 298);
QV_FIELD_AT(PanelHeaderRecord, P2_MODAL_SWITCH, 499);
QV_FIELD_AT(PanelHeaderRecord, P2_MSGBOX_EXTRA_STRNG, 501);
QV_FIELD_AT(PanelHeaderRecord, P2_BASE_COLOR, 507);
QV_FIELD_AT(PanelHeaderRecord, P2_EDIT_PIXLS_WIDTH, 508);
QV_FIELD_AT(PanelHeaderRecord, STATUS_BAR_CELLS, 518);
QV_FIELD_AT(PanelHeaderRecord, PHR_DESCRIPTION, 638);
QV_FIELD_AT(PanelHeaderRecord, PHR_COMPANY_KEY, 698);
QV_FIELD_AT(PanelHeaderRecord, PHR_APPLICATION_KEY, 748);
QV_FIELD_AT(PanelHeaderRecord, PHR_HELP_STYLE, 778);
QV_FIELD_AT(PanelHeaderRecord, PHR_HELP_LOCATION, 781);
QV_FIELD_AT(PanelHeaderRecord, ARRAY_COUNT, 902);
QV_FIELD_AT(PanelHeaderRecord, ARRAYS, 904);
QV_FIELD_AT(PanelHeaderRecord, ARRAY_NAME_TABLE, 985);
QV_FIELD_AT(PanelHeaderRecord, TIMEOUT_TYPE, 1205);
QV_FIELD_AT(PanelHeaderRecord, TIMEOUT_SECONDS, 1206);
QV_FIELD_AT(PanelHeaderRecord, COLOR_TABLE_LEAD, 1211);
QV_FIELD_AT(PanelHeaderRecord, PHR_BACK_COLOR, 2743);
QV_FIELD_AT(PanelHeaderRecord, STATUS_BAR_COLORS, 2750);

#pragma pack(pop)

}  // namespace qv::model
