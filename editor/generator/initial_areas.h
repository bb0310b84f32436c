// The initial contents of the panel-1, panel-3 and panel-4 areas, as the copybook declares them:
// what the test display gets in its areas and what an application starts with.
#pragma once

#include <string_view>
#include <vector>

#include "editor/generator/prepared_panel.h"
#include "editor/generator/save_records.h"

namespace qv::generator {

struct InitialAreas {
  std::vector<char> panel1;  // 1-LENGTH bytes
  std::vector<char> panel3;  // 3-LENGTH bytes
  std::vector<char> panel4;  // 4-LENGTH bytes
};

// The panel's name (8 characters) goes into panel-1.
InitialAreas buildInitialAreas(const SaveRecords& r, const PreparedPanel& p, std::string_view panelName);

// The six sign characters that begin a main panel's panel-3: the last digit of -10, -9, +10 and
// +9 as a COBOL compiler stores them in PIC S99 and PIC S9 items.
inline constexpr char kSignCharacters[6] = {'1', 'p', 'y', '1', '0', '9'};

}  // namespace qv::generator
