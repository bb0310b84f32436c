// The panel conversion's parts that need no window: the PICTURE analysis and the edit-mask
// translation, each a table of cases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "converter/panels/edit_masks.h"
#include "converter/panels/picture_summary.h"

namespace qv::panels {
namespace {

TEST(PictureSummary, CountsPositionsDecimalsAndKinds) {
  struct Case {
    const char* picture;
    const char* summary;
  };
  const Case cases[] = {
      {"S9(5)V99", "07029 YY"}, {"X(30)", "3000X   "},   {"X(18)", "1800X   "}, {"ZZ,ZZ9.99", "09009Y  "},
      {"9(3).", "03009   "},    {"-(5)9", "06009Y  "},    {"", "0000    "},    {"A(4)", "0400A   "},
      {"9V9(3)", "04039 Y "},    {"$$,$$9.99CR", "10009Y  "},
  };
  for (const Case& c : cases) {
    const PictureSummary s = pictureSummary(c.picture);
    std::string out(reinterpret_cast<const char*>(&s), sizeof s);
    EXPECT_EQ(out, c.summary) << c.picture;
  }
  PictureSummary after;
  QVEXPIC(*reinterpret_cast<const char(*)[18]>("9(3                "), after);
  const PictureSummary fresh = pictureSummary("X(2)");
  EXPECT_EQ(positionCount(fresh), 2) << "a call after an unclosed parenthesis starts afresh";
}

}  // namespace
}  // namespace qv::panels
