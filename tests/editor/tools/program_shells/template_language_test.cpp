// The template language against exact output: small templates over the test panels, each case
// with the panels open, the kind of run, the template and the lines it must write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/tools/program_shells/shell_run_support.h"

namespace qv::test {
namespace {

using shells::EngineResult;
using shells::SourceFormat;

// One row of the table. Copying a case copies only the view of its panel names, not the names;
// their array lives as long as kCases, which is static, so the copies the test framework takes
// stay usable.
struct TemplateCase {
  const char* what;
  // The order counts: it is the order in which the panels are selected, and so the order of their
  // lines in the expected text.
  std::initializer_list<std::string_view> panels;
  // True makes a single run with the first panel current. False makes one run per panel, and since
  // all runs append to the same string, the expected text holds the output of each panel one after
  // the other.
  bool allPanels;
  // Lines end in a plain LF here. Processing starts at the first section of kind PROG-MAIN,
  // wherever it stands, and the other sections are reached only through directives.
  const char* text;
  // Written with plain LF and no line end after the last line, because crlf() ends each line with
  // CR LF, the last included. An empty string stays empty, which stands for no output at all.
  const char* expected;
  // Stands last with a default so that a row names a format only when it needs the short one.
  SourceFormat format = SourceFormat::Standard;
};

const TemplateCase kCases[] = {
    {"a FIELD-NAME snippet repeats once per named data field, FILLER and the combo box left out",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "      !!INCLUDE:FIELDS\n"
     "%FIELDS:FIELD-NAME:\n"
     "           MOVE @@FIELD-NAME@@ TO W-NAME.\n",
     "           MOVE CUSTNO TO W-NAME.\n"
     "           MOVE ORDER-NOTE TO W-NAME.\n"
     "           MOVE LOGO TO W-NAME.\n"
     "           MOVE PICK-CUST TO W-NAME."},
    {"the panel's name from column 8, two placeholders left to right, an unknown one vanishes",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       @@PANEL@@-1.\n"
     "      * @@PANEL@@ @@PROGRAM-NAME@@ X@@NOSUCH@@Y @@CREATE-DATE@@@@USER-NAME@@\n"
     "      * @@COMPANY-NAME@@ @@PANEL-DESCRIPTION@@.\n",
     "       ORDERS-1.\n"
     "      * ORDERS ORD001 XY 20261227  JANE Q. PUBLIC-WORTHINGTON\n"
     "      * ACME TRADING Order entry."},
    {"a value that takes the line past column 80 is cut there",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "      *AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA@@USER-NAME@@\n",
     "      *AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAJANE Q. PUBLI"},
    {"a PANELTYPE MAIN block is written for the main panel only, without its marker lines",
     {"ORDMAIN", "ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       ??IF:PANELTYPE MAIN !!THEN\n"
     "       LINE-1.\n"
     "       LINE-2.\n"
     "       LINE-3.\n"
     "       !!END-IF:\n"
     "       AFTER @@PANEL@@.\n",
     "       LINE-1.\n"
     "       LINE-2.\n"
     "       LINE-3.\n"
     "       AFTER ORDMAIN.\n"
     "       AFTER ORDERS."},
    {"without a third word the operand moves there: PANELTYPE MAIN alone is false, HOTFIELDS "
     "with a directive tests no operand, a blank after ??IF: names no condition",
     {"ORDMAIN", "ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       MAIN-ALONE. ??IF:PANELTYPE MAIN\n"
     "       ??IF:HOTFIELDS !!INCLUDE:HOT\n"
     "       ??IF: PANELTYPE MAIN !!THEN\n"
     "       NEVER.\n"
     "       !!END-IF:\n"
     "       ??IF:CONTROLNAME CUSTNO !!THEN\n"
     "       HAS-CUSTNO.\n"
     "       ??END-IF:\n"
     "       ??IF:CONTROLNAME NOPE !!THEN\n"
     "       HAS-NOPE.\n"
     "       ??END-IF:\n"
     "%HOT::\n"
     "       HOT @@PANEL@@.\n",
     "       HOT ORDERS.\n"
     "       HAS-CUSTNO."},
    {"a false block ends at its own end marker, past the inner block's",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       ??IF:PANELTYPE BASE !!THEN\n"
     "       OUTER-1.\n"
     "       ??IF:PANELTYPE POPUP !!THEN\n"
     "       INNER.\n"
     "       !!END-IF:\n"
     "       OUTER-2.\n"
     "       ??END-IF:\n"
     "       AFTER.\n",
     "       AFTER."},
    {"a false block without its end marker ends with its snippet",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       BEFORE.\n"
     "      !!INCLUDE:PART\n"
     "       AFTER.\n"
     "%PART::\n"
     "       PART-1.\n"
     "       ??IF:PANELTYPE BASE !!THEN\n"
     "       SKIPPED.\n"
     "       ALSO-SKIPPED.\n"
     "%OTHER::\n"
     "       OTHER.\n",
     "       BEFORE.\n"
     "       PART-1.\n"
     "       AFTER."},
    {"an include of no section, or of a name with a remark after it, drops only its line; a "
     "literal holding !! is dropped",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       ONE.\n"
     "      !!INCLUDE:NOSUCH\n"
     "      !!INCLUDE:PART  the part\n"
     "           DISPLAY \"WOW!!\".\n"
     "      !!A REMARK\n"
     "       TWO.\n"
     "%PART::\n"
     "       PART.\n",
     "       ONE.\n"
     "       TWO."},
    {"comment lines are neither written nor able to end a block",
     {"ORDERS"}, false,
     "# before the first header\n"
     "%P:PROG-MAIN:\n"
     "       ??IF:PANELTYPE BASE !!THEN\n"
     "# !!END-IF: in a comment\n"
     "       SKIPPED.\n"
     "       !!END-IF:\n"
     "       ONE.\n"
     "# a remark\n"
     "       TWO.\n",
     "       ONE.\n"
     "       TWO."},
    {"a scheduled snippet runs after the program section, an included one at its line",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       FIRST.\n"
     "      !!SCHEDULE:A\n"
     "      !!INCLUDE:B\n"
     "      !!SCHEDULE:C\n"
     "       LAST.\n"
     "%A::\n"
     "       A-LINE.\n"
     "%B::\n"
     "       B-LINE.\n"
     "%C::\n"
     "       C-LINE.\n",
     "       FIRST.\n"
     "       B-LINE.\n"
     "       LAST.\n"
     "       A-LINE.\n"
     "       C-LINE."},
    {"item placeholders are empty in a snippet that a repeating one includes",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "      !!INCLUDE:FIELDS\n"
     "%FIELDS:FIELD-NAME:\n"
     "       F @@FIELD-NAME@@.\n"
     "      !!INCLUDE:INNER\n"
     "%INNER::\n"
     "       I @@FIELD-NAME@@.\n",
     "       F CUSTNO.\n"
     "       I .\n"
     "       F ORDER-NOTE.\n"
     "       I .\n"
     "       F LOGO.\n"
     "       I .\n"
     "       F PICK-CUST.\n"
     "       I ."},
    {"a value holding @@ is not read again; an @@ without its pair stays text",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "      !!INCLUDE:EVENTS\n"
     "       A @@B.\n"
     "%EVENTS:EVENT-CODE:\n"
     "      * @@EVENT-NAME@@ @@EVENT-TEXT@@ @@PANEL@@ @@FIELD-NAME@@\n",
     "      * ORDERS-SAVE-ALL Save--All ORDERS\n"
     "      * ORDERS-ORDERS-SAVE-AND-CLOSE Close ORDERS\n"
     "      * ORDERS-COPY-LINE &Copy line ORDERS ORDER-LINES\n"
     "      * ORDERS-PRINT-ALL-FORM &Print ORDERS\n"
     "      * ORDERS-SHOW-MARKS Show @@ marks ORDERS\n"
     "       A @@B."},
    {"the event names of fields and switches are those the copybook declares",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "      !!INCLUDE:HOT\n"
     "      !!INCLUDE:CHANGE\n"
     "      !!INCLUDE:IMAGE\n"
     "      !!INCLUDE:SELECTOR\n"
     "      !!INCLUDE:MENUS\n"
     "      !!INCLUDE:BUTTONS\n"
     "%HOT:HOT-EVENT:\n"
     "       WHEN @@HOT-EVENT-NAME@@ @@FIELD-NAME@@\n"
     "%CHANGE:SEL-CHANGE:\n"
     "       WHEN @@SELCHANGE-EVENT-NAME@@\n"
     "%IMAGE:IMAGE-EVENT:\n"
     "       WHEN @@IMAGE-EVENT-NAME@@\n"
     "%SELECTOR:SELECTOR-EVENT:\n"
     "       WHEN @@SELECTOR-EVENT-NAME@@\n"
     "%MENUS:MENU-SWITCH:\n"
     "       SET @@EVENT-SWITCH-NAME@@-CHKED TO TRUE\n"
     "%BUTTONS:BUTTON-SWITCH:\n"
     "       SET @@EVENT-SWITCH-NAME@@-DISABLED TO TRUE\n",
     "       WHEN CUSTNO-H CUSTNO\n"
     "       WHEN SHIP-VIA-B\n"
     "       WHEN LOGO-I\n"
     "       WHEN PICK-CUST-S\n"
     "       SET ORDERS-PRINT-ALL-FORM-CHKED TO TRUE\n"
     "       SET ORDERS-SAVE-ALL-DISABLED TO TRUE"},
    {"a panel whose only data field is a combo box has no FIELD-NAME snippet; a SUPPORT-CODE "
     "snippet repeats for each control of its type and is left out where there is none",
     {"ORDLIST", "ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       PANEL @@PANEL@@.\n"
     "      !!INCLUDE:FIELDS\n"
     "      !!INCLUDE:COMBOS\n"
     "      !!INCLUDE:TREES\n"
     "%FIELDS:FIELD-NAME:\n"
     "       FIELD @@FIELD-NAME@@.\n"
     "%COMBOS:SUPPORT-CODE:COMBOBOX\n"
     "       COMBO @@FIELD-NAME@@.\n"
     "%TREES:SUPPORT-CODE:TREEVIEW\n"
     "       TREE @@FIELD-NAME@@.\n",
     "       PANEL ORDLIST.\n"
     "       COMBO LIST-CHOICE.\n"
     "       PANEL ORDERS.\n"
     "       FIELD CUSTNO.\n"
     "       FIELD ORDER-NOTE.\n"
     "       FIELD LOGO.\n"
     "       FIELD PICK-CUST.\n"
     "       COMBO SHIP-VIA.\n"
     "       TREE CATEGORIES."},
    {"the conditions of the menu elements and the fields",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       MENUEVENTS. ??IF:MENUEVENTS\n"
     "       MENUSWITCHES. ??IF:MENUSWITCHES\n"
     "       BUTTONSWITCH. ??IF:BUTTONSWITCH\n"
     "       IMAGECLICK. ??IF:IMAGECLICK\n"
     "       SELCHG. ??IF:SELCHG\n"
     "       SELECTORS. ??IF:SELECTORS\n"
     "       ??IF:HOTFIELDS CUSTNO !!THEN\n"
     "       HOT-CUSTNO.\n"
     "       ??END-IF:\n"
     "       ??IF:SELCHG SHIP-VIA !!THEN\n"
     "       CHANGE-SHIP-VIA.\n"
     "       ??END-IF:\n"
     "       CONTROLTYPE. ??IF:CONTROLTYPE\n"
     "       ??IF:CONTROLTYPE LISTVIEW !!THEN\n"
     "       LISTVIEW.\n"
     "       ??END-IF:\n"
     "       NOSUCHWORD. ??IF:NOSUCHWORD\n",
     "       MENUEVENTS. ??IF:MENUEVENTS\n"
     "       MENUSWITCHES. ??IF:MENUSWITCHES\n"
     "       BUTTONSWITCH. ??IF:BUTTONSWITCH\n"
     "       IMAGECLICK. ??IF:IMAGECLICK\n"
     "       SELCHG. ??IF:SELCHG\n"
     "       SELECTORS. ??IF:SELECTORS\n"
     "       HOT-CUSTNO.\n"
     "       CHANGE-SHIP-VIA.\n"
     "       CONTROLTYPE. ??IF:CONTROLTYPE\n"
     "       LISTVIEW."},
    {"a PANEL-LOOP of an all-panels run selects each open panel in turn, the one before current "
     "again after it; PANEL-COPYS likewise",
     {"ORDMAIN", "ORDERS", "ORDLIST"}, true,
     "%P:PROG-MAIN:\n"
     "       START @@PANEL@@.\n"
     "      !!INCLUDE:COPIES\n"
     "      !!INCLUDE:EACH\n"
     "       END @@PANEL@@.\n"
     "%EACH:PANEL-LOOP:\n"
     "       PANEL @@PANEL@@.\n"
     "%COPIES:PANEL-COPYS:\n"
     "       COPY @@PANEL@@.\n",
     "       START ORDMAIN.\n"
     "       COPY ORDMAIN.\n"
     "       COPY ORDERS.\n"
     "       COPY ORDLIST.\n"
     "       PANEL ORDMAIN.\n"
     "       PANEL ORDERS.\n"
     "       PANEL ORDLIST.\n"
     "       END ORDMAIN."},
    {"a scheduled PANEL-LOOP starts on open panel 1 as an included one does",
     {"ORDMAIN", "ORDERS", "ORDLIST"}, true,
     "%P:PROG-MAIN:\n"
     "       START @@PANEL@@.\n"
     "      !!SCHEDULE:EACH\n"
     "       END @@PANEL@@.\n"
     "%EACH:PANEL-LOOP:\n"
     "       PANEL @@PANEL@@.\n",
     "       START ORDMAIN.\n"
     "       END ORDMAIN.\n"
     "       PANEL ORDMAIN.\n"
     "       PANEL ORDERS.\n"
     "       PANEL ORDLIST."},
    {"a scheduled PANEL-LOOP of a per-panel run runs once, for the panel of its file",
     {"ORDMAIN", "ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "       START @@PANEL@@.\n"
     "      !!SCHEDULE:EACH\n"
     "%EACH:PANEL-LOOP:\n"
     "       PANEL @@PANEL@@.\n",
     "       START ORDMAIN.\n"
     "       PANEL ORDMAIN.\n"
     "       START ORDERS.\n"
     "       PANEL ORDERS."},
    {"a per-panel run processes a PANEL-LOOP once, for its own panel",
     {"ORDMAIN", "ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "      !!INCLUDE:EACH\n"
     "%EACH:PANEL-LOOP:\n"
     "       PANEL @@PANEL@@.\n",
     "       PANEL ORDMAIN.\n"
     "       PANEL ORDERS."},
    {"format 1-74 leaves out the sequence area; 1-80 keeps columns 73 to 80",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "000100 IDENTIFICATION DIVISION.\n"
     "000200* A COMMENT\n",
     " IDENTIFICATION DIVISION.\n"
     "* A COMMENT",
     SourceFormat::Short},
    {"format 1-80 writes the line as it stands",
     {"ORDERS"}, false,
     "%P:PROG-MAIN:\n"
     "000100 IDENTIFICATION DIVISION.                                         ORD00001\n",
     "000100 IDENTIFICATION DIVISION.                                         ORD00001"},
    {"a header's text after its third colon is ignored, tabs move to the next column of eight, "
     "text past column 80 is cut",
     {"ORDERS"}, false,
     "%P:PROG-MAIN::ignored\n"
     "\tMOVE\t1 TO X.\n"
     "      *234567890123456789012345678901234567890123456789012345678901234567890123456789\n",
     "        MOVE    1 TO X.\n"
     "      *2345678901234567890123456789012345678901234567890123456789012345678901234"},
    {"a template without headers writes nothing", {"ORDERS"}, false,
     "       IDENTIFICATION DIVISION.\n"
     "       PROGRAM-ID. NOTHING.\n",
     ""},
};

// Needs no state of its own, since the panels are shared through shellPanels() and opened once per
// test program.
class TemplateLanguage : public testing::TestWithParam<TemplateCase> {};

// Takes one row through the whole path: the text is parsed, its sections are read, the engine runs
// once or once per panel, and the joined output is compared. The checks are EXPECT, so a wrong
// result still shows the difference in the text as well.
TEST_P(TemplateLanguage, WritesTheExpectedLines) {
  const TemplateCase& c = GetParam();
  // A new display for each case, so that a stop box recorded by one cannot be counted against
  // another.
  RecordingDisplay display;
  const EngineRun run = runTemplate(c.text, c.panels, c.allPanels, display, c.format);
  // The description is added to each message because the framework names the cases by their index
  // only.
  EXPECT_EQ(run.result, EngineResult::Done) << c.what;
  EXPECT_TRUE(display.stops.empty()) << c.what;
  // Compared byte for byte, so trailing blanks and line ends count too. An expected "A\nB" is
  // turned into A CR LF B CR LF first.
  EXPECT_EQ(run.text, crlf(c.expected)) << c.what;
}

// Takes the whole array, so a new row in kCases runs without further registration. The generated
// test names carry the row's index, so a row inserted in the middle renumbers those behind it.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateLanguage, testing::ValuesIn(kCases));

// The output is of no interest here and is dropped; only what the engine reported to the display
// while it walked the three panels is looked at.
TEST(TemplateLanguageLimits, ThreePanelsShowTheirProgressInTurn) {
  RecordingDisplay display;
  runTemplate("%P:PROG-MAIN:\n      !!INCLUDE:EACH\n%EACH:PANEL-LOOP:\n       X.\n",
              {"ORDMAIN", "ORDERS", "ORDLIST"}, true, display);
  // Percentages with the fraction cut off: one of three panels gives 33, two give 66 and not 67,
  // three give 100. Comparing the whole vector also rules out extra or repeated reports.
  EXPECT_EQ(display.shown, (std::vector<int>{33, 66, 100}));
}

// Endless inclusion or scheduling must end in a result and one message rather than run on. Which
// of the two messages appears depends on the directive that asked for the entry that no longer
// fits.
TEST(TemplateLanguageLimits, ASnippetStackOfAHundredStopsTheCallWithItsMessage) {
  std::string levels;
  // The stack has a hundred entries and the program section takes one, which leaves 99 levels.
  // Each writes its line before its include, so the last level that fits still writes. The CR LF
  // is given here because this text is compared directly, without crlf().
  for (int i = 0; i < 99; ++i) levels += "       LEVEL.\r\n";
  // The first row points into the buffer of levels, so that string must neither change nor go away
  // while the table is in use.
  const struct {
    const char* name;
    const char* text;
    // Must match the engine's text letter for letter, its spelling included.
    const char* message;
    const char* written;  // nullptr: not looked at
  } cases[] = {
      // The program section and 99 levels of LOOP fill the hundred entries; what they wrote stays.
      {"a snippet that includes itself", "%P:PROG-MAIN:\n      !!INCLUDE:LOOP\n%LOOP::\n       LEVEL.\n      !!INCLUDE:LOOP\n",
       "Snippit stack overflow - Perhaps recursive snippit inclusion", levels.c_str()},
      {"a snippet that schedules itself", "%P:PROG-MAIN:\n      !!SCHEDULE:LOOP\n%LOOP::\n      !!SCHEDULE:LOOP\n",
       "Snippit stack overflow - Perhaps recursive snippit scheduling", nullptr},
      // Each level schedules the next before it ends, so the scheduled ones pile up below it.
      {"scheduled snippets piling up below included ones",
       "%P:PROG-MAIN:\n      !!INCLUDE:LOOP\n%LOOP::\n      !!SCHEDULE:LATER\n      !!INCLUDE:LOOP\n%LATER::\n       L.\n",
       "Snippit stack overflow - Perhaps recursive snippit scheduling", nullptr},
  };
  for (const auto& c : cases) {
    // Names the row in each failure message below, as the checks themselves do not say which
    // template was running.
    SCOPED_TRACE(c.name);
    RecordingDisplay display;
    const EngineRun run = runTemplate(c.text, {"ORDERS"}, false, display);
    // One panel means one engine run, so this is the result of that run. With more panels
    // runTemplate would stop at the first run that is not Done and return that result.
    EXPECT_EQ(run.result, EngineResult::Overflow);
    // An ASSERT because the next line reads the first element, which must exist. When it fails it
    // leaves the whole test, so the rows after it are not tried. Exactly one also means the
    // message is not repeated while the stack unwinds.
    ASSERT_EQ(display.stops.size(), 1u);
    EXPECT_EQ(display.stops[0], c.message);
    // The guard is needed because a string must not be compared with a null pointer.
    if (c.written != nullptr) {
      // An overflow does not take back what was written before it: the 99 lines are still in the
      // output.
      EXPECT_EQ(run.text, c.written);
    }
  }
}

// Tests both sides of the limit with the same text: exactly at it the template is accepted, and
// one line more makes it TooLong.
TEST(TemplateLanguageLimits, TemplatesOfMoreThan9999LinesAreRefused) {
  std::string text = "%P:PROG-MAIN:\n";
  // Counting from 1 allows for the header line already in the text: 1 header and 9998 lines make
  // 9999.
  for (int i = 1; i < shells::kTemplateLineLimit; ++i) text += "       X.\n";
  EXPECT_EQ(shells::ShellTemplate::fromText(text).problem(), shells::TemplateProblem::None);
  // The number is written out although the loop uses the constant, so a changed limit fails here
  // instead of moving the test along with it.
  EXPECT_EQ(shells::ShellTemplate::fromText(text).lineCount(), 9999);
  text += "       ONE TOO MANY.\n";
  // Now 10000 lines, the smallest count that must be refused.
  EXPECT_EQ(shells::ShellTemplate::fromText(text).problem(), shells::TemplateProblem::TooLong);
}

TEST(TemplateLanguageLimits, TheSectionTableTakesAHundredHeaders) {
  std::string text;
  // One header more than the table takes, each on a line of its own, so that the number in a
  // section's name is also the number of its line.
  for (int i = 1; i <= 101; ++i) text += "%S" + std::to_string(i) + ":K:\n";
  const auto sections = shells::readSections(shells::ShellTemplate::fromText(text));
  // The header past the hundredth is left out while the others remain. An ASSERT, since back() on
  // an empty vector is undefined.
  ASSERT_EQ(sections.size(), 100u);
  // Shows that the first hundred are kept: had the table made room by dropping the oldest, S101
  // would stand last.
  EXPECT_EQ(sections.back().name, "S100");
  EXPECT_EQ(sections.back().headerLine, 100);
}

}  // namespace
}  // namespace qv::test
