// The named-colour dialog QVE-COLR driven from outside through DIALOGCALL over a copybook fixture
// with two named colours: rows drawn in their colours (pixels read back), a colour chosen in the
// colour dialog, a name edited in place and in QVECOLR2 under the word rule, a colour added; OK
// stores them and the saved copybook gives them back and compiles. The File menu writes a palette
// and reads it back, a read names the lines it skipped, and Save writes to the file last read.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>
#include <colordlg.h>

#include <algorithm>
#include <array>
#include <string>

#include "common/fixed_text.h"
#include "runtime/records/menu_commands.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/canvas.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/remote_controls.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kTitle = "Named Colors";
constexpr const char* kNameTitle = "Edit Named Color";
using Rgb = std::array<std::uint8_t, 3>;

const CopybookProof& proof() {
  static const CopybookProof p("named-colors");
  return p;
}

Rgb rgbOf(const std::uint8_t (&b)[3]) { return {b[0], b[1], b[2]}; }

// The share of a list row's pixels in the colour (0x00RRGGBB).
double shareOf(HWND list, int row, std::uint32_t colour) {
  RECT r = itemRect(list, row);
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
  const std::vector<std::uint32_t> pixels = graphics::screenPixels(r);
  if (pixels.empty()) return 0;
  const auto n = std::count_if(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return (p & 0xFFFFFF) == colour; });
  return static_cast<double>(n) / static_cast<double>(pixels.size());
}

// The colour dialog given red, green and blue in its edits, then OK.
DialogDriver::Fill colourFill(int red, int green, int blue) {
  return [=](HWND dialog) {
    setControlText(dialogControl(dialog, COLOR_RED), std::to_string(red));
    setControlText(dialogControl(dialog, COLOR_GREEN), std::to_string(green));
    setControlText(dialogControl(dialog, COLOR_BLUE), std::to_string(blue));
  };
}

// A file dialog given the path in its name box, then OK.
DialogDriver::Fill fileFill(const std::string& path) {
  return [=](HWND dialog) {
    HWND name = dialogControl(dialog, 0x47C, "Edit");  // the name box: a combo's edit, or an edit
    if (name == nullptr) name = dialogControl(dialog, 0x480);
    setControlText(name, path);
  };
}

struct NamedColors : testing::Test {
  NamedColors() : folder("qv-colors-" + std::to_string(GetCurrentProcessId())) {}
  std::string path() const { return folder.path() + "\\"; }

  // CREDIT in yellow on green, WARNING in blue on white.
  void twoColours() {
    forge::PanelForge f(PanelType::kPopup, "COLRS", "Colours");
    const int green = f.color(0, 160, 0), yellow = f.color(255, 255, 0), white = f.color(255, 255, 255),
              blue = f.color(0, 0, 255);
    f.edit(1, {8, 8, 60, 12}, "CL-NAME", 10);
    f.namedColor("CREDIT", yellow, green);
    f.namedColor("WARNING", blue, white);
    f.size(100, 40);
    saveFixture(path(), f);
  }
  // A menu item of the dialog's File menu, as its click sends it.
  static void fileItem(HWND dialog, int event) {
    untilLoopWaits(dialog);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(kMenuCommandBase + event, 0), 0);
  }
  ScratchDirectory folder;
};

