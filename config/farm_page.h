// The farm page of the settings sheet over the farm fields of settings record 1 and the member
// tables of records 2 and 3: loading, the protection of its fields before each display, the
// check of its ten rows before a save, and storing.
#pragma once

#include "config/field_states.h"
#include "floor/compiled_panel.h"
#include "server/files/server_records.h"

namespace qv::config {

void loadFarmPage(CompiledPanel& sheet, files::ServerConfigRecord& record1, files::ServerConfigFarmRecord& record2,
                  const files::ServerConfigLanRecord& record3);
// The farm's fields open while the farm is on, the seats or the LAN columns by the strategy.
void protectFarmPage(CompiledPanel& sheet);
// The seats and LAN columns by the strategy alone (its buttons report 1030 and 1031).
void protectByStrategy(CompiledPanel& sheet);
// Whether the farm is on ('1' or '2' in its box), as a save then checks it.
bool farmOn(CompiledPanel& sheet);
// Corrects unusable rows (reset and disabled) and marks a duplicate of an enabled row in error,
// disabling it; false when a duplicate was found.
bool validateFarm(CompiledPanel& sheet);
void storeFarmPage(CompiledPanel& sheet, files::ServerConfigRecord& record1, files::ServerConfigFarmRecord& record2,
                   files::ServerConfigLanRecord& record3);

}  // namespace qv::config
