// The panel control that has the keyboard focus and the notices of a control to its panel window:
// the small services that the menu commands, the key lookups and the control subclass share.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/records/debug_records.h"
#include "runtime/records/window_cell.h"

namespace qv {

// WM_COMMAND notification codes of the control subclass to the panel window.
namespace SubclassNotice {
constexpr std::int32_t kGetText = 0x201;  // EN_USER-GETTEXT: move the control's text into panel-4
constexpr std::int32_t kFull = 0x202;     // EN_USER-FULL
constexpr std::int32_t kHot = 0x203;      // EN_USER-HOT
}  // namespace SubclassNotice

// The focused control of a panel window (0, 0 when the focus is in no panel window).
struct FocusedControl {
  std::int32_t panel = 0;
  std::int32_t control = 0;
  std::int32_t identifier = 0;
};
FocusedControl focusedPanelControl(const DebugBlock& caller);

// Sends the panel window a WM_COMMAND of the control with a subclass notification code.
void notifyPanel(const DebugBlock& caller, std::int32_t panel, std::int32_t control, std::int32_t identifier,
                 std::int32_t code);

}  // namespace qv
