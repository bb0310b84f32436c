// The project file (.QC2) of a conversion: ten lines "Key=value" that keep the paths and patterns
// of the Directories and Execution pages, the three step selections and nineteen options. It is
// written whole at every save and read at the start, after Open and after every save; its keys are
// read in any case, and every value comes back in upper case.
//
//   COBOLSourceDir=...  PanelSorLib=...  COBOLSelectionPattern=...  PANELSelectionPattern=...
//   OutputDirectoryName=...  ScriptLocation=...  ConvertPanelsSwitch=1  ConvertCOBOLSwitch=0
//   OneTimePreScanSwitch=1  MiscPreferences=1100000000011000000
#pragma once

#include <string>
#include <string_view>

#include "common/record_layout.h"
#include "converter/wizard/page_records.h"

namespace qv::wizard {

#pragma pack(push, 1)

// PROJECT-FILE-IMAGE: the values between the file and the pages.
struct ProjectFileImage {
  char SOURCE_DIRECTORY[kPathLength];   // COBOLSourceDir
  char PANEL_LIBRARY[kPathLength];      // PanelSorLib
  char OUTPUT_DIRECTORY[kPathLength];   // OutputDirectoryName
  char SCRIPT_FILE[kPathLength];        // ScriptLocation
  char SOURCE_PATTERN[kPatternLength];  // COBOLSelectionPattern
  char PANEL_PATTERN[8];                // PANELSelectionPattern
  char CONVERT_PANELS;                  // ConvertPanelsSwitch
  char CONVERT_PROGRAMS;                // ConvertCOBOLSwitch
  char PRESCAN;                         // OneTimePreScanSwitch
  char PREFERENCES[19];                 // MiscPreferences
};
QV_RECORD_SIZE(ProjectFileImage, 1100);
QV_FIELD_AT(ProjectFileImage, SOURCE_PATTERN, 1020);
QV_FIELD_AT(ProjectFileImage, PREFERENCES, 1081);

#pragma pack(pop)

// The pages a project file keeps.
struct ProjectPages {
  DirectoriesPage& directories;
  OptionsPage& options;
  ExecutionPage& execution;
};

// The file's text, each value whole without its trailing blanks, CR LF after each line.
std::string projectText(const ProjectFileImage& image);
// The image a file's text gives: blanks for every key it lacks.
ProjectFileImage readProjectText(std::string_view text);

ProjectFileImage imageOf(const ProjectPages& pages);
void fillPages(const ProjectFileImage& image, const ProjectPages& pages);

// The file the PROJECT File field names: the field up to its first run of three blanks.
std::string projectPath(const DirectoriesPage& directories);

}  // namespace qv::wizard
