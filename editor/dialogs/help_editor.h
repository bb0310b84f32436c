// QVE-HELP, the "Help Edit Screen": the help text of the panel, one of its controls or one of its
// menu elements in the help-text file, with its additional address, keywords and the links to the
// texts shown before and after it; QVE-HELP-POINT names the model it works on.
#pragma once

#include <cstdint>

#include "editor/model/help_request.h"
#include "editor/model/panel_model.h"

namespace qv::dialogs {
using model::HelpEditRequest;
using model::kHelpChanged;
using model::kHelpUnchanged;
}  // namespace qv::dialogs

extern "C" {
// Remembers the model whose items' help the next QVE-HELP calls edit.
void QVE_HELP_POINT(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                    qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                    qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                    qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                    qv::model::MenuTable* menus);
// The dialog for the request's item; a control or element without a help number gets the next one.
void QVE_HELP(qv::model::HelpEditRequest* request);
}
