// What the reader takes from each kind of line: the header's numbers, options and type, the
// description and history, the event names by their ranges, figurative values, strings padded to
// their pictures, list data of every value form, the help texts with their records, the companion
// file, and the same copybook in every source format, with LF line ends and TABs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/display_number.h"
#include "editor/model/help_text_file.h"
#include "editor/model/string_store.h"
#include "tests/editor/model/reader/copybook_composer.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/model/reader/model_compare.h"
#include "tests/editor/model/reader/round_trip_panels.h"

namespace qv::test {
namespace {

using namespace qv::model;
namespace PT = qv::PanelType;

// Checks what a load leaves in the model, the companion file and the help file for single kinds of
// copybook lines. A test fills a panel with PanelMaker, has composeCopybook turn it into text,
// changes that text where its subject needs it, and loads it through the fixture, whose model m
// then holds the result. Lines are swapped with replaceLine or put in with afterLine, which
// inserts them behind the first line that contains the given part; that part must occur in the
// text and its line must end in CR LF.
std::string afterLine(const std::string& text, std::string_view part, const std::string& lines) {
  const std::size_t at = text.find(part);
  const std::size_t end = text.find("\r\n", at) + 2;
  return text.substr(0, end) + lines + text.substr(end);
}

using CopybookLines = LoadTest;

TEST_F(CopybookLines, TheHeaderDescriptionAndHistory) {
  PanelMaker p(PT::kPopup, "PRHEAD");
  CopybookOptions o;
  o.options = {"NoPack", "NoAttribLabels"};
  o.areaExtra = "IS GLOBAL IS EXTERNAL";
  std::string text = composeCopybook(p.m, o);
  // Six digits are given on purpose: the model is to keep the last four, so 123456 becomes 3456.
  text = replaceLine(text, "Panel Ver.:", "      *:-            Panel Ver.: 123456      PanelType: Main");
  text = afterLine(text, "Packer Rev:",
                   "      *:> Customer maintenance, the first of three panels\r\n"
                   "      *:+ Changed by JOHN on 20240101\r\n      *:+ Moved the list\r\n      * an ordinary comment\r\n");
  ASSERT_EQ(load("PRHEAD", text), kLoadRead);
  EXPECT_EQ(m.header.P2_VERSION, 3456);
  EXPECT_EQ(m.file.PFB_NO_PACK, 'Y');
  EXPECT_EQ(m.file.PFB_NO_ATTRIB_LABELS, 'Y');
  // The two options named in the header turn into 'Y'; this one was not named and must not be set
  // along with them.
  EXPECT_NE(m.file.PFB_DETAILED_STRINGS, 'Y');
  EXPECT_EQ(m.file.PFB_GLOBAL, 'G');
  EXPECT_EQ(m.file.PFB_EXTERNAL, 'E');
  EXPECT_EQ(std::string(trimmed(m.header.PHR_DESCRIPTION)), "Customer maintenance, the first of three panels");
  // The edit-start line comes first and the two history lines follow in their order, without the
  // marker and its blank. The ordinary comment between them and the areas must not appear, which
  // the count of three shows.
  const std::vector<std::string> lines = companion("PRHEAD");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 23), "++++> Edit started on  ");
  EXPECT_EQ(lines[1], "Changed by JOHN on 20240101");
  EXPECT_EQ(lines[2], "Moved the list");
}

