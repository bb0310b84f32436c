// Reset to physical order: the controls' order keys numbered in reading order, so that the next
// sort gives the tab order a reader of the panel expects.
#pragma once

#include "editor/model/current_panel.h"

namespace qv::model {

// Every control that takes the focus (a data control, a push button, a static text or group box
// whose label holds a mnemonic) gets 2, 3, ... in order of page, Y and X; every other control 1.
// The controls of an array stay one block: the block takes the place of its first control in that
// order and keeps its own order. On any panel but a property sheet every control goes to page 0.
void resetPhysicalOrder(const PanelRecords& r);

}  // namespace qv::model
