// The copybook's text: the source formats and where each is recognised, line ends and the TAB
// rule, the kinds of comment lines, literal spans over blanks and lines (a genuine X'FF' byte
// stays what it is), the tokens, and VALUE clauses of every form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "floor/copybook/copybook_lines.h"
#include "floor/copybook/copybook_tokens.h"
#include "floor/copybook/copybook_values.h"

namespace qv::test {
namespace {

using namespace qv::copybook;

std::vector<CopybookLine> linesOf(std::string_view text) {
  LineReader reader(text);
  std::vector<CopybookLine> lines;
  CopybookLine line;
  while (reader.next(line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> texts(const CopybookLine& line) {
  std::vector<std::string> t;
  for (const Token& token : tokensOf(line)) t.push_back(token.text);
  return t;
}

TEST(CopybookLines, TheFormatIsTheFirstCommentLinesAndSetsTheColumns) {
  struct Case {
    const char* name;
    std::string text;
    SourceFormat format;
    int indicator, last;
  };
  std::string sequenced = "000200 01  P-1.";
  sequenced.resize(72, ' ');
  const Case cases[] = {
      {"sequence numbers", "000100*:- Panel\r\n" + sequenced + "00001234\r\n", SourceFormat::Sequenced, 7, 72},
      {"blank sequence area", "      *\r\n       01  P-1.\r\n", SourceFormat::Sequenced, 7, 72},
      {"column 1", "* short\r\n 01  P-1.\r\n", SourceFormat::Short, 1, 74},
      {"text past column 80", "*" + std::string(88, ' ') + "X\r\n 01  P-1.\r\n", SourceFormat::Long, 1, 128},
      // A sequence area of letters is no format '1': the line only shows format '2' by its column 1.
      {"letters before column 7", "ABCDEF* x\r\n* y\r\n", SourceFormat::Short, 1, 74},
  };
  for (const Case& c : cases) {
    LineReader reader(c.text);
    CopybookLine line;
    while (reader.next(line)) {
    }
    EXPECT_EQ(reader.format(), c.format) << c.name;
    EXPECT_EQ(line.indicator, c.indicator) << c.name;
    EXPECT_EQ(line.last, c.last) << c.name;
  }
  // Text from column 73 on never reaches a token in format '1'.
  const auto lines = linesOf(cases[0].text);
  EXPECT_EQ(texts(lines[1]), (std::vector<std::string>{"01", "P-1."}));
  // Lines before the first comment line are read with indicator 1 and all 132 columns.
  const auto early = linesOf("       01  P-1.\r\n      * x\r\n");
  EXPECT_EQ(early[0].indicator, 1);
  EXPECT_EQ(early[0].last, kLineWidth);
}

TEST(CopybookLines, LineEndsTabsAndWidth) {
  // LF alone, each line once; a TAB jumps to the stops 9, 17, 25, ...
  const auto lf = linesOf("1234567\tA\n12345678\tB\n\tC\nD");
  ASSERT_EQ(lf.size(), 4u);
  EXPECT_EQ(lf[0].at(17), 'A');
  EXPECT_EQ(lf[1].at(17), 'B');
  EXPECT_EQ(lf[2].at(9), 'C');
  EXPECT_EQ(lf[3].at(1), 'D');
  // CR LF: the CR is part of the line end; a TAB is one blank there.
  const auto crlf = linesOf("A\tB\r\n\r\n");
  ASSERT_EQ(crlf.size(), 2u);
  EXPECT_EQ(crlf[0].columns(1, 3), "A B");
  EXPECT_EQ(crlf[1].columns(1, 3), "   ");
  // Only 132 columns are kept.
  const auto wide = linesOf(std::string(140, 'x') + "\r\n");
  EXPECT_EQ(wide[0].text.size(), static_cast<std::size_t>(kLineWidth));
}

TEST(CopybookLines, CommentKindsByTheThreeCharactersAfterTheStar) {
  struct Case {
    const char* text;
    LineKind kind;
  } cases[] = {
      {"*:- x", LineKind::Header},         {"*[- x", LineKind::Header},          {"*:> x", LineKind::Description},
      {"*:+ x", LineKind::History},        {"*[+ x", LineKind::History},         {"*:H x", LineKind::HelpControl},
      {"*[H x", LineKind::HelpControl},    {"*:h x", LineKind::HelpText},        {"*[h x", LineKind::HelpText},
      {"*:u x", LineKind::HelpFirstExtra}, {"*:w x", LineKind::HelpSecondExtra}, {"*[w x", LineKind::HelpSecondExtra},
      {"*:-x", LineKind::Comment},         {"* ordinary", LineKind::Comment},    {"*[> x", LineKind::Comment},
      {" 01 X.", LineKind::Data},          {"-  'x'.", LineKind::Data},
  };
  for (const Case& c : cases) {
    const auto lines = linesOf(std::string("* first\r\n") + c.text + "\r\n");
    EXPECT_EQ(lines[1].kind, c.kind) << c.text;
  }
  EXPECT_TRUE(linesOf("* first\r\n-  'x'.\r\n")[1].continuation);
  // Comment lines get no tokens but header lines do.
  EXPECT_EQ(texts(linesOf("*:- Panel Name: PCUST\r\n")[0]),
            (std::vector<std::string>{":-", "Panel", "Name:", "PCUST"}));
}

TEST(CopybookLines, LiteralsKeepTheirBlanksAndBytesAsOneToken) {
  const std::string ff = "\xFF";
  const auto lines = linesOf("      *\r\n       20  FILLER VALUE 'A  B" + ff + "C' \"it's\" 'x''y'.\r\n");
  const auto t = texts(lines[1]);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[3], "'A  B" + ff + "C'");
  EXPECT_EQ(t[4], "\"it's\"");
  EXPECT_EQ(t[5], "'x''y'.");
  EXPECT_TRUE(lines[1].inLiteral(30));
  EXPECT_FALSE(lines[1].inLiteral(8));
}

TEST(CopybookLines, ALiteralLeftOpenIsGivenUpAfterFourLines) {
  std::string text = "      *\r\n       05  X VALUE 'open\r\n";
  for (int i = 0; i < 5; ++i) text += "       05  Y PIC X.\r\n";
  const auto lines = linesOf(text);
  std::vector<int> lost;
  for (const CopybookLine& l : lines)
    if (l.literalLost) lost.push_back(l.number);
  EXPECT_EQ(lost, std::vector<int>{6});
  // The literal swallowed the lines until then: each is one token.
  EXPECT_EQ(texts(lines[2]).size(), 1u);
  EXPECT_EQ(texts(lines[5]).size(), 4u);
  // A hyphen continuation reopens the literal instead: nothing is lost.
  std::string continued = "      *\r\n       05  X VALUE 'open" + std::string(40, 'a') + "\r\n";
  for (int i = 0; i < 6; ++i) continued += "      -    'more" + std::string(50, 'b') + "\r\n";
  for (const CopybookLine& l : linesOf(continued)) EXPECT_FALSE(l.literalLost) << l.number;
}

// The value of the item on the text's second line, its VALUE on that line or a later one.
ItemValue valueOf(std::string_view text) {
  ItemValue v;
  LineReader reader(text);
  CopybookLine line;
  std::vector<Token> tokens;
  while (reader.next(line)) {
    tokensOf(line, tokens);
    if (line.number == 1) continue;
    if (line.number == 2) {
      std::size_t k = 0;
      while (k < tokens.size() && !isWord(tokens[k].text, "VALUE")) ++k;
      if (k == tokens.size()) {
        v.expectWord();
        continue;
      }
      v.expectValue();
      v.take(line, tokens, k + 1);
      continue;
    }
    if (!v.collecting()) break;
    v.take(line, tokens, 0);
  }
  v.finish();
  return v;
}

TEST(ItemValues, EveryFormOfAValue) {
  using Kind = ItemValue::Kind;
  struct Case {
    const char* name;
    std::string text;
    Kind kind;
    std::string bytes;
  } cases[] = {
      {"literal", "       05  X VALUE 'A B'.", Kind::Text, "A B"},
      {"doubled quotes", "       05  X VALUE 'It''s'.", Kind::Text, "It's"},
      {"quotation marks", "       05  X VALUE \"It's\".", Kind::Text, "It's"},
      {"joined by &", "       05  X VALUE 'AB' &\r\n           'CD' &\r\n           'EF'.", Kind::Text, "ABCDEF"},
      {"on the next line", "       05  X VALUE\r\n                     'AB'.", Kind::Text, "AB"},
      {"VALUE on the next line", "       05  X PIC X(2)\r\n                VALUE 'AB'.", Kind::Text, "AB"},
      // The open line runs to column 72; its continuation reopens the literal with a quote.
      {"hyphen continued", "       05  X VALUE 'AB" + std::string(50, 'c') + "\r\n      -    'DE'.", Kind::Text,
       "AB" + std::string(50, 'c') + "DE"},
      {"hexadecimal", "       05  X VALUE X'0F1ga'.", Kind::Hex, std::string("\x0F\x10", 2)},
      {"hexadecimal over lines", "       05  X VALUE X'0102' &\r\n           X'ff'.", Kind::Hex, "\x01\x02\xFF"},
      {"hexadecimal continued", "       05  X VALUE X'" + std::string(50, '0') + "1\r\n      -    '2'.", Kind::Hex,
       std::string(25, '\0') + "\x12"},
  };
  for (const Case& c : cases) {
    const ItemValue v = valueOf("      *\r\n" + c.text + "\r\n       05  NEXT PIC X.\r\n");
    EXPECT_TRUE(v.complete()) << c.name;
    EXPECT_EQ(v.kind(), c.kind) << c.name;
    EXPECT_EQ(v.bytes(), c.bytes) << c.name;
  }
  // A final unpaired digit is dropped; a character that is no digit is noted.
  const ItemValue odd = valueOf("      *\r\n       05  X VALUE X'0102030'.\r\n");
  EXPECT_EQ(odd.bytes(), std::string("\x01\x02\x03"));
  EXPECT_EQ(odd.strangeDigits(), 0);
  EXPECT_EQ(valueOf("      *\r\n       05  X VALUE X'1g'.\r\n").strangeDigits(), 1);
  EXPECT_EQ(valueOf("      *\r\n       05  X VALUE X'abCD'.\r\n").strangeDigits(), 0);
  const ItemValue word = valueOf("      *\r\n       05  X PIC 9 VALUE LOW-VALUES.\r\n");
  EXPECT_EQ(word.kind(), ItemValue::Kind::Figurative);
  EXPECT_EQ(word.word(), "LOW-VALUES");
  const ItemValue number = valueOf("      *\r\n       05  X PIC S9 VALUE -12.\r\n");
  EXPECT_EQ(number.kind(), ItemValue::Kind::Number);
  EXPECT_EQ(numberOf(number.word()), -12);
  EXPECT_FALSE(valueOf("      *\r\n       05  X PIC X(2).\r\n").complete());
}

TEST(ItemValues, WordsNumbersAndPictures) {
  EXPECT_EQ(figurativeOf("ZEROES."), Figurative::Zero);
  EXPECT_EQ(figurativeOf("low-value"), Figurative::LowValue);
  EXPECT_EQ(figurativeOf("SPACEX"), Figurative::None);
  EXPECT_EQ(numberOf("0030."), 30);
  EXPECT_EQ(numberOf("12.50"), 12);
  EXPECT_EQ(numberOf("1234567890123"), 234567890123LL % 1000000000LL);
  EXPECT_FALSE(numberOf("X").has_value());
  EXPECT_EQ(levelOf("05"), 5);
  EXPECT_FALSE(levelOf("123").has_value());
  EXPECT_EQ(pictureLength("X(20)"), 20);
  EXPECT_EQ(pictureLength("XX."), 2);
  EXPECT_EQ(pictureLength("S9(4)V99"), 6);
  EXPECT_EQ(pictureLength("ZZ9.99"), 6);
}

}  // namespace
}  // namespace qv::test
