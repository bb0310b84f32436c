// QVE-PROF-EDIT, the profile dialog: the application profile in the five pages of the property
// sheet QVEPROFL. Apply stores the pages into the caller's record, OK stores them and writes the
// profile file to the path, Cancel and the close box leave the file alone.
#pragma once

#include "editor/base/application_profile.h"

extern "C" {
// Path: 255 characters, the profile file's path up to its X'00'. The record holds a profile
// (defaults or a profile read) and is changed only by Apply, OK, switching the shown panel type
// and the correction of a default panel type outside 1 and 2.
void QVE_PROF_EDIT(char* path, qv::ApplicationProfile* profile);
// The program's own name, the same dialog.
void QVE_PROF(char* path, qv::ApplicationProfile* profile);
}
