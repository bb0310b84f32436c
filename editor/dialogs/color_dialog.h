// QVE-COLR, the named colours of the panel being edited: "Named Colors" lists them, each row drawn
// in its colours, recolours, renames and deletes them and reads and writes palette files; the
// caller's table changes only on OK, stored without gaps.
#pragma once

#include "editor/model/panel_model.h"

namespace qv::dialogs {
constexpr int kColorFolderLength = 255;
}  // namespace qv::dialogs

extern "C" {
// The panel's named-colour table and the folder the file dialogs start in (255 characters, the
// profile's panel source folder).
void QVE_COLR(qv::model::NamedColorTable* colors, const char* folder);
// Never called: the dialog's panel and its colour table are compiled into the program.
void QVE_COLR_D();
}
