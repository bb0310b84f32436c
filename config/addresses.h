// The registered IP addresses and subnets: the sheet's page of them (Add, a double click on a row,
// its list's requests) and the dialog QVCNADUP of one address (PSNADDUP), which binds it to a user
// picked from the users' pick list and deletes it.
#pragma once

#include <cstdint>

#include "config/server_files.h"

namespace qv::config {

class SettingsSheet;

bool addressesPageEvent(SettingsSheet& sheet, std::int16_t event);

// In all low-values for a new address, else the record read with its lock; out the record as
// edited (OK), all low-values (deleted), or as it came in (Cancel, the window closed).
void QVCNADUP(ServerFiles& files, files::SubnetRecord& address);

}  // namespace qv::config
