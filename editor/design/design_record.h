// DESIGN-RECORD: one open panel's record of its design window, zeroed when the panel is opened:
// the notes command, the dialogs' work areas, the model's addresses the design window finds through
// its panel-4, the design state and the panel's named colours.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "editor/model/control_records.h"
#include "editor/model/panel_model.h"

namespace qv::design {

#pragma pack(push, 1)

// The design state as the design window declares it; opening and loading clear its first 468 bytes,
// so that the show-values byte after them keeps the controller's setting.
struct DesignState {
  std::int16_t DS_TOOL;            // control type the next click creates; 0 = select
  std::int16_t DS_CONTROL_INDEX;   // 1-based control being edited
  std::int16_t DS_EDIT_CONTROL;     // the list view whose column title is edited in place
  std::int32_t DS_EDIT_WINDOW;     // the in-place edit box
  std::int16_t DS_FIRST_NEW_CONTROL;
  std::int16_t DS_LAST_CHILD_ID;   // the surface's last child-window identifier
  model::ControlRecord DS_CONTROL_COPY;
  std::int16_t DS_WINDOW_STATE;    // 0 idle, 1 drawing, 2 moving, 3 sizing
  std::int32_t DS_PRESS_X;
  std::int32_t DS_PRESS_Y;
  std::int32_t DS_MOUSE_X;         // a drawing's start (pixels); the last right click (dialog units)
  std::int32_t DS_MOUSE_Y;
  std::int32_t DS_END_X;           // a drawing's moving corner (pixels)
  std::int32_t DS_END_Y;
  std::int32_t DS_SELECTION_LEFT;
  std::int32_t DS_SELECTION_TOP;
  char DS_HIT_ZONE;
  std::int32_t DS_TAB_ORDER_EVENT;
  std::int32_t DS_SNAP_X;
  std::int32_t DS_SNAP_Y;
  std::int32_t DS_DEFAULT_FONT;
  char DS_SHOW_VALUES;             // '1': the surface shows edit controls' VALUE clauses
  std::int32_t DS_HBAR_HEIGHT;     // the scroll bars' thickness while they are shown, else 0
  std::int32_t DS_VBAR_WIDTH;
  char DS_WINDOW_WORK[4];
};
QV_RECORD_SIZE(DesignState, 481);
QV_FIELD_AT(DesignState, DS_FIRST_NEW_CONTROL, 10);
QV_FIELD_AT(DesignState, DS_CONTROL_COPY, 14);
QV_FIELD_AT(DesignState, DS_WINDOW_STATE, 417);
QV_FIELD_AT(DesignState, DS_MOUSE_X, 427);
QV_FIELD_AT(DesignState, DS_SELECTION_LEFT, 443);
QV_FIELD_AT(DesignState, DS_TAB_ORDER_EVENT, 452);
QV_FIELD_AT(DesignState, DS_SNAP_X, 456);
QV_FIELD_AT(DesignState, DS_DEFAULT_FONT, 464);
QV_FIELD_AT(DesignState, DS_SHOW_VALUES, 468);

// The bytes of the design state that an open or a load clears.
constexpr std::size_t kClearedDesignState = 468;

struct DesignRecord {
  char DR_NOTES_COMMAND[255];
  std::int32_t DR_NOTES_RESULT;
  std::int16_t DR_NEXT_RADIO_GROUP;  // 9001 at open
  std::uint8_t DR_LAST_BIND_NUMBER;
  char DR_DIALOG_TEXT[2500];
  std::int32_t DR_CLIP_FREE_RESULT;
  std::int32_t DR_CLIP_HANDLE;
  char DR_DIALOG_RESULT;             // 'O' or 'o' OK, 'C' cancelled
  std::int32_t DR_SAVED_CHECKSUM;    // the panel's change hash at its last load
  char DR_MENU_KIND;
  std::int16_t DR_DIALOG_MODE;
  std::int16_t DR_MENU_ITEM;
  std::int16_t DR_EVENT;
  std::int16_t DR_CAPABILITY_TYPE;
  char DR_WORK_TEXT[4000];
  std::int32_t DR_MODEL_ADDRESSES[9];  // the start of the design window's panel-4
  std::int32_t DR_FRAME_PROCEDURE;
  std::int32_t DR_SHEET_CALLBACK;
  std::int32_t DR_WINDOW_PROCEDURE;
  char DR_CAPABILITIES[14];
  DesignState DR_DESIGN_STATE;       // its show-values byte is DR-SHOW-VALUES
  char DR_WINDOW_WORK[6];
  model::NamedColorTable NAMED_COLOR_TABLE;
};
QV_RECORD_SIZE(DesignRecord, 8885);
QV_FIELD_AT(DesignRecord, DR_NOTES_RESULT, 255);
QV_FIELD_AT(DesignRecord, DR_NEXT_RADIO_GROUP, 259);
QV_FIELD_AT(DesignRecord, DR_DIALOG_TEXT, 262);
QV_FIELD_AT(DesignRecord, DR_CLIP_HANDLE, 2766);
QV_FIELD_AT(DesignRecord, DR_DIALOG_RESULT, 2770);
QV_FIELD_AT(DesignRecord, DR_SAVED_CHECKSUM, 2771);
QV_FIELD_AT(DesignRecord, DR_EVENT, 2780);
QV_FIELD_AT(DesignRecord, DR_WORK_TEXT, 2784);
QV_FIELD_AT(DesignRecord, DR_MODEL_ADDRESSES, 6784);
QV_FIELD_AT(DesignRecord, DR_WINDOW_PROCEDURE, 6828);
QV_FIELD_AT(DesignRecord, DR_DESIGN_STATE, 6846);
QV_FIELD_AT(DesignRecord, NAMED_COLOR_TABLE, 7333);

#pragma pack(pop)

constexpr std::int16_t kFirstRadioGroup = 9001;

}  // namespace qv::design
