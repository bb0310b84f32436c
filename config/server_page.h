// The Server page of the settings sheet over settings record 1: the description, the network
// settings, the run mode and the security settings, loaded into the page and stored back.
#pragma once

#include "config/field_states.h"
#include "floor/compiled_panel.h"
#include "server/files/server_records.h"

namespace qv::config {

void loadServerPage(CompiledPanel& sheet, const files::ServerConfigRecord& record);
void storeServerPage(CompiledPanel& sheet, files::ServerConfigRecord& record);
// The run-mode buttons with only the one of the mode set ('1' to '5').
void setRunModeButtons(CompiledPanel& sheet, char runMode);

// The lowest client version a save leaves, and the warning shown while no default password is set.
inline constexpr char kLowestClientVersion[] = "00233";
inline constexpr char kPasswordWarning[] = "SET DEFAULT PASSWORD!";

}  // namespace qv::config
