// The arguments of the conversion steps, built from the pages at the start of each run: fixed,
// blank-padded items, the output folder without its closing backslash and each sources argument
// the sources' folder, a backslash and the page's pattern.
#pragma once

#include "converter/wizard/page_records.h"

namespace qv::wizard {

struct StepArguments {
  char OUTPUT_DIRECTORY[kPathLength];
  char PANEL_LIBRARY[kPathLength];
  char PANEL_PATTERN[8];
  char SCAN_SOURCES[kPathLength];     // for the pre-scan: Directories field 6's pattern
  char PROGRAM_SOURCES[kPathLength];  // for the source conversion: Execution field 2's
  char SCRIPT_FILE[kPathLength];
};

StepArguments stepArguments(const DirectoriesPage& directories, const ExecutionPage& execution);

}  // namespace qv::wizard
