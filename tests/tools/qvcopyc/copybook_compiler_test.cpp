// The copybook compiler: items laid out and started as a COBOL program starts them (pictures,
// usages, tables, redefinitions, group values, every literal form, both continuation styles, the
// three source formats), the header's places and conditions, and refused copybooks with their line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/qvcopyc/compiled_output.h"
#include "tools/qvcopyc/copybook_items.h"

namespace qv::test {
namespace {

using namespace qv::copyc;

// Lines of a copybook in format 1: each given from column 8 on (area A), with CR LF ends.
std::string sequenced(const std::vector<std::string>& lines) {
  std::string text = "      * a copybook of the test\r\n";
  // Seven blanks put the text at column 8. A line that begins with a hyphen gets six, so that the
  // hyphen falls into the indicator column 7.
  for (const std::string& l : lines) text += (l[0] == '-' ? "      " : "       ") + l + "\r\n";
  return text;
}

// Gives the first item of that name; a later one of the same name is not reached. The pointer
// leads into c.items and holds only while these are unchanged; an unknown name gives null.
const DataItem* item(const CompiledCopybook& c, const std::string& name) {
  for (const DataItem& i : c.items)
    if (i.name == name) return &i;
  return nullptr;
}

TEST(CopybookCompiler, AreasHoldTheBytesACobolProgramStartsWith) {
  // `area1` may hold zero bytes. A literal with such bytes is given with its length, because a
  // std::string made from a bare pointer ends at the first zero.
  struct Case {
    const char* what;
    std::string text;
    std::string area1;
  };
  // The numbers behind some expected bytes: -2 in two bytes is FE FF, and 258 is 0x0102, low byte
  // first 02 01 00 00. A negative last digit is 0x70 plus the digit, so -10 is "1p" and -9 is "y",
  // while +10 stays "10". 1.25 with six decimals is 1250000, 0x1312D0, stored as D0 12 13 00. The
  // continued literal of K fills its line exactly up to column 72, so no blanks come between its
  // parts: 38 and 4 letters, then 28 blanks up to 70. In the format 3 case the item T begins at
  // column 88.
  const Case cases[] = {
      {"text, digits and binary numbers with and without values",
       sequenced({"01  A.", "    05  T PIC X(3) VALUE 'AB'.", "    05  U PIC XX.", "    05  D PIC 9(3) VALUE 7.",
                  "    05  E PIC 9(2).", "    05  B PIC S9(4) COMP-5 VALUE -2.", "    05  W PIC 9(9) COMP-5 VALUE 258.",
                  "    05  Z PIC S9(4) COMP-5."}),
       std::string("AB   007") + "00" + "\xFE\xFF" + std::string("\x02\x01\0\0", 4) + std::string(2, '\0')},
      {"signed display numbers carry the sign in the last digit",
       sequenced({"01  A.", "    05  FILLER PIC S99 VALUE -10.", "    05  FILLER PIC S9  VALUE -9.",
                  "    05  FILLER PIC S99 VALUE +10.", "    05  FILLER PIC S9(3)V99 VALUE 1.5."}),
       "1py1000150"},
      {"decimals of a binary number are scaled",
       sequenced({"01  A.", "    05  P PIC S9(3)V9(6) COMP-5 VALUE 1.25."}), std::string("\xD0\x12\x13\x00", 4)},
      {"figuratives, hexadecimal literals and doubled quotes",
       sequenced({"01  A.", "    05  F PIC X(2) VALUE LOW-VALUES.", "    05  G PIC X(2) VALUE HIGH-VALUE.",
                  "    05  H PIC XX VALUE X'0D0a'.", "    05  Q PIC X(4) VALUE 'IT''S'.",
                  "    05  R PIC X(3) VALUE \"a\"\"\".", "    05  S PIC X(2) VALUE QUOTES.", "    05  N PIC 9(2) VALUE ZERO."}),
       std::string("\0\0\xFF\xFF\x0D\x0A", 6) + "IT'Sa\" \"\"00"},
      {"a group value fills the group and its items keep it",
       sequenced({"01  A.", "    05  G VALUE 'AB'.", "        10  G1 PIC X.", "        10  G2 PIC 9(3).",
                  "    05  S VALUE SPACE.", "        10  S1 PIC X OCCURS 2.", "            88  S1-ON VALUE 'Y'."}),
       "AB    "},
      {"tables repeat their items, redefinitions take nothing of their own",
       sequenced({"01  A.", "    05  T OCCURS 2 INDEXED BY T-IDX.", "        10  T1 PIC X VALUE 'x'.",
                  "        10  T2 PIC 9.", "    05  FILLER REDEFINES T.", "        10  R PIC X(4) VALUE 'ZZZZ'.",
                  "    05  L PIC X."}),
       "x0x0 "},
      {"literals joined with & and continued with a hyphen",
       sequenced({"01  A.", "    05  J PIC X(6) VALUE 'AB' &", "        X'4344' & \"EF\".",
                  "    05  K PIC X(70) VALUE 'abcdefghijklmnopqrstuvwxyzabcdefghijkl",
                  "-       'mnop'.", "    05  M PIC X(6) VALUE", "        HIGH-VALUES."}),
       "ABCDEF" + std::string("abcdefghijklmnopqrstuvwxyzabcdefghijklmnop") + std::string(28, ' ') +
           std::string(6, '\xFF')},
      {"source format 2: the indicator in column 1",
       "* a copybook\n 01  A.\n     05  T PIC X(3) VALUE 'QV'.\n*    05  C PIC X VALUE 'C'.\n     05  N PIC 9 VALUE 5.\n",
       "QV 5"},
      {"source format 3: text up to column 128",
       "*" + std::string(90, ' ') + "wide\n 01  A." + std::string(80, ' ') + "05  T PIC X(2) VALUE 'WI'.\n", "WI"},
      {"sequence numbers in columns 1 to 6 are no part of the text",
       "000100* a copybook\r\n000110 01  A.\r\n000120     05  T PIC X(2) VALUE 'SQ'.\r\n", "SQ"},
      {"words in any case, IS GLOBAL and USAGE IS",
       sequenced({"01  a IS GLOBAL.", "    05  b pic x(2) value 'ok'.", "    05  c PICTURE IS 9(4) USAGE IS COMP-5 VALUE 1."}),
       std::string("ok\x01\x00", 4)},
  };
  for (const Case& k : cases) {
    CompiledCopybook c;
    // ASSERT ends the whole test at the first case that does not compile, as the checks below need
    // its areas. The first error is printed only if there is one.
    ASSERT_TRUE(compileCopybook(k.text, c)) << k.what << ": " << (c.errors.empty() ? "" : c.errors[0].message);
    ASSERT_FALSE(c.areas.empty()) << k.what;
    EXPECT_EQ(c.areas[0].bytes, k.area1) << k.what;
  }
}

// P-1 adds up as 8 + 2 for H, 3 times 5 for T and 1 for L: 26 bytes. T2 lies at 11, straight after
// the one byte of T1, without alignment. R starts at 10 again because its group redefines T, and L
// follows T itself at 10 + 15 = 25.
TEST(CopybookCompiler, ItemsLieWhereTheirGroupsPutThem) {
  CompiledCopybook c;
  ASSERT_TRUE(compileCopybook(sequenced({"01  P-1.", "    05  H.", "        10  N PIC X(8).", "        10  E PIC S9(4) COMP-5.",
                                         "    05  T OCCURS 3.", "        10  T1 PIC X.", "        10  T2 PIC S9(9) COMP-5.",
                                         "    05  FILLER REDEFINES T.", "        10  R PIC X(5) OCCURS 2.", "    05  L PIC X.",
                                         "01  P-4.", "    05  F PIC X(20).", "    05  G PIC 9(5)."}),
                              c));
  ASSERT_EQ(c.areas.size(), 2u);
  // `area` is the index into c.areas, so P-4 is 1 here. `length` is that of one occurrence and
  // `count` the item's own OCCURS: T has 5 and 3, while T2 within it has a count of 1.
  struct Place {
    const char* name;
    int area;
    std::uint32_t offset, length, count;
  };
  for (const Place& p : {Place{"P-1", 0, 0, 26, 1}, Place{"E", 0, 8, 2, 1}, Place{"T", 0, 10, 5, 3}, Place{"T2", 0, 11, 4, 1},
                         Place{"R", 0, 10, 5, 2}, Place{"L", 0, 25, 1, 1}, Place{"G", 1, 20, 5, 1}}) {
    const DataItem* i = item(c, p.name);
    ASSERT_NE(i, nullptr) << p.name;
    EXPECT_EQ(i->area, p.area) << p.name;
    EXPECT_EQ(i->offset, p.offset) << p.name;
    EXPECT_EQ(i->length, p.length) << p.name;
    EXPECT_EQ(i->occurs, p.count) << p.name;
  }
  // Items without a VALUE start as blanks for PIC X and as zero digits for PIC 9.
  EXPECT_EQ(c.areas[1].bytes, std::string(20, ' ') + "00000");
}

TEST(CopybookCompiler, TheHeaderNamesPlacesAndConditionsAndTheDataHoldsTheBytes) {
  CompiledCopybook c;
  ASSERT_TRUE(compileCopybook(
      sequenced({"01  PX-1.", "    05  PX-EVENT-ID PIC S9(4) COMP-5 VALUE 0.", "        88  PX-OK VALUE 201.",
                 "        88  PX-FIELDS VALUES 1001 THRU 1999", "            3001 THRU 4999.", "    05  G.",
                 "        10  FLAG PIC X VALUE X'00'.", "            88  FLAG-ON VALUE 'Y'.", "            88  FLAG-OFF VALUE LOW-VALUE.",
                 "    05  H.", "        10  FLAG PIC X VALUE '\"'.", "01  PX-4.", "    05  2-NAME PIC X(3) VALUE '?\\'."}),
      c));
  // The numbers of an Item are area, offset, length and count. The area here is the digit of the
  // level-01 name and not an index: PX-4 is the second area but gives 4, and the two places
  // between stay null in kAreas. The second FLAG takes its group into its name to stay distinct,
  // and 2-NAME gets a letter in front, since a C++ name cannot begin with a digit.
  const std::string h = headerText(c, "PX", "PX.cob");
  for (const char* line : {"extern unsigned char PX_P1[4];", "extern unsigned char PX_P4[3];", "kAreas[] = {PX_P1, nullptr, nullptr, PX_P4};",
                           "inline constexpr qv::copybook::Item PX_EVENT_ID{1, 0, 2, 1};",
                           "inline constexpr long PX_OK = 201;",
                           "inline constexpr qv::copybook::ValueRange PX_FIELDS[] = {{1001, 1999}, {3001, 4999}};",
                           "inline constexpr qv::copybook::Item FLAG{1, 2, 1, 1};",
                           "inline constexpr qv::copybook::Item FLAG_OF_H{1, 3, 1, 1};",
                           "inline constexpr std::string_view FLAG_ON = std::string_view{\"Y\", 1};",
                           "inline constexpr std::string_view FLAG_OFF = std::string_view{\"\\000\", 1};",
                           "inline constexpr qv::copybook::Item P2_NAME{4, 0, 3, 1};"})
    EXPECT_NE(h.find(line), std::string::npos) << line << "\n" << h;
  // The first 4 bytes are the two of PX-EVENT-ID, the X'00' of the first FLAG and the quote of the
  // second, octal 042. In PX-4 the question mark is 077, the backslash 134, and a blank fills the
  // third byte.
  const std::string d = dataText(c, "PX", "PX.cob");
  EXPECT_NE(d.find("unsigned char PX_P1[4] =\n    \"\\000\\000\\000\\042\";"), std::string::npos) << d;
  EXPECT_NE(d.find("unsigned char PX_P4[3] =\n    \"\\077\\134 \";"), std::string::npos) << d;
}

TEST(CopybookCompiler, ACopybookItCannotLayOutIsRefusedAtItsLine) {
  struct Case {
    std::vector<std::string> lines;
    int line;  // of the copybook's text, the comment line being 1
    const char* message;
  };
  // The three size limits are passed by one byte each: 32175 against 32174, 30000 + 2389 = 32389
  // against 32388, and 10 + 32297 = 32307 against 32306. These errors stand at the level-01 line,
  // while a missing period is reported at the item that lacks it, not at the next one.
  const Case cases[] = {
      {{"01  A.", "    05  B PIC X(2)", "    05  C PIC X."}, 3, "does not end with a period"},
      {{"01  A.", "    05  B PIC X(2) VALUE 'AB'", "    05  C PIC X."}, 3, "does not end with a period"},
      {{"01  A.", "    05  B PIC Z(2)."}, 3, "PICTURE Z(2) is not one"},
      {{"01  A.", "    05  B PIC X(3) VALUE 'ABCD'."}, 3, "does not fit the 3 bytes of B"},
      {{"01  A.", "    05  B PIC 9(3) VALUE SPACE."}, 3, "no number it can hold"},
      {{"01  A.", "    05  B PIC 9(2) VALUE 100."}, 3, "too many digits"},
      {{"01  A.", "    05  B PIC 9(4) COMP-5 VALUE -1."}, 3, "cannot hold a negative value"},
      {{"01  A.", "    05  B PIC X.", "    05  C REDEFINES B PIC XX."}, 4, "larger than B"},
      {{"01  A.", "    05  C REDEFINES D PIC X."}, 3, "no item before it"},
      {{"01  A.", "    05  G.", "    05  H PIC X."}, 3, "holds no items"},
      {{"01  A.", "    05  B PIC X(2) VALUE 'AB", "    05  C PIC X."}, 3, "literal is not closed"},
      {{"01  A.", "    05  B PIC X SYNC."}, 3, "\"SYNC\" is not a clause"},
      {{"01  A.", "    05  B PIC X.", "      10  C PIC X."}, 4, "has a PICTURE"},
      {{"01  A.", "    05  B.", "      10  C PIC X.", "    03  D PIC X."}, 5, "does not match"},
      {{"    05  B PIC X."}, 2, "under no level-01 item"},
      {{"01  A.", "    05  B PIC X VALUE X'4G'."}, 3, "no hexadecimal digit"},
      {{"01  A.", "    05  B PIC X OCCURS 0."}, 3, "OCCURS needs a count"},
      {{"01  A.", "    05  B PIC X.", "        88  B-ON."}, 4, "has no value"},
      {{"IDENTIFICATION DIVISION."}, 2, "a level number was expected"},
      {{"01  P-1.", "    05  B PIC X(32175)."}, 2, "more than the 32174 the runtime takes"},
      {{"01  P-4.", "    05  B PIC X(30000).", "    05  C PIC X(2389)."}, 2, "more than the 32388"},
      // A plain image (its packed length 0) is held to the largest image, a packed one to 32767.
      {{"01  P-2.", "    05  H PIC X(10) VALUE LOW-VALUES.", "    05  B PIC X(32297)."}, 2, "more than the 32306"},
  };
  for (const Case& k : cases) {
    CompiledCopybook c;
    EXPECT_FALSE(compileCopybook(sequenced(k.lines), c)) << k.message;
    // One fault must give exactly one error, with no others following from it.
    ASSERT_EQ(c.errors.size(), 1u) << k.message;
    EXPECT_EQ(c.errors[0].line, k.line) << k.message;
    EXPECT_NE(c.errors[0].message.find(k.message), std::string::npos) << c.errors[0].message;
  }
}

}  // namespace
}  // namespace qv::test
