// QV2300's call: registered once with the debug registry, then the dialog of one generation
// session over the editor's window; nothing thrown leaves it.
#include "editor/tools/help_generator/help_generator.h"

#include <cstring>

#include "editor/tools/help_generator/profile_fields.h"

namespace qv::helpgen {

void QV2300(ApplicationProfile& profile, const EditorSessionBlock& session) {
  try {
    ProfileFields fields;
    std::memcpy(fields.PANEL_SOURCE_DIRECTORY, profile.PANEL_SOURCE_DIRECTORY, sizeof fields.PANEL_SOURCE_DIRECTORY);
    std::memcpy(fields.PANEL_BACKUP_DIRECTORY, profile.PANEL_BACKUP_DIRECTORY, sizeof fields.PANEL_BACKUP_DIRECTORY);
    std::memcpy(fields.COPYBOOK_EXTENSION, profile.COPYBOOK_EXTENSION, sizeof fields.COPYBOOK_EXTENSION);
    runHelpGeneration(fields, session);
  } catch (...) {
  }
}

}  // namespace qv::helpgen
