// QV2100, the program shell generator: its dialog GENCTL1 over the editor's open panels writes
// COBOL program shells from the shop's templates. The editing session calls it from two of its
// commands with at least one panel open; it returns when the dialog ends, its files written.
//
//   qv::shells::QV2100(openPanels, session);
#pragma once

#include "editor/base/editor_session_block.h"
#include "editor/design/open_panel_table.h"

namespace qv::shells {

// The session block is not changed; the table's +6 names the panel selected last.
void QV2100(design::OpenPanelTable& table, EditorSessionBlock& session);

}  // namespace qv::shells
