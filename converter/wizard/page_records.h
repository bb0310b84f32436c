// The data areas (panel-4) of the wizard's three working pages as records, and the field
// numbers by which their attribute tables are reached; their places are held to the pages'
// copybooks where the wizard includes them.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::wizard {

constexpr int kPathLength = 255;
constexpr int kPatternLength = 50;

#pragma pack(push, 1)

// QXVERT2, "Directories".
struct DirectoriesPage {
  char PROJECT_FILE[kPathLength];      // 1, set by the command line, Open and Save As only
  char SOURCE_DIRECTORY[kPathLength];  // 2
  char PANEL_LIBRARY[kPathLength];     // 3
  char OUTPUT_DIRECTORY[kPathLength];  // 4
  char SCRIPT_FILE[kPathLength];       // 5
  char SOURCE_PATTERN[kPatternLength]; // 6
};
QV_RECORD_SIZE(DirectoriesPage, 1325);
QV_FIELD_AT(DirectoriesPage, SOURCE_PATTERN, 1275);

// QXVERT3, "Options": check boxes and radio buttons '1' checked, '0' not.
struct OptionsPage {
  char BUTTONS;          // 1 "Convert to buttons"
  char SUNKEN;           // 2
  char WINDOWS_MENU;     // 3 "Convert to Windows menu"
  char SOURCE_KEYS;      // 4 keys found in the source but not in the menu line
  char FORMAT_STANDARD;  // 5 copybooks in columns 7-72
  char FORMAT_TERMINAL;  // 6 copybooks in columns 1-74
  char ALIGN_TITLES;     // 7
  char LABEL_DISTANCE;   // 8 one digit: text this near a field is its label
  char FIELD_BUTTONS;    // 9 selection and return fields as push buttons
  char PANEL_BG;         // 10
  char FIELD_BG;         // 11
  char FIELD_FG;         // 12
  char TEXT_FG;          // 13
  char TEXT_BG;          // 14
  char SCALE;            // 15
  char ARIAL;            // 16 "Use Arial Font instead of windows default"
  char PROTECT_FIRST;    // 17 protected fields take the first look
  char PROTECT_SECOND;   // 18
  char SAMPLE_FIRST[35];   // 19
  char SAMPLE_SECOND[35];  // 20
  char TOOLTIP;          // 21 "With Tooltip"
  char ACCENT_BG;        // 22
  char ACCENT_BRIGHT;    // 23
  char GRAY_BG;          // 24
  char ACCENT_ARIAL;     // 25
  char BRIGHT_ARIAL;     // 26
};
QV_RECORD_SIZE(OptionsPage, 94);
QV_FIELD_AT(OptionsPage, SAMPLE_SECOND, 53);
QV_FIELD_AT(OptionsPage, TOOLTIP, 88);

// QXVERT4, "Execution".
struct ExecutionPage {
  char PANEL_PATTERN[8];
  char PROGRAM_PATTERN[kPatternLength];
  char SCAN_CODE[4];      // the steps' return codes
  char PANELS_CODE[4];
  char PROGRAMS_CODE[2];
  char RUN_SCAN;          // '1' the step is selected
  char RUN_PANELS;
  char RUN_PROGRAMS;
};
QV_RECORD_SIZE(ExecutionPage, 71);
QV_FIELD_AT(ExecutionPage, SCAN_CODE, 58);
QV_FIELD_AT(ExecutionPage, RUN_SCAN, 68);

#pragma pack(pop)

// Field numbers of the pages that the wizard marks or protects.
namespace DirectoriesField {
constexpr int kSourceDirectory = 2;
constexpr int kPanelLibrary = 3;
constexpr int kOutputDirectory = 4;
constexpr int kScriptFile = 5;
}  // namespace DirectoriesField
namespace OptionsField {
constexpr int kSunken = 2;
constexpr int kTooltip = 21;
constexpr int kGrayBackground = 24;
constexpr int kAccentArial = 25;
constexpr int kBrightArial = 26;
constexpr int kCount = 26;
}  // namespace OptionsField

}  // namespace qv::wizard
