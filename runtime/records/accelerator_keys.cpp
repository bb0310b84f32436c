// The accelerator key table, built once from its eight modifier groups, and the key names.
#include "runtime/records/accelerator_keys.h"

#include <array>

namespace qv {
namespace {

// In order: no modifier, Alt, Alt+Ctrl, Alt+Ctrl+Shift, Alt+Shift, Ctrl, Ctrl+Shift, Shift. The
// position of a group fixes its accelerator numbers (1 to 89 without modifier, 90 to 178 with
// Alt), so reordering the list renumbers the keys.
constexpr std::array<std::uint8_t, 8> kGroupModifiers = {0x01, 0x11, 0x19, 0x1D, 0x15, 0x09, 0x0D, 0x05};

// The keys of every group, in order; the first key's name is name 7.
constexpr std::array<std::uint8_t, 19> kNamedKeys = {0x08, 0x03, 0x2E, 0x28, 0x23, 0x0D, 0x1B,
                                                     0x24, 0x2D, 0x25, 0x21, 0x22, 0x13, 0x2C,
                                                     0x27, 0x20, 0x00, 0x09, 0x26};
// Names 1 to 6 are the modifiers and lock keys, which are no accelerators themselves. The 89 keys
// of a group take names 7 to 95.
constexpr int kFirstKeyName = 7;

// Takes an index from 0 to 88 and subtracts the size of each range it passes: 19 + 26 + 10 + 24 +
// 10 = 89. Index 59 becomes 40, then 14, then 4, which is 0x74, F5.
constexpr std::uint32_t groupKey(int index) {
  // Index 16, named "Sys Req", has key code 0 in every group, so a key code of 0 in the table does
  // not mark an unused entry.
  if (index < 19) return kNamedKeys[static_cast<std::size_t>(index)];
  index -= 19;
  if (index < 26) return 0x41 + static_cast<std::uint32_t>(index);  // A to Z
  index -= 26;
  if (index < 10) return 0x30 + static_cast<std::uint32_t>(index);  // 0 to 9
  index -= 10;
  if (index < 24) return 0x70 + static_cast<std::uint32_t>(index);  // F1 to F24
  return 0x60 + static_cast<std::uint32_t>(index - 24);             // NumPad-0 to NumPad-9
}

// Bit 0x01 is set in every group and is not counted: 0x01 gives '0' and 0x1D gives '3'.
constexpr char keyClass(std::uint8_t modifiers) {
  int held = 0;
  for (const std::uint8_t m : {KeyModifier::kShift, KeyModifier::kCtrl, KeyModifier::kAlt})
    held += (modifiers & m) ? 1 : 0;
  return static_cast<char>('0' + held);
}

constexpr std::array<AcceleratorKey, kAcceleratorKeyCount> makeTable() {
  std::array<AcceleratorKey, kAcceleratorKeyCount> t{};
  for (int n = 0; n < kAcceleratorKeyCount; ++n) {
    // Entry 504 lies in group 504 / 89 = 5, which is Ctrl, at key 504 - 445 = 59, F5 with name 66.
    // Its accelerator number is 505, one more than its index.
    const std::uint8_t modifiers = kGroupModifiers[static_cast<std::size_t>(n / kKeysPerGroup)];
    const int key = n % kKeysPerGroup;
    t[static_cast<std::size_t>(n)] = AcceleratorKey{keyClass(modifiers), modifiers, groupKey(key),
                                                    static_cast<std::int16_t>(kFirstKeyName + key)};
  }
  return t;
}

constexpr std::array<AcceleratorKey, kAcceleratorKeyCount> kTable = makeTable();

// From the seventh name on, the order has to follow groupKey key by key, because makeTable pairs
// the two by position alone. A name moved here would label another key.
constexpr std::array<std::string_view, kKeyNameCount> kNames = {
    "Alt+",        "Ctrl+",     "Shift+",    "Caps Lock", "Num Lock",
    "Scroll Lock", "Backspace", "Break",     "Delete",    "Down",
    "End",         "Enter",     "Esc",       "Home",      "Insert",
    "Left",        "Page Up",   "Page Down", "Pause",     "Print Screen",
    "Right",       "Spacebar",  "Sys Req",   "Tab",       "Up",
    "A",           "B",         "C",         "D",         "E",
    "F",           "G",         "H",         "I",         "J",
    "K",           "L",         "M",         "N",         "O",
    "P",           "Q",         "R",         "S",         "T",
    "U",           "V",         "W",         "X",         "Y",
    "Z",           "0",         "1",         "2",         "3",
    "4",           "5",         "6",         "7",         "8",
    "9",           "F1",        "F2",        "F3",        "F4",
    "F5",          "F6",        "F7",        "F8",        "F9",
    "F10",         "F11",       "F12",       "F13",       "F14",
    "F15",         "F16",       "F17",       "F18",       "F19",
    "F20",         "F21",       "F22",       "F23",       "F24",
    "NumPad-0",    "NumPad-1",  "NumPad-2",  "NumPad-3",  "NumPad-4",
    "NumPad-5",    "NumPad-6",  "NumPad-7",  "NumPad-8",  "NumPad-9"};

constexpr int kAltName = 1, kCtrlName = 2, kShiftName = 3;

}  // namespace

std::span<const AcceleratorKey> acceleratorKeys() {
  return kTable;
}

// Numbers start at 1 and the array at 0. Zero, negative numbers and 713 upward give nullptr, which
// callers have to test.
const AcceleratorKey* acceleratorKey(int number) {
  return number >= 1 && number <= kAcceleratorKeyCount ? &kTable[static_cast<std::size_t>(number - 1)]
                                                       : nullptr;
}

std::string_view keyName(int number) {
  return number >= 1 && number <= kKeyNameCount ? kNames[static_cast<std::size_t>(number - 1)]
                                                : std::string_view{};
}

std::string acceleratorText(int number, ModifierOrder order) {
  const AcceleratorKey* key = acceleratorKey(number);
  if (key == nullptr) return {};
  struct Part {
    std::uint8_t bit;
    int name;
  };
  const std::array<Part, 3> altFirst = {
      {{KeyModifier::kAlt, kAltName}, {KeyModifier::kCtrl, kCtrlName}, {KeyModifier::kShift, kShiftName}}};
  // The same three parts in reverse, so Ctrl stays in the middle in both orders.
  const std::array<Part, 3> shiftFirst = {{altFirst[2], altFirst[1], altFirst[0]}};
  std::string text;
  for (const Part& p : order == ModifierOrder::AltCtrlShift ? altFirst : shiftFirst) {
    // The plus signs are part of the modifier names. Accelerator 594 has modifiers 0x0D and key
    // F5, and reads "Ctrl+Shift+F5" in one order and "Shift+Ctrl+F5" in the other.
    if (key->MODIFIERS & p.bit) text += keyName(p.name);
  }
  text += keyName(key->NAME_NUMBER);
  return text;
}

}  // namespace qv
