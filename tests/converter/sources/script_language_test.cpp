// The script language below the run: the compiler's columns, quoting and refusals; the scanner's
// layouts, literals and words; the conditions over a scanned line, each family with its missing
// neighbours, its NOT form, the line tests and the names of a program's name file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/sources/keywords.h"
#include "converter/sources/line_scanner.h"
#include "converter/sources/script_compiler.h"
#include "converter/sources/word_tests.h"
#include "tests/converter/sources/script_support.h"

namespace qv::test {
namespace {

using namespace qv::sources;

// Lets the tables write '_' where the compiler and the scanner put X'FF' for a blank between
// quotes. Each underscore is turned, so a case that goes through here cannot expect a real one.
std::string held(std::string text) {
  for (char& c : text) {
    if (c == '_') c = '\xFF';
  }
  return text;
}

// The marks come off only when the first and the last nonblank character are the same quote, so
// 'ABC, 'A' B and a mark alone stay as written. Between matching marks each blank becomes X'FF',
// which keeps 'A B' one word, while an unquoted A B keeps its blank. A doubled quote inside is not
// reduced to one.
TEST(ScriptCompilerTest, OperandsAreQuotedOnlyBetweenTwoMatchingMarks) {
  struct Case {
    const char* field;
    std::string operand;  // '_' for X'FF'
  } cases[] = {
      {"'A B'", "A_B"},          {"''", ""},          {"'ABC", "'ABC"},          {"'A' B", "'A' B"},
      {"\"X  Y\"  ", "X__Y"},    {"'\"QV\"'", "\"QV\""}, {"'", "'"},              {"A B", "A B"},
      {"'it''s'", "it''s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quotedOperand(c.field), padded(held(c.operand))) << c.field;
  }
}

TEST(ScriptCompilerTest, RuleLinesKeepTheirPassKeywordAndOperandWhateverColumnsTwoAndEighteenHold) {
  // Eight lines give five rules. The comment, the blank line and the last line, whose column 1 is
  // no digit, drop out; that last line is not refused either, though its IFEQUAL has no ENDIF.
  const CompiledScript s = compileScriptText(linesOf({"* a comment", "", "1 IFEQUAL        A", "1 ENDIF",
                                                      "2XIFEQUAL        XB", "2 ENDIF", "7 REPLACEWORD     'C D'", "X IFEQUAL"}));
  ASSERT_EQ(s.code, CompileCode::kDone) << s.reason;
  ASSERT_EQ(s.rules.size(), 5u);
  EXPECT_EQ(s.rules[0].keyword->text, "IFEQUAL");
  EXPECT_EQ(s.rules[2].pass, '2');
  EXPECT_EQ(s.rules[2].operand, padded("B")) << "column 18 is not read";
  EXPECT_EQ(s.rules[4].pass, '7');
  // The literal is broken after \xFF because D is a hexadecimal digit and would otherwise be taken
  // into the escape.
  EXPECT_EQ(s.rules[4].operand, padded("C\xFF" "D"));
  EXPECT_EQ(s.rules[4].line, 7u);
  // The keyword field is 15 columns wide, and IFNEXTNOTCONTAI and REPLACESTRINGNX fill it to the
  // last one.
  for (const char* k : {"AND", "OR", "IF=", "EXIT", "IFNEXTNOTCONTAI", "REPLACESTRINGNX", "POPLINEFIFO"})
    EXPECT_NE(findKeyword(k), nullptr) << k;
  // The lookup is exact: neither another case nor a shortened form finds a keyword.
  EXPECT_EQ(findKeyword("ifequal"), nullptr);
  EXPECT_EQ(findKeyword("IFEQ"), nullptr);
}

TEST(ScriptCompilerTest, AScriptThatCannotRunAsWrittenIsRefusedWithItsLine) {
  std::string many;
  for (int i = 0; i < 601; ++i) many += rule('1', "REPLACEWORD", "X") + "\r\n";
  struct Case {
    const char* name;
    std::string text;
    std::int16_t code;
    std::size_t line;
    const char* says;
  } cases[] = {
      {"an unknown keyword", linesOf({"* first", rule('1', "IFEQUAL", "A"), rule('1', "REPLACEWRD", "B"), rule('1', "ENDIF")}),
       CompileCode::kWrongRule, 3, "\"REPLACEWRD\""},
      {"a keyword in lower case", linesOf({rule('1', "ifequal", "A")}), CompileCode::kWrongRule, 1, "\"ifequal\""},
      {"a condition without its ENDIF", linesOf({rule('1', "IFEQUAL", "A"), rule('1', "IFNEXTEQUAL", "B"), rule('1', "ENDIF")}),
       CompileCode::kWrongRule, 1, "IFEQUAL has no ENDIF"},
      {"an ENDIF of another pass", linesOf({rule('1', "IFLINECONTAINS", "A"), rule('1', "DELETELINE"), rule('2', "ENDIF")}),
       CompileCode::kWrongRule, 1, "IFLINECONTAINS has no ENDIF"},
      {"601 rules", many, CompileCode::kWrongRule, 601, "more than 600 rules"},
      {"comment lines only", linesOf({"* nothing", "  IFEQUAL A"}), CompileCode::kNoRule, 0, "NO SCRIPT FOUND"},
  };
  for (const Case& c : cases) {
    const CompiledScript s = compileScriptText(c.text);
    EXPECT_EQ(s.code, c.code) << c.name;
    EXPECT_EQ(s.line, c.line) << c.name;
    EXPECT_NE(s.reason.find(c.says), std::string::npos) << c.name << ": " << s.reason;
    // A refused script hands back no rules, not even those read before the bad line.
    EXPECT_TRUE(s.rules.empty()) << c.name;
  }
  // The other side of the limit: exactly 600 rules still compile.
  std::string full;
  for (int i = 0; i < 600; ++i) full += rule('1', "REPLACEWORD", "X") + "\r\n";
  EXPECT_EQ(compileScriptText(full).rules.size(), 600u);
  EXPECT_EQ(compileScript("Z:\\no\\such\\script.scr").code, CompileCode::kCannotOpen);
}

// The line scanned as the first line of a pass after `before` (which set the layout).
SourceLine scanned(const std::string& text, ScanState& state, const std::string& before = {}) {
  SourceLine line;
  // The heading goes through the same SourceLine as the line under test, because the layout it
  // sets is kept in that object and not in the ScanState.
  if (!before.empty()) {
    line.source = padded(before);
    scanLine(line, state, 1);
  }
  // The heading's words have to go first, or they could be taken for words of the line under test.
  line.clearWords();
  line.source = padded(text);
  scanLine(line, state, 2);
  return line;
}

// Words are numbered from 1, so the loop runs up to and including wordCount.
std::vector<std::string> wordsOf(SourceLine& line) {
  std::vector<std::string> w;
  for (int k = 1; k <= line.wordCount; ++k) w.emplace_back(wordText(line.word(k)));
  return w;
}

// The two headings decide the layout of what follows: text from column 8 after a sequence number
// gives the standard layout, text from column 2 gives the layout of columns 1-74.
const std::string kFixedHeading = "000100 IDENTIFICATION DIVISION.";
const std::string kShortHeading = " IDENTIFICATION DIVISION.";

// The last position of a line is kept for its final period or comma and is blank when there is
// none, so MOVE A TO B counts five words. In the sequence case the text ends in column 22 and 50
// blanks follow, which puts XYZ in column 73, just outside the scanned area. Parentheses are split
// off only once PROCEDURE DIVISION has been seen, and then only around a word: Y(1) stays whole.
TEST(LineScannerTest, WordsOfALine) {
  struct Case {
    const char* name;
    std::string before, line;
    bool procedure;
    std::vector<std::string> words;  // '_' for X'FF'
  } cases[] = {
      {"a literal of two blanks and the final period", kFixedHeading, "000200     DISPLAY 'a  B' X.", false,
       {"DISPLAY", "'a__B'", "X", "."}},
      {"no final period: a blank last position", kFixedHeading, "000200     MOVE A TO B", false,
       {"MOVE", "A", "TO", "B", ""}},
      {"only the last word loses its period", kFixedHeading, "000300     MOVE A TO B. MOVE X TO Y.", false,
       {"MOVE", "A", "TO", "B.", "MOVE", "X", "TO", "Y", "."}},
      {"a comma that ends the line", kFixedHeading, "000300     WHEN 1, 2,", false, {"WHEN", "1,", "2", ","}},
      {"a period alone", kFixedHeading, "000300     MOVE A TO B .", false, {"MOVE", "A", "TO", "B", "", "."}},
      {"the sequence and identification areas are not scanned", kFixedHeading,
       "000400     ADD 1 TO N." + std::string(50, ' ') + "XYZ", false,
       {"ADD", "1", "TO", "N", "."}},
      {"parentheses after PROCEDURE DIVISION", kFixedHeading, "000500     MOVE ((A B)) (X) TO Y(1).", true,
       {"MOVE", "((", "A", "B", "))", "(", "X", ")", "TO", "Y(1)", "."}},
      {"no parentheses before it", kFixedHeading, "000500     05 A PIC X(5).", false, {"05", "A", "PIC", "X(5)", "."}},
      {"the layout of columns 1-74", kShortHeading, " move a to b." + std::string(70, ' ') + "SEQ", false,
       {"MOVE", "A", "TO", "B", "."}},
  };
  for (const Case& c : cases) {
    ScanState state;
    // Set by hand in place of scanning a PROCEDURE DIVISION line; it has to be there before the
    // scan, which decides on the parentheses.
    state.procedureSeen = c.procedure;
    SourceLine line = scanned(c.line, state, c.before);
    std::vector<std::string> expected;
    for (const std::string& w : c.words) expected.push_back(held(w));
    EXPECT_EQ(wordsOf(line), expected) << c.name;
    EXPECT_EQ(line.wordCount, static_cast<int>(c.words.size())) << c.name;
  }
}

// One line and one state go through all the steps, so the order matters: each scan works in the
// layout that the steps before it left behind.
TEST(LineScannerTest, LayoutsCommentsAndTheThirtyWords) {
  ScanState state;
  SourceLine line;
  // Even without a heading, the asterisk in column 7 makes this a comment and the layout comes out
  // as Fixed. The heading scanned next still changes it to Columns74.
  line.source = padded("000100* a comment before any heading");
  EXPECT_EQ(scanLine(line, state, 1), Scanned::WriteThrough);
  EXPECT_EQ(line.layout, SourceLayout::Fixed);
  line.source = padded(kShortHeading);
  EXPECT_EQ(scanLine(line, state, 2), Scanned::Words);
  EXPECT_EQ(line.layout, SourceLayout::Columns74);
  line.clearWords();
  // In columns 1-74 a comment has its asterisk in column 1, so this one in column 7 is merely the
  // end of the first word.
  line.source = padded("000300* no comment in this layout");
  EXPECT_EQ(scanLine(line, state, 3), Scanned::Words);
  EXPECT_EQ(wordText(line.word(1)), "000300*");
  line.source = padded("*" + std::string(60, ' '));
  EXPECT_EQ(scanLine(line, state, 4), Scanned::WriteThrough);
  line.source = padded(std::string(74, ' ') + "ONLY-PAST-74");
  EXPECT_EQ(scanLine(line, state, 5), Scanned::WriteThrough) << "blank in the scanned columns";
  // With this option set, the kind of line written through above is split into words like a
  // statement.
  state.scanComments = true;
  line.clearWords();
  line.source = padded("* scanned now");
  EXPECT_EQ(scanLine(line, state, 6), Scanned::Words);

  std::string thirtyOne;
  for (int i = 1; i <= 31; ++i) thirtyOne += " W" + std::to_string(i);
  line = SourceLine{};  // a program whose layout is not known yet: columns 1-254
  line.clearWords();
  line.source = padded(thirtyOne + ".");
  scanLine(line, state, 7);
  EXPECT_EQ(line.wordCount, 31);
  EXPECT_EQ(wordText(line.word(30)), "W30");
  // Tells the caller that the words do not hold the whole line, so that a line rebuilt from them
  // would lose text.
  EXPECT_TRUE(line.textPastWords);
}

TEST(LineScannerTest, ALiteralStaysOpenOverItsContinuationLines) {
  ScanState state;
  SourceLine line = scanned("000200     MOVE \"ABC  DE", state, kFixedHeading);
  EXPECT_TRUE(state.literalOpen);
  // An open literal runs to the end of the scanned area. It starts in column 17 and its eight
  // characters end in column 24, so 48 held blanks fill columns 25-72.
  EXPECT_EQ(wordText(line.word(2)), held("\"ABC__DE" + std::string(48, '_')));
  line.clearWords();
  line.source = padded("000300-    \"FG\" TO X.");
  scanLine(line, state, 3);
  EXPECT_FALSE(state.literalOpen);
  // With the literal still open, the scan takes the hyphen of column 7, the four blanks and "FG"
  // as one word. Blanks separate words again after the closing quote.
  EXPECT_EQ(wordsOf(line), (std::vector<std::string>{held("-____\"FG\""), "TO", "X", "."}));
}

// The conditions over "MOVE A TO B." (MOVE, A, TO, B, ".") in the standard layout.
struct ConditionCase {
  const char* keyword;
  // The word the condition is asked at, counted from 1.
  int current;
  std::string operand;
  // '1' when the condition holds and '0' when not, as the flags in TestResults have it.
  char holds;
};

// A neighbour that does not exist fails the plain form and satisfies the NOT form: nothing follows
// word 5, so IFNEXTNOTEQUAL holds there. IFENDS with a period fails at word 4 because the period
// is word 5. The line tests look at the source line itself with its sequence number, which is why
// IFLINENOTBEGINS holds for MOVE and fails for 000200.
TEST(WordTestsTest, ConditionsOfEveryFamily) {
  ScanState state;
  SourceLine line = scanned("000200     MOVE A TO B-NAME.", state, kFixedHeading);
  ASSERT_EQ(line.wordCount, 5);
  // Only the second save area has text, so IFSAVE2USED holds and IFSAVE1USED does not.
  const std::array<std::string, 3> saves{std::string(30, ' '), "X" + std::string(29, ' '), std::string(30, ' ')};
  // Each entry is old name, new name and qualifier. B-NAME has no qualifier and matches under
  // whatever operand the rule gives, even ANY; A matches only when the operand is its qualifier
  // ORDMAIN-EXIT-KEY.
  const NameTable names{{padded("B-NAME").substr(0, 30), padded("CUSTMAIN-NAME").substr(0, 30), std::string(30, ' ')},
                        {padded("A").substr(0, 30), padded("ORD-A-H").substr(0, 30), padded("ORDMAIN-EXIT-KEY").substr(0, 30)}};
  const ConditionCase cases[] = {
      {"IFEQUAL", 1, "MOVE", '1'},           {"IF=", 1, "MOV", '0'},             {"IFNOTEQUAL", 1, "MOV", '1'},
      {"IFBEGINS", 4, "B-", '1'},            {"IFBEGINSWITH", 4, "B-X", '0'},    {"IFNOTBEGINS", 4, "C", '1'},
      {"IFENDS", 4, "-NAME", '1'},           {"IFENDS", 4, ".", '0'},            {"IFEQUAL", 5, ".", '1'},
      {"IFNOTENDSWITH", 4, "NAME", '0'},     {"IFCONTAINS", 2, "", '1'},         {"IFCONTAINS", 4, "-N", '1'},
      {"IFNOTCONTAINS", 4, "-N", '0'},       {"IFVERB", 1, "", '1'},             {"IFISNOTVERB", 3, "", '1'},
      {"IFNEXTEQUAL", 4, ".", '1'},          {"IFNEXTNOTEQUAL", 5, ".", '1'},    {"IFNEXTEQUAL", 5, "", '0'},
      {"IFPRIORVERB", 2, "", '1'},           {"IFPRIOREQUAL", 1, "", '0'},       {"IFPRIORNOTEQUAL", 1, "X", '1'},
      {"IF2NXTEQUAL", 1, "TO", '1'},         {"IF2NXTEQUAL", 4, "", '0'},        {"IF2NXTNOTEQUAL", 4, "", '1'},
      {"IF2PRIREQUAL", 3, "MOVE", '1'},      {"IF2PRIRNOTBEGIN", 2, "", '1'},    {"IFNEXTCONTAINS", 3, "NAME", '1'},
      {"IFNAME", 4, "", '1'},                {"IFNAME", 2, "", '0'},             {"IFNAME", 2, "ORDMAIN-EXIT-KEY", '1'},
      {"IFNOTNAME", 2, "CUSTMAIN-EXIT-KEY", '1'}, {"IFNEXTNAME", 3, "ANY", '1'}, {"IFENXTNAME", 4, "", '0'},
      {"IFSAVE1USED", 1, "", '0'},           {"IFSAVE2USED", 1, "", '1'},        {"IFLINECONTAINS", 1, "A TO", '1'},
      {"IFLINENOTBEGINS", 1, "MOVE", '1'},   {"IFLINENOTBEGINS", 1, "000200", '0'}, {"IFLINENOTENDS", 1, "NAME.", '0'},
      {"IFLINENOTCONTAI", 1, "ADD", '1'},
  };
  for (const ConditionCase& c : cases) {
    const Keyword* k = findKeyword(c.keyword);
    ASSERT_NE(k, nullptr) << c.keyword;
    TestResults r;
    r.lineCond = '0';
    evaluateCondition(*k, padded(c.operand), {line, c.current, saves, names}, r);
    EXPECT_EQ(r.condFlag, c.holds) << c.keyword << " at " << c.current << " '" << c.operand << "'";
    // The match is recorded at the current word even when the condition looked at a neighbour, and
    // is 0 when the condition fails.
    EXPECT_EQ(r.matchWord, c.holds == '1' ? c.current : 0) << c.keyword;
    if (k->family == Family::LineCondition) {
      EXPECT_EQ(r.lineCond, c.holds) << c.keyword;
    }
  }
}

// Lines that begin with # or a blank give no name. The file offers 902 names, two written out and
// 900 from the loop, and the table stops at 800.
TEST(WordTestsTest, TheNameFileGivesItsFirst800NamesAndPassesOverHeadingsAndBlanks) {
  ScratchDirectory dir("qv-name-file");
  std::string text = "# Hot fields referenced in this program.\r\n PASSED-OVER X\r\nPANEL-NAME  ORDMENU-NAME\r\n";
  text += "1001 CUST-NUMBER-H" + std::string(21, ' ') + "CUSTMAIN-EXIT-KEY\r\n";
  for (int i = 0; i < 900; ++i) text += "N" + std::to_string(i) + " M\r\n";
  dir.write("P.DNM", text);
  const NameTable names = loadNameTable(dir.file("P.DNM"));
  ASSERT_EQ(names.size(), 800u);
  EXPECT_EQ(names[0].oldName, padded("PANEL-NAME").substr(0, 30));
  EXPECT_EQ(names[0].newName, padded("ORDMENU-NAME").substr(0, 30));
  EXPECT_EQ(names[0].qualifier, std::string(30, ' '));
  EXPECT_EQ(names[1].qualifier, padded("CUSTMAIN-EXIT-KEY").substr(0, 30));
  // A missing name file is no error: it gives an empty table.
  EXPECT_TRUE(loadNameTable(dir.file("NONE.DNM")).empty());
}

}  // namespace
}  // namespace qv::test