// Elements are numbered in the order in which they are added here, so name(1) is &File and name(6)
// the second Close. The names come back from the 88-level lines of the copybook, matched by event
// id, and an id without a usable line gets EVENT-ID- and its number.
TEST_F(CopybookLines, EventNamesByTheirRanges) {
  PanelMaker p(PT::kPopup, "PREVENT");
  p.menu(kMenuBar, '1', 0, "&File", "MENU-FILE", false, 0x10);
  p.menu(kMenuBar, '2', 1001, "Hot", "HOT-ONE");
  p.menu(kMenuBar, '2', 1002, "Exit", "FIELD-H");
  p.menu(kMenuBar, '2', 3000, "Far", "FAR-OFF");
  p.menu(kMenuBar, '2', 102, "Close", "MENU-CLOSE");
  p.menu(kMenuBlind, '1', 102, "Close", "MENU-CLOSE");
  // Two elements of one id and one 88-level name for them.
  const std::string text = replaceLine(composeCopybook(p.m), "MENU-CLOSE VALUE 102", "");
  ASSERT_EQ(load("PREVENT", text), kLoadRepaired);
  const auto name = [this](int e) { return std::string(trimmed(element(m.menus, e).ME_88_NAME)); };
  // The element has id 0, so the name MENU-FILE it was made with is not looked for, and no repair
  // is noted for it.
  EXPECT_EQ(name(1), "NO-88-NAME-NEEDED");
  EXPECT_EQ(name(2), "HOT-ONE");
  EXPECT_EQ(name(3), "EVENT-ID-1002") << "a name ending in -H is a field's";
  EXPECT_EQ(name(4), "EVENT-ID-3000") << "3000 is no event id of a menu";
  EXPECT_EQ(name(5), "MENU-CLOSE");
  EXPECT_EQ(name(6), "MENU-CLOSE-1") << "the second element of an id takes the name and a digit";
  // Only the two generated names count as repairs. The digit added to the second MENU-CLOSE is not
  // reported.
  EXPECT_EQ(repairs("PREVENT"), (std::vector<std::string>{"Event Id 1002 can not be matched - generated name used",
                                                         "Event Id 3000 can not be matched - generated name used"}));
}

TEST_F(CopybookLines, ValuesPaddedToTheirPicturesAndFigurativeOnes) {
  PanelMaker p(PT::kPopup, "PRVALUE");
  p.title({"ABCDE"});
  p.listBox({10, 10, 80, 40}, "CUST-LIST", 4, 3, {"ABC"});
  std::string text = composeCopybook(p.m);
  // A title of PIC X(10) with five characters takes ten in the pool.
  text = replaceLine(text, "PIC X(5) VALUE", "                 20  FILLER-STRING PIC X(10) VALUE");
  text = replaceLine(text, "TIMEOUT-TYPE", "             10  PRVALUE-TIMEOUT-TYPE PIC X VALUE SPACES.");
  // The list's four entries: a literal, LOW-VALUE, ZERO and SPACES, each of the item's length.
  const std::size_t from = text.rfind("\r\n", text.find("15  DAT--")) + 2;
  const std::size_t to = text.find("       01  PRVALUE-4.");
  text = text.substr(0, from) +
         "               15  DAT--7-3 PIC X(3) VALUE\r\n                   'AB'.\r\n"
         "               15  DAT--10-3 PIC X(3) VALUE LOW-VALUE.\r\n"
         "               15  DAT--13-3 PIC X(3) VALUE ZERO.\r\n"
         "               15  DAT--16-3 PIC X(3) VALUE SPACES.\r\n" +
         text.substr(to);
  ASSERT_EQ(load("PRVALUE", text), kLoadRead) << repairs("PRVALUE").front();
  EXPECT_EQ(std::string(m.pool.TEXT, 10), "ABCDE     ");
  EXPECT_EQ(m.header.TIMEOUT_TYPE, '\0');
  // The number in an item's name is its place counted from 1: DAT--7-3 fills bytes 6 to 8,
  // DAT--16-3 bytes 15 to 17. The string is built with a length because the three bytes of
  // LOW-VALUE are NULs, at which a plain conversion would stop.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.heap.BYTES) + 6, 12),
            "AB " + std::string(3, '\0') + "000" + "   ");
  // Six bytes before the entries and 4 entries of 3 bytes make 18.
  EXPECT_EQ(m.header.HEAP_USED, 18);
}

