// Placeholders for the panel window's shared routines until the panel window provides them.
#include "runtime/panel/panel_hooks.h"

namespace qv {

PanelTables panelTables(const WindowContext&) { return {}; }
void postEvent(ProgramTrace&, WindowContext&, std::int16_t, std::int16_t) {}
MessageAnswer answerTrue(WindowContext&) { return {1, false}; }
MessageAnswer answerZero(WindowContext&) { return {0, false}; }
MessageAnswer answerValue(WindowContext&, LRESULT value) { return {value, false}; }
void redrawOff(ProgramTrace&, HWND) {}
void redrawOn(ProgramTrace&, HWND) {}
std::string panelString(ProgramTrace&, const WindowContext&, std::int16_t, std::int16_t) { return {}; }

}  // namespace qv
