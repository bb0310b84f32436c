// The design window of a panel far larger than the screen on the real QVEDIT.exe: it shows, its
// scroll bars reach the far corner, and the editor then waits for the user instead of asking the
// runtime again and again; a design window the user maximised stays maximised when a save makes
// it anew, and a restored one comes back restored; the panel's properties OK'd unchanged leave its
// size as it was, though the design window is smaller. A design window Windows refuses is told to
// the user once and its panel closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/support/box_watcher.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/scratch_directory.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

constexpr std::int16_t kSave = 354, kProperties = 386;
constexpr int kNear = 101, kFar = 102;
const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}, {"QV_11P", "9F"}};

void writeBigPanel(const std::string& folder) {
  forge::PanelForge f(PanelType::kPopup, "PBIG", "Big panel");
  f.staticText({10, 10, 40, 8}, "Near");
  f.staticText({940, 975, 40, 8}, "Far");
  f.size(1000, 1000);
  saveFixture(folder, f);
  DeleteFileA((folder + "PBIG.TXT").c_str());
}

// The one design window showing its control of window id `last`; not `other`, the one before it
// was made anew.
HWND designOf(EditorRun& editor, HWND other = nullptr, int last = kFar) {
  HWND d = nullptr;
  waitUntil([&] {
    const HWND main = editor.main(500);
    const std::vector<HWND> found = main != nullptr ? designWindows(main) : std::vector<HWND>{};
    d = found.size() == 1 && found[0] != other && GetDlgItem(found[0], last) != nullptr ? found[0] : nullptr;
    return d != nullptr;
  }, kEditorWait);
  return d;
}

// Whether the editor writes trace lines as a busy loop does (hundreds a second) while nobody
// gives it anything to do; an editor waiting for the user writes none.
bool busy(DWORD forMs = 2000) {
  const EventLogCursor cursor;
  return waitUntil([&] { return cursor.newLines().size() > 100; }, forMs);
}

// The window's scroll bar of `bar` paged to its far end, as clicks beside its thumb do: a page
// is a tenth of the range.
void scrollToEnd(HWND design, int bar) {
  const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
  for (int k = 0; k < 12; ++k)
    SendMessageTimeoutA(design, message, SB_PAGEDOWN, 0, SMTO_NORMAL, kEditorWait, nullptr);
}

// The control's place in the design window's client area.
RECT placeIn(HWND design, int id) {
  RECT control{};
  GetWindowRect(GetDlgItem(design, id), &control);
  MapWindowPoints(nullptr, design, reinterpret_cast<POINT*>(&control), 2);
  return control;
}

bool insideClient(HWND design, int id) {
  RECT client{};
  GetClientRect(design, &client);
  const RECT control = placeIn(design, id);
  return control.left >= 0 && control.top >= 0 && control.right <= client.right && control.bottom <= client.bottom;
}

bool zoomed(HWND design) {
  return waitUntil([&] { return IsZoomed(design) != FALSE; }, kEditorWait);
}

