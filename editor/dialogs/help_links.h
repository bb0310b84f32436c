// The link list of the help editor: the texts of one panel, language and kind in the help file,
// written into the list view of PQVEHELP page by page, each full page shown so that the list
// takes it, after a first row "NONE".
#pragma once

#include <string_view>

#include "editor/model/help_text_file.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {

// The records from `from` on (its panel, language and kind) that have a text and are not deleted,
// all but the one numbered `own`; the last row ends the list.
void fillHelpLinks(const CompiledPanel& dialog, const model::HelpTextKey& from, std::string_view own);

}  // namespace qv::dialogs
