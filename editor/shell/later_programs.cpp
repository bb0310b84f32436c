// The table of the programs the main program calls, with the stand-ins of those still to come.
#include "editor/shell/later_programs.h"

#include "editor/design/editing_session.h"
#include "editor/dialogs/profile_dialog.h"
#include "editor/dialogs/profile_selector.h"
#include "editor/model/program_trace.h"
#include "editor/tools/help_generator/help_generator.h"
#include "editor/tools/panel_index/panel_index.h"
#include "runtime/entries/win.h"

namespace qv::shell {
namespace {

ProgramTrace& standInTrace() {
  static ProgramTrace trace = model::editorTrace("QVE-EDIT");
  return registered(trace);
}

void massChangeStandIn();

// The editing controller, with the programs of this table and the profile dialogs it calls.
void editingController(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t* sizePosition) {
  design::editingSession(session, profile, sizePosition,
                         {.panelProperties = QVE_PANL,
                          .panelIndex = index::QVE_INDX,
                          .massChange = massChangeStandIn,
                          .selectProfile = QVE_PROS,
                          .editProfile = QVE_PROF_EDIT});
}

LRESULT CALLBACK designProcedureStandIn(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return win::defMdiChildProc(standInTrace().block(), window, message, wparam, lparam);
}

void massChangeStandIn() {}

// The help generator reads the profile and the session block and changes neither.
void helpGenerator(EditorSessionBlock* session, ApplicationProfile* profile) { helpgen::QV2300(*profile, *session); }

}  // namespace

const LaterPrograms& laterPrograms() {
  static const LaterPrograms kPrograms{editingController, designProcedureStandIn, massChangeStandIn,
                                       helpGenerator,
                                       QVE_PANL, QVE_PSEQ, QVE_ORDR, QVE_TIPS_POINT, QVE_TIPS, QVE_TIPS_RETURN,
                                       QXCHGKEY, QVE_TRAN, QVE_MNU1,
                                       QVE_COLR, QVE_ARRAY_DEFINITION};
  return kPrograms;
}

}  // namespace qv::shell
