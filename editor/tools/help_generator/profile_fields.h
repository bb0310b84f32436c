// What the help generator reads of the application profile, copied at its start so that the
// generator never writes the caller's profile; and the generator's session over such a copy.
#pragma once

#include "editor/base/editor_session_block.h"

namespace qv::helpgen {

constexpr int kProfilePathLength = 255;

struct ProfileFields {
  char PANEL_SOURCE_DIRECTORY[kProfilePathLength];  // text ending with "\" and X'00'
  char PANEL_BACKUP_DIRECTORY[kProfilePathLength];
  char COPYBOOK_EXTENSION[10];
};

// The dialog from its opening to Exit (generator_dialog.cpp).
void runHelpGeneration(const ProfileFields& profile, const EditorSessionBlock& session);

}  // namespace qv::helpgen
