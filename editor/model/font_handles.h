// QVE-GTFN: the Windows font objects of the controls' fonts. Controls with identical font
// descriptions share one object, which is deleted when the last control lets go of it.
#pragma once

#include "editor/model/panel_model.h"

namespace qv::model {

void QVE_GTFN_POINT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                    StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                    ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus);

// Makes sure the entry holds a font object for its description: the object of a control of the
// current panel with the same description, else a new one. An empty description holds none.
// An entry that already has a handle keeps it; a caller that changes a description releases first.
void QVE_GET_FONT_HANDLE(FontEntry& font);
// Lets go of the entry's object (deleted when no control of the panel holds it); the description stays.
void QVE_DEL_FONT_HANDLE(FontEntry& font);
// Lets go of the object and clears all 52 bytes.
void QVE_DEL_FONT_DATA(FontEntry& font);

}  // namespace qv::model
