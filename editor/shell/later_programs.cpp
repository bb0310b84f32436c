// The table of the programs the main program calls, with the stand-ins of those still to come.
#include "editor/shell/later_programs.h"

#include "editor/model/program_trace.h"
#include "editor/tools/help_generator/help_generator.h"
#include "runtime/entries/win.h"

namespace qv::shell {
namespace {

ProgramTrace& standInTrace() {
  static ProgramTrace trace = model::editorTrace("QVE-EDIT");
  return registered(trace);
}

// The controller's session ends as soon as it begins: status 1, operation 10 unless the editor
// is to end (9).
void editingControllerStandIn(EditorSessionBlock* session, ApplicationProfile*, std::int32_t*) {
  session->SESSION_STATUS = 0;
  standInTrace().line("No editing session yet      (Op)  ", TraceValue::number(session->SESSION_OPERATION));
  session->SESSION_STATUS = 1;
  if (session->SESSION_OPERATION != kSessionExit) session->SESSION_OPERATION = kSessionEnded;
}

LRESULT CALLBACK designProcedureStandIn(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return win::defMdiChildProc(standInTrace().block(), window, message, wparam, lparam);
}

void massChangeStandIn() {}

// The help generator reads the profile and the session block and changes neither.
void helpGenerator(EditorSessionBlock* session, ApplicationProfile* profile) { helpgen::QV2300(*profile, *session); }

}  // namespace

const LaterPrograms& laterPrograms() {
  static const LaterPrograms kPrograms{editingControllerStandIn, designProcedureStandIn, massChangeStandIn,
                                       helpGenerator,
                                       QVE_PANL, QVE_PSEQ, QVE_ORDR, QVE_TIPS_POINT, QVE_TIPS, QVE_TIPS_RETURN};
  return kPrograms;
}

}  // namespace qv::shell
