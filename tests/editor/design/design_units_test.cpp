// The design surface's arithmetic: the one rounding (halves away from zero, negative values too),
// the conversions between dialog units and pixels, the snap of a drawing's start and corner, and
// the steps of the scroll requests with their ends.
#include <gtest/gtest.h>

#include "editor/design/window/design_units.h"
#include "editor/design/window/design_window.h"

namespace qv::design {
namespace {

TEST(DesignUnits, NearestRoundsHalvesAwayFromZero) {
  struct Case {
    int value, multiplier, divisor, expected;
  };
  const Case cases[] = {
      {13, 1, 8, 2},   {12, 1, 8, 2},   {11, 1, 8, 1},   {4, 1, 8, 1},    {3, 1, 8, 0},   {0, 1, 8, 0},
      {-3, 1, 8, 0},   {-4, 1, 8, -1},  {-12, 1, 8, -2}, {-13, 1, 8, -2}, {-11, 1, 8, -1},
      {-13, 16, 13, -16}, {6, 8, 6, 8}, {-7, 4, 6, -5}, {7, 4, 6, 5},  {-9, 4, 6, -6}, {9, 4, 6, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nearest(c.value, c.multiplier, c.divisor), c.expected) << c.value << " x " << c.multiplier << " / " << c.divisor;
}

TEST(DesignUnits, ConversionsGoBothWaysThroughTheBaseUnits) {
  const BaseUnitsPx u{8, 16};
  EXPECT_EQ(pixelsX(20, u), 40);
  EXPECT_EQ(pixelsY(12, u), 24);
  EXPECT_EQ(unitsX(40, u), 20);
  EXPECT_EQ(unitsY(24, u), 12);
  EXPECT_EQ(unitsX(-6, u), -3);  // a drag to the left
  EXPECT_EQ(unitsY(-3, u), -2);  // -1.5 away from zero
  const BaseUnitsPx odd{6, 13};
  EXPECT_EQ(pixelsX(5, odd), 8);   // 7.5 up
  EXPECT_EQ(pixelsY(3, odd), 5);   // 4.875
}

TEST(DesignUnits, ADrawingStartsOnTheNearestStepAndItsCornerTruncates) {
  // A snap of 4 dialog units with base units 8 x 16 is a step of 8 pixels: x = 13 starts at 16.
  EXPECT_EQ(snapStart(13, 8), 16);
  EXPECT_EQ(snapStart(12, 8), 16);  // a half goes up
  EXPECT_EQ(snapStart(11, 8), 8);
  EXPECT_EQ(snapStart(-5, 8), -8);
  EXPECT_EQ(snapStart(-4, 8), 0);   // a half goes up, towards zero here
  EXPECT_EQ(snapStart(13, 1), 13);
  EXPECT_EQ(snapCorner(13, 8), 8);
  EXPECT_EQ(snapCorner(15, 2), 14);
  EXPECT_EQ(snapCorner(15, 1), 15);
}

TEST(DesignUnits, ScrollRequestsStepAndStopAtTheEnds) {
  struct Case {
    int code, thumb, position, maximum, expectedPosition, expectedAmount;
  };
  const Case cases[] = {
      {SB_PAGEUP, 0, 20, 55, 15, 5},     // a tenth of 55 is 5
      {SB_PAGEDOWN, 0, 20, 55, 25, -5},
      {SB_PAGEUP, 0, 3, 55, 0, 3},       // past the top: the contents go back by the old position
      {SB_PAGEDOWN, 0, 53, 55, 55, -2},  // past the bottom: stops at the maximum
      {SB_LINEUP, 0, 0, 55, 0, 0},
      {SB_LINEDOWN, 0, 55, 55, 55, 0},
      {SB_LINEDOWN, 0, 10, 55, 11, -1},
      {SB_THUMBTRACK, 40, 10, 55, 40, -30},
      {SB_THUMBPOSITION, 70, 10, 55, 55, -45},
      {SB_ENDSCROLL, 0, 10, 55, 10, 0},
  };
  for (const Case& c : cases) {
    const ScrollStep s = scrollStep(c.code, c.thumb, c.position, c.maximum);
    EXPECT_EQ(s.position, c.expectedPosition) << c.code << " at " << c.position;
    EXPECT_EQ(s.amount, c.expectedAmount) << c.code << " at " << c.position;
  }
}

}  // namespace
}  // namespace qv::design
