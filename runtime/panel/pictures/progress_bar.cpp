// The progress control of a panel: created at the window's set-up, moved to its field's value
// whenever a panel call brings a new one. It reports no events and is not subclassed.
#include "runtime/panel/pictures/progress_bar.h"

#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include "runtime/entries/win.h"
#include "runtime/panel/pictures/picture_parts.h"

namespace qv {
namespace {

std::int32_t sendToBar(ProgramTrace& trace, HWND control, std::int32_t message, std::int32_t wparam) {
  return win::sendMessageByContent(trace.block(), control, message, wparam, 0);
}

}  // namespace

int progressPosition(std::string_view field) {
  constexpr int kWidth = 3;
  if (field.size() < kWidth) return 0;
  const std::string_view digits = field.substr(0, kWidth);
  for (const char d : digits) {
    if (d < '0' || d > '9') return 0;
  }
  if (digits > "100") return 100;
  return (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
}

HWND createProgressBar(ProgramTrace& trace, WindowContext& c, const ControlSite& site) {
  if (c.cell == nullptr || site.entry == nullptr) return nullptr;
  HWND control = createPanelControl(trace, c, site, PROGRESS_CLASSA, site.style, site.exStyle);
  if (control == nullptr) return nullptr;
  registerToolTip(trace, c, site, control);
  sendToBar(trace, control, PBM_SETPOS, 0);
  fillProgressBar(trace, c, site, control);
  return control;
}

void fillProgressBar(ProgramTrace& trace, WindowContext& c, const ControlSite& site, HWND control) {
  if (c.cell == nullptr || site.entry == nullptr || control == nullptr) return;
  if (!siteFieldChanged(trace, c, *site.entry)) return;
  const std::int32_t current = sendToBar(trace, control, PBM_GETPOS, 0);
  const std::int32_t delta = progressPosition(fieldBytes(c, *site.entry)) - current;
  trace.line("Progress bar     (Position/Delta) ", TraceValue::number(current), TraceValue::number(delta));
  if (delta != 0) sendToBar(trace, control, PBM_DELTAPOS, delta);
}

}  // namespace qv
