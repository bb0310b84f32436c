// A colour as the definition image names it: a number of the panel's colour table, which the
// panel's base colour and a control's first colour count from the table's leading value and a
// control's second colour from its start. The table takes a colour it does not hold yet.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

namespace qv::model {

// The copybook holds each colour number in one byte.
constexpr int kLargestColourNumber = 255;

// The number of the triple in the panel's colour table: absolute, or counted from the table's
// leading value when `fromLead`, as the reader resolves it again. An entry the number cannot
// reach does not count; a triple the table lacks is entered behind the last one. 0, nothing
// changed, when the table is full or the number would not fit.
int colourNumber(PanelHeaderRecord& h, const std::uint8_t (&rgb)[3], bool fromLead);

// Gives the control's first (background) or second (text) colour, or the panel's base colour,
// the red, green and blue of `rgb` (1, 1, 1: none), number and slot alike; the slot's object
// stays. False, nothing changed, when the table is full or the number does not fit.
bool setFirstColour(PanelHeaderRecord& h, ControlRecord& c, const ColorSlot& rgb);
bool setSecondColour(PanelHeaderRecord& h, ControlRecord& c, const ColorSlot& rgb);
bool setBaseColour(PanelHeaderRecord& h, const ColorSlot& rgb);

}  // namespace qv::model
