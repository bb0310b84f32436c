// The image form's FILLER items: groups of 80 bytes on lines of 27, both continuation styles, the
// running offsets of the groups, and items the host's compiler reads back byte for byte; also the
// sign characters of a main panel's panel-3 and the harness's own proof that it can refuse.
#include "editor/generator/hex_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display_number.h"
#include "editor/generator/initial_areas.h"
#include "editor/generator/literal_text.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/support/copybook_proof.h"

namespace qv::generator {
namespace {

using test::columns;
using test::copybookLines;

// Checks the VALUE items written for raw bytes in two ways: by the exact columns of the lines, and
// by having a compiler store the items and comparing the bytes. The layout tests go through
// items(), which writes a sample from bytes() and splits the text into lines; the compile test
// drives the LineWriter itself to give each sample a named record. The last two tests use the
// proof alone, on short copybooks written by hand.
std::vector<std::uint8_t> bytes(std::size_t n, std::uint8_t seed = 7) {
  std::vector<std::uint8_t> b(n);
  // The step 37 is odd, so 256 bytes in a row take all 256 values before the pattern repeats. From
  // seed 7 it starts 7, 44, 81.
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 37);
  return b;
}

std::vector<std::string> items(Continuation style, std::size_t n, bool offsets = false) {
  LineWriter w(SourceFormat::Sequenced, offsets);
  RunningOffset counter;
  // The counter is passed only when offsets are wanted; a null pointer means no running offset.
  writeHexItems(w, style, bytes(n), offsets ? &counter : nullptr);
  EXPECT_TRUE(w.faults().empty());
  return copybookLines(w.text());
}

TEST(HexItems, AnEightyByteGroupTakesLinesOf27_27_26) {
  const auto o = items(Continuation::Concatenation, 80);
  ASSERT_EQ(o.size(), 4u);
  EXPECT_EQ(columns(o[0], 12, 21), "05  FILLER");
  EXPECT_EQ(columns(o[0], 54, 68), "PIC X(80) VALUE");
  EXPECT_EQ(columns(o[1], 13, 14), "X'");
  // 12 blanks and X' make 14 characters, 27 bytes make 54 digits, and the closing quote, blank and
  // & make 3: 71 in all. The last line has 26 bytes and ends in a quote and period: 68.
  EXPECT_EQ(o[1].size(), 14 + 54 + 3u);
  EXPECT_EQ(o[1].substr(68), "' &");
  EXPECT_EQ(o[3].size(), 14 + 52 + 2u);
  EXPECT_EQ(o[3].substr(66), "'.");

  const auto a = items(Continuation::Hyphen, 80);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(columns(a[1], 7, 7) + columns(a[1], 17, 18), " X'");
  // An open line has no closing quote, so its digits must fill it up to column 72, or the blanks
  // left over would become part of the literal. That is why they start in column 19: 72 - 54 = 18.
  EXPECT_EQ(a[1].size(), 72u) << "the open line's digits end in column 72";
  EXPECT_EQ(columns(a[2], 7, 7) + columns(a[2], 18, 18), "-'");
  EXPECT_EQ(a[2].size(), 72u);
  EXPECT_EQ(a[3].size(), 18 + 52 + 2u);
}

TEST(HexItems, ShortAndFullLastGroups) {
  const auto o = items(Continuation::Concatenation, 81);
  // The full group takes 4 lines, its heading and 27 + 27 + 26 bytes; the 81st byte takes a
  // heading and one line more.
  ASSERT_EQ(o.size(), 6u);
  EXPECT_EQ(columns(o[4], 54, 67), "PIC X(1) VALUE");
  const std::vector<std::uint8_t> b = bytes(81);
  EXPECT_EQ(o[5], std::string(12, ' ') + "X'" + CRHEXIFY(std::span(b).subspan(80)) + "'.");
  // A group of exactly 27 bytes in style 'A' is one line from column 14 to 71.
  const auto a = items(Continuation::Hyphen, 27);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(columns(a[1], 14, 15), "X'");
  EXPECT_EQ(columns(a[1], 70, 71), "'.");
  EXPECT_EQ(a[1].size(), 71u);
}

TEST(HexItems, EachGroupCarriesItsOffset) {
  const auto o = items(Continuation::Concatenation, 161, true);
  EXPECT_EQ(columns(o[0], 1, 6), "    1 ");
  EXPECT_EQ(columns(o[4], 1, 6), "   81 ");
  EXPECT_EQ(columns(o[8], 1, 6), "  161 ");
  EXPECT_EQ(columns(o[1], 1, 6), "      ") << "value lines carry no offset";
}

TEST(HexItems, CompileWithTheirBytes) {
  test::CopybookProof proof("hexitems");
  struct StyleCase {
    const char* file;
    SourceFormat format;
    Continuation style;
  };
  for (const StyleCase& k : {StyleCase{"HEXO.cpy", SourceFormat::Sequenced, Continuation::Concatenation},
                             StyleCase{"HEXO2.cpy", SourceFormat::Short, Continuation::Concatenation},
                             StyleCase{"HEXA.cpy", SourceFormat::Sequenced, Continuation::Hyphen}}) {
    LineWriter w(k.format, false);
    int n = 0;
    // The sizes lie on and next to the edges: 27 and 54 for full lines, 80 for a full group, 107
    // for a group and one full line, 161 for two groups and a byte.
    for (std::size_t size : {1, 26, 27, 28, 53, 54, 55, 80, 81, 107, 108, 161, 400}) {
      const std::string name = "H-" + zeroPadded(++n, 2);
      w.at(w.f() + 2, "01");
      w.next(name + ".", 2);
      w.write();
      // The item's number is the seed, so items of one file differ and a mix-up between them would
      // show.
      const std::vector<std::uint8_t> b = bytes(size, static_cast<std::uint8_t>(n));
      writeHexItems(w, k.style, b, nullptr);
      proof.holds(k.file, name, std::string(b.begin(), b.end()));
    }
    EXPECT_TRUE(w.faults().empty());
    proof.write(k.file, w.text());
    proof.compiles(k.file, static_cast<char>(k.format));
  }
}

TEST(SignCharacters, AreWhatTheCompilerStoresForTheMainPanelsFillers) {
  test::CopybookProof proof("signs");
  proof.write("SIGNS.cpy",
              "       01  S.\r\n"
              "           05  FILLER                             PIC S99 VALUE -10.\r\n"
              "           05  FILLER                             PIC S9  VALUE -9.\r\n"
              "           05  FILLER                             PIC S99 VALUE +10.\r\n"
              "           05  FILLER                             PIC S9  VALUE +9.\r\n");
  proof.compiles("SIGNS.cpy");
  // Six characters are expected: 1p for -10, y for -9, 10 and 9 for the positive values. The minus
  // sign sits in the last digit, turning 0 into p and 9 into y.
  proof.holds("SIGNS.cpy", "S", std::string_view(kSignCharacters, sizeof kSignCharacters));
}

// An item of length zero must be rejected. Without this case a harness that accepted everything
// would let the other compile tests pass unnoticed.
TEST(CopybookProof, TheHarnessRefusesWhatACompilerRefuses) {
  test::CopybookProof proof("refused");
  proof.write("ZERO.cpy", "       01  Z.\r\n           05  FILLER PIC X(0).\r\n");
  proof.refused("ZERO.cpy");
}

}  // namespace
}  // namespace qv::generator
