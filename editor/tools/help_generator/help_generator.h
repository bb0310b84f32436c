// QV2300, the help generator: the dialog in which the developer names the panels' folder and the
// help folder, selects panels into the help compilation database and has their help written as
// web pages or as the input of HTML Help Workshop.
//
//   QV2300(profile, session);   // returns when the developer leaves the dialog
#pragma once

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"

namespace qv::helpgen {

// The profile is read, never changed; the session gives the editor's window and program path.
void QV2300(ApplicationProfile& profile, const EditorSessionBlock& session);

}  // namespace qv::helpgen
