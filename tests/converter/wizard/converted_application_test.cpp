// A legacy application made here (an item form whose price is masked with decimals and whose
// quantity is signed, and the program that shows it) converted as a shop converts it: QXVERT.exe
// run on its project with all three steps, the converted program built by the README's own lines
// with the 32-bit GnuCOBOL and started under the shipped start program's main window, then driven:
// a price and a negative quantity typed, F10, F3. The program writes what it got to a file.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/converter/wizard/converter_window.h"
#include "tests/support/box_watcher.h"
#include "tests/support/host_command.h"
#include "tests/support/legacy_library_writer.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_LEGACY_APPLICATION
#error "QV_LEGACY_APPLICATION names the folder of the order-entry application"
#endif
#ifndef QV_WORK_FOLDER
#error "QV_WORK_FOLDER names a folder of the build, which the machine's shell reaches too"
#endif
#ifndef QV_SOURCE_FOLDER
#error "QV_SOURCE_FOLDER names the top of the checkout"
#endif

namespace qv::test {
namespace {

constexpr DWORD kRunTime = 60000;
constexpr DWORD kBuildTime = 150000;

// The program as the legacy screen manager's programmer wrote it.
const char* const kItemProgram =
    "       IDENTIFICATION DIVISION.\r\n"
    "       PROGRAM-ID. ITEMMNT.\r\n"
    "      * Item maintenance: the price and the quantity of the form\r\n"
    "      * are written as the program got them at every F10.\r\n"
    "       ENVIRONMENT DIVISION.\r\n"
    "       INPUT-OUTPUT SECTION.\r\n"
    "       FILE-CONTROL.\r\n"
    "           SELECT ITEM-OUT ASSIGN TO \"ITEMOUT\"\r\n"
    "               ORGANIZATION LINE SEQUENTIAL.\r\n"
    "       DATA DIVISION.\r\n"
    "       FILE SECTION.\r\n"
    "       FD  ITEM-OUT.\r\n"
    "       01  ITEM-OUT-LINE            PIC X(40).\r\n"
    "       WORKING-STORAGE SECTION.\r\n"
    "           COPY LEGKEYS.\r\n"
    "           COPY ITEMFORM.\r\n"
    "       01  SHOWN.\r\n"
    "           05  SHOWN-KEY            PIC 999.\r\n"
    "           05  FILLER               PIC X VALUE SPACE.\r\n"
    "           05  SHOWN-PRICE          PIC -9(5).99.\r\n"
    "           05  FILLER               PIC X VALUE SPACE.\r\n"
    "           05  SHOWN-QTY            PIC -9(5).\r\n"
    "       PROCEDURE DIVISION.\r\n"
    "       MAIN-LINE.\r\n"
    "           OPEN OUTPUT ITEM-OUT\r\n"
    "           PERFORM EDIT-ITEM\r\n"
    "               UNTIL ITEMFORM-EXIT-KEY = F3.\r\n"
    "           CLOSE ITEM-OUT\r\n"
    "           GOBACK.\r\n"
    "       EDIT-ITEM.\r\n"
    "           CALL \"QVSCREEN\" USING ITEMFORM-PASS-TO-EXIT ITEMFORM-PANEL\r\n"
    "           IF ITEMFORM-EXIT-KEY = F10\r\n"
    "               MOVE ITEMFORM-EXIT-KEY TO SHOWN-KEY\r\n"
    "               MOVE ITEM-PRICE TO SHOWN-PRICE\r\n"
    "               MOVE MOVE-QTY TO SHOWN-QTY\r\n"
    "               WRITE ITEM-OUT-LINE FROM SHOWN\r\n"
    "           END-IF.\r\n";

LegacyLibraryWriter itemLibrary() {
  LegacyLibraryWriter w;
  w.header({.name = "ITEMFORM", .title = "Item", .keyLine = "F3=Exit  F10=Save"});
  // Every row of the screen, blank ones too, as the legacy editor stores them.
  for (int row = 1; row <= 24; ++row)
    w.textRow("ITEMFORM", row, row == 1 ? " Item prices and stock movements" : row == 4 ? " Price" : row == 6 ? " Quantity" : "");
  // Both numbers are selected whole when the user enters them (flag 3 of byte B), so that what he
  // types replaces them.
  constexpr std::uint8_t kSelectOnEntry = 0x20;
  w.field("ITEMFORM", {.row = 4, .column = 20, .length = 9, .type = '9', .dataName = "ITEM-PRICE",
                       .flagsB = kSelectOnEntry, .picture = "9(5)V99", .mask = "001"});
  w.field("ITEMFORM", {.row = 6, .column = 20, .length = 6, .type = '9', .dataName = "MOVE-QTY",
                       .flagsB = kSelectOnEntry, .picture = "S9(5)", .mask = "002"});
  return w;
}

// The folder's path as the machine's shell names it.
std::string host(const std::string& windowsPath) { return hostPathOf(windowsPath); }

// Typed into an edit as the user types, over what it shows: the field takes the focus first, as a
// click into it gives it, so that leaving it moves its text into the panel's data area.
void type(HWND edit, const std::string& text) {
  const HWND dialog = GetParent(edit);
  PostMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
  PostMessageA(edit, EM_SETSEL, 0, -1);
  for (char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  ASSERT_TRUE(untilWaiting(dialog, 10000));
}

// The button of the window whose caption holds the text, or null.
HWND buttonShowing(HWND window, const std::string& part) {
  for (const HWND b : controlsOf(window, "Button"))
    if (textOf(b).find(part) != std::string::npos) return b;
  return nullptr;
}

void click(HWND button) {
  PostMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

TEST(ConvertedApplication, AMaskedPriceAndASignedQuantityReachTheConvertedProgramAsTyped) {
  ScratchDirectory folder(QV_WORK_FOLDER "\\", "items");
  CreateDirectoryA(folder.file("SOURCES").c_str(), nullptr);
  CreateDirectoryA(folder.file("copy").c_str(), nullptr);
  folder.write("SOURCES\\ITEMMNT.cob", kItemProgram);
  ASSERT_TRUE(CopyFileA(QV_LEGACY_APPLICATION "\\copy\\LEGKEYS.CPY", folder.file("copy\\LEGKEYS.CPY").c_str(), FALSE));
  ASSERT_TRUE(itemLibrary().write(folder.file("PANELS.SOR")));
  folder.write("EDITMASK.SEQ", "N ZZ,ZZ9.99\xDD\r\nN -ZZZZ9\xDD\r\n");
  ASSERT_TRUE(CopyFileA(besideTest("CONVERT.SCR").c_str(), folder.file("CONVERT.SCR").c_str(), FALSE));
  folder.write("ITEMS.QC2", "COBOLSourceDir=" + folder.file("SOURCES") + "\r\nPanelSorLib=" + folder.file("PANELS.SOR") +
                                "\r\nCOBOLSelectionPattern=*.COB\r\nPANELSelectionPattern=\r\nOutputDirectoryName=" +
                                folder.file("OUT") + "\r\nScriptLocation=" + folder.file("CONVERT.SCR") +
                                "\r\nConvertPanelsSwitch=1\r\nConvertCOBOLSwitch=1\r\nOneTimePreScanSwitch=1\r\n"
                                "MiscPreferences=1100000000001100000\r\n");

  // The three steps of the project, run from the Execution page.
  {
    Converter c("\"" + folder.file("ITEMS.QC2") + "\"");
    ASSERT_TRUE(c.program().ok());
    ASSERT_TRUE(c.toExecution());
    BoxWatcher boxes(c.pid(), IDOK, true);
    c.press("Execute Selected Steps");
    EXPECT_TRUE(waitUntil([&] {
      return textOf(c.edits()[kProgramsCode]) == "00" && !c.checked("Convert Programs") && untilWaiting(c.main(), 200);
    }, kRunTime)) << "the steps show " << textOf(c.edits()[kScanCode]) << " " << textOf(c.edits()[kPanelsCode]) << " "
                  << textOf(c.edits()[kProgramsCode]);
    EXPECT_TRUE(boxes.seen().empty());
    c.menu(4);
    EXPECT_EQ(c.program().exitCode(20000), 0);
  }
  ASSERT_TRUE(ScratchDirectory::exists(folder.file("OUT\\COBOLOUT\\ITEMMNT.001")));
  ASSERT_TRUE(ScratchDirectory::exists(folder.file("OUT\\PANELS\\ITEMFORM.COB")));

  // Built as the README says, with the shipped start program.
  const HostRun built = runHostCommand(
      "bash " + shellQuoted(QV_SOURCE_FOLDER "/tests/converter/wizard/readme_build.sh") + " " +
          shellQuoted(QV_SOURCE_FOLDER "/README.md") + " " + shellQuoted(host(folder.file("OUT"))) + " " +
          shellQuoted(host(folder.path())) + " ITEMMNT " + shellQuoted(host(folder.file("build"))),
      kBuildTime);
  ASSERT_TRUE(built.finished) << "the build did not end in time";
  ASSERT_EQ(built.exitCode, 0) << built.output;

  // Run and driven: a price and a negative quantity typed, F10, then F3.
  const std::string result = folder.file("ITEMMNT.OUT");
  {
    StartedProgram program(ProgramStart{folder.file("build\\ITEMMNT.exe"), "", {{"ITEMOUT", result}}});
    ASSERT_TRUE(program.ok());
    // The converted form, inside the start program's main window or a window of its own.
    HWND form = nullptr, save = nullptr;
    ASSERT_TRUE(waitUntil([&] {
      form = topWindow(program.processId(), [](HWND w) { return buttonShowing(w, "Save") != nullptr; });
      save = form == nullptr ? nullptr : buttonShowing(form, "Save");
      return save != nullptr && controlsOf(form, "Edit").size() >= 2 && untilWaiting(GetParent(save), 200);
    }, kRunTime)) << "no converted form with its Save button";
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "ITEMMNT"));
    const std::vector<HWND> edits = controlsOf(form, "Edit");
    type(edits[0], "123.45");
    type(edits[1], "-42");
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "ITEMMNT-typed"));
    click(save);
    const HWND exit = buttonShowing(form, "Exit");
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(waitUntil([&] { return untilWaiting(GetParent(exit), 200); }, kRunTime));
    click(exit);
    EXPECT_EQ(program.exitCode(kRunTime), 0);
  }
  // F10, the price and the quantity as the program got them, each as its own assertion.
  std::string line = ScratchDirectory::read(result);
  line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
  ASSERT_EQ(line.size(), 21u) << line;
  EXPECT_EQ(line.substr(0, 3), "068") << line;
  EXPECT_EQ(line.substr(4, 9), " 00123.45") << "the price typed as 123.45: " << line;
  EXPECT_EQ(line.substr(14, 6), "-00042") << "the quantity typed as -42: " << line;
}

}  // namespace
}  // namespace qv::test
