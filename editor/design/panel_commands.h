// The panel commands the editing controller runs with dialogs of its own: the tab order clicked on
// the design window beside PQVETABS and the working language chosen in PQVEDLNG.
#pragma once

#include <cstdint>
#include <functional>

#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"
#include "runtime/records/trace_line.h"

namespace qv::design {

// The design panel of the current panel as the commands call it: its panel-1, image and panel-3
// (panel-4 is the record's model addresses), and the close of its window, which the design loop
// shows anew.
struct DesignPanel {
  unsigned char* const (&areas)[4];
  DesignRecord& record;
  ProgramTrace& trace;
  std::function<void()> closeWindow;
};

// Tabbing Sequence: the clicked controls first in the order clicked, the others behind them in
// their order, or all by place after "Reset to Physical Order"; the table takes the new order.
void tabOrder(const DesignPanel& design, const model::PanelRecords& m);

// Working Language: true when the user chose another language than the one edited, which the
// panel's window must be made anew to show.
bool chooseWorkingLanguage(const model::PanelRecords& m, ProgramTrace& trace);

}  // namespace qv::design