TEST_F(NamedColors, RowsShowTheirColoursAndWhatIsRecolouredRenamedOrAddedIsSavedAndComesBack) {
  twoColours();
  DialogRun run(folder, "COLRS", "colr");
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  const HWND list = listViewOf(dialog);
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 2; }, kDialogWait));
  EXPECT_EQ(cellText(list, 0, 0), "CREDIT");
  EXPECT_EQ(cellText(list, 1, 1), "02");
  ASSERT_TRUE(waitUntil([&] { return shareOf(list, 0, 0x00A000) > 0.3; }, kDialogWait)) << "CREDIT's green row";
  EXPECT_GT(shareOf(list, 1, 0xFFFFFF), 0.3) << "WARNING's white row";

  // Background of row 1 to red through the colour dialog: the row is drawn anew in red.
  {
    DialogDriver colour(colourFill(255, 0, 0), IDOK, run.processId());
    ASSERT_TRUE(chooseFromRowMenu(run.processId(), list, 0, 4, [&] { return colour.handled(); }));
  }
  ASSERT_TRUE(waitUntil([&] { return shareOf(list, 0, 0xFF0000) > 0.3; }, kDialogWait)) << "CREDIT's red row";

  // Row 2 renamed in place: upper case, its first word.
  editFirstColumn(list, 1, "late payment");
  ASSERT_TRUE(waitUntil([&] { return cellText(list, 1, 0) == "LATE"; }, kDialogWait));

  // A double click opens QVECOLR2: a name that is no COBOL word is refused in its field.
  BoxWatcher boxes(run.processId());
  RECT row = itemRect(list, 0);
  PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(row.left + 20, (row.top + row.bottom) / 2));
  const HWND edit = run.waiting(kNameTitle);
  ASSERT_NE(edit, nullptr);
  const HWND name = GetWindow(FindWindowExA(edit, nullptr, "Static", "COBOL Name of this color"), GW_HWNDNEXT);
  typeInto(edit, name, "9LIVES");
  ASSERT_TRUE(waitUntil([&] { return textOf(name) == "9LIVES"; }));
  click(buttonOf(edit, "OK"));
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_NE(boxes.seen()[0].text.find("COBOL"), std::string::npos) << boxes.seen()[0].text;
  untilLoopWaits(edit);
  EXPECT_TRUE(IsWindow(edit));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVECOLR2"));
  typeInto(edit, name, "OVERDUE");
  ASSERT_TRUE(waitUntil([&] { return textOf(name) == "OVERDUE"; }));
  ASSERT_TRUE(clickUntil(buttonOf(edit, "OK"), [&] { return !IsWindow(edit); }));
  ASSERT_TRUE(waitUntil([&] { return cellText(list, 0, 0) == "OVERDUE"; }, kDialogWait));

  // "Add New Color", then its text colour: a colour made in the dialog alone.
  ASSERT_TRUE(chooseFromRowMenu(run.processId(), list, 1, 1, [&] { return itemCount(list) == 3; }));
  EXPECT_EQ(cellText(list, 2, 0), "UN-NAMED");
  // The row's text is drawn blue once the program took the colour for the row the menu was for: a
  // click on the row met while the list was still filled anew after the add leaves it another row.
  const auto blueText = [&] { return shareOf(list, 2, 0x0000FF) > 0.01; };
  for (int attempt = 0; attempt < 3 && !blueText(); ++attempt) {
    DialogDriver colour(colourFill(0, 0, 255), IDOK, run.processId());
    ASSERT_TRUE(chooseFromRowMenu(run.processId(), list, 2, 3, [&] { return colour.handled(); }));
    waitUntil(blueText, 3000);
  }
  ASSERT_TRUE(blueText()) << "UN-NAMED's blue text";
  untilLoopWaits(dialog);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVECOLOR"));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("colors 3")) << testing::PrintToString(run.lines());
  EXPECT_TRUE(run.said("save 0"));

  auto m = run.saved();
  struct Expected {
    const char* name;
    Rgb background, foreground;
  } expected[] = {{"OVERDUE", {255, 0, 0}, {255, 255, 0}},
                  {"LATE", {255, 255, 255}, {0, 0, 255}},
                  {"UN-NAMED", {0, 0, 0}, {0, 0, 255}}};
  for (int k = 0; k < 3; ++k) {
    const model::NamedColorEntry& e = m->colors.ENTRIES[k];
    EXPECT_EQ(std::string(trimmed(e.NAME)), expected[k].name);
    EXPECT_EQ(rgbOf(e.BACKGROUND_RGB), expected[k].background) << expected[k].name;
    EXPECT_EQ(rgbOf(e.FOREGROUND_RGB), expected[k].foreground) << expected[k].name;
  }
  proof().write("COLRS.cpy", run.copybookText());
  proof().compiles("COLRS.cpy");
}

