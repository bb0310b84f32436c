// What a design window made anew must not keep from its last making: each control's font handle
// and brushes, which the surface makes again for every control window it creates, and the panel's
// background brush, made anew from the panel's colour.
#pragma once

#include "editor/model/current_panel.h"
#include "runtime/records/debug_records.h"

namespace qv::design {

void releaseDrawingObjects(const model::PanelRecords& panel, const DebugBlock& b);

// The panel's background brush deleted and made anew from its colour; 0 for the Windows colour.
void remakeBackgroundBrush(model::PanelHeaderRecord& header, const DebugBlock& b);

}  // namespace qv::design
