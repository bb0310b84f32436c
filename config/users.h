// The registered users: the sheet's page of them (Add, Add Multiple, a double click on a row, its
// list's requests), the dialog QVCUADUP of one user (PSUADDUP, with PSUADSET for one item of the
// user's menu) and the pick list QVCUSBRO (PBRUSERS), from which the address dialog takes a user.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/server_files.h"

namespace qv::config {

class SettingsSheet;

bool usersPageEvent(SettingsSheet& sheet, std::int16_t event);

// The user ID of the template record of an import: the dialog then edits the common settings and
// menu of the users to come, not a user.
inline constexpr std::string_view kBulkUserId = "BULK-ADD-USERS";

// In all low-values for a new user, a record with the bulk ID for the template of an import,
// else the user's record read with its lock; out the record as edited (OK), or all low-values.
void QVCUADUP(ServerFiles& files, files::UserRecord& user);
// Out the chosen user's record, or all low-values.
void QVCUSBRO(ServerFiles& files, files::UserRecord& user);

}  // namespace qv::config
