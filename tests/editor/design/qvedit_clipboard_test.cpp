// The clipboard commands on the real QVEDIT.exe, driven from outside as its user drives them: a
// control's Copy and Paste in one editor, Paste Controls at the context menu's point, an array
// element pasted as a single field with the notice; Delete keeping a locked control with one
// notice; controls copied in one editor and pasted in another through the Wine clipboard, through
// a boilerplate file and back; a cut block put by this process and a cut .qvb file refused with the
// panel untouched. Each saved copybook compiles and reads back.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/clipboard_entries.h"
#include "editor/model/clipboard_transfer.h"
#include "editor/model/control_records.h"
#include "editor/model/control_table.h"
#include "editor/model/string_store.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scratch_directory.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}, {"QVE-CLIP", "9F"}};
constexpr std::int16_t kSave = 354, kSelectAll = 34, kDelete = 31, kCopy = 32, kPaste = 33, kCopyToFile = 337,
                       kPasteFromFile = 338;
constexpr int kFileNameBox = 0x47c;  // of the file dialogs
constexpr int kCheckBoxType = 2;

const CopybookProof& proof() {
  static const CopybookProof p("clipboard_qvedit");
  return p;
}

// A control of the surface by its number: its window id is 100 + the number it had when the
// window was made.
HWND surfaceControl(HWND design, int n) { return GetDlgItem(design, 100 + n); }

// The controls' windows on the surface.
int surfaceCount(HWND design) {
  int count = 0;
  for (HWND w = GetWindow(design, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(w);
    if (id > 100 && id < 3000 && IsWindowVisible(w)) ++count;
  }
  return count;
}

RECT placeOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void postKey(HWND w, WPARAM key) {
  PostMessageA(w, WM_KEYDOWN, key, 0);
  PostMessageA(w, WM_KEYUP, key, 0xC0000000);
}

// The popup menu's item `up` places from its end chosen by the keys a user presses: Up from no
// item goes to the last one.
bool chooseFromEnd(DWORD process, int up) {
  HWND popup = nullptr;
  if (!waitUntil([&] { return (popup = popupMenu(process)) != nullptr && IsWindowVisible(popup); }, kEditorWait))
    return false;
  for (int k = 0; k < up; ++k) postKey(popup, VK_UP);
  postKey(popup, VK_RETURN);
  return waitUntil([&] { return !IsWindow(popup) || !IsWindowVisible(popup); }, kEditorWait);
}

// A control's context menu "Copy" (the item before "Delete", its last).
bool copyByMenu(EditorRun& editor, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  PostMessageA(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control),
               MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  return chooseFromEnd(editor.processId(), 2);
}

// Whether a window of the process put the clipboard's data there last.
bool clipboardFrom(const EditorRun& editor) {
  DWORD owner = 0;
  const HWND w = GetClipboardOwner();
  if (w != nullptr) GetWindowThreadProcessId(w, &owner);
  return owner == editor.processId();
}

void emptyClipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

class ClipboardCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = proof().folder();
    useSessionProfile(folder);
  }
  bool saved(EditorRun& editor, const std::string& name) {
    DeleteFileA((folder + name + ".BAK").c_str());
    return editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + name + ".BAK"); }) &&
           waitUntil([&] { return editor.main(500) != nullptr && designWindows(editor.main(0)).size() == 1; },
                     kEditorWait);
  }
  HWND designOf(EditorRun& editor, int controls) { return editor.dismissSplash() ? shownDesign(editor, controls) : nullptr; }
  // The one design window once it shows that many controls.
  HWND shownDesign(EditorRun& editor, int controls) {
    HWND design = nullptr;
    waitUntil([&] {
      const HWND main = editor.main(500);
      const std::vector<HWND> d = main != nullptr ? designWindows(main) : std::vector<HWND>{};
      design = d.size() == 1 ? d[0] : nullptr;
      return design != nullptr && surfaceCount(design) == controls;
    }, kEditorWait);
    return design;
  }
  std::string folder;
};

// The field, check box and locked text of both tests, then an array of a field and its label in
// each of two occurrences.
enum Control { kEdit = 1, kCheck, kLocked, kArrayField, kControls = kArrayField + 3 };

