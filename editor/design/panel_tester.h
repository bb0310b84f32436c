// The panel tester ("Execute"): the current panel built in memory as its copybook would hold it
// and shown through the ordinary panel call beside the tester's control window PQVCLOSE, which
// names each event the panel returns and fills its fields, switches its language or ends the test.
// Nothing is written to disk: the copybook stays as it was.
#pragma once

#include "editor/design/open_panels.h"
#include "editor/design/panel_files.h"
#include "runtime/records/trace_line.h"

namespace qv::design {

// The working sets of the panel under test and of the tester's window.
constexpr std::int16_t kTestedPanelSet = 12010, kTesterSet = 12011;

// One test of the bound panel, as it stands (unsaved changes included), until the user closes it
// or the panel loops on a hot field; the design window's place is the caller's to keep first.
// `units` are the editor's base units, which the build records as a save does.
void testPanel(ProgramTrace& trace, const BoundPanel& panel, BaseUnits units);

}  // namespace qv::design
