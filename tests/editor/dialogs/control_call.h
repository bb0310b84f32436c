// What the editing session does around a list-type control's property dialog, for DIALOGCALL:
// copies of the control's record, text area and list values handed to the dialog of its type, and
// on a confirmation the record, the definition and (when changed) the values stored back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/panel_model.h"

namespace qv::test {

// Whether control n is of a type whose dialog takes the list values (list box, combo box, list view,
// selector).
bool hasListDialog(const model::PanelModel& m, int n);

// The dialog of control n's type (list box, combo box, list view or selector) over the model, the
// list values in an area of `listSize` bytes that ends at a no-access page; with `placed` the
// control is handed over as one just placed (its record preset, its definition and values empty).
// Lines for the result file: "state X", "list-state Y", "canary kept", "put n".
std::vector<std::string> callControlDialog(model::PanelModel& m, int n, std::int32_t listSize, bool placed);

}  // namespace qv::test
