// The literal routines: the delimiter chosen once per text and doubled inside it, the complete
// literal without trailing blanks, hexadecimal digits, and long literals in both continuation
// styles over the quoting table, which the host's compiler must accept with the text's bytes.
#include "editor/generator/literal_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display_number.h"
#include "editor/generator/cobol_words.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/support/copybook_proof.h"

namespace qv::generator {
namespace {

// The apostrophe is the usual delimiter. A text with apostrophes but no quotation marks takes the
// quotation mark instead, and one with both goes back to the apostrophe and doubles it inside.
// CRQUOTER drops trailing blanks first but keeps one blank of an all-blank text, so the literal
// does not become empty.
TEST(Literals, TakeOneDelimiterAndDoubleIt) {
  struct Case {
    std::string text, literal;
  } cases[] = {
      {"ABC", "'ABC'"}, {"It's", "\"It's\""}, {"say \"hi\"", "'say \"hi\"'"}, {"It's \"x\"", "'It''s \"x\"'"},
      {"''", "\"''\""},
  };
  for (const Case& k : cases) EXPECT_EQ(closedLiteral(k.text, literalDelimiter(k.text)), k.literal) << k.text;
  EXPECT_EQ(CRQUOTER("AB   "), "'AB'");
  EXPECT_EQ(CRQUOTER("   "), "' '");
  EXPECT_EQ(CRQUOTER("It's \"x\" "), "'It''s \"x\"'");
}

TEST(Literals, HexDigitsHighNibbleFirst) {
  const std::uint8_t bytes[] = {0x00, 0x0F, 0xA5, 0xFF, 0x27};
  EXPECT_EQ(CRHEXIFY(bytes), "000FA5FF27");
  EXPECT_EQ(CRHEXIFY(std::string_view("a\r")), "610D");
}

// Texts around the piece lengths of both styles (52 to 55), with each kind of quote, both
// kinds, doubled delimiters at the places where a line ends, trailing blanks and longer texts.
std::vector<std::string> quotingTable() {
  // The table makes 27 texts: four for each of four lengths, four with a quote at a line end and
  // seven single ones. The test names its fields with two digits, which holds up to 99 entries.
  std::vector<std::string> t;
  for (int n = 52; n <= 55; ++n) {
    t.push_back(std::string(static_cast<std::size_t>(n), 'A'));
    t.push_back(std::string(static_cast<std::size_t>(n - 1), 'B') + "'");
    t.push_back("\"" + std::string(static_cast<std::size_t>(n - 1), 'C'));
    t.push_back(std::string(static_cast<std::size_t>(n - 2), 'D') + "'\"");
  }
  // The quotation mark in front forces the apostrophe as delimiter, so the apostrophe at 52 to 55
  // is doubled. The pair must not be torn apart where a line ends.
  for (int at : {52, 53, 54, 55}) {
    std::string s(110, 'E');
    s[static_cast<std::size_t>(at)] = '\'';
    s[0] = '"';
    t.push_back(s);
  }
  t.push_back("HE SAID \"IT'S\"");
  t.push_back(std::string(50, 'F') + "      ");
  t.push_back(std::string(107, 'G'));
  t.push_back(std::string(108, 'H'));
  t.push_back(std::string(160, 'I'));
  t.push_back(std::string(161, '\''));
  t.push_back("x");
  return t;
}

// A word has 1 to 30 characters with at least one letter, and no hyphen at either end. It may
// begin with a digit, as 1ST-FIELD does, but a panel name may not: 1CUST is refused. Trailing
// blanks of a panel name are padding, a blank inside it is an error.
TEST(CobolWords, NamesThatTheCompilerTakes) {
  struct Case {
    const char* word;
    bool valid;
  } cases[] = {
      {"CUST-NAME", true},
      {"1ST-FIELD", true},
      {"A", true},
      {"", false},
      {"-NAME", false},
      {"NAME-", false},
      {"P-LANGUAGE-", false},
      {"NO NAME", false},
      {"123", false},
      {"NAME'X", false},
      {"<88 Name Required>", false},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", false},
  };
  for (const Case& k : cases) EXPECT_EQ(cobolWordProblem(k.word).empty(), k.valid) << k.word;
  EXPECT_TRUE(validPanelName("PCUST   "));
  EXPECT_FALSE(validPanelName("1CUST"));
  EXPECT_FALSE(validPanelName("..\\X"));
  EXPECT_FALSE(validPanelName("P CUST"));
}

struct StyleCase {
  const char* file;
  SourceFormat format;
  Continuation style;
};

// Each text becomes a field whose PICTURE has exactly the text's length, so a lost or added
// character shows up when the compiled field is compared with the table, trailing blanks included.
TEST(LiteralLines, TheQuotingTableCompilesWithTheSameBytes) {
  test::CopybookProof proof("literals");
  const std::vector<std::string> table = quotingTable();
  for (const StyleCase& k : {StyleCase{"STYLEO.cpy", SourceFormat::Sequenced, Continuation::Concatenation},
                             StyleCase{"STYLEO2.cpy", SourceFormat::Short, Continuation::Concatenation},
                             StyleCase{"STYLEA.cpy", SourceFormat::Sequenced, Continuation::Hyphen}}) {
    LineWriter w(k.format, false);
    w.at(w.f() + 2, "01");
    w.next("T-AREA.", 2);
    w.write();
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::string name = "T-" + zeroPadded(static_cast<std::int64_t>(i + 1), 2);
      w.at(w.f() + 6, "05");
      w.next(name, 2);
      w.next("PIC X(" + std::to_string(table[i].size()) + ") VALUE", 1);
      writeLiteralLines(w, table[i], k.style, LiteralLines{w.f() + 9});
      proof.holds(k.file, name, table[i]);
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(w.faults().empty()) << k.file << ": " << w.faults().front();
    for (const std::string& line : test::copybookLines(w.text())) EXPECT_LE(line.size(), 72u) << k.file;
    proof.write(k.file, w.text());
    // The enumerator's value doubles as the format character that compiles() takes, so changing
    // the values of SourceFormat changes what is asked of the compiler.
    proof.compiles(k.file, static_cast<char>(k.format));
  }
}

TEST(LiteralLines, StyleAClosesNoLineAfterColumn72) {
  // 53 characters: a closed line would put its period in column 73; it becomes two lines.
  LineWriter w(SourceFormat::Sequenced, false);
  writeLiteralLines(w, std::string(53, 'A'), Continuation::Hyphen, {});
  const auto lines = test::copybookLines(w.text());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(test::columns(lines[0], 7, 7), " ");
  EXPECT_EQ(lines[0].size(), 72u);
  // The hyphen stands in column 7 and the delimiter is opened again in column 18. One A is carried
  // over, which leaves 52 of the 53 on the first line.
  EXPECT_EQ(lines[1], std::string(6, ' ') + "-" + std::string(10, ' ') + "'A'.");
}

TEST(LiteralLines, StyleOPiecesAreClosedAndJoined) {
  LineWriter w(SourceFormat::Sequenced, false);
  writeLiteralLines(w, std::string(55, 'A') + std::string(10, 'B'), Continuation::Concatenation,
                    {15, 160, "."});
  const auto lines = test::copybookLines(w.text());
  ASSERT_EQ(lines.size(), 2u);
  // From column 15 the delimiter, 54 A, the closing delimiter, a blank and the ampersand end
  // exactly in column 72. The 55th A therefore starts the second piece.
  EXPECT_EQ(lines[0], std::string(14, ' ') + "'" + std::string(54, 'A') + "' &");
  EXPECT_EQ(lines[1], std::string(14, ' ') + "'A" + std::string(10, 'B') + "'.");
}

}  // namespace
}  // namespace qv::generator
