// The design window's own background on the real QVEDIT.exe, from the panel's context menu:
// "Window BG Color" chosen in the colour dialog paints the design window, reaches the saved
// copybook as the panel's base colour in its colour table, stays when the panel is read again
// after the save and when another start of the editor opens it, and shows when the saved panel is
// run; the dialog offers the colour again, a Cancel changes nothing, and "Use Windows colors"
// gives the window its system colour back, saved so.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editor/generator/save_request.h"
#include "editor/generator/save_status.h"
#include "editor/model/control_records.h"
#include "editor/model/panel_model.h"
#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/scratch_directory.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

constexpr std::int16_t kSave = 354;
constexpr long kWindowColour = 7001, kWindowsColours = 7002;
constexpr int kRedBox = 0x2c2, kGreenBox = 0x2c3, kBlueBox = 0x2c4;  // of the colour dialog
constexpr int kFirstId = 101, kControls = 3;
const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}, {"QV_11P", "9F"}};

const CopybookProof& proof() {
  static const CopybookProof p("window_colour_qvedit");
  return p;
}

// A popup whose controls keep to its left half, so that the right half shows the window itself.
void writeColourPanel(const std::string& folder, const std::string& name) {
  forge::PanelForge f(PanelType::kPopup, name, "Window colour");
  f.staticText({10, 10, 40, 8}, "Name");
  f.edit(1, {50, 10, 60, 12}, "CUST-NAME", 20);
  f.pushButton({10, 40, 50, 14}, "Save", 101, "PUSH-SAVE");
  f.size(260, 120);
  saveFixture(folder, f);
  DeleteFileA((folder + name + ".TXT").c_str());
}

// The design window that shows the panel's controls; not `other`, the one before it was made anew.
HWND designOf(EditorRun& editor, HWND other = nullptr) {
  HWND d = nullptr;
  waitUntil([&] {
    const HWND main = editor.main(500);
    const std::vector<HWND> found = main != nullptr ? designWindows(main) : std::vector<HWND>{};
    d = found.size() == 1 && found[0] != other && GetDlgItem(found[0], kFirstId + kControls - 1) != nullptr ? found[0]
                                                                                                       : nullptr;
    return d != nullptr;
  }, kEditorWait);
  return d;
}

// The colour on the screen at a point of the window's client area, given from its bottom right.
COLORREF pixelOf(HWND window, int fromRight = 12, int fromBottom = 12) {
  RECT client{};
  GetClientRect(window, &client);
  POINT at{client.right - fromRight, client.bottom - fromBottom};
  ClientToScreen(window, &at);
  const HDC screen = GetDC(nullptr);
  const COLORREF seen = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return seen;
}

// Whether the design window has painted its last control since the cursor: before, the editor is
// still setting it up and takes no context menu.
bool painted(const EventLogCursor& cursor) {
  return waitUntil([&] {
    const std::vector<long> drawn = tracedNumbers(cursor, "Color ");
    return std::find(drawn.begin(), drawn.end(), kFirstId + kControls - 1) != drawn.end();
  }, kEditorWait);
}

bool shows(HWND window, COLORREF colour) {
  return waitUntil([&] { return pixelOf(window) == colour; }, kEditorWait);
}

// The design window's context menu opened on its empty right half and the item `up` places
// above its end chosen by the keyboard, until the controller took the item's event.
bool chooseFromPanelMenu(EditorRun& editor, HWND design, int up, long event) {
  const EventLogCursor cursor;
  RECT client{};
  GetClientRect(design, &client);
  const POINT at{client.right - 40, client.bottom - 40};
  POINT screen = at;
  ClientToScreen(design, &screen);
  SetCursorPos(0, 0);  // a cursor over the menu would choose the item below it
  PostMessageA(design, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
  PostMessageA(design, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(design), MAKELPARAM(screen.x, screen.y));
  HWND popup = nullptr;
  if (!waitUntil([&] { return (popup = popupMenu(editor.processId())) != nullptr && IsWindowVisible(popup); },
                 kEditorWait))
    return false;
  for (int k = 0; k < up; ++k) press(popup, VK_UP);
  press(popup, VK_RETURN);
  const auto taken = [&] {
    const std::vector<long> events = tracedNumbers(cursor, "Design event (Event/Set)");
    return std::find(events.begin(), events.end(), event) != events.end();
  };
  return waitUntil([&] { return popupMenu(editor.processId()) == nullptr; }, kEditorWait) && waitUntil(taken, kEditorWait);
}

// "Window BG Color" (the fifth item from the menu's end) with the colour dialog answered by
// `button` after `fill`.
bool windowColourDialog(EditorRun& editor, HWND design, const std::function<void(HWND)>& fill, int button = IDOK) {
  DialogDriver dialog(fill, button, editor.processId());
  return chooseFromPanelMenu(editor, design, 5, kWindowColour) && waitUntil([&] { return dialog.handled(); }, kEditorWait) &&
         dialog.waitClosed();
}

// Areas of a test build, called as the panel's program calls the runtime.
struct RunAreas {
  std::vector<char> p1, p3, p4;
  std::vector<std::uint8_t> p2;
  explicit RunAreas(model::PanelModel& m) {
    const generator::TestBuild built = generator::buildTest(m);
    EXPECT_EQ(built.status, generator::kSaveDone);
    p1 = built.areas.panel1, p3 = built.areas.panel3, p4 = built.areas.panel4, p2 = built.image;
    fixed().X_POSITION = 40;
    fixed().Y_POSITION = 40;
  }
  Panel1Fixed& fixed() { return *reinterpret_cast<Panel1Fixed*>(p1.data()); }
  HWND window() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(fixed().HWND)); }
  void call(std::int16_t option) {
    fixed().DISPLAY_OPTION = option;
    QV32(p1.data(), p2.data(), p3.data(), p4.data());
  }
};