void writeClipPanel(const std::string& folder, const std::string& name, bool array) {
  forge::PanelForge f(PanelType::kPopup, name, "Clipboard");
  f.edit(1, {10, 10, 80, 12}, "CUST-NAME", 20);
  f.checkBox(2, {10, 30, 50, 10}, "CUST-ACTIVE", "Active");
  f.staticText({10, 50, 40, 10}, "Locked");
  if (array) {
    f.beginArray("ORDER-LINE", 2, 1, 1);
    f.edit(3, {200, 80, 40, 10}, "LINE-ITEM", 8);
    f.staticText({170, 80, 28, 10}, "Item");
    f.edit(4, {200, 92, 40, 10}, "LINE-ITEM-02-01", 8);
    f.staticText({170, 92, 28, 10}, "Item");
    f.endArray();
  }
  f.size(300, 210);
  model::lockOf(model::control(f.model().controls, kLocked)) = 'Y';
  saveFixture(folder, f);
  DeleteFileA((folder + name + ".TXT").c_str());
}

TEST_F(ClipboardCommands, ControlsArePastedInTheEditorAtTheMenusPointAndArrayElementsSingly) {
  writeClipPanel(folder, "PCLIP", true);
  EditorRun editor(folder + "PCLIP.COB", kTraced);
  const HWND design = designOf(editor, kControls);
  ASSERT_NE(design, nullptr) << "no design window with the panel's controls";
  SetForegroundWindow(editor.main(0));
  const RECT edit = placeOf(surfaceControl(design, kEdit));
  const long long unitX = edit.right - edit.left, unitY = edit.bottom - edit.top;  // 80 and 12 units

  // The check box's own Copy, then Paste: a copy at the panel's corner.
  emptyClipboard();
  ASSERT_TRUE(copyByMenu(editor, surfaceControl(design, kCheck)));
  ASSERT_TRUE(waitUntil([&] { return clipboardFrom(editor); }, kEditorWait)) << "nothing on the clipboard";
  ASSERT_TRUE(editor.choose(kPaste, [&] { return surfaceControl(design, kControls + 1) != nullptr; })) << "no paste";
  EXPECT_EQ(placeOf(surfaceControl(design, kControls + 1)).left, 0);
  EXPECT_EQ(placeOf(surfaceControl(design, kControls + 1)).top, 0);

  // Paste Controls where the context menu was opened (its item before "Clean up Layout", the last).
  const POINT at{static_cast<int>(150 * unitX / 80), static_cast<int>(160 * unitY / 12)};
  POINT screen = at;
  ClientToScreen(design, &screen);
  PostMessageA(design, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
  PostMessageA(design, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(design), MAKELPARAM(screen.x, screen.y));
  ASSERT_TRUE(chooseFromEnd(editor.processId(), 2));
  ASSERT_TRUE(waitUntil([&] { return surfaceControl(design, kControls + 2) != nullptr; }, kEditorWait))
      << "Paste Controls pasted nothing";

  // An array element copied alone is pasted as a single field, with the notice once.
  {
    emptyClipboard();
    ASSERT_TRUE(copyByMenu(editor, surfaceControl(design, kArrayField)));
    ASSERT_TRUE(waitUntil([&] { return clipboardFrom(editor); }, kEditorWait));
    BoxWatcher boxes(editor.processId(), IDOK);
    ASSERT_TRUE(editor.choose(kPaste, [&] { return surfaceControl(design, kControls + 3) != nullptr; }));
    ASSERT_TRUE(boxes.waitFor(1)) << "no notice";
    EXPECT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, "Notice:");
    EXPECT_NE(boxes.seen()[0].text.find("Array elements will be pasted as individual fields!"), std::string::npos)
        << boxes.seen()[0].text;
  }

  ASSERT_TRUE(saved(editor, "PCLIP"));
  proof().compiles("PCLIP.COB");
  const auto m = savedPanel(folder, "PCLIP");
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, kControls + 3);
  const auto label = [&](int n) { return model::stringText(m->header, m->strings, m->pool, '3', n); };
  const model::ControlRecord& first = model::control(m->controls, kControls + 1);
  const model::ControlRecord& second = model::control(m->controls, kControls + 2);
  const model::ControlRecord& element = model::control(m->controls, kControls + 3);
  EXPECT_EQ(first.P2_C_CONTROL_TYPE, kCheckBoxType);
  EXPECT_EQ(label(kControls + 1), "Active");
  EXPECT_EQ(first.P2_C_X, 0u);
  EXPECT_EQ(first.P2_C_Y, 0u);
  EXPECT_EQ(label(kControls + 2), "Active");
  EXPECT_NEAR(static_cast<int>(second.P2_C_X), 150, 1) << "not at the menu's point";
  EXPECT_NEAR(static_cast<int>(second.P2_C_Y), 160, 1) << "not at the menu's point";
  EXPECT_EQ(element.P2_C_CONTROL_TYPE, model::kTypeEdit);
  EXPECT_EQ(model::arrayOf(element), 0) << "still an array element";
  EXPECT_GT(model::arrayOf(model::control(m->controls, kArrayField)), 0) << "the array lost its element";
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// Two labelled texts of a panel of this process's own, as the editor copies them: selected, the
// block sized, then written.
std::vector<std::uint8_t> blockOfTwoTexts() {
  forge::PanelForge f(PanelType::kPopup, "PCRAFT", "Crafted");
  f.staticText({0, 0, 40, 10}, "Crafted");
  f.staticText({0, 20, 40, 10}, "Crafted");
  model::PanelModel& p = f.model();
  for (int n = 1; n <= 2; ++n) model::control(p.controls, n).CTL_SELECTED = 'Y';
  std::int32_t size = 0;
  model::QVE_CALC_CLIP_SIZE(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages, p.menus,
                            size);
  std::vector<std::uint8_t> block(static_cast<std::size_t>(size), 0);
  EXPECT_EQ(model::QVE_COPY_TO_CLIP(p.file, p.header, p.strings, p.pool, p.controls, p.definitions, p.heap, p.pages,
                                    p.menus, block),
            0);
  model::ClipboardBlockHeader h;
  std::memcpy(&h, block.data(), sizeof h);
  block.resize(static_cast<std::size_t>(h.TOTAL_LENGTH));
  return block;
}

