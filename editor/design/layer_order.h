// The layer requests of the control context menu: the control's order key moved back or forward,
// the controls sorted again (drawing order and tab order at once), and the drawing objects let go
// so that the design window can be made anew in the new order.
#pragma once

#include <cstdint>

#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"

namespace qv::design {

// Control DS-CONTROL-INDEX marked alone, its key changed and the table sorted again; false when
// the index names no control.
bool layerMove(const model::PanelRecords& m, DesignRecord& design, std::int16_t event);

// Every control's font object and brushes let go and the panel's background brush made anew from
// its colour, once the design window is closed and before it is made again.
void releaseDrawing(const model::PanelRecords& m);

}  // namespace qv::design