TEST_F(CopybookLines, NamedColoursResolveOrKeepTheirNamesWithoutColour) {
  PanelMaker p = round_trip::fields(PT::kPopup, "PRCOLOR", 1);
  ASSERT_EQ(load("PRCOLOR", composeCopybook(p.m)), kLoadRead);
  const NamedColorEntry& credit = m.colors.ENTRIES[0];
  EXPECT_EQ(std::string(trimmed(credit.NAME)), "CREDIT-COLOR");
  EXPECT_EQ(credit.BACKGROUND_RGB[0], 0x70) << "triple 3 of the panel's table";
  EXPECT_EQ(credit.FOREGROUND_RGB[0], 0x40) << "triple 1 + 1 of the panel's table";
  // This is the name that finds no colour: it keeps its number 200 and has 1 in its three colour
  // bytes, which sets it apart from a free slot, whose name is cleared.
  const NamedColorEntry& warning = m.colors.ENTRIES[1];
  EXPECT_EQ(std::string(trimmed(warning.NAME)), "WARNING-COLOR");
  EXPECT_EQ(warning.BACKGROUND_VALUE, 200);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(warning.BACKGROUND_RGB), 3), "\x01\x01\x01");
  EXPECT_EQ(m.colors.ENTRIES[2].NAME[0], '\0') << "a free slot is cleared";
  // The background counts from the table's leading value, a control's second colour from its start.
  EXPECT_EQ(m.header.PHR_BACK_COLOR.RED, 0x40);
  const ControlRecord& edit = control(m.controls, 2);
  EXPECT_EQ(edit.FIRST_COLOR.RED, 0x70);
  EXPECT_EQ(edit.SECOND_COLOR.GREEN, 0x80) << "palette colour 145";
}

TEST_F(CopybookLines, HelpTextsBecomeRecordsOfTheHelpFile) {
  PanelMaker p(PT::kPopup, "PRHELP");
  const int button = p.pushButton({10, 10, 50, 14}, "&Save", 201, "PUSH-SAVE");
  const int edit = p.edit({10, 30, 80, 12}, "CUST-NAME", 20);
  p.menu(kMenuBar, '1', 101, "&Open", "MENU-OPEN");
  // Set before the copybook is composed, because the description line it produces is the place
  // behind which the help lines are inserted.
  setText(p.m.header.PHR_DESCRIPTION, "Customer panel, with help on every field for the user");
  // The help lines follow the description, whose text the panel's record takes.
  std::string text = composeCopybook(p.m);
  // A line with *:H opens a record by its key and the *:h lines after it carry the text. L01 is
  // the panel's record in language 01, F0002 that of control 2 and E0002 that of menu element 2.
  // F0002 comes twice to show which text remains, and the closing key X fits none of these kinds.
  text = afterLine(text, "*:> Customer panel",
                   "      *:H L01ENGLISH   TOPIC-PANEL\r\n"
                   "      *:h abcdefgh<BR>ijklmnop\r\n"
                   "      *:H F0002LNK001LNK002\r\n"
                   "      *:h first\r\n      *:u http://help.example/name\r\n      *:w name customer\r\n"
                   "      *:H F0001\r\n      *:h button\r\n"
                   "      *:H E0002\r\n      *:h the menu\r\n"
                   "      *:H F0002\r\n      *:h second\r\n"
                   "      *:H X\r\n");
  // The key X must not turn the load into a repaired one.
  ASSERT_EQ(load("PRHELP", text), kLoadRead);
  // Reads one record back through the help file itself, so the test sees what was stored and not
  // what the model remembers. Both blocks are blanked first, as the key parts that are not set
  // have to be blanks; the panel's record has no number, so 0 leaves that part blank. A record
  // that is not found fails on the file status.
  const auto read = [](std::string_view kind, int number) {
    HelpIoBlock io;
    HelpTextRecord h;
    std::memset(&io, ' ', sizeof io);
    std::memset(&h, ' ', sizeof h);
    setText(h.KEY.PANEL_NAME, "PRHELP");
    setText(h.KEY.LANGUAGE, "01");
    setText(h.KEY.KIND, kind);
    if (number > 0) setDigits(h.KEY.NUMBER, number);
    setText(io.OPERATION, help_operation::kRead);
    QVEHLPIO(io, h);
    EXPECT_EQ(std::string(io.FILE_STATUS, 2), "00") << kind << number;
    return h;
  };
  const HelpTextRecord panel = read("AT", 0);
  // The <BR> becomes CR LF, two bytes between two runs of eight: 8 + 2 + 8 = 18.
  EXPECT_EQ(panel.TEXT_LENGTH, 18);
  EXPECT_EQ(std::string(panel.TEXT, 18), "abcdefgh\r\nijklmnop");
  EXPECT_EQ(std::string(panel.PREPEND, 12), "TOPIC-PANEL ");
  EXPECT_EQ(std::string(panel.FIRST_LABEL, 30), "Customer panel, with help on e");
  EXPECT_EQ(panel.PANEL_TYPE, '2');
  // The second line of one key rewrote the first; the refresh gave it its labels.
  const HelpTextRecord field = read("FT", edit);
  // The text is read by its stored length, so a remainder of the first record or a joined text
  // would show here.
  EXPECT_EQ(std::string(field.TEXT, field.TEXT_LENGTH), "second");
  EXPECT_EQ(std::string(trimmed(field.SECOND_LABEL)), "CUST-NAME");
  EXPECT_EQ(std::string(field.ELEMENT_TYPE, 4), "0001");
  const HelpTextRecord pushed = read("FT", button);
  EXPECT_EQ(std::string(trimmed(pushed.FIRST_LABEL)), "&Save");
  EXPECT_EQ(std::string(trimmed(pushed.SECOND_LABEL)), "PUSH-SAVE");
  const HelpTextRecord menu = read("ET", 2);
  EXPECT_EQ(std::string(trimmed(menu.FIRST_LABEL)), "&Open");
  EXPECT_EQ(std::string(menu.ELEMENT_TYPE, 4), "0000");
  // The model refers to the records by the same numbers as their keys: the element and the button
  // hold their own number.
  EXPECT_EQ(element(m.menus, 2).HELP_NUMBER, 2);
  EXPECT_EQ(control(m.controls, button).CTL_HELP_NUMBER, button);
}