// The box a command showed, answered as the dialog driver answers a dialog, so that no watcher of
// boxes can take a file dialog for one: its text.
std::string boxText(EditorRun& editor) {
  std::string text;
  DialogDriver box([&](HWND b) { text = controlText(GetDlgItem(b, 0xFFFF)); }, IDOK, editor.processId());
  waitUntil([&] { return box.handled(); }, kEditorWait);
  box.waitClosed();
  return text;
}

// A file dialog of the editor given the path and OK.
std::unique_ptr<DialogDriver> fileDialog(EditorRun& editor, const std::string& path) {
  return std::make_unique<DialogDriver>(
      [path](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), path); }, IDOK, editor.processId(),
      false);
}

TEST_F(ClipboardCommands, ControlsGoBetweenTwoEditorsAndOutsideBlocksAreRefused) {
  writeClipPanel(folder, "PDST", false);
  {
    forge::PanelForge f(PanelType::kPopup, "PSRC", "Source");
    f.staticText({40, 40, 40, 10}, "Kept");
    f.edit(1, {90, 40, 60, 12}, "SRC-CODE", 6);
    f.size(200, 120);
    saveFixture(folder, f);
    DeleteFileA((folder + "PSRC.TXT").c_str());
  }
  EditorRun target(folder + "PDST.COB", kTraced);
  HWND into = designOf(target, 3);
  ASSERT_NE(into, nullptr) << "no design window for PDST";

  // A block cut after its first control, put by this process, and a .qvb file cut the same way
  // with its header made to agree with the file: each refused with one box, nothing pasted.
  const std::vector<std::uint8_t> whole = blockOfTwoTexts();
  std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 5);
  ASSERT_TRUE(model::putClipboardBlock(model::kControlsFormat, 0, cut));
  {
    std::string text;
    DialogDriver box([&](HWND b) { text = controlText(GetDlgItem(b, 0xFFFF)); }, IDOK, target.processId());
    ASSERT_TRUE(target.choose(kPaste, [&] { return box.handled(); })) << "the cut block was not refused";
    EXPECT_NE(text.find("The clipboard holds no whole block of controls;"), std::string::npos) << text;
  }
  const std::int32_t cutLength = static_cast<std::int32_t>(cut.size());
  std::memcpy(cut.data() + offsetof(model::ClipboardBlockHeader, TOTAL_LENGTH), &cutLength, sizeof cutLength);
  cut.resize(1024, 0);
  ASSERT_TRUE(writeWhole(folder + "CUT.QVB", std::string(cut.begin(), cut.end())));
  {
    const auto dialog = fileDialog(target, folder + "CUT.QVB");
    ASSERT_TRUE(target.choose(kPasteFromFile, [&] { return dialog->handled(); })) << "no open dialog";
    ASSERT_TRUE(dialog->waitClosed());
    EXPECT_EQ(dialog->title(), "Open QV Boilerplate File");
    const std::string text = boxText(target);
    EXPECT_NE(text.find("The boilerplate file holds no whole block of controls;"), std::string::npos) << text;
  }
  EXPECT_EQ(surfaceCount(into), 3) << "a refused block left controls";
  ASSERT_TRUE(saved(target, "PDST"));
  EXPECT_EQ(savedPanel(folder, "PDST")->header.P2_CONTROL_COUNT, 3) << "a refused block left controls in the panel";
  into = shownDesign(target, 3);  // made anew from the saved copybook
  ASSERT_NE(into, nullptr);

  // Delete of all three: the locked text stays, one notice says why.
  const HWND editWindow = surfaceControl(into, kEdit), lockedWindow = surfaceControl(into, kLocked);
  {
    ASSERT_TRUE(target.choose(kSelectAll, [] { return true; }));
    BoxWatcher boxes(target.processId(), IDOK);
    ASSERT_TRUE(target.choose(kDelete, [&] { return !IsWindow(editWindow); })) << "nothing deleted";
    ASSERT_TRUE(boxes.waitFor(1)) << "no notice";
    EXPECT_FALSE(boxes.waitFor(2, 1000)) << "told more than once";
    EXPECT_NE(boxes.seen()[0].text.find("Some controls not deleted. Remove LOCK or ARRAY definition first..."),
              std::string::npos)
        << boxes.seen()[0].text;
    EXPECT_TRUE(waitUntil([&] { return surfaceCount(into) == 1; }, kEditorWait));
    EXPECT_TRUE(IsWindow(lockedWindow)) << "the locked control went";
  }

  // Copied in a second editor, pasted in the first through the clipboard.
  {
    EditorRun source(folder + "PSRC.COB", kTraced);
    const HWND from = designOf(source, 2);
    ASSERT_NE(from, nullptr) << "no design window for PSRC";
    ASSERT_TRUE(source.choose(kSelectAll, [] { return true; }));
    ASSERT_TRUE(source.choose(kCopy, [&] { return clipboardFrom(source); })) << "the copy did not come";
    BoxWatcher boxes(source.processId(), IDNO);
    EXPECT_EQ(source.exitByMenu(), 0);
  }
  ASSERT_TRUE(target.choose(kPaste, [&] { return surfaceCount(into) == 3; })) << "the other editor's controls did not come";

  // The pasted pair, still marked, to a boilerplate file and back.
  {
    const auto dialog = fileDialog(target, folder + "PAIR.QVB");
    ASSERT_TRUE(target.choose(kCopyToFile, [&] { return dialog->handled(); })) << "no save dialog";
    ASSERT_TRUE(dialog->waitClosed());
    EXPECT_EQ(dialog->title(), "Save QV BoilerPlate As");
    ASSERT_TRUE(waitUntil([&] { return ScratchDirectory::exists(folder + "PAIR.QVB"); }, kEditorWait));
  }
  {
    const auto dialog = fileDialog(target, folder + "PAIR.QVB");
    ASSERT_TRUE(target.choose(kPasteFromFile, [&] { return dialog->handled(); })) << "no open dialog";
    ASSERT_TRUE(dialog->waitClosed());
    ASSERT_TRUE(waitUntil([&] { return surfaceCount(into) == 5; }, kEditorWait)) << "nothing pasted from the file";
  }

  ASSERT_TRUE(saved(target, "PDST"));
  proof().compiles("PDST.COB");
  const auto m = savedPanel(folder, "PDST");
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, 5);
  const auto label = [&](int n) { return model::stringText(m->header, m->strings, m->pool, '3', n); };
  EXPECT_EQ(label(1), "Locked");
  EXPECT_TRUE(model::isLocked(model::control(m->controls, 1)));
  for (int n : {2, 4}) {
    EXPECT_EQ(label(n), "Kept") << n;
    EXPECT_EQ(model::control(m->controls, n + 1).P2_C_CONTROL_TYPE, model::kTypeEdit) << n;
    EXPECT_EQ(trimmed(model::control(m->controls, n + 1).CTL_DATA_NAME), "SRC-CODE") << n;
  }
  EXPECT_EQ(model::control(m->controls, 2).P2_C_X, 0u) << "a paste's group starts at the corner";
  EXPECT_EQ(model::control(m->controls, 3).P2_C_X, 50u);
  BoxWatcher boxes(target.processId(), IDNO);
  EXPECT_EQ(target.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
