// QVE-EDIT, the editing controller: one call is one editing session, from the operation the main
// program asks for (new, open, open the tail's file, panel index) until the last open panel is
// closed, each open panel in a design window of PQVEEDIT (a main panel in PQVEMDI1), every event
// of those windows carried out by the command table.
#pragma once

#include <cstdint>

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"

namespace qv::design {

// The main panel's SIZE-POSITION (X, Y, width, height) is not read.
void editingSession(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t* sizePosition);

}  // namespace qv::design