// The file starts with the line of another session, and two loads add one line each behind what is
// there. The warning in the model is the first line of the file, so it stays that of the other
// session though newer lines follow.
TEST_F(CopybookLines, TheCompanionFileNotesEveryLoad) {
  PanelMaker p(PT::kPopup, "PRCOMP");
  const std::string text = composeCopybook(p.m);
  const std::string other = "++++> Edit started on  20240101 at 09:15 by OTHER-COMPUTER";
  dir.write("PRCOMP.TXT", other + "\r\nAn old line\r\n");
  // Copied into a string, because the pointer from getenv need not stay valid once the variable is
  // changed.
  const std::string machine = std::getenv("COMPUTERNAME") != nullptr ? std::getenv("COMPUTERNAME") : "";
  _putenv("COMPUTERNAME=A-VERY-LONG-COMPUTER-NAME");
  ASSERT_EQ(load("PRCOMP", text), kLoadRead);
  // The field is blank-padded to its 120 characters, so the expected text is filled up in the same
  // way.
  EXPECT_EQ(std::string(m.file.PFB_IN_USE_WARNING, 120), other + std::string(120 - other.size(), ' '));
  ASSERT_EQ(loadFile("PRCOMP"), kLoadRead);
  std::vector<std::string> lines = companion("PRCOMP");
  ASSERT_EQ(lines.size(), 4u);
  // 23 characters of text, 8 of date, 4 for \" at \", 5 of time and 4 for \" by \" make 44, which
  // leaves 18 for the computer name; the longer name set above is cut there.
  EXPECT_EQ(lines[2].size(), 62u);
  EXPECT_EQ(lines[2].substr(0, 23), "++++> Edit started on  ");
  EXPECT_EQ(lines[2].substr(31, 4), " at ");
  EXPECT_EQ(lines[2].substr(40), " by A-VERY-LONG-COMPUT");
  // Gives the later tests the old name back; where there was none, the empty value removes the
  // variable again.
  _putenv(("COMPUTERNAME=" + machine).c_str());
  // Compares the text and the date only, as the two loads may fall into different minutes.
  EXPECT_EQ(lines[3].substr(0, 31), lines[2].substr(0, 31));
  // Operation 110, a tool's reading load, leaves the file of a session that has the panel open as
  // it was, and reports its in-use line all the same.
  const std::string kept = ScratchDirectory::read(dir.file("PRCOMP.TXT"));
  ASSERT_EQ(loadFile("PRCOMP", kOperationLoadAndDropCompanion), kLoadRead);
  EXPECT_EQ(ScratchDirectory::read(dir.file("PRCOMP.TXT")), kept);
  EXPECT_EQ(std::string(m.file.PFB_IN_USE_WARNING, 120), other + std::string(120 - other.size(), ' '));
  // Without one, it writes its lines and deletes the file at the end.
  ASSERT_TRUE(DeleteFileA(dir.file("PRCOMP.TXT").c_str()));
  ASSERT_EQ(loadFile("PRCOMP", kOperationLoadAndDropCompanion), kLoadRead);
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("PRCOMP.TXT")));
}

