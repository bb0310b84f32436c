// The style option table of the panel properties: for each style bit of a panel, by panel type,
// whether it is never set, always set or follows its control, and the control's state for a new
// panel. The dialog never edits a style word bit by bit: it reads the words into the controls'
// states and rebuilds the words from them.
//   OptionStates s = newPanelOptions(type);      // or readOptions(type, words)
//   StyleWords w = buildWords(type, s);           // what OK stores
#pragma once

#include <array>
#include <cstdint>

namespace qv::dialogs {

// The panel's three words; for a property sheet (type 5) the window style holds the sheet's flags.
struct StyleWords {
  std::uint32_t style = 0;
  std::uint32_t extended = 0;
  std::uint16_t switches = 0;  // the private styles
  bool operator==(const StyleWords&) const = default;
};

// The option controls of the dialog by their field numbers, checked (or selected) or not.
class OptionStates {
 public:
  bool on(int field) const { return field >= 0 && field < kFields && on_[static_cast<std::size_t>(field)]; }
  void set(int field, bool value);  // a radio set clears the others of its group
  bool operator==(const OptionStates&) const = default;

  static constexpr int kFields = 66;

 private:
  std::array<bool, kFields> on_{};
};

// Every option control off, but "Default" position, "Apply", "?-Help (Context help)" and Enter
// "Never".
OptionStates resetOptions();
// A new panel's options of the type: reset, then the defaults column, then the always-set rows.
OptionStates newPanelOptions(int type);
// The options of an existing panel: reset, the always-set rows, then every control the type leaves
// to the user as the words have it; a radio group with none of its bits set shows its first radio.
OptionStates existingOptions(int type, const StyleWords& words);
// Controls the type leaves to the user read from the words over `base`, and the position radios.
OptionStates readOptions(OptionStates base, int type, const StyleWords& words);
// The words of the type with the controls in these states: the always-set bits, and the bits of
// each control the type leaves to the user that stands in its bit-set state.
StyleWords buildWords(int type, const OptionStates& states);
// Whether the type leaves the control to the user (else it is protected).
bool offered(int field, int type);
// The option controls' field numbers, in field order.
const std::array<int, 30>& optionFields();

}  // namespace qv::dialogs
