// The in-memory DLGTEMPLATEEX of a panel dialog: no controls (the panel window creates them), the
// panel's title, and the runtime font as the dialog font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/display_state.h"

namespace qv {

struct DialogFont {
  std::uint16_t pointSize = 0;
  std::uint16_t weight = 0;
  std::string face;
};

struct DialogFrame {
  std::uint32_t style = 0;
  std::int16_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

// The runtime font as measured on the main window: points from its height less internal leading.
DialogFont runtimeDialogFont(DisplayState& s);

// The template as 16-bit words, which keeps it DWORD-aligned in the vector's storage.
std::vector<std::uint16_t> dialogTemplate(DisplayState& s, const DialogFrame& frame, const std::string& title,
                                          const DialogFont& font);

}  // namespace qv
