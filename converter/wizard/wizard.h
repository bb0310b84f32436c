// QXVERT, the converter's wizard: its main window, the introduction and the three working pages
// shown one at a time inside it, the project file's commands and the run of the selected steps.
//
//   return wizard::runWizard(commandTail);
#pragma once

#include <string>

namespace qv::wizard {

// The whole program: `tail` names a project file to open, or is empty. Returns the exit code.
int runWizard(const std::string& tail);

}  // namespace qv::wizard
