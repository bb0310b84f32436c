// The pre-scan run in the test's own process, over the real panel call (its progress panel over
// the converter's main window) and real files: names that cannot name a file kept out of every
// path, sources sharing their first 8 characters, and inputs that must be refused, each with the
// box that says why and nothing written from it. The order-entry application's run goes through
// the wizard (tests/converter/wizard).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "converter/prescan/prescan.h"
#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/panels/QXMAIN2.h"
#include "floor/compiled_panel.h"
#include "tests/converter/order_entry_pandat.h"
#include "tests/support/box_watcher.h"
#include "tests/support/legacy_application.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

std::vector<std::string> filesIn(const std::string& folder) { return ScratchDirectory::namesIn(folder); }

// Puts all boxes into one text, used as the failure message and, where several boxes are expected,
// for searches that do not depend on their order.
std::string joined(const std::vector<SeenBox>& boxes) {
  std::string all;
  for (const SeenBox& b : boxes) all += b.title + ": " + b.text + "\n";
  return all;
}

class PrescanRunTest : public testing::Test {
 protected:
  // Runs once for the whole suite, and the window stays up until TearDownTestSuite closes it. The
  // flag has to be set before the panel is shown.
  static void SetUpTestSuite() {
    // The converter's main window, which the progress panel is shown over; other copies may run.
    reinterpret_cast<MainPanelGlobals*>(QXMAIN2_P4)->MULTIPLE_INSTANCE = 'Y';
    CompiledPanel(QXMAIN2::kAreas).show(DisplayOption::kDisplayAndReturn);
  }
  static void TearDownTestSuite() { CompiledPanel(QXMAIN2::kAreas).show(DisplayOption::kClose); }

  // SOURCES is created here but OUT is not, so a test can tell from a missing OUT folder that a
  // refused run wrote nothing.
  PrescanRunTest() : dir("qv-prescan-run"), sources(dir.file("SOURCES")), output(dir.file("OUT")) {
    CreateDirectoryA(sources.c_str(), nullptr);
  }

  // Calls the pre-scan as its callers do, with fixed fields of 255 characters that setText fills
  // first. Each call gets a new profile, so no setting passes from one scan to the next. The
  // result is a ScanCode or, when no source is found, a number such as 202.
  std::int16_t scan(const std::string& selection, const std::string& library) {
    char out[255], lib[255], sel[255];
    setText(out, output);
    setText(lib, library);
    setText(sel, selection);
    wizard::ConversionProfile profile;
    return prescan::QVEXSCAN(out, lib, sel, profile.profile());
  }
  std::int16_t scan() { return scan(sources + "\\*.cob", dir.file("PANELS.SOR")); }
  void writeLibrary(const LegacyLibraryWriter& w) { ASSERT_TRUE(w.write(dir.file("PANELS.SOR"))); }
  void source(const std::string& name, const std::string& text) { dir.write("SOURCES\\" + name, text); }
  std::string pandat(const std::string& name) const { return ScratchDirectory::read(output + "\\PANDAT\\" + name); }
  std::vector<std::string> pandatFiles() const { return filesIn(output + "\\PANDAT"); }

  // `dir` must stay declared before the two paths: members are initialised in the order of
  // declaration, and both paths are made from it.
  ScratchDirectory dir;
  std::string sources, output;
};

// Statements of a standard-format program, which has more lines than a file that is no text.
std::string program(std::initializer_list<const char*> statements) {
  std::string text = "       IDENTIFICATION DIVISION.\r\n       PROCEDURE DIVISION.\r\n";
  for (const char* s : statements) text += std::string("           ") + s + "\r\n";
  return text + "           GOBACK.\r\n";
}

// The warehouse's stock program tests its form's exit key by the generic name before its first
// call: those keys count for the form, in the order the program names them.
TEST_F(PrescanRunTest, KeysTestedBeforeTheFirstCallCountForThePlainPanelCalledThen) {
  writeLibrary(warehouseLibrary());
  source("WHSTOCK.cob", warehouseProgram());
  BoxWatcher boxes;
  EXPECT_EQ(scan(), prescan::ScanCode::kDone) << joined(boxes.seen());
  const std::string item = pandat("WHITEM.DAT");
  // The key slots start on the file's second line, just after the first line break. If there is
  // none, find gives npos and adding 2 wraps round to 1, which is why the check below compares
  // with npos + 2.
  const std::size_t line2 = item.find("\r\n") + 2;
  ASSERT_NE(line2, std::string::npos + 2) << item;
  // Each slot is four digits, so 16 characters show four slots: 0061, 0222, 0066 and the first
  // empty one, 0000.
  EXPECT_EQ(item.substr(line2, 16), "0061022200660000") << "F3, 222 and F8";
  EXPECT_EQ(pandat("WHLOOK.DAT").substr(pandat("WHLOOK.DAT").find("\r\n") + 2, 4), "0000") << "the pop-up";
}

