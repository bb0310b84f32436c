// LAYOUT-FACTORS: the eleven factors, in tenths of a dialog unit, that place the controls of a
// converted screen and size its window; the smaller set makes a more compact panel.
#pragma once

#include <array>

namespace qv::panels {

using LayoutFactors = std::array<int, 11>;

// Factor 0 widening per missing character, 1 character width, 2 control height, 3 column width,
// 4 row height, 5 and 6 the offsets of vertical and horizontal lines, 7 of fields, buttons, lines
// and boxes, 8 of static texts, 9 and 10 the panel's width per column and height per row.
inline constexpr LayoutFactors kLargerFactors{35, 56, 120, 60, 133, 20, 60, 60, 80, 62, 138};
inline constexpr LayoutFactors kSmallerFactors{35, 46, 119, 50, 120, 10, 50, 50, 70, 52, 124};

}  // namespace qv::panels
