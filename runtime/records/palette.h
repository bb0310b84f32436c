// The runtime's palette of 216 colours, which the colour numbers of the definition image name:
// brush n of the shared drawing objects is painted in colour n.
#pragma once

#include <cstdint>

namespace qv {

constexpr int kPaletteColours = 216;

// Colour n (0-based) of the runtime's palette as a COLORREF (0x00bbggrr).
std::uint32_t paletteColour(int n);

}  // namespace qv
