// QVE-EDIT, the editing controller: one call is one editing session, from the operation the main
// program asks for (new, open, open the tail's file, panel index) until the last open panel is
// closed, each open panel in a design window of PQVEEDIT (a main panel in PQVEMDI1), every event
// of those windows carried out by the command table.
#pragma once

#include <cstdint>

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"

namespace qv::design {

// The programs of other parts of the editor the session calls; a program not there yet is null,
// and its command does nothing (New then cancels: no panel is made without its properties).
struct SessionPrograms {
  // The panel properties dialog of a new or open panel: 'O' in the design record's dialog result
  // when the user confirmed it.
  void (*panelProperties)(void* designRecord) = nullptr;
  void (*massChange)() = nullptr;
  // The profile selector and the profile dialog of the main program.
  void (*selectProfile)(EditorSessionBlock* session, ApplicationProfile* profile) = nullptr;
  void (*editProfile)(char* path, ApplicationProfile* profile) = nullptr;
};

void editingSession(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t* sizePosition,
                    const SessionPrograms& programs);

}  // namespace qv::design