TEST_F(PrescanRunTest, NamesThatCannotNameAFileWriteNothingOutsidePandat) {
  writeLibrary(orderEntryLibrary());
  // Seen from OUT\PANDAT, "..\X" would land in OUT and "..\..\CUSTMAIN" in the scratch folder
  // itself. CON, AUX, COM1 and NUL are device names of Windows, which it does not treat as
  // ordinary files. The last statement shows that the valid panel after them is still recorded.
  source("SAFE.cob", program({"IF ..\\X-EXIT-KEY = F1", "IF ..\\..\\CUSTMAIN-EXIT-KEY = F2", "IF CON-EXIT-KEY = F3",
                              "IF AUX-EXIT-KEY = F4", "IF COM1-EXIT-KEY = F5", "CALL \"X\" USING NUL-PASS-TO-EXIT",
                              "IF CUSTMAIN-EXIT-KEY = F6"}));
  source("MY PROG.cob", program({"IF ORDCONF-EXIT-KEY = F1"}));
  BoxWatcher boxes;
  EXPECT_EQ(scan(), prescan::ScanCode::kDone);
  // The one box is for the source whose name holds a blank. The panel names that were left out
  // raise none.
  ASSERT_EQ(boxes.seen().size(), 1u) << joined(boxes.seen());
  EXPECT_NE(boxes.seen()[0].text.find("MY PROG.cob"), std::string::npos) << "a program name that names no file";
  EXPECT_EQ(pandatFiles(), (std::vector<std::string>{"CUSTMAIN.DAT", "SAFE.DNM"}));
  // With the listing of the scratch folder below, this covers both levels that the relative names
  // could have reached.
  EXPECT_EQ(filesIn(output), std::vector<std::string>{"PANDAT"});
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"OUT", "PANELS.SOR", "SOURCES"}));
  EXPECT_EQ(pandat("CUSTMAIN.DAT"), panelFile("CUSTMAIN", {64}));
}

TEST_F(PrescanRunTest, OfTwoSourcesSharingTheirFirstEightCharactersTheFirstAloneIsRead) {
  writeLibrary(orderEntryLibrary());
  source("ORDERENTRY1.cob", program({"IF CUSTMAIN-EXIT-KEY = F1"}));
  source("ORDERENTRY2.cob", program({"IF ORDCONF-EXIT-KEY = F2"}));
  BoxWatcher boxes;
  EXPECT_EQ(scan(), prescan::ScanCode::kDone);
  // One box names both sources, the one left out and the one that already holds the name ORDERENT.
  ASSERT_EQ(boxes.seen().size(), 1u) << joined(boxes.seen());
  EXPECT_NE(boxes.seen()[0].text.find("ORDERENTRY2.cob has the program name ORDERENT of"), std::string::npos)
      << boxes.seen()[0].text;
  EXPECT_NE(boxes.seen()[0].text.find("ORDERENTRY1.cob"), std::string::npos);
  // ORDCONF is tested in the second source alone, so the absence of ORDCONF.DAT shows that its
  // lines were not analysed.
  EXPECT_EQ(pandatFiles(), (std::vector<std::string>{"CUSTMAIN.DAT", "ORDERENT.DNM"}));
  std::vector<std::string> lines = genericNames("CUSTMAIN");
  lines.push_back(hotField(1, "CUST-NUMBER", "CUSTMAIN"));
  lines.push_back(hotField(5, "CUST-RATING", "CUSTMAIN"));
  EXPECT_EQ(pandat("ORDERENT.DNM"), programFile(lines));
}

TEST_F(PrescanRunTest, ALibraryThatLiesIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    std::string bytes;  // the library file; empty for none at all
    const char* says;
  };
  const std::string good = orderEntryLibrary().bytes();
  // The file holds the records made last first: ORDCONF's value list, then its field.
  std::string offScreen = good, repeated = good, letters = good;
  // Records are 200 bytes, so record 2 starts at byte 200. Its row is the two digits at offset 9
  // and its column the two at offset 11. Only those two bytes change, so the length stays a
  // multiple of 200 and the size check cannot be what refuses the file.
  offScreen.replace(200 + 9, 2, "60");
  letters.replace(200 + 11, 2, "XY");
  // Copies the fourth record over the third, so two neighbouring records have the same key while
  // the count of records is unchanged.
  repeated.replace(200 * 2, 200, good.substr(200 * 3, 200));  // its second colour row as its first
  const Case cases[] = {
      {"no library", "", "Quorvel Source file not found. Code:0035"},
      {"a size no multiple of 200", good.substr(0, good.size() - 7), "no multiple of the 200 bytes"},
      {"a field off the screen", offScreen, "Record 2: the field record of panel ORDCONF: its row 60"},
      {"a row of letters", letters, "Record 2: the field record of panel ORDCONF: its column \"XY\""},
      {"a repeated key", repeated, "is already the key of record"},
  };
  source("ORDMENU.cob", program({"IF ORDMENU-EXIT-KEY = F1"}));
  for (const Case& c : cases) {
    // The library of the case before is removed first. Without this the case that writes none
    // would find an old file if the cases were put in another order.
    DeleteFileA(dir.file("PANELS.SOR").c_str());
    if (!c.bytes.empty()) dir.write("PANELS.SOR", c.bytes);
    BoxWatcher boxes;
    EXPECT_EQ(scan(), prescan::ScanCode::kNoLibrary) << c.name;
    ASSERT_EQ(boxes.seen().size(), 1u) << c.name;
    const std::string text = boxes.seen()[0].text;
    EXPECT_NE(text.find(c.says), std::string::npos) << c.name << ": " << text;
    EXPECT_NE(text.find(dir.file("PANELS.SOR")), std::string::npos) << c.name << ": the box names the file";
    // OUT is never created in this test, so the check holds for each case in turn: a single case
    // that wrote something would also fail those after it.
    EXPECT_FALSE(ScratchDirectory::exists(output)) << c.name << ": nothing written";
  }
}