// One panel is written in five ways that differ only in layout, and the five loads have to give
// the model it was composed from. The fixture clears the model before a load, so the source format
// checked at the end is the one the reader found out from the text.
TEST_F(CopybookLines, EverySourceFormatAndLineEndLoadsTheSameModel) {
  PanelMaker written = round_trip::fields(PT::kPopup, "PRFORM", 3);
  const std::string fixed = composeCopybook(written.m);
  CopybookOptions terminal;
  terminal.format = copybook::SourceFormat::Short;
  const std::string shortLines = composeCopybook(written.m, terminal);
  // Sequence numbers in columns 1 to 6 and 73 to 80.
  std::string numbered;
  int n = 0;
  for (std::size_t at = 0; at < fixed.size(); ++n) {
    std::string line = fixed.substr(at, fixed.find("\r\n", at) - at);
    at = fixed.find("\r\n", at) + 2;
    // A line shorter than six characters is filled up first, so that it has the columns the next
    // step looks at.
    if (line.size() < 6) line.resize(6, ' ');
    // Only lines with six blanks in front get a number, for example 000300 for the fourth line.
    // Others keep what they have there.
    if (line.substr(0, 6) == "      ") line.replace(0, 6, zeroPadded(n * 100, 6));
    // Cuts or fills to column 72, so that the eight characters added next land in columns 73 to
    // 80.
    line.resize(72, ' ');
    numbered += line + "PRFORM" + zeroPadded(n % 100, 2) + "\r\n";
  }
  // LF alone, the data lines' blanks before column 8 given as a TAB, which moves to column 9.
  std::string tabbed;
  for (std::size_t at = 0; at < fixed.size();) {
    std::string line = fixed.substr(at, fixed.find("\r\n", at) - at);
    at = fixed.find("\r\n", at) + 2;
    // Eight blanks are tested before seven, since a line with eight also begins with seven. Text
    // from column 9 keeps its column behind the TAB, while text from column 8 moves one column to
    // the right, and the load has to accept it there.
    if (line.rfind("        ", 0) == 0)
      line = "\t" + line.substr(8);
    else if (line.rfind("       ", 0) == 0)
      line = "\t" + line.substr(7);
    tabbed += line + "\n";
  }
  // Format '3': columns to 128, shown by a comment line with text past column 80.
  std::string wide = "*" + std::string(90, ' ') + "Wide\r\n";
  for (std::size_t at = 0; at < shortLines.size();) {
    const std::string line = shortLines.substr(at, shortLines.find("\r\n", at) - at);
    at = shortLines.find("\r\n", at) + 2;
    wide += line + "\r\n";
  }
  // The texts are held by reference and must outlive the table, as the strings above do.
  struct Case {
    const char* name;
    const std::string& text;
    char format;
  } cases[] = {{"format 1", fixed, '1'},
               {"format 1 with sequence numbers", numbered, '1'},
               {"format 2", shortLines, '2'},
               {"format 3", wide, '3'},
               {"LF and TABs", tabbed, '1'}};
  for (const Case& c : cases) {
    ASSERT_EQ(load("PRFORM", c.text), kLoadRead) << c.name << ": " << repairs("PRFORM").front();
    EXPECT_EQ(m.file.PFB_SOURCE_FORMAT, c.format) << c.name;
    EXPECT_EQ(modelDifferences(written.m, m), "") << c.name;
  }
}

}  // namespace
}  // namespace qv::test
