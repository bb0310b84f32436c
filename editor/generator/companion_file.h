// The companion file beside a loaded copybook: its in-use mark and the history lines the editing
// session collected, which a save moves into the copybook.
#pragma once

#include <string>
#include <vector>

namespace qv::generator {

// The lines after the in-use mark "++++>", or every line when the first is not the mark; none
// when the file cannot be read.
std::vector<std::string> companionHistory(const std::string& path);

void deleteCompanion(const std::string& path);

}  // namespace qv::generator