// The saved panel read back and shown by the runtime beside a main window of its program.
COLORREF runSaved(const std::string& folder, const std::string& name) {
  BoxWatcher boxes;
  PanelMaker frame(PanelType::kMain, "PWMAIN");
  frame.title({"Window colour program"});
  frame.m.header.P2_STYLE = WS_OVERLAPPEDWINDOW;
  frame.m.header.P2_MAX_WIDTH = 400;
  frame.m.header.P2_MAX_HEIGHT = 260;
  RunAreas main(frame.m);
  reinterpret_cast<MainPanelGlobals*>(main.p4.data())->MULTIPLE_INSTANCE = 'Y';
  main.call(DisplayOption::kDisplayAndReturn);
  auto m = savedPanel(folder, name);
  RunAreas panel(*m);
  panel.call(DisplayOption::kDisplayAndReturn);
  COLORREF seen = CLR_INVALID;
  EXPECT_TRUE(IsWindow(panel.window())) << "the saved panel was not shown";
  if (IsWindow(panel.window())) {
    const model::ColorSlot& back = m->header.PHR_BACK_COLOR;
    pumpUntil([&] { return (seen = pixelOf(panel.window())) == RGB(back.RED, back.GREEN, back.BLUE); }, kEditorWait);
  }
  panel.call(DisplayOption::kClose);
  main.call(DisplayOption::kClose);
  for (const SeenBox& b : boxes.seen()) ADD_FAILURE() << "box \"" << b.title << "\": " << b.text;
  return seen;
}

TEST(WindowColour, ChosenSavedReadAgainRunAndGivenBack) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  writeColourPanel(folder, "PWCOLOR");
  DeleteFileA((folder + "PWCOLOR.BAK").c_str());
  const EventLogCursor started;
  EditorRun editor(folder + "PWCOLOR.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  HWND design = designOf(editor);
  ASSERT_NE(design, nullptr) << "no design window with the panel's controls";
  ASSERT_TRUE(painted(started)) << "the design window was not painted";
  SetForegroundWindow(editor.main(0));
  const COLORREF system = pixelOf(design);
  const COLORREF chosen = RGB(30, 120, 200);
  ASSERT_NE(system, chosen);

  ASSERT_TRUE(windowColourDialog(editor, design, [](HWND d) {
    setControlText(GetDlgItem(d, kRedBox), "30");
    setControlText(GetDlgItem(d, kGreenBox), "120");
    setControlText(GetDlgItem(d, kBlueBox), "200");
  })) << "no colour dialog from Window BG Color";
  EXPECT_TRUE(shows(design, chosen)) << "the design window shows " << std::hex << pixelOf(design);

  // Saved: the copybook compiles and names the colour in its colour table; the design window
  // made anew from it keeps the colour.
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PWCOLOR.BAK"); })) << "no save";
  design = designOf(editor, design);
  ASSERT_NE(design, nullptr);
  proof().compiles("PWCOLOR.COB");
  {
    const auto m = savedPanel(folder, "PWCOLOR");
    const model::PanelHeaderRecord& h = m->header;
    EXPECT_GT(h.P2_BASE_COLOR, 0);
    EXPECT_GT(h.P2_24BIT_COLOR_COUNT, 0);
    EXPECT_EQ((std::vector<int>{h.PHR_BACK_COLOR.RED, h.PHR_BACK_COLOR.GREEN, h.PHR_BACK_COLOR.BLUE}),
              (std::vector<int>{30, 120, 200}));
  }
  EXPECT_TRUE(shows(design, chosen)) << "the panel read again lost its colour: " << std::hex << pixelOf(design);
  EXPECT_EQ(runSaved(folder, "PWCOLOR"), chosen) << "the saved panel does not show its colour when run";

  // Opened anew by another start of the editor, the panel shows its colour at once.
  EXPECT_EQ(editor.exitByMenu(), 0);
  const EventLogCursor reopened;
  EditorRun again(folder + "PWCOLOR.COB", kTraced);
  ASSERT_TRUE(again.dismissSplash());
  design = designOf(again);
  ASSERT_NE(design, nullptr);
  ASSERT_TRUE(painted(reopened));
  EXPECT_TRUE(shows(design, chosen)) << "the panel opened anew lost its colour: " << std::hex << pixelOf(design);

  // The dialog offers the panel's colour; Cancel leaves it.
  std::string offered;
  ASSERT_TRUE(windowColourDialog(again, design, [&](HWND d) { offered = controlText(GetDlgItem(d, kRedBox)); }, IDCANCEL));
  EXPECT_EQ(offered, "30");
  EXPECT_EQ(pixelOf(design), chosen);

  // Use Windows colors: the system colour again, and saved without a base colour.
  ASSERT_TRUE(chooseFromPanelMenu(again, design, 4, kWindowsColours));
  EXPECT_TRUE(shows(design, system)) << "the design window shows " << std::hex << pixelOf(design);
  DeleteFileA((folder + "PWCOLOR.BAK").c_str());
  ASSERT_TRUE(again.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PWCOLOR.BAK"); }));
  design = designOf(again, design);
  ASSERT_NE(design, nullptr);
  proof().compiles("PWCOLOR.COB");
  {
    const auto m = savedPanel(folder, "PWCOLOR");
    EXPECT_EQ(m->header.P2_BASE_COLOR, 0);
    EXPECT_TRUE(model::noColor(m->header.PHR_BACK_COLOR));
  }
  EXPECT_TRUE(shows(design, system));
  EXPECT_EQ(again.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
