// QVE-SORT: puts the controls of a panel into reading order, page by page, by order key and by
// distance from the top-left corner, with decorative controls first and groups kept together.
#pragma once

#include "editor/model/panel_model.h"

namespace qv::model {

// Afterwards every control's order key is its number and the first control of every run of
// neighbours with one group number carries the group style. Captions in every language and the
// menu elements' owner links follow the controls.
void QVE_SORT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
              StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
              ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus);

}  // namespace qv::model
