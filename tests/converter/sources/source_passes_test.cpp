// The conversion's runs over real files: pass files byte for byte for small scripts of each kind
// of rule, in each layout, with their marks, preserved and inserted lines; which passes run and
// what they are numbered; the rulings on lines that a rebuild would lose and on RESTARTSCAN; bad
// sources passed over with their log lines; the progress shares and an Abort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "converter/legacy/source_lines.h"
#include "tests/converter/sources/script_support.h"

namespace qv::test {
namespace {

namespace ConvertCode = sources::ConvertCode;

const std::string kHead = "       IDENTIFICATION DIVISION.\r\n       PROCEDURE DIVISION.\r\n";
// Turns off the marks and the kept old line, so that a case shows only the rebuilt text. The
// options stand in pass 0 and hold for the numbered passes after it.
const std::string kQuiet = rule('0', "NOFLAGCHANGES") + "\r\n" + rule('0', "NOPRESERVEOLD") + "\r\n";

// Eleven blanks put the text in column 12.
std::string statement(const std::string& s) { return "           " + s + "\r\n"; }
std::string rules(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// One script run over one program; the expected text is the whole of P.001, line ends included.
struct PassCase {
  const char* name;
  std::string script;
  std::string source;    // P.cob
  std::string expected;  // P.001
};

// A changed line is rebuilt from its words, with the final period as a word of its own, hence the
// blank before it; a line no rule changes keeps its bytes. After INSERTAHEAD the scan goes on
// behind the matched word, or A would match again and again. In the long line TO ends in column 62
// and the next word would end in column 80, so it moves to a second line. The word of 52
// characters is set one column to the left, from column 20 to column 71, and the text after it
// returns to column 21.
TEST(SourcePassesTest, WordAndLineActionsChangeExactlyTheLinesTheyName) {
  // Nearly all cases hang their action on one matching word. Without kQuiet the old line stays as
  // a comment above the new one: marked in columns 1-6 in the standard layout, while in the layout
  // of columns 1-74 only the rebuilt line carries a mark, behind column 74. When the layout is not
  // known there is no mark at all.
  const std::string ifA = rule('1', "IFEQUAL", "A"), endif = rule('1', "ENDIF");
  const PassCase cases[] = {
      {"DELETENEXT, with the change marks and the old line kept", rules({ifA, rule('1', "DELETENEXT"), endif}),
       kHead + statement("MOVE A B TO C.") + statement("MOVE X TO Y."),
       kHead + "<<<<<<*    MOVE A B TO C.\r\n>>>>>>     MOVE A TO C .\r\n" + statement("MOVE X TO Y.")},
      {"INSERTAHEAD goes on after the matched word", kQuiet + rules({ifA, rule('1', "INSERTAHEAD", "X"), endif}),
       kHead + statement("MOVE A TO C."), kHead + statement("MOVE X A TO C .")},
      {"JOINNEXT", kQuiet + rules({rule('1', "IFEQUAL", "WS-"), rule('1', "JOINNEXT"), endif}),
       kHead + statement("MOVE WS- NAME TO C."), kHead + statement("MOVE WS-NAME TO C .")},
      {"SPLITBEFORE", kQuiet + rules({rule('1', "IFBEGINS", "X("), rule('1', "SPLITBEFORE", "("), endif}),
       kHead + statement("05 A PIC X(5)."), kHead + statement("05 A PIC X (5) .")},
      {"SPLITAFTER", kQuiet + rules({rule('1', "IFBEGINS", "X("), rule('1', "SPLITAFTER", "("), endif}),
       kHead + statement("05 A PIC X(5)."), kHead + statement("05 A PIC X( 5) .")},
      {"REPLACESTRING with WITHSTRING",
       kQuiet + rules({rule('1', "IFCONTAINS", "-"), rule('1', "REPLACESTRING", "-"), rule('1', "WITHSTRING", "_"), endif}),
       kHead + statement("MOVE A-B-C TO D."), kHead + statement("MOVE A_B_C TO D .")},
      {"REPLACESTRING without WITHSTRING changes nothing",
       kQuiet + rules({rule('1', "IFCONTAINS", "-"), rule('1', "REPLACESTRING", "-"), endif}),
       kHead + statement("MOVE A-B-C TO D."), kHead + statement("MOVE A-B-C TO D.")},
      {"COMMENTVERB up to the next verb", rules({rule('1', "IFEQUAL", "DISPLAY"), rule('1', "COMMENTVERB"), endif}),
       kHead + statement("DISPLAY \"A\"") + statement("    \"B\"") + statement("MOVE A TO B."),
       kHead + "<<<<<<*    DISPLAY \"A\"\r\n<<<<<<*        \"B\"\r\n" + statement("MOVE A TO B.")},
      {"COMMENTSENT up to the period", rules({rule('1', "IFEQUAL", "IF"), rule('1', "COMMENTSENT"), endif}),
       kHead + statement("IF A = B") + statement("    MOVE C TO D.") + statement("MOVE E TO F."),
       kHead + "<<<<<<*    IF A = B\r\n<<<<<<*        MOVE C TO D.\r\n" + statement("MOVE E TO F.")},
      {"COPYREST copies the rest of the file",
       kQuiet + rules({rule('1', "IFEQUAL", "STOP"), rule('1', "COPYREST"), endif, ifA, rule('1', "REPLACEWORD", "Z"), endif}),
       kHead + statement("MOVE A TO B.") + statement("STOP RUN.") + statement("MOVE A TO C."),
       kHead + statement("MOVE Z TO B .") + statement("STOP RUN.") + statement("MOVE A TO C.")},
      {"INSERTBEFORE and INSERTAFTER around a changed line",
       rules({rule('1', "IFEQUAL", "MOVE"), rule('1', "INSERTBEFORE", "'      * BEFORE'"),
              rule('1', "INSERTAFTER", "'      * AFTER'"), rule('1', "REPLACENEXT", "Z"), endif}),
       kHead + statement("MOVE A TO B."),
       kHead + "      * BEFORE\r\n<<<<<<*    MOVE A TO B.\r\n>>>>>>     MOVE Z TO B .\r\n      * AFTER\r\n"},
      {"the layout of columns 1-74",
       rules({rule('1', "IFEQUAL", "MOVE"), rule('1', "INSERTBEFORE", "'* BEFORE'"), rule('1', "REPLACENEXT", "Z"), endif}),
       " identification division.\r\n procedure division.\r\n     move a to b.\r\n",
       " identification division.\r\n procedure division.\r\n* BEFORE\r\n*    move a to b.\r\n      MOVE Z TO B ." +
           std::string(55, ' ') + "<<<<\r\n"},
      {"a program whose layout is not known", rules({rule('1', "IFEQUAL", "MOVE"), rule('1', "REPLACENEXT", "Z"), endif}),
       "  MOVE A TO B.\r\n", "* MOVE A TO B.\r\n   MOVE Z TO B .\r\n"},
      {"DELETELINE keeps the line as a comment", rules({ifA, rule('1', "DELETELINE"), endif}),
       kHead + statement("MOVE A TO B.") + statement("MOVE X TO Y."), kHead + "<<<<<<*    MOVE A TO B.\r\n" + statement("MOVE X TO Y.")},
      {"DELETELINE without the old line", kQuiet + rules({ifA, rule('1', "DELETELINE"), endif}),
       kHead + statement("MOVE A TO B.") + statement("MOVE X TO Y."), kHead + statement("MOVE X TO Y.")},
      {"a line condition's INSERTBEFORE writes its line once",
       kQuiet + rules({rule('1', "IFLINECONTAINS", "MOVE"), rule('1', "INSERTBEFORE", "'      * ONCE'"), endif}),
       kHead + statement("MOVE A TO B."), kHead + "      * ONCE\r\n" + statement("MOVE A TO B.")},
      {"a rebuilt line too long for one line goes on at the same column",
       kQuiet + rules({ifA, rule('1', "REPLACEWORD", "ALPHA-BRAVO-CHARLIE-DELTA-ECHO-FOXTROT-GOLF"), endif}),
       kHead + statement("MOVE A TO WS-SOME-LONG-NAME."),
       kHead + statement("MOVE ALPHA-BRAVO-CHARLIE-DELTA-ECHO-FOXTROT-GOLF TO") + statement("WS-SOME-LONG-NAME .")},
      {"a word that fits from column 20 only", kQuiet + rules({ifA, rule('1', "POSTPENDWITH", std::string(51, 'X')), endif}),
       kHead + "                    MOVE A TO B.\r\n",
       kHead + "                    MOVE\r\n                   A" + std::string(51, 'X') + "\r\n" +
           "                    TO B .\r\n"},
      {"a comment line and a blank line go through", kQuiet + rules({ifA, rule('1', "REPLACEWORD", "B"), endif}),
       kHead + "      * MOVE A TO B.\r\n\r\n" + statement("MOVE A TO B."),
       kHead + "      * MOVE A TO B.\r\n\r\n" + statement("MOVE B TO B .")},
  };
  for (const PassCase& c : cases) {
    // A new folder for each case, so that no pass file of an earlier case can satisfy this one.
    ConversionFolder f("qv-source-passes");
    f.script(c.script);
    f.source("P.cob", c.source);
    const sources::ConversionOutcome o = f.run();
    EXPECT_EQ(o.code, ConvertCode::kDone) << c.name;
    EXPECT_EQ(f.pass("P.001"), c.expected) << c.name;
    // One pass that ran leaves one pass file; the log is there even when nothing was logged.
    EXPECT_EQ(f.cobolout(), (std::vector<std::string>{"P.001", "QVEXCODE.LOG"})) << c.name;
  }
}

// With no rule that acts on words, the pass still runs and writes its file, and each line goes
// through as read. SCANCOMMENTS and SKIPCOMMENTS stand in the same script without changing that.
TEST(SourcePassesTest, AScriptOfOptionsOnlyCopiesEveryProgram) {
  ConversionFolder f("qv-source-copies");
  f.script(rules({rule('1', "NOFLAGCHANGES"), rule('1', "SCANCOMMENTS"), rule('1', "SKIPCOMMENTS")}));
  const std::string application = QV_LEGACY_APPLICATION "\\sources\\";
  const char* programs[] = {"CUSTMNT", "ORDLINES", "ORDMENU"};
  for (const char* p : programs) f.source(std::string(p) + ".cob", ScratchDirectory::read(application + p + ".cob"));
  ASSERT_EQ(f.run().code, ConvertCode::kDone);
  for (const char* p : programs) {
    // The expected text is made from the lines as the converter's own reader gives them, each
    // trimmed and ended with CR LF, since a pass file does not keep the blanks that fill up a
    // source line.
    const legacy::SourceText s = legacy::readSource(application + p + ".cob", 255);
    std::string expected;
    for (const std::string& line : s.lines) expected += std::string(trimmed(line)) + "\r\n";
    EXPECT_EQ(f.pass(std::string(p) + ".001"), expected) << p;
  }
}

TEST(SourcePassesTest, PassesRunForTheirRulesAndEachReadsTheOneBefore) {
  const std::string source = kHead + statement("MOVE A TO X.");
  {
    ConversionFolder f("qv-source-pass-numbers");
    // The rule of pass 3 looks for B, which only the output of pass 1 contains, so it can match
    // only if each pass reads the file of the one before.
    f.script(kQuiet + rules({rule('1', "IFEQUAL", "A"), rule('1', "REPLACEWORD", "B"), rule('1', "ENDIF"),
                             rule('3', "IFEQUAL", "B"), rule('3', "REPLACEWORD", "C"), rule('3', "ENDIF"),
                             rule('7', "REPLACEWORD", "NEVER")}));
    f.source("P.cob", source);
    ASSERT_EQ(f.run().code, ConvertCode::kDone);
    // Files are numbered by the passes that ran and not by the pass in the rule: pass 3 writes
    // P.002 because pass 2 has no rules. The rule of pass 7 leaves no file.
    EXPECT_EQ(f.cobolout(), (std::vector<std::string>{"P.001", "P.002", "QVEXCODE.LOG"}));
    EXPECT_EQ(f.pass("P.001"), kHead + statement("MOVE B TO X ."));
    EXPECT_EQ(f.pass("P.002"), kHead + statement("MOVE C TO X ."));
  }
  // #POP# reached at five words takes five entries off the stack, which lasts from pass to pass.
  ConversionFolder f("qv-source-pop");
  // Pass 1 pushes W1 to W7, with W7 on top. In pass 2 the inner IFEQUAL is reached at each of the
  // five Q and takes one entry every time, whether or not it matches: W7, W6, W5, W4 and W3. Pass
  // 3 therefore puts W2 after MARK.
  f.script(kQuiet + rules({rule('1', "IFBEGINS", "W"), rule('1', "PUSHWORD"), rule('1', "ENDIF"), rule('2', "IFEQUAL", "Q"),
                           rule('2', "IFEQUAL", "#POP#"), rule('2', "ENDIF"), rule('2', "ENDIF"),
                           rule('3', "IFEQUAL", "MARK"), rule('3', "REPLACENEXT", "#POP#"), rule('3', "ENDIF")}));
  f.source("P.cob", kHead + statement("W1 W2 W3 W4 W5 W6 W7") + statement("Q Q Q Q Q MARK X"));
  ASSERT_EQ(f.run().code, ConvertCode::kDone);
  // Pass 2 changed no line but still ran and wrote its file, so the result of pass 3 is P.003.
  EXPECT_EQ(f.pass("P.003"), kHead + statement("W1 W2 W3 W4 W5 W6 W7") + statement("Q Q Q Q Q MARK W2"));
}

// Both keywords stop the changes of pass 1 at STOP RUN and copy the rest of the file as it is.
// They differ in what comes after: EXIT runs no further pass for this program, while EXITPASS lets
// pass 2 read the whole file.
TEST(SourcePassesTest, ExitEndsItsProgramsPassesAndExitPassOnlyItsOwn) {
  const std::string source = kHead + statement("MOVE A TO B.") + statement("STOP RUN.") + statement("MOVE A TO B.");
  for (const char* exit : {"EXIT", "EXITPASS"}) {
    ConversionFolder f("qv-source-exit");
    f.script(kQuiet + rules({rule('1', "IFEQUAL", "STOP"), rule('1', exit), rule('1', "ENDIF"), rule('1', "IFEQUAL", "A"),
                             rule('1', "REPLACEWORD", "Z"), rule('1', "ENDIF"), rule('2', "IFEQUAL", "B"),
                             rule('2', "REPLACEWORD", "Y"), rule('2', "ENDIF")}));
    f.source("P1.cob", source);
    // The second program shows that an exit does not last into the next one: its first MOVE is
    // changed again.
    f.source("P2.cob", source);
    ASSERT_EQ(f.run().code, ConvertCode::kDone) << exit;
    // The A before STOP RUN is replaced and the one after it is not, under either keyword.
    const std::string first = kHead + statement("MOVE Z TO B .") + statement("STOP RUN.") + statement("MOVE A TO B.");
    for (const char* p : {"P1", "P2"}) EXPECT_EQ(f.pass(std::string(p) + ".001"), first) << exit << " " << p;
    if (std::string(exit) == "EXIT") {
      EXPECT_EQ(f.cobolout(), (std::vector<std::string>{"P1.001", "P2.001", "QVEXCODE.LOG"}));
    } else {
      // Pass 2 starts from the top again and also changes the line that pass 1 only copied.
      EXPECT_EQ(f.pass("P2.002"), kHead + statement("MOVE Z TO Y .") + statement("STOP RUN.") + statement("MOVE A TO Y ."));
    }
  }
}

// Rather than write a damaged line, the pass keeps the line as it was read, puts a flag line below
// it and logs it. The run still ends as done, so the flag line and the log are the only signs that
// a rule was not carried out.
TEST(SourcePassesTest, ALineThatARebuildWouldLoseIsKeptAsReadWithAFlagLine) {
  std::string letters;
  // Thirty-one words of one letter, A to Z and then A to E. They end in column 72, so the number
  // of words is what stops the rebuild and not the width.
  for (int i = 0; i < 31; ++i) letters += std::string(i ? " " : "") + static_cast<char>('A' + i % 26);
  struct Case {
    const char* name;
    std::string script, line, flag;
  } cases[] = {
      {"31 words", rules({rule('1', "IFEQUAL", "B"), rule('1', "REPLACEWORD", "Z"), rule('1', "ENDIF")}), letters,
       "TEXT PAST ITS 30TH WORD"},
      {"a word too long", rules({rule('1', "IFEQUAL", "B"), rule('1', "POSTPENDWITH", std::string(60, 'X')), rule('1', "ENDIF")}),
       "MOVE B TO C.", "A WORD TOO LONG FOR COLUMN 72"},
      {"RESTARTSCAN without end", rules({rule('1', "IFEQUAL", "B"), rule('1', "RESTARTSCAN"), rule('1', "ENDIF")}),
       "MOVE B TO C.", "RESTARTSCAN BOUND OF 100 REACHED"},
  };
  // B with 60 X behind it is a word of 61 characters, more than a line can take. RESTARTSCAN
  // leaves B as it is, so the condition holds again at every new scan until the bound of 100 ends
  // it.
  for (const Case& c : cases) {
    ConversionFolder f("qv-source-kept");
    f.script(c.script);
    f.source("P.cob", kHead + statement(c.line));
    const sources::ConversionOutcome o = f.run();
    EXPECT_EQ(o.code, ConvertCode::kDone) << c.name;
    EXPECT_EQ(f.pass("P.001"), kHead + statement(c.line) + ">>>>>>*QVEXCODE: KEPT AS READ: " + c.flag + "\r\n")
        << c.name;
    // One entry for each line kept. It gives the line of the source, the third after the two of
    // kHead.
    ASSERT_EQ(o.log.size(), 1u) << c.name;
    EXPECT_NE(o.log[0].find("P.cob line 3"), std::string::npos) << o.log[0];
  }
}

// The literal opened by DISPLAY is still open at W, the fifth line, and the flag line comes
// directly after that one. NOFLAGCHANGES does not suppress it, and the source lines around it stay
// unchanged.
TEST(SourcePassesTest, AQuoteOpenForFiveLinesGetsItsFlagLine) {
  ConversionFolder f("qv-source-quote");
  f.script(rules({rule('1', "NOFLAGCHANGES")}));
  const std::string body = statement("DISPLAY \"OPEN") + statement("X") + statement("Y") + statement("Z") + statement("W");
  f.source("P.cob", kHead + body + statement("V") + statement("MOVE \"CLOSED\" TO Q."));
  ASSERT_EQ(f.run().code, ConvertCode::kDone);
  EXPECT_EQ(f.pass("P.001"), kHead + body + ">>>>>>>>>>>>>>>>>>>>>>>>>>UNMATCHED QUOTE 5 LINES UP\r\n" + statement("V") +
                                 statement("MOVE \"CLOSED\" TO Q."));
}

// An entry with no qualifier serves the plain REPLACENAME. A number such as 1001 is replaced only
// when the qualifier of its entry is the operand of the rule: 1002 belongs to X-EXIT-KEY and
// stays. The file is found by the name of the program, P.DNM for P.cob.
TEST(SourcePassesTest, NamesOfTheProgramsNameFileAreReplaced) {
  ConversionFolder f("qv-source-names");
  f.script(kQuiet + rules({rule('1', "IFBEGINS", "PANEL-"), rule('1', "REPLACENAME"), rule('1', "ENDIF"),
                           rule('1', "IFNAME", "'CUSTMAIN-EXIT-KEY'"), rule('1', "REPLACENAME", "CUSTMAIN-EXIT-KEY"),
                           rule('1', "ENDIF")}));
  f.nameFile("P", "# Hot fields referenced in this program.\r\nPANEL-EXIT-KEY  ORDMENU-EXIT-KEY\r\n"
                  "1001 CUST-NUMBER-H                       CUSTMAIN-EXIT-KEY\r\n1002 OTHER-H X-EXIT-KEY\r\n");
  f.source("P.cob", kHead + statement("IF PANEL-EXIT-KEY = F3 OR 1001 OR 1002"));
  ASSERT_EQ(f.run().code, ConvertCode::kDone);
  EXPECT_EQ(f.pass("P.001"), kHead + statement("IF ORDMENU-EXIT-KEY = F3 OR CUST-NUMBER-H OR 1002"));
}

// Records the shares shown and stops at the lines of the given program.
class RecordingProgress : public sources::ConversionProgress {
 public:
  // Programs count from 1, so the default of 0 never stops a run.
  explicit RecordingProgress(int stopAt = 0) : stopAt_(stopAt) {}
  bool file(std::string_view program, int percent) override {
    // The view is copied into a string, because the text behind it need not outlive the call.
    programs.emplace_back(program);
    filesPercent.push_back(percent);
    return true;
  }
  bool lines(std::string_view message, int percent) override {
    messages.emplace_back(message);
    linesPercent.push_back(percent);
    // False asks the run to abort. The size of programs is the number of the current program,
    // since file() is called before its lines() calls.
    return static_cast<int>(programs.size()) != stopAt_;
  }
  void close() override { closed = true; }
  std::vector<std::string> programs, messages;
  std::vector<int> filesPercent, linesPercent;
  bool closed = false;

 private:
  int stopAt_;
};

std::string tenLines() {
  std::string text = kHead;
  for (int i = 0; i < 10; ++i) text += statement("MOVE A TO B.");
  return text;
}

TEST(SourcePassesTest, TheProgressShowsEachProgramsShareAndAnAbortLeavesWholeFilesOnly) {
  {
    ConversionFolder f("qv-source-progress");
    f.script(rules({rule('1', "NOFLAGCHANGES")}));
    for (const char* p : {"A.cob", "B.cob", "C.cob"}) f.source(p, tenLines());
    RecordingProgress progress;
    ASSERT_EQ(f.run(progress).code, ConvertCode::kDone);
    // Shares are rounded to the nearest whole number: the second of three files is 66.7 and shows
    // as 67.
    EXPECT_EQ(progress.filesPercent, (std::vector<int>{33, 67, 100}));
    EXPECT_EQ(progress.programs, (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(progress.messages.size(), 3u);
    EXPECT_EQ(progress.messages[1], "Source Lines: 000010 of 000012 - File 000002 of 000003.");
    // Ten of twelve lines are 83.3 percent.
    EXPECT_EQ(progress.linesPercent[1], 83);
    EXPECT_TRUE(progress.closed);
  }
  ConversionFolder f("qv-source-abort");
  f.script(rules({rule('1', "NOFLAGCHANGES")}));
  for (const char* p : {"A.cob", "B.cob", "C.cob"}) f.source(p, tenLines());
  RecordingProgress progress(2);
  const sources::ConversionOutcome o = f.run(progress);
  EXPECT_EQ(o.code, ConvertCode::kAborted);
  // The program cut short leaves no B.001, and C.cob is not begun. A.001 was finished before the
  // abort and stays whole.
  EXPECT_EQ(f.cobolout(), (std::vector<std::string>{"A.001", "QVEXCODE.LOG"}));
  EXPECT_EQ(f.pass("A.001"), tenLines());
  // The progress is closed after an abort as well as after a full run.
  EXPECT_TRUE(progress.closed);
}

// A source that is refused does not hold up the others: A.cob and the first ORDERENTRY program are
// converted in the same run, and only the code at the end tells that something was passed over.
TEST(SourcePassesTest, ASourceThatCannotBeReadIsPassedOverAndTheRunEndsWith30) {
  ConversionFolder f("qv-source-refused");
  f.script(rules({rule('1', "NOFLAGCHANGES")}));
  f.source("A.cob", tenLines());
  // Eleven blanks and 250 X make 261 columns, past the limit of 255.
  f.source("LONG.cob", kHead + statement(std::string(250, 'X')));
  // The length of 13 is given because the string would otherwise end at the NUL byte.
  f.source("ZERO.cob", kHead + statement(std::string("MOVE A\0 TO B.", 13)));
  f.source("FF.cob", kHead + kHead + statement("MOVE \"\xFF\" TO B."));
  f.source("MY PROG.cob", tenLines());
  // Program names are cut to eight characters, so this file and the next both give ORDERENT. The
  // first keeps the name; the second is passed over, as it would write the same pass file.
  f.source("ORDERENTRY1.cob", tenLines());
  f.source("ORDERENTRY2.cob", tenLines());
  const sources::ConversionOutcome o = f.run();
  EXPECT_EQ(o.code, ConvertCode::kProgramPassedOver);
  EXPECT_EQ(f.cobolout(), (std::vector<std::string>{"A.001", "ORDERENT.001", "QVEXCODE.LOG"}));
  const std::string log = f.pass("QVEXCODE.LOG");
  for (const char* says : {"LONG.cob line 3: it holds text past column 255", "ZERO.cob line 3: it holds a NUL byte",
                           "FF.cob line 5: it holds a X'FF' byte", "MY PROG.cob: its name gives no program name",
                           "ORDERENTRY2.cob has the program name ORDERENT of"})
    EXPECT_NE(log.find(says), std::string::npos) << says << "\n" << log;
  ASSERT_EQ(o.box.size(), 3u);
  EXPECT_NE(o.box[2].find("QVEXCODE.LOG"), std::string::npos);
}

// The script is compiled before anything is written, so a refused one leaves not even the OUT
// folder. When the script is good but no source matches, the run has already begun its output and
// leaves the log, without a pass file.
TEST(SourcePassesTest, AScriptThatIsRefusedOrASelectionThatMatchesNothingCreatesNoPassFile) {
  ConversionFolder f("qv-source-nothing");
  f.source("A.cob", tenLines());
  f.script(rules({rule('1', "IFEQUAL", "A"), rule('1', "REPLACEWRD", "B"), rule('1', "ENDIF")}));
  sources::ConversionOutcome o = f.run();
  EXPECT_EQ(o.code, ConvertCode::kWrongRule);
  ASSERT_EQ(o.box.size(), 3u);
  EXPECT_NE(o.box[0].find("TEST.SCR"), std::string::npos);
  // The message counts script lines from 1: the unknown REPLACEWRD is the second.
  EXPECT_NE(o.box[1].find("Line 2"), std::string::npos) << o.box[1];
  EXPECT_EQ(filesIn(f.dir.path()), (std::vector<std::string>{"SOURCES", "TEST.SCR"})) << "nothing created";
  f.script(rules({rule('1', "NOFLAGCHANGES")}));
  sources::SilentProgress silent;
  // The folder holds only A.cob, so this pattern selects nothing.
  o = f.run(silent, "*.cbl");
  EXPECT_EQ(o.code, ConvertCode::kNoSources);
  EXPECT_EQ(f.cobolout(), std::vector<std::string>{"QVEXCODE.LOG"});
}

}  // namespace
}  // namespace qv::test
