// Finding the focused panel control by walking up from the focus window to a window that keeps a
// readable cell naming it; telling the panel window what its control does.
#include "runtime/panel/menus/panel_focus.h"

#include "runtime/entries/internal/win.h"
#include "runtime/panel/window_context.h"

namespace qv {
namespace {

constexpr int kLevelsUp = 4;  // a combo box's edit lies two levels below its panel

HWND handleOf(std::int32_t item) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(item));
}

bool isPanelWindow(const DebugBlock& b, std::int32_t window) {
  const std::uint32_t address = storedCellAddress(b, handleOf(window));
  return address != 0 && cellReadable(b, address) &&
         static_cast<std::int32_t>(recordAt<WindowCell>(address)->WC_HWND) == window;
}

}  // namespace

FocusedControl focusedPanelControl(const DebugBlock& b) {
  FocusedControl f;
  std::int32_t window = win::item(win::getFocus(b));
  for (int level = 0; window != 0 && level < kLevelsUp; ++level) {
    const std::int32_t parent = win::item(win::getParent(b, window));
    if (parent == 0) break;
    if (isPanelWindow(b, parent)) {
      f.panel = parent;
      f.control = window;
      f.identifier = win::getDlgCtrlId(b, window);
      return f;
    }
    window = parent;
  }
  return f;
}

void notifyPanel(const DebugBlock& b, std::int32_t panel, std::int32_t control, std::int32_t identifier,
                 std::int32_t code) {
  if (panel == 0 || control == 0) return;
  const auto wparam = static_cast<std::int32_t>((static_cast<std::uint32_t>(code) << 16) |
                                                (static_cast<std::uint32_t>(identifier) & 0xFFFF));
  win::sendMessageByContent(b, panel, WM_COMMAND, wparam, control);
}

}  // namespace qv
