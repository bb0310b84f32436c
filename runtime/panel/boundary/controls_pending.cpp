// Placeholders for the control code until it joins: a window without controls.
#include "runtime/panel/panel_hooks.h"

namespace qv {

void setUpControls(ProgramTrace&, WindowContext&) {}
void updateFields(ProgramTrace&, WindowContext&) {}
MessageAnswer controlCommandMessage(ProgramTrace&, WindowContext&, WPARAM, LPARAM) { return {}; }
MessageAnswer controlCommand(ProgramTrace&, WindowContext&, WPARAM, LPARAM) { return {0, true}; }
MessageAnswer controlNotify(ProgramTrace&, WindowContext&, std::int32_t, NMHDR&, const SYSTEMTIME*) {
  return {0, true};
}

}  // namespace qv
