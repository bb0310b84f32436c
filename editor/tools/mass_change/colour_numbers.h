// A colour as the definition image names it: a number of the panel's colour table, which the
// panel's base colour and a control's first colour count from the table's leading value and a
// control's second colour from its start. The table takes a colour it does not hold yet.
#pragma once

#include "editor/model/control_records.h"
#include "editor/tools/mass_change/change_set.h"

namespace qv::masschange {

// Gives the control's first (background) or second (foreground) colour, or the panel's base
// colour, the RGB value (kNoColour: none), number and slot alike; false, nothing changed, when
// the table is full or the number does not fit.
bool setFirstColour(model::PanelHeaderRecord& h, model::ControlRecord& c, const Rgb& rgb);
bool setSecondColour(model::PanelHeaderRecord& h, model::ControlRecord& c, const Rgb& rgb);
bool setBaseColour(model::PanelHeaderRecord& h, const Rgb& rgb);

}  // namespace qv::masschange
