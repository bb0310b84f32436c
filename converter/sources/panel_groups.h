// What a converted program still names of the legacy panels' groups. The legacy copy member of a
// panel held <panel>-PANEL, which the panel's copybook does not: a call the script does not know
// (CALL "QVCLEAR" USING ORDMENU-PANEL), or the part of a CALL "QVSCREEN" that runs on over a
// second line, leaves the name behind, and the program no longer compiles.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::sources {

struct LeftGroup {
  std::size_t line = 0;  // 1 for the program's first line
  std::string name;      // <panel>-PANEL
  std::string call;      // the CALL's program, as written, when the name stands in one
};

// `isPanel` tells whether a name is one of the application's legacy panels.
std::vector<LeftGroup> leftPanelGroups(const std::vector<std::string>& lines,
                                       const std::function<bool(std::string_view)>& isPanel);

}  // namespace qv::sources
