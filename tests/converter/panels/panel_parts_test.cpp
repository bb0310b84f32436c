// The panel conversion's parts that need no window: the PICTURE analysis and the edit-mask
// translation, each a table of cases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "converter/panels/edit_masks.h"
#include "converter/panels/field_picture.h"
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

// A number keeps its data PICTURE while its digits, point and sign fit the field's width on the
// screen; every other PICTURE describes the field's length, or is made one that does.
TEST(FieldPicture, NumbersKeepTheirDataWhereTheWidthShowsIt) {
  struct Case {
    const char* picture;
    int length;
    bool numericType;
    const char* made;  // nullptr: kept
  };
  const Case cases[] = {
      {"9(5)V99", 9, true, nullptr}, {"S9(5)", 7, true, nullptr},   {"S9(5)V99", 9, true, nullptr},
      {"9(5)V99", 7, true, "9(7)"},   {"S9(6)", 6, true, "9(6)"},    {"", 5, true, "9(5)"},
      {"ZZ9.99", 6, true, nullptr},   {"ZZ9.99", 9, true, "9(9)"},   {"X(4)", 6, false, "X(6)"},
      {"X(6)", 6, false, nullptr},    {"9(4)", 6, false, nullptr},   {"9((", 3, true, "9(3)"},
  };
  for (const Case& c : cases) {
    const FieldPicture p = fieldPicture(c.picture, c.length, c.numericType);
    EXPECT_EQ(p.replaced, c.made != nullptr) << c.picture << " in " << c.length;
    EXPECT_EQ(p.picture, c.made == nullptr ? std::string(c.picture) : std::string(c.made)) << c.picture;
  }
  EXPECT_EQ(assumedDecimals("S9(5)V99"), 2);
  EXPECT_EQ(assumedDecimals("9(6)"), -1);
}

// The translation of a mask line: its head bytes +60 to +67, its class, decimals and sign texts.
struct MaskCase {
  const char* line;
  std::vector<int> head;  // the first eight head bytes
  char maskClass;
  int decimals;
  bool signs;
};

TEST(EditMasks, NumericMasksByRulesAndPatterns) {
  const MaskCase cases[] = {
      // flag 3 (no minus); one 9 before the point makes +64 0; +63 0 with a comma
      {"N ZZZ,ZZ9.99", {0x20, 0x00, 0, 0, 0, 0, 0, 0}, 0, 2, false},
      {"N 999999", {0x20, 0x00, 0, 1, 2, 0, 0, 0}, 0, 0, false},
      // a decimal comma: "," at +62 and "." at +63
      {"N Z.ZZZ.ZZ9,99", {0x20, 0x00, ',', '.', 1, 0, 0, 0}, 0, 8, false},
      // one point and a comma after it: flag 2, and +63 1 since all commas stand after the point
      {"N ZZZ.ZZ9,99", {0x60, 0x00, 0, 1, 1, 0, 0, 0}, 0, 5, false},
      {"N 99/99/99", {0x00, '9', '9', '9', '/', '9', '9', '/'}, 'S', 0, false},
      // both signs: flags 4 and 6, flag 3 cleared by CR
      {"N ZZ9.99DBCR", {0x14, 0x00, 0, 1, 0, 2, 2, 0}, 0, 2, true},
      // the option character is no minus of the pattern, and becomes +64
      {"N-ZZ9", {0x20, 0x00, 0, 1, '-', 0, 0, 0}, 0, 0, false},
  };
  for (const MaskCase& c : cases) {
    EditMaskTable t;
    t.loadLines({c.line});
    ASSERT_EQ(t.count(), 1) << c.line;
    const EditMaskEntry& e = t.entry(1);
    std::vector<int> head(e.HEAD, e.HEAD + 8);
    EXPECT_EQ(head, c.head) << c.line;
    EXPECT_EQ(e.MASK_CLASS, c.maskClass) << c.line;
    EXPECT_EQ(e.DECIMALS, c.decimals) << c.line;
    EXPECT_EQ(std::string(e.DEBIT), c.signs ? "DB" : "") << c.line;
    EXPECT_EQ(std::string(e.CREDIT), c.signs ? "CR" : "") << c.line;
  }
}

TEST(EditMasks, CharacterMasksDatesAndTheFileLimits) {
  EditMaskTable t;
  std::vector<std::string> lines{"* comment", "CXAA AA\xDD", "D DD/MM/YY", "X not a mask"};
  for (int i = 0; i < 205; ++i) lines.push_back("N 9");
  t.loadLines(lines);
  EXPECT_EQ(t.count(), kMaskLimit) << "the 201st mask is ignored";
  const EditMaskEntry& c = t.entry(1);
  EXPECT_EQ(c.MASK_CLASS, 'A');
  EXPECT_EQ(c.HEAD[1], 'X');
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.HEAD + 2), 5), "AAXAA") << "a blank of the pattern made X";
  EXPECT_EQ(c.HEAD[7], 0) << "the line ends at X'DD'";
  const EditMaskEntry& d = t.entry(2);
  EXPECT_EQ(d.HEAD[0], 0xFF) << "a date mask stays untranslated";
  EXPECT_EQ(d.MASK_CLASS, 0);
}

}  // namespace
}  // namespace qv::panels
