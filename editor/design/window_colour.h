// The design window's own background, from the panel's context menu: "Window BG Color" chooses it
// in the colour dialog and "Use Windows colors" gives it back to Windows. The panel's colour table
// takes the colour, so that the saved copybook carries it as the panel's base colour.
#pragma once

#include <cstdint>

#include "editor/model/current_panel.h"

namespace qv::design {

// Carries it out on the panel and shows the design window `window` anew; `owner` owns the notice
// of a full colour table.
void windowColour(std::int16_t event, const model::PanelRecords& panel, std::int32_t window, std::int32_t owner);

}  // namespace qv::design
