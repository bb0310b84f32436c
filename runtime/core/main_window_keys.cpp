// The keyboard, activation and focus messages of the main window: the menu accelerators of the
// main panel, and everything else forwarded to the panel window that takes the keys.
#include <windows.h>

#include <cstring>

#include "runtime/core/definition_view.h"
#include "runtime/core/main_window.h"
#include "runtime/entries.h"

namespace qv::main_window {
namespace {

// The accelerator key table: eight groups of the same 89 keys, one group per modifier mask.
constexpr std::uint8_t kGroupMasks[8] = {0x01, 0x11, 0x19, 0x1D, 0x15, 0x09, 0x0D, 0x05};
constexpr std::uint8_t kNamedKeys[19] = {0x08, 0x03, 0x2E, 0x28, 0x23, 0x0D, 0x1B, 0x24, 0x2D, 0x25,
                                         0x21, 0x22, 0x13, 0x2C, 0x27, 0x20, 0x00, 0x09, 0x26};
constexpr int kKeysPerGroup = 89;
constexpr std::uint8_t kCtrl = 8, kShift = 4, kAlt = 16;

std::uint32_t keyInGroup(int index) {
  if (index < 19) return kNamedKeys[index];
  index -= 19;
  if (index < 26) return 0x41 + static_cast<std::uint32_t>(index);  // A to Z
  index -= 26;
  if (index < 10) return 0x30 + static_cast<std::uint32_t>(index);  // 0 to 9
  index -= 10;
  if (index < 24) return 0x70 + static_cast<std::uint32_t>(index);  // F1 to F24
  return 0x60 + static_cast<std::uint32_t>(index - 24);             // NumPad-0 to NumPad-9
}

bool keyDown(std::int32_t virtualKey) {
  std::int32_t state = 0;
  QX_GETKEYSTATE(&trace().block(), &virtualKey, &state);
  return (state & 0x8000) != 0;
}

std::uint8_t modifierState() {
  std::uint8_t state = 1;
  if (keyDown(VK_CONTROL)) state |= kCtrl;
  if (keyDown(VK_SHIFT)) state |= kShift;
  if (keyDown(VK_MENU)) state |= kAlt;
  return state;
}

void forward(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  std::int32_t target = c.globals->KEY_TARGET_HWND;
  if (target == 0) return;
  const std::int32_t msg = static_cast<std::int32_t>(message), wp = static_cast<std::int32_t>(wparam),
                     lp = static_cast<std::int32_t>(lparam);
  std::int32_t result = 0;
  QX_SENDMESSAGEBYCONTENT(&trace().block(), &target, &msg, &wp, &lp, &result);
}

// The menu switches of an element: a first switch of 'Y' disables it.
bool disabled(const WindowContext& c, const MenuElement& e) {
  const auto& h = header(c);
  if (e.P2_ME_SWITCH_PNTR <= 0 || static_cast<std::uint32_t>(e.P2_ME_SWITCH_PNTR) > h.P1_LENGTH) return false;
  return reinterpret_cast<const char*>(c.p1)[e.P2_ME_SWITCH_PNTR - 1] == 'Y';
}

}  // namespace

bool acceleratorKey(std::int32_t number, std::uint8_t& modifiers, std::uint32_t& key) {
  if (number < 1 || number > 8 * kKeysPerGroup) return false;
  modifiers = kGroupMasks[(number - 1) / kKeysPerGroup];
  key = keyInGroup((number - 1) % kKeysPerGroup);
  return true;
}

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
    std::uint8_t mask = 0;
    std::uint32_t key = 0;
    if (disabled(c, e) || e.P2_ME_ACCELERATOR <= 0 || !acceleratorKey(e.P2_ME_ACCELERATOR, mask, key))
      continue;
    if (key != static_cast<std::uint32_t>(wparam)) continue;
    // The key is the element's: it is consumed whether or not the modifiers agree.
    if (modifierState() == mask) reportFrameEvent(trace(), c, e.P2_ME_ID, EventKind::kAccelerator);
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
