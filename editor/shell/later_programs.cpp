// The table of the programs the main program calls.
#include "editor/shell/later_programs.h"

#include "editor/design/editing_session.h"
#include "editor/dialogs/align_dialog.h"
#include "editor/dialogs/font_effects.h"
#include "editor/design/window/design_window.h"
#include "editor/dialogs/help_editor.h"
#include "editor/dialogs/profile_dialog.h"
#include "editor/dialogs/profile_selector.h"
#include "editor/shell/control_dialog_table.h"
#include "editor/tools/help_generator/help_generator.h"
#include "editor/tools/mass_change/mass_change.h"
#include "editor/tools/panel_index/panel_index.h"
#include "editor/tools/program_shells/program_generator.h"

namespace qv::shell {
namespace {

// The editing controller, with the programs of this table and the profile dialogs it calls.
void editingController(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t* sizePosition) {
  // Passes the three arguments on unchanged and adds the table of programs, which gives the call
  // the three-parameter form that LaterPrograms holds. The names must follow the declaration order
  // of the structure, as C++ requires of designated initialisers, and a member left out here would
  // get its default value.
  design::editingSession(session, profile, sizePosition,
                         {.panelProperties = QVE_PANL,
                          .panelIndex = index::QVE_INDX,
                          .pageSequence = QVE_PSEQ,
                          .fieldOrder = QVE_ORDR,
                          .fieldTipsPoint = QVE_TIPS_POINT,
                          .fieldTips = QVE_TIPS,
                          .translations = QVE_TRAN,
                          .menus = QVE_MNU1,
                          .helpPoint = QVE_HELP_POINT,
                          .help = QVE_HELP,
                          .massChange = QV2200,
                          .align = QVEALIGN,
                          .arrayDefinition = QVE_ARRAY_DEFINITION,
                          .namedColors = QVE_COLR,
                          .fontEffects = QVE_FEFF,
                          .programGenerator = shells::QV2100,
                          .selectProfile = QVE_PROS,
                          .editProfile = QVE_PROF_EDIT,
                          .controlDialogs = controlDialogPrograms()});
}

// The help generator reads the profile and the session block and changes neither.
void helpGenerator(EditorSessionBlock* session, ApplicationProfile* profile) { helpgen::QV2300(*profile, *session); }

}  // namespace

// The table is built on the first call and the same constant object is returned from then on, so
// callers may keep the reference.
const LaterPrograms& laterPrograms() {
  // These initialisers go by position, so they must stand in the order of the members of
  // LaterPrograms; colours come before arrays here, the reverse of the named list above. Two
  // programs of the same signature would compile when swapped, and one missing at the end would
  // leave a null pointer. Add a new member at the same place in both.
  static const LaterPrograms kPrograms{editingController, design::QV_11P, QV2200,
                                       helpGenerator,
                                       QVE_PANL, QVE_PSEQ, QVE_ORDR, QVE_TIPS_POINT, QVE_TIPS, QVE_TIPS_RETURN,
                                       QXCHGKEY, QVE_TRAN, QVE_MNU1,
                                       QVE_COLR, QVE_ARRAY_DEFINITION};
  return kPrograms;
}

}  // namespace qv::shell
