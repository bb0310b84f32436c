// The display manager's start-up on the first call of a run: the cleared records, the registry
// base key, and the first panel, which must be a main panel: single-instance check, classes,
// cursors, the main window and the shared tool-tip window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/display/display_state.h"

namespace qv {

// Start-up steps before the first panel: records cleared, instance handle, registry base key.
void startUp(DisplayState& s);

// Shows the first panel; false when a second instance was refused (EVENT-ID is then 8010).
bool showFirstPanel(DisplayState& s);

// "Software\company\application" from the two key texts (trailing blanks and NULs ignored); empty
// when either text is empty or begins with a blank, "/" or "\".
std::string registryBasePath(std::string_view company, std::string_view application);

// The help folder: the given root with a closing "\" (unless the help is a web address), or the
// executable's folder followed by "Help\" when no root is given.
std::string helpFolderFor(std::string_view helpRoot, std::string_view helpSettings,
                          std::string_view executablePath);

// The show command of the main window from the start-up information and the request; `forced`
// tells whether a saved placement may override it.
std::int32_t mainShowCommand(std::uint32_t startupFlags, std::uint16_t startupShow,
                             std::int16_t displayOption, bool& forced);

}  // namespace qv