TEST_F(NamedColors, APaletteWrittenAndReadBackGivesTheSameRowsAndSaveWritesToTheFileRead) {
  twoColours();
  const std::string palette = path() + "COLOURS.QPL", edited = path() + "EDITED.QPL";
  folder.write("EDITED.QPL",
               "SKY                     87CEEB000000\r\n"
               "1ST-BAD                 FF0000000000\r\n"
               "NO-DIGITS\r\n");
  DialogRun run(folder, "COLRS", "colr");
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  const HWND list = listViewOf(dialog);
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 2; }, kDialogWait));
  {
    DialogDriver save(fileFill(palette), IDOK, run.processId());
    fileItem(dialog, 6);  // "Save Named Colors AS..."
    ASSERT_TRUE(waitUntil([&] { return save.handled(); }, kDialogWait));
    EXPECT_EQ(save.title(), "Ssve GUI Quorvel COLORPALETTE File as");
  }
  ASSERT_TRUE(waitUntil([&] { return ScratchDirectory::read(palette).size() == 2 * 38u; }, kDialogWait));
  EXPECT_EQ(ScratchDirectory::read(palette),
            "CREDIT                  00A000FFFF00\r\n"
            "WARNING                 FFFFFF0000FF\r\n");

  fileItem(dialog, 10);  // "Delete All Named Colors"
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 0; }, kDialogWait));
  {
    DialogDriver open(fileFill(palette), IDOK, run.processId());
    fileItem(dialog, 8);  // "Read In a Named Color file  "
    ASSERT_TRUE(waitUntil([&] { return open.handled(); }, kDialogWait));
    EXPECT_EQ(open.title(), "Open GUI Quorvel COLORPALETTE File");
  }
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 2; }, kDialogWait));
  EXPECT_EQ(cellText(list, 0, 0), "CREDIT");
  EXPECT_EQ(cellText(list, 1, 0), "WARNING");
  ASSERT_TRUE(waitUntil([&] { return shareOf(list, 0, 0x00A000) > 0.3; }, kDialogWait));

  // The hand-edited file: one line taken, two skipped and counted in one box; then Save writes
  // the whole table to that file without asking for a name.
  {
    DialogDriver open(fileFill(edited), IDOK, run.processId(), false);
    fileItem(dialog, 8);
    ASSERT_TRUE(waitUntil([&] { return open.handled(); }, kDialogWait));
  }
  BoxWatcher boxes(run.processId());
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_NE(boxes.seen()[0].text.find("2 line(s) were skipped"), std::string::npos) << boxes.seen()[0].text;
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 3; }, kDialogWait));
  EXPECT_EQ(cellText(list, 2, 0), "SKY");
  {
    DialogDriver none({}, IDCANCEL, run.processId());
    fileItem(dialog, 5);  // "Save Named Colors to file   "
    ASSERT_TRUE(waitUntil([&] { return ScratchDirectory::read(edited).size() == 3 * 38u; }, kDialogWait));
    EXPECT_FALSE(none.handled()) << "Save after a read asks for no name";
  }
  EXPECT_EQ(ScratchDirectory::read(edited),
            "CREDIT                  00A000FFFF00\r\n"
            "WARNING                 FFFFFF0000FF\r\n"
            "SKY                     87CEEB000000\r\n");

  // Cancel: the copybook keeps its two colours.
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("colors 2"));
  auto m = run.saved();
  EXPECT_EQ(std::string(trimmed(m->colors.ENTRIES[0].NAME)), "CREDIT");
  EXPECT_EQ(rgbOf(m->colors.ENTRIES[0].BACKGROUND_RGB), (Rgb{0, 160, 0}));
  EXPECT_FALSE(holdsText(m->colors.ENTRIES[2].NAME));
}

}  // namespace
}  // namespace qv::test
