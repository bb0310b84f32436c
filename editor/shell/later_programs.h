// The programs the editor's main program calls that other parts of the editor provide: the
// editing controller QVE-EDIT, the design windows' procedure QV_11P, the mass change QV2200 and
// the help generator QV2300, reached through this one table. A program not there yet has a
// stand-in: QVE-EDIT ends its session at once, QV_11P gives an MDI child's default answers, the
// mass change returns.
#pragma once

#include <windows.h>

#include <cstdint>

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"

namespace qv::shell {

struct LaterPrograms {
  // Session block, profile and the main panel's SIZE-POSITION (X, Y, width, height).
  void (*editingController)(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t* sizePosition);
  WNDPROC designProcedure;
  void (*massChange)();
  void (*helpGenerator)(EditorSessionBlock* session, ApplicationProfile* profile);
};

const LaterPrograms& laterPrograms();

}  // namespace qv::shell
