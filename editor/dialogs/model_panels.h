// The panel call of the model's own dialogs, as the editor installs it: the duplicate event id
// question (PQVEMNU2) and the free-key chooser (PQVEKEYS) shown on their compiled panels, their
// records mapped onto the panels' areas and back. QVEDIT and the converter install it at start.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::dialogs {

// The call model::callDialog() makes once installed; 0 for a panel it does not know.
std::int16_t showModelPanel(std::string_view panel, void* data, std::int16_t option);
void installModelPanels();

}  // namespace qv::dialogs
