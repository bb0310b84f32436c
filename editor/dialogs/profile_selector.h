// QVE-PROS, the profile selector: which application profile the editor works with, chosen from
// the known profiles in the "Profile Selector" dialog, given on the command line, or taken as the
// previous one at start-up. It answers only through the session block: the chosen path followed by
// a X'00' and its length plus one, or spaces and 0 for "Use No Profile".
#pragma once

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"

extern "C" {
// The profile record is passed along and not used.
void QVE_PROS(qv::EditorSessionBlock* session, qv::ApplicationProfile* profile);
}