TEST_F(PrescanRunTest, NoSourceMatchingIsTheSearchsStatusOver200) {
  writeLibrary(orderEntryLibrary());
  BoxWatcher boxes;
  // Windows reports 2 when no file matches and 3 when the folder is missing, so the results are
  // 202 and 203. The box shows the same number in four digits.
  EXPECT_EQ(scan(sources + "\\*.cob", dir.file("PANELS.SOR")), 202);
  EXPECT_EQ(scan(dir.file("NO FOLDER") + "\\*.cob", dir.file("PANELS.SOR")), 203);
  ASSERT_EQ(boxes.seen().size(), 2u);
  EXPECT_NE(boxes.seen()[0].text.find("Could not find cobol source files 0202"), std::string::npos)
      << boxes.seen()[0].text;
  EXPECT_TRUE(pandatFiles().empty());
}

TEST_F(PrescanRunTest, ASourceThatIsNoLineFileGivesNoFileAndTheRunGoesOn) {
  writeLibrary(orderEntryLibrary());
  source("GOOD.cob", program({"IF CUSTMAIN-EXIT-KEY = F1"}));
  // The line is 20 bytes long, so it passes column 80 only when its tabs are widened: at eight
  // columns each, nine tabs fill 72 and the 11 characters of the statement end in column 83.
  source("LONG.cob", program({"IF ORDCONF-EXIT-KEY = F1", "\t\t\t\t\t\t\t\t\tMOVE X TO Y"}));
  source("ZERO.cob", program({"IF ORDCONF-EXIT-KEY = F1"}) + std::string("\0\r\n", 3));
  source("FF.cob", "\xFF" + program({"IF ORDCONF-EXIT-KEY = F1"}));
  BoxWatcher boxes;
  EXPECT_EQ(scan(), prescan::ScanCode::kDone);
  const std::string all = joined(boxes.seen());
  // Each of the three bad sources gives one box and the good one none, while the run still ends as
  // done.
  ASSERT_EQ(boxes.seen().size(), 3u) << all;
  EXPECT_NE(all.find("FF.cob"), std::string::npos) << all;
  EXPECT_NE(all.find("Line 1: it holds a X'FF' byte"), std::string::npos) << all;
  EXPECT_NE(all.find("LONG.cob"), std::string::npos) << all;
  EXPECT_NE(all.find("Line 4: it holds text past column 80"), std::string::npos) << all;
  EXPECT_NE(all.find("ZERO.cob"), std::string::npos) << all;
  EXPECT_NE(all.find("Line 5: it holds a NUL byte"), std::string::npos) << all;
  // The bad sources all test ORDCONF in a line that is sound in itself, so an ORDCONF.DAT here
  // would mean that keys were kept from a source that was refused.
  EXPECT_EQ(pandatFiles(), (std::vector<std::string>{"CUSTMAIN.DAT", "GOOD.DNM"})) << "no ORDCONF from them";
}

TEST_F(PrescanRunTest, AProgramOfMoreThanAHundredPanelsKeepsTheFirstHundred) {
  writeLibrary(orderEntryLibrary());
  std::string text = "       IDENTIFICATION DIVISION.\r\n";
  for (int p = 0; p < 101; ++p) text += "           IF P" + std::to_string(p) + "-EXIT-KEY = F1\r\n";
  source("MANY.cob", text);
  BoxWatcher boxes;
  // Passing the limit is reported in a box but does not fail the run, and the files of the first
  // hundred panels, P0 to P99, are still written.
  EXPECT_EQ(scan(), prescan::ScanCode::kDone);
  ASSERT_EQ(boxes.seen().size(), 1u) << joined(boxes.seen());
  EXPECT_NE(boxes.seen()[0].text.find("more than 100 panels"), std::string::npos);
  EXPECT_EQ(pandatFiles().size(), 101u) << "100 panels and the program";
  EXPECT_FALSE(ScratchDirectory::exists(output + "\\PANDAT\\P100.DAT"));
}

}  // namespace
}  // namespace qv::test
