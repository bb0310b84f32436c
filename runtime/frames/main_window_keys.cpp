// The keyboard, activation and focus messages of the main window: the menu accelerators of the
// main panel, and everything else forwarded to the panel window that takes the keys.
#include <windows.h>

#include "runtime/entries.h"
#include "runtime/entries/win_ui.h"
#include "runtime/frames/main_window.h"
#include "runtime/records/accelerator_keys.h"
#include "runtime/panel/menus/menu_elements.h"
#include "runtime/records/definition_view.h"

namespace qv::main_window {
namespace {

void forward(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const std::int32_t target = c.globals->KEY_TARGET_HWND;
  if (target == 0) return;
  win::sendMessageByContent(trace().block(), target, message, wparam, lparam);
}

// The menu switches of an element: a first switch of 'Y' disables it.
bool disabled(const WindowContext& c, const MenuElement& e) {
  const auto& h = header(c);
  if (e.P2_ME_SWITCH_PNTR <= 0 || static_cast<std::uint32_t>(e.P2_ME_SWITCH_PNTR) > h.P1_LENGTH) return false;
  return reinterpret_cast<const char*>(c.p1)[e.P2_ME_SWITCH_PNTR - 1] == 'Y';
}

}  // namespace

LRESULT onSysKeyDown(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  forward(c, WM_KEYDOWN, wparam, lparam);
  return byDefault(c, message, wparam, lparam);
}

LRESULT onKeyDown(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (c.cell->WC_ACCELERATORS_ON != 'A') {
    forward(c, message, wparam, lparam);
    return byDefault(c, message, wparam, lparam);
  }
  for (const MenuElement& e : DefinitionView::ofImage(c.image).menuElements()) {
    const AcceleratorKey* k = e.P2_ME_ACCELERATOR > 0 ? acceleratorKey(e.P2_ME_ACCELERATOR) : nullptr;
    if (disabled(c, e) || k == nullptr || k->VIRTUAL_KEY != static_cast<std::uint32_t>(wparam)) continue;
    // The key is the element's: it is consumed whether or not the modifiers agree.
    if (heldModifiers(trace().block(), false) == k->MODIFIERS)
      reportFrameEvent(trace(), c, e.P2_ME_ID, EventKind::kAccelerator);
    return 0;
  }
  return byDefault(c, message, wparam, lparam);
}

LRESULT onActivate(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (wparam != 0) forward(c, message, wparam, lparam);
  return byDefault(c, message, wparam, lparam);
}

LRESULT onNcActivate(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  forward(c, message, wparam, lparam);
  return byDefault(c, message, wparam, lparam);
}

LRESULT onSetFocus(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (c.cell == nullptr) {
    trace().line("WG-ADDRESS UNKNOWN");
  } else if (!c.usable()) {
    trace().line("PANEL MEMORY INVALID");
  }
  return byDefault(c, message, wparam, lparam);
}

}  // namespace qv::main_window
