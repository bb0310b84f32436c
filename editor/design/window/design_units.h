// The design surface's one rounding and its conversions between dialog units and pixels: every
// pixel and dialog-unit conversion and every snap goes through these, so that none truncates.
#pragma once

#include <cstdint>

namespace qv::design {

// value x multiplier / divisor rounded to the nearest whole number, halves away from zero, for
// negative values too (C++ division truncates towards zero). divisor must be above 0.
constexpr std::int32_t nearest(std::int64_t value, std::int64_t multiplier, std::int64_t divisor) {
  const std::int64_t n = value * multiplier;
  const std::int64_t q = (2 * (n < 0 ? -n : n) + divisor) / (2 * divisor);
  return static_cast<std::int32_t>(n < 0 ? -q : q);
}

// The dialog base units the conversions use, in pixels.
struct BaseUnitsPx {
  std::int32_t x;
  std::int32_t y;
};

constexpr std::int32_t pixelsX(std::int32_t units, BaseUnitsPx b) { return b.x > 0 ? nearest(units, b.x, 4) : units; }
constexpr std::int32_t pixelsY(std::int32_t units, BaseUnitsPx b) { return b.y > 0 ? nearest(units, b.y, 8) : units; }
constexpr std::int32_t unitsX(std::int32_t pixels, BaseUnitsPx b) { return b.x > 0 ? nearest(pixels, 4, b.x) : pixels; }
constexpr std::int32_t unitsY(std::int32_t pixels, BaseUnitsPx b) { return b.y > 0 ? nearest(pixels, 8, b.y) : pixels; }

// The start of a drawing snaps to the nearest step, halves up; its moving corner truncates to a
// step. A step below 1 leaves the coordinate as it is.
constexpr std::int32_t snapStart(std::int32_t coordinate, std::int32_t step) {
  if (step < 1) return coordinate;
  const std::int64_t twice = 2 * static_cast<std::int64_t>(coordinate) + step;
  const std::int64_t down = twice >= 0 ? twice / (2 * step) : -((-twice + 2 * step - 1) / (2 * step));
  return static_cast<std::int32_t>(down * step);
}
constexpr std::int32_t snapCorner(std::int32_t coordinate, std::int32_t step) {
  if (step < 1) return coordinate;
  return coordinate / step * step;
}

static_assert(nearest(13, 1, 8) == 2 && nearest(-13, 1, 8) == -2 && nearest(12, 1, 8) == 2 && nearest(-12, 1, 8) == -2);
static_assert(snapStart(13, 8) == 16 && snapStart(12, 8) == 16 && snapStart(11, 8) == 8);

}  // namespace qv::design
