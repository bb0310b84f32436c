// Placeholders for pictures and progress bars until their code joins: nothing is created.
#include "runtime/panel/panel_hooks.h"

namespace qv {

HWND createProgressBar(ProgramTrace&, WindowContext&, const ControlSite&) { return nullptr; }
void fillProgressBar(ProgramTrace&, WindowContext&, const ControlSite&, HWND) {}
HWND createImage(ProgramTrace&, WindowContext&, const ControlSite&) { return nullptr; }
void fillImage(ProgramTrace&, WindowContext&, const ControlSite&, HWND) {}

}  // namespace qv
