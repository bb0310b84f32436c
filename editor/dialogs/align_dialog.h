// QVEALIGN, the design surface's align tool: "Align Controls" lines up, spaces and sizes the
// selected controls of the panel in place, telling the design window of each change, as often as
// the user applies a choice, with one level of undo; "Container Violation" asks what becomes of
// controls a spacing would have moved out of their group box.
#pragma once

#include <cstdint>

#include "editor/model/panel_model.h"

extern "C" {
// The nine model records, the design window, the message posted for a changed control (with the
// control's number in both parameters) and the 4000-byte text work area labels are measured in.
void QVEALIGN(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
              qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
              qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
              qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages, qv::model::MenuTable* menus,
              const std::int32_t* designWindow, const std::int32_t* message, char* workText);
}
