// QVE-MNU1, the menu editor of the panel being designed: "Menu Definitions" shows one menu (the menu
// bar, the blind menu, the panel's context menu or a control's) as a tree and edits its items in
// place; OK keeps every change, Cancel and the close box put back the menu as the dialog found it.
#pragma once

#include <cstdint>

#include "editor/model/panel_model.h"

namespace qv::dialogs {
constexpr char kMenuEditorOpen = 'P';
constexpr char kMenuEditorOk = 'O';
}  // namespace qv::dialogs

extern "C" {
// result: 'P' at entry, 'O' when the dialog ends with OK. kind: '0' menu bar, '9' blind menu, '1'
// the panel's context menu, '2' the context menu of control `owner`; first: the element the scan
// of the menu table begins at (1). The model's other records are the clipboard's and the event
// ids' services'.
void QVE_MNU1(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
              qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
              qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
              qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages, qv::model::MenuTable* menus,
              char* result, const char* kind, const std::int16_t* first, const std::int16_t* owner);
// Declares the records only; nothing calls it.
void QVE_MNU1_D(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                qv::model::MenuTable* menus, char* result, const char* kind, const std::int16_t* first,
                const std::int16_t* owner);
}
