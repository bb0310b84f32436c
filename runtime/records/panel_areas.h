// The areas of a panel call as the runtime reads them: the fixed part of panel-1, the block of
// global items that begins a main panel's panel-4, and the vocabularies DISPLAY-OPTION and EVENT-ID.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/record_layout.h"
#include "runtime/records/panel_definition.h"

namespace qv {

#pragma pack(push, 1)

// Panel-1, fixed part. The variable part (at most 32000 bytes) follows at +174.
struct Panel1Fixed {
  char PANEL_NAME[8];
  std::int16_t WORKING_SET;
  std::int16_t EVENT_ID;
  std::int16_t DISPLAY_OPTION;
  char ACTIVATED_PANEL_NAME[8];
  std::int16_t ACTIVATED_WORKING_SET;
  std::uint32_t HWND;                   // HWNDMAIN in main panels
  std::int16_t FIELD_COUNT;
  std::int16_t LANGUAGE_SELECTED;       // 1-based
  std::int16_t ACTIVE_FIELD_ID;
  std::int16_t INSERT_POINT;
  char MESSAGE_TEXT[120];
  std::int16_t MESSAGE_DESTINATION;     // also read as the digits MSGBOX-ICON and MSGBOX-BUTTONS
  std::int32_t X_POSITION;
  std::int32_t Y_POSITION;
  std::int32_t WIDTH;
  std::int32_t HEIGHT;
};
QV_RECORD_SIZE(Panel1Fixed, 174);
QV_FIELD_AT(Panel1Fixed, WORKING_SET, 8);
QV_FIELD_AT(Panel1Fixed, EVENT_ID, 10);
QV_FIELD_AT(Panel1Fixed, DISPLAY_OPTION, 12);
QV_FIELD_AT(Panel1Fixed, ACTIVATED_PANEL_NAME, 14);
QV_FIELD_AT(Panel1Fixed, HWND, 24);
QV_FIELD_AT(Panel1Fixed, LANGUAGE_SELECTED, 30);
QV_FIELD_AT(Panel1Fixed, MESSAGE_TEXT, 36);
QV_FIELD_AT(Panel1Fixed, MESSAGE_DESTINATION, 156);
QV_FIELD_AT(Panel1Fixed, X_POSITION, 158);
QV_FIELD_AT(Panel1Fixed, HEIGHT, 170);

// Panel-4 of a main panel (2-TYPE 6 or 7) begins with these global items.
struct MainPanelGlobals {
  std::uint32_t HINSTANCE;
  char MULTIPLE_INSTANCE;               // 'N' single instance (default), 'Y' several
  char COMPANY_NAME_KEY[50];
  char APPLICATION_NAME_KEY[30];
  char RUNTIME_VERSION_MAJOR;
  char RUNTIME_VERSION_MINOR;
  char RUNTIME_VERSION_LEVEL[3];
  char HELP_SUBSYSTEM_TYPE[3];          // blank, "CHM", "CHC", "HLP", "HTM", "URL"
  char HELP_ROOT[121];
  char CLIENT_IP[15];                   // CONNECTION-INFO, filled in a server job
  char CLIENT_PORT[5];
  char CLIENT_USER_ID[20];
  char CLIENT_REGISTERED;               // 'Y' the server counted the login registered; else a space
  char CONNECTION_RESERVED[15];
  char FILLER[118];
};
QV_RECORD_SIZE(MainPanelGlobals, 388);
QV_FIELD_AT(MainPanelGlobals, MULTIPLE_INSTANCE, 4);
QV_FIELD_AT(MainPanelGlobals, APPLICATION_NAME_KEY, 55);
QV_FIELD_AT(MainPanelGlobals, RUNTIME_VERSION_MAJOR, 85);
QV_FIELD_AT(MainPanelGlobals, HELP_SUBSYSTEM_TYPE, 90);
QV_FIELD_AT(MainPanelGlobals, HELP_ROOT, 93);
QV_FIELD_AT(MainPanelGlobals, CLIENT_IP, 214);
QV_FIELD_AT(MainPanelGlobals, CLIENT_REGISTERED, 254);
QV_FIELD_AT(MainPanelGlobals, FILLER, 270);

// An entry of panel-1's ATTRIBUTE-TABLE, 5 bytes a field in field-number order, read at each display.
struct FieldAttribute {
  char STATUS;          // 'C' the active field at the next display, 'E' shown in error, X'00' neither
  std::int16_t COLOR;   // a colour number of the panel's table, 0 its own
  char OPTION;          // 'P' protected, 'I' invisible, 'R' read-only, X'00' released
  char MODIFIED;        // 'M' the user changed it
};
QV_RECORD_SIZE(FieldAttribute, 5);
QV_FIELD_AT(FieldAttribute, OPTION, 3);

#pragma pack(pop)

// Lengths the panel call requires to be writable before it touches anything.
constexpr std::int32_t kPanel1CheckedLength = 140;
constexpr std::int32_t kPanel2CheckedLength = 50;
constexpr std::int32_t kPanel3CheckedLength = 1;
constexpr std::int32_t kPanel4CheckedLength = 1;
// Lengths of panel-1 and panel-2 that a window procedure requires to be readable on every message
// before it reads either.
constexpr std::int32_t kPanel1ReadLength = 150;
constexpr std::int32_t kPanel2ReadLength = 180;

// DISPLAY-OPTION: what the application asks of a panel call.
namespace DisplayOption {
constexpr std::int16_t kDisplay = 0;
constexpr std::int16_t kDisplayAndReturn = 1;
constexpr std::int16_t kClose = 2;
constexpr std::int16_t kMinimize = 3;
constexpr std::int16_t kMaximize = 4;
constexpr std::int16_t kRestore = 5;
constexpr std::int16_t kActivate = 6;
constexpr std::int16_t kShowNoActivate = 7;
constexpr std::int16_t kUpdateMenuItems = 8;
constexpr std::int16_t kHideTaskButton = 9;
constexpr std::int16_t kUpdateMarked = 10;
constexpr std::int16_t kUnhideTaskButton = 11;
constexpr std::int16_t kSetPropertySheetMode = 20;
constexpr std::int16_t kChangeLanguage = 30;
constexpr std::int16_t kClientHook = 40;
constexpr std::int16_t kJobStart = 41;
constexpr std::int16_t kClientDisplay = 42;
}  // namespace DisplayOption

// EVENT-ID: what a returning panel call reports, and the runtime's own command ids.
namespace EventId {
#define QV_EVENT(name, id, traceName) constexpr std::int16_t name = id;
#include "runtime/records/event_list.inc"
#undef QV_EVENT
}  // namespace EventId

// The name trace lines give an event or command id; empty for one they name by its number.
constexpr std::string_view eventTraceName(std::int32_t id) {
  struct Row {
    std::int16_t id;
    std::string_view traceName;
  };
  constexpr Row kRows[] = {
#define QV_EVENT(name, id, traceName) {id, traceName},
#include "runtime/records/event_list.inc"
#undef QV_EVENT
  };
  for (const Row& r : kRows) {
    if (r.id == id) return r.traceName;
  }
  return {};
}

// Events 9020 to 9024: the help commands.
constexpr bool isHelpEvent(std::int32_t id) {
  return id >= EventId::kHelpContents && id <= EventId::kHelpOnHelp;
}

// 2-TYPE of the definition image (PanelType), packed or not: the packed image copies the header.
inline std::int16_t panelTypeOf(const void* panel2) {
  return headerFieldAt<std::int16_t>(panel2, offsetof(PanelDefinitionHeader, P2_TYPE));
}

}  // namespace qv
