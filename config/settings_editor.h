// QVCSVCON, the settings editor the main program calls: the switches' help, or start-up and then
// either the switch's run mode stored without a window or the settings sheet, and the server
// files closed at the end.
#pragma once

namespace qv::config {

void QVCSVCON();

}  // namespace qv::config