TEST(BigPanel, ShowsScrolledWaitsForTheUserAndKeepsItsMaximisedStateAcrossASave) {
  ScratchDirectory scratch("big_panel_qvedit");
  const std::string folder = scratch.path() + "\\";
  useSessionProfile(folder);
  writeBigPanel(folder);
  EditorRun editor(folder + "PBIG.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  HWND design = designOf(editor);
  ASSERT_NE(design, nullptr) << "no design window with the panel's controls";
  EXPECT_TRUE(IsWindowVisible(design));
  EXPECT_FALSE(busy()) << "the editor does not wait for the user";

  // Larger than the client it stands in: scroll bars, which bring the far corner into view.
  const HWND client = GetParent(design);
  RECT frame{};
  GetClientRect(design, &frame);
  EXPECT_LT(frame.right, 1000);
  EXPECT_EQ(GetWindowLongA(design, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
  EXPECT_TRUE(insideClient(design, kNear));
  EXPECT_FALSE(insideClient(design, kFar));
  scrollToEnd(design, SB_HORZ);
  scrollToEnd(design, SB_VERT);
  EXPECT_TRUE(waitUntil([&] { return insideClient(design, kFar); }, kEditorWait))
      << "the far control is not in view: " << placeIn(design, kFar).right << "," << placeIn(design, kFar).bottom
      << " in " << frame.right << "," << frame.bottom;

  // Maximised, as the caption's button does it, then saved: the design window made anew from the
  // saved copybook is maximised too.
  SendMessageTimeoutA(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(design), 0, SMTO_NORMAL, kEditorWait, nullptr);
  ASSERT_TRUE(zoomed(design));
  DeleteFileA((folder + "PBIG.BAK").c_str());
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PBIG.BAK"); })) << "no save";
  HWND again = designOf(editor, design);
  ASSERT_NE(again, nullptr) << "no design window after the save";
  EXPECT_TRUE(zoomed(again)) << "the design window made anew is not maximised";
  EXPECT_FALSE(busy());

  // Restored and saved again: it comes back restored.
  SendMessageTimeoutA(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(again), 0, SMTO_NORMAL, kEditorWait, nullptr);
  ASSERT_TRUE(waitUntil([&] { return !IsZoomed(again); }, kEditorWait));
  DeleteFileA((folder + "PBIG.BAK").c_str());
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PBIG.BAK"); })) << "no second save";
  design = designOf(editor, again);
  ASSERT_NE(design, nullptr);
  EXPECT_FALSE(IsZoomed(design));

  // The properties sheet opened and OK'd as it stands, then saved: the panel keeps its size.
  const auto before = savedPanel(folder, "PBIG");
  HWND sheet = nullptr;
  ASSERT_TRUE(editor.choose(kProperties, [&] { return (sheet = editor.waiting("Panel Properties", 0)) != nullptr; }))
      << "no properties sheet";
  ASSERT_TRUE(editor.endSheet(sheet, IDOK));
  ASSERT_NE(designOf(editor), nullptr);
  DeleteFileA((folder + "PBIG.BAK").c_str());
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PBIG.BAK"); })) << "no third save";
  ASSERT_NE(designOf(editor, design), nullptr);
  const auto after = savedPanel(folder, "PBIG");
  EXPECT_EQ(after->header.P2_MAX_WIDTH, before->header.P2_MAX_WIDTH);
  EXPECT_EQ(after->header.P2_MAX_HEIGHT, before->header.P2_MAX_HEIGHT);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// Windows refusing the design windows of the editor's thread while the hook is on.
class RefusedDesignWindows {
 public:
  explicit RefusedDesignWindows(HWND main) {
    library_ = LoadLibraryA("refused_windows.dll");
    const auto procedure = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library_, "refuseDesignWindows")));
    if (procedure != nullptr)
      hook_ = SetWindowsHookExA(WH_CBT, procedure, library_, GetWindowThreadProcessId(main, nullptr));
  }
  ~RefusedDesignWindows() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    if (library_ != nullptr) FreeLibrary(library_);
  }
  RefusedDesignWindows(const RefusedDesignWindows&) = delete;
  RefusedDesignWindows& operator=(const RefusedDesignWindows&) = delete;
  bool on() const { return hook_ != nullptr; }

 private:
  HMODULE library_ = nullptr;
  HHOOK hook_ = nullptr;
};

TEST(BigPanel, ADesignWindowThatCannotBeMadeIsReportedOnceAndThePanelClosed) {
  ScratchDirectory scratch("refused_panel_qvedit");
  const std::string folder = scratch.path() + "\\";
  useSessionProfile(folder);
  forge::PanelForge f(PanelType::kPopup, "PREFUSE", "Refused");
  f.staticText({10, 10, 40, 8}, "Near");
  f.size(200, 100);
  saveFixture(folder, f);
  DeleteFileA((folder + "PREFUSE.TXT").c_str());
  EditorRun editor(folder + "PREFUSE.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  ASSERT_NE(designOf(editor, nullptr, kNear), nullptr) << "no design window";
  const HWND main = editor.main();
  ASSERT_NE(main, nullptr);

  // The save makes the design window anew, which Windows now refuses.
  BoxWatcher boxes(editor.processId(), IDOK);
  {
    RefusedDesignWindows refused(main);
    ASSERT_TRUE(refused.on()) << "no hook on the editor's thread";
    const EventLogCursor cursor;
    ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PREFUSE.BAK"); })) << "no save";
    ASSERT_TRUE(waitUntil([&] { return !boxes.seen().empty(); }, kEditorWait)) << "no error box";
    EXPECT_FALSE(busy()) << "the editor does not wait for the user";
    const std::vector<SeenBox> seen = boxes.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Panel Error");
    EXPECT_NE(seen[0].text.find("The design window of panel PREFUSE could not be made."), std::string::npos) << seen[0].text;
    EXPECT_LT(withLabel(cursor.newLines(), "BAD AUTO").size(), 3u);
  }
  // The panel is closed; the editor goes on.
  EXPECT_TRUE(waitUntil([&] { return editor.main(500) != nullptr && designWindows(editor.main(500)).empty(); }, kEditorWait));
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
