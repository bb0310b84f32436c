// The display manager's storage for the whole process, and the small conversions between cell
// numbers, addresses and the wrappers' 4-byte items.
#include "runtime/display/display_state.h"

#include <cstring>

namespace qv {

DisplayState::DisplayState() {
  std::memset(active.name, ' ', sizeof active.name);
  std::memset(previous.name, ' ', sizeof previous.name);
  globals.RUN_MODE = 'L';
}

DisplayState& displayState() {
  static DisplayState s;
  return s;
}

WindowCell* cellNumbered(DisplayState& s, int number) {
  if (number < 1 || number > kWindowCells) return nullptr;
  return &s.cell(number);
}

std::int32_t addressItem(const void* p) {
  return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(p));
}

}  // namespace qv
