// The registered applications: the sheet's page of them (Add, a double click on a row, its list's
// requests), the dialog QVCMADUP of one application (PSMADDUP) and the pick list QVCAPBRO
// (PBRAPPS), from which the user dialog takes an application for a user's own menu.
#pragma once

#include <cstdint>

#include "config/server_files.h"

namespace qv::config {

class SettingsSheet;

// True when the event was the page's own.
bool applicationsPageEvent(SettingsSheet& sheet, std::int16_t event);

// The dialog: in all low-values for a new application, else the record read with its lock; out
// the record as edited (OK), all low-values (Cancel, or deleted by the dialog), or as it came
// in (the window closed).
void QVCMADUP(ServerFiles& files, files::ApplicationArea& application);
// The pick list: out the chosen application, or all low-values.
void QVCAPBRO(ServerFiles& files, files::ApplicationArea& application);

// The item number Add proposes: the highest plus one (9999 gives 0000), "0001" in an empty file.
std::string proposedItemNumber(ServerFiles& files);

}  // namespace qv::config
