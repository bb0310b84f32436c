// The programs the editor's main program calls that other parts of the editor provide: the
// editing controller QVE-EDIT, the design windows' procedure QV_11P, the mass change QV2200, the
// help generator QV2300, the program shell generator QV2100 (which the session calls) and the
// panel-level dialogs (panel properties QVE-PANL, page order QVE-PSEQ, field order QVE-ORDR, field
// tooltips QVE-TIPS, key chooser QXCHGKEY, translations QVE-TRAN, menu editor QVE-MNU1, named
// colours QVE-COLR, arrays QVE-ARRAY-DEFINITION), reached through this one table.
#pragma once

#include <windows.h>

#include <cstdint>

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"
#include "editor/dialogs/array_dialog.h"
#include "editor/dialogs/color_dialog.h"
#include "editor/dialogs/key_chooser.h"
#include "editor/dialogs/menu_editor.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panel_properties.h"
#include "editor/dialogs/translations.h"

namespace qv::shell {

struct LaterPrograms {
  // Session block, profile and the main panel's SIZE-POSITION (X, Y, width, height).
  void (*editingController)(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t* sizePosition);
  WNDPROC designProcedure;
  void (*massChange)();
  void (*helpGenerator)(EditorSessionBlock* session, ApplicationProfile* profile);
  // The panel-level dialogs the editing session calls over the current panel's model.
  decltype(&QVE_PANL) panelProperties;
  decltype(&QVE_PSEQ) pageSequence;
  decltype(&QVE_ORDR) fieldOrder;
  decltype(&QVE_TIPS_POINT) fieldTipsPoint;
  decltype(&QVE_TIPS) fieldTips;
  decltype(&QVE_TIPS_RETURN) fieldTipsReturn;
  // The key chooser of the mass change and the translation task.
  decltype(&QXCHGKEY) keyChooser;
  decltype(&QVE_TRAN) translations;
  // The menu editor of the panel's menus and of a control's context menu.
  decltype(&QVE_MNU1) menuEditor;
  // The named colours of the current panel.
  decltype(&QVE_COLR) namedColors;
  // The array definition of the selected fields.
  decltype(&QVE_ARRAY_DEFINITION) arrayDefinition;
};

const LaterPrograms& laterPrograms();

}  // namespace qv::shell
