// The colour numbers the model gives a panel's base colour (counted from the colour table's
// leading value) and a control's text colour (counted from the table's start), at the table's
// edges: a colour already there, one the number cannot reach, the first free entry, a full table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "editor/model/control_colours.h"

namespace qv::test {
namespace {

using namespace qv::model;

struct ColourCase {
  const char* what;
  int count;      // entries in the table, each a grey of its own number
  int lead;       // the table's leading value
  int grey;       // the colour asked for: that grey
  bool fromLead;  // the base colour; otherwise a control's second colour
  int number;     // the number expected, -1 refused
  int countAfter;
};

constexpr ColourCase kCases[] = {
    {"an empty table takes the colour as entry 1", 0, 0, 7, false, 1, 1},
    {"a colour there keeps its entry", 5, 0, 3, false, 3, 5},
    {"a colour not there goes to the first free entry", 5, 0, 9, false, 6, 6},
    {"from the leading value, a colour there", 5, 2, 4, true, 2, 5},
    {"an entry at the leading value is no number: entered again", 5, 2, 2, true, 4, 6},
    {"an entry below the leading value: entered again", 5, 3, 1, true, 3, 6},
    {"a full table still names a colour it holds", 510, 0, 200, false, 200, 510},
    {"a full table refuses a new colour", 510, 0, 600, false, -1, 510},
    {"an entry past number 255 is refused, nothing entered", 300, 0, 280, false, -1, 300},
    {"a new entry past number 255 is refused", 255, 0, 999, false, -1, 255},
    {"the leading value brings entry 300 within reach", 300, 100, 280, true, 180, 300},
    {"a count below 0 reads as an empty table", -4, 0, 5, false, 1, 1},
};

void setGrey(std::uint8_t* t, int grey) {
  t[0] = static_cast<std::uint8_t>(grey & 0xFF);
  t[1] = static_cast<std::uint8_t>(grey >> 8);
  t[2] = 0x55;
}

TEST(ColourTable, NumbersAColourAtTheTablesEdges) {
  for (const ColourCase& c : kCases) {
    SCOPED_TRACE(c.what);
    auto h = std::make_unique<PanelHeaderRecord>();
    auto r = std::make_unique<ControlRecord>();
    for (int k = 1; k <= c.count && k <= kPanelColorLimit; ++k) setGrey(h->COLOR_TRIPLES[k - 1], k);
    h->P2_24BIT_COLOR_COUNT = static_cast<std::int16_t>(c.count);
    h->COLOR_TABLE_LEAD = static_cast<std::int16_t>(c.lead);
    std::uint8_t t[3];
    setGrey(t, c.grey);
    const ColorSlot rgb{t[0], t[1], t[2], 0};
    const bool set = c.fromLead ? setBaseColour(*h, rgb) : setSecondColour(*h, *r, rgb);
    EXPECT_EQ(set, c.number > 0);
    if (c.number > 0) {
      EXPECT_EQ(c.fromLead ? h->P2_BASE_COLOR : r->P2_C_COLOR_DATA[1], c.number);
      // The number resolves again to the colour asked for, as the reader resolves it.
      const int entry = c.number + (c.fromLead ? c.lead : 0);
      EXPECT_EQ(std::memcmp(h->COLOR_TRIPLES[entry - 1], t, 3), 0);
    }
    EXPECT_EQ(h->P2_24BIT_COLOR_COUNT, c.countAfter);
  }
}

}  // namespace
}  // namespace qv::test
