// The accelerator key table and the key-name table shared by the panel window, the control
// subclass, the frames and the editor: 712 keys in 8 modifier groups of 89, and 95 key names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// One entry of the accelerator key table; accelerator number n selects entry n.
struct AcceleratorKey {
  char KEY_CLASS;             // '0' to '3': the number of modifier keys held
  std::uint8_t MODIFIERS;     // KeyModifier: 1, + 8 Ctrl, + 4 Shift, + 16 Alt
  std::uint32_t VIRTUAL_KEY;  // the key's virtual-key code
  std::int16_t NAME_NUMBER;   // the key's name in the key-name table
};
QV_RECORD_SIZE(AcceleratorKey, 8);
QV_FIELD_AT(AcceleratorKey, VIRTUAL_KEY, 2);
QV_FIELD_AT(AcceleratorKey, NAME_NUMBER, 6);

#pragma pack(pop)

namespace KeyModifier {
constexpr std::uint8_t kNone = 0x01;
constexpr std::uint8_t kShift = 0x04;
constexpr std::uint8_t kCtrl = 0x08;
constexpr std::uint8_t kAlt = 0x10;
}  // namespace KeyModifier

constexpr int kAcceleratorKeyCount = 712;
constexpr int kKeysPerGroup = 89;
constexpr int kKeyNameCount = 95;
constexpr int kKeyNameWidth = 13;  // as the editor stores a name: X'00'-ended, blank-filled

// The whole table, entry 1 first.
std::span<const AcceleratorKey> acceleratorKeys();
// Entry n (1 to 712); nullptr for any other number.
const AcceleratorKey* acceleratorKey(int number);
// Name n (1 to 95): "Alt+", "Ctrl+", "Shift+", ..., "NumPad-9"; empty for any other number.
std::string_view keyName(int number);

// The order in which an accelerator's text names its modifiers: the panel's menus read
// Alt+Ctrl+Shift+, a control's context menu Shift+Ctrl+Alt+.
enum class ModifierOrder { AltCtrlShift, ShiftCtrlAlt };
// "Ctrl+F5", "Alt+Backspace", "Enter"; empty for a number outside the table.
std::string acceleratorText(int number, ModifierOrder order);

}  // namespace qv
