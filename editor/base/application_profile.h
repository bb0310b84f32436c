// APPLICATION-PROFILE: the editor's settings for one application, one fixed record passed by
// reference, and the entries of QVE-PROF that fill it with defaults and move it to and from its file.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// STATUS-BAR-CELL of the profile (a panel image's own cells are qv::StatusBarCell): width in
// characters and usage code (0 unused, 1 spacer, 2 prior content, 3 errors,
// 4 field help, 5 errors or help, 6 data field definitions, 7 program messages, 8 errors or program
// messages, 10 language, 11 shift states, 13 time, 14 date, 15 a special field of panel-1).
struct ProfileStatusBarCell {
  std::int16_t WIDTH;
  std::int16_t USAGE;
};

// PANEL-TYPE-DEFAULTS: what a new panel of one type starts with.
struct PanelTypeDefaults {
  std::uint32_t WINDOW_STYLE;
  std::uint32_t EXTENDED_STYLE;
  std::uint32_t BEHAVIOUR_FLAGS;  // 0x20 saved state, 0x40 not captive, 0x80 modal; others carried
  std::int32_t WIDTH;             // 0 = not set
  std::int32_t HEIGHT;
  char MODE_CHARACTER;  // 'A' or X'00'
  char TEXT[20];
  ProfileStatusBarCell STATUS_BAR[20];
};

// CONTROL-TYPE-DEFAULTS: what a new control of one type starts with.
struct ControlTypeDefaults {
  std::uint32_t STYLE;
  std::uint32_t EXTENDED_STYLE;
  std::int32_t HEIGHT;  // 0 = none
  std::int32_t WIDTH;
  char RESERVED[12];
};

// DEFAULT-MENU-ITEM: a menu element inserted into every new panel; in use when its event name and
// text label both hold text.
struct DefaultMenuItem {
  char LEVEL;  // '1' to '9'; X'00' in an empty entry
  char EVENT_NAME[20];
  char TEXT_LABEL[20];
  std::int16_t BITMAP_CHECKED;
  std::int16_t BITMAP_UNCHECKED;
  std::int16_t TOOLBAR_SEQUENCE;
};

inline constexpr int kPanelTypeCount = 7;     // 1 FULL-SCREEN to 7 MAIN-MDI
inline constexpr int kControlTypeSlots = 30;  // entry n for control type n
inline constexpr int kStatusBarCells = 20;
inline constexpr int kLanguageNames = 10;
inline constexpr int kRecentFiles = 12;
inline constexpr int kAddIns = 6;
inline constexpr int kDefaultMenuItems = 20;
inline constexpr int kPathWidth = 255;  // directories, recent files, add-ins, profile path

// Directory and path fields hold their text and one X'00'; the other texts are space-padded.
struct ApplicationProfile {
  char PANEL_SOURCE_DIRECTORY[kPathWidth];
  char PANEL_BACKUP_DIRECTORY[kPathWidth];
  char GENERATED_PROGRAMS_DIRECTORY[kPathWidth];
  char CONVERTER_DIRECTORY[kPathWidth];
  char COPYBOOK_EXTENSION[10];
  char SOURCE_FORMAT;  // '1' columns 7-72, '2' columns 1-66, '3' columns 1-128
  std::int16_t DEFAULT_PANEL_TYPE;
  char HISTORIES;
  char OLD_CONTINUATION;
  std::int32_t DEFAULT_CLIENT_WIDTH;
  std::int32_t DEFAULT_CLIENT_HEIGHT;
  ProfileStatusBarCell DEFAULT_STATUS_BAR[kStatusBarCells];
  PanelTypeDefaults PANEL_TYPE_DEFAULTS[kPanelTypeCount];
  char LANGUAGE_NAMES[kLanguageNames][20];
  ControlTypeDefaults CONTROL_TYPE_DEFAULTS[kControlTypeSlots];
  char RECENT_FILES[kRecentFiles][kPathWidth];
  char SUPPRESS_SPLASH;
  char SPARE_EDITOR_OPTION;
  char ADDIN_AUTO_LAUNCH[kAddIns];
  char ADDIN_PROGRAMS[kAddIns][kPathWidth];
  DefaultMenuItem DEFAULT_MENU_ITEMS[kDefaultMenuItems];
  char SNAP;                  // 'N' off, 'F' fine, 'C' coarse
  char AUTO_GROUP;            // 'Y' or 'N'
  char SHOW_VALUES;           // 'Y' or 'N'
  char PREVENT_UPDATE_CHECK;  // 'N' checks once a day; any other value does not
  char FUTURE_OPTIONS[4];
};

#pragma pack(pop)

QV_RECORD_SIZE(ProfileStatusBarCell, 4);
QV_RECORD_SIZE(PanelTypeDefaults, 121);
QV_RECORD_SIZE(ControlTypeDefaults, 28);
QV_RECORD_SIZE(DefaultMenuItem, 47);
QV_RECORD_SIZE(ApplicationProfile, 8556);
QV_FIELD_AT(ApplicationProfile, COPYBOOK_EXTENSION, 1020);
QV_FIELD_AT(ApplicationProfile, DEFAULT_PANEL_TYPE, 1031);
QV_FIELD_AT(ApplicationProfile, DEFAULT_STATUS_BAR, 1043);
QV_FIELD_AT(ApplicationProfile, PANEL_TYPE_DEFAULTS, 1123);
QV_FIELD_AT(ApplicationProfile, LANGUAGE_NAMES, 1970);
QV_FIELD_AT(ApplicationProfile, CONTROL_TYPE_DEFAULTS, 2170);
QV_FIELD_AT(ApplicationProfile, RECENT_FILES, 3010);
QV_FIELD_AT(ApplicationProfile, SUPPRESS_SPLASH, 6070);
QV_FIELD_AT(ApplicationProfile, ADDIN_PROGRAMS, 6078);
QV_FIELD_AT(ApplicationProfile, DEFAULT_MENU_ITEMS, 7608);
QV_FIELD_AT(ApplicationProfile, SNAP, 8548);
QV_FIELD_AT(ApplicationProfile, FUTURE_OPTIONS, 8552);

}  // namespace qv

extern "C" {
// Fills the record with the defaults; snap, auto group, show values, the update-check option and
// the future options keep what the caller's record held.
void QVE_PROF_INIT(qv::ApplicationProfile* profile);
// Path: 255 characters, the text up to its first X'00' (in; out: its full path once the file was
// opened). Reading starts from the defaults; a missing file leaves them.
void QVE_PROF_READ(char* path, qv::ApplicationProfile* profile);
// Writes the whole file anew; a failure is shown to the user and the previous file is kept.
void QVE_PROF_WRITE(char* path, qv::ApplicationProfile* profile);
}
