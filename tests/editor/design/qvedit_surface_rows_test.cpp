// The design surface's context menus and its switching on the real QVEDIT.exe: a control's own
// context menu edited in the menu editor, its tooltip in the tooltip dialog and its array's
// definition, each chosen from the control's context menu, reach the saved copybook; the design
// window's own context menu reports the chosen item and nothing on Esc; the toolbar's tooltips;
// and a design sheet and an MDI design window each made the current panel by a click on it.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_records.h"
#include "editor/model/menu_records.h"
#include "editor/model/panel_model.h"
#include "editor/model/string_store.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/surface_input.h"
#include "tests/editor/design/surface_menus.h"
#include "tests/editor/design/surface_session.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/dialogs/mouse_input.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/remote_controls.h"
#include "tests/support/scratch_directory.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {
    {"QVE-EDIT", "9F"}, {"QV_11S", "9F"}, {"QV_11P", "9F"}, {"QV_11M", "9F"}};
constexpr std::int16_t kOpen = 353, kSave = 354;
constexpr int kFileNameBox = 0x47c;  // of the open dialog

const CopybookProof& proof() {
  static const CopybookProof p("surface_rows_qvedit");
  return p;
}

// The controls of the panel, by number (their window ids are 100 + the number).
enum Control { kName = 1, kKind, kArrayItem, kArrayLabel, kControls = kArrayItem + 3 };

void writeRowsPanel(const std::string& folder) {
  forge::PanelForge f(PanelType::kPopup, "PROWS", "Rows");
  f.edit(1, {10, 10, 80, 12}, "ROW-NAME", 20);
  f.radioButton(2, {10, 30, 60, 10}, "ROW-KIND", "Retail", 1);
  f.beginArray("ROW-LINE", 2, 1, 1);
  f.edit(3, {60, 60, 40, 10}, "LINE-ITEM", 8);
  f.staticText({20, 60, 28, 10}, "Item");
  f.edit(4, {60, 72, 40, 10}, "LINE-ITEM-02-01", 8);
  f.staticText({20, 72, 28, 10}, "Item");
  f.endArray();
  f.size(200, 120);
  saveFixture(folder, f);
  DeleteFileA((folder + "PROWS.TXT").c_str());
}

// The one design window with the panel's last control there, in front.
HWND rowsWindow(EditorRun& editor, HWND& main) {
  if (!editor.dismissSplash()) return nullptr;
  HWND design = nullptr;
  waitUntil([&] {
    main = editor.main(500);
    const std::vector<HWND> d = main != nullptr ? designWindows(main) : std::vector<HWND>{};
    design = d.size() == 1 ? d[0] : nullptr;
    return design != nullptr && GetDlgItem(design, 100 + kControls) != nullptr;
  }, kEditorWait);
  if (design != nullptr) inFront(main);
  return design;
}

// The item of a control's context menu chosen as the user chooses it: the menu opened on the
// control's middle, the item reached by the keys.
bool chooseOn(EditorRun& editor, HWND control, const std::string& title, const std::string& item = {}) {
  const EventLogCursor cursor;
  RECT r{};
  GetWindowRect(control, &r);
  PostMessageA(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control),
               MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  const HWND popup = trackedMenu(editor.processId());
  if (popup == nullptr) return false;
  const BuiltMenu b = builtMenu(menuItems(cursor));
  if (!b.has(title)) return false;
  choose(popup, b, title, item);
  return waitUntil([&] { return !IsWindowVisible(popup); }, kEditorWait);
}

class SurfaceRows : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = proof().folder();
    useSessionProfile(folder);
  }
  std::string folder;
};

TEST_F(SurfaceRows, AControlsMenuTooltipAndArrayAreEditedFromItsContextMenu) {
  writeRowsPanel(folder);
  DeleteFileA((folder + "PROWS.BAK").c_str());
  EditorRun editor(folder + "PROWS.COB", kTraced);
  HWND main = nullptr;
  const HWND design = rowsWindow(editor, main);
  ASSERT_NE(design, nullptr) << "no design window with the panel's controls";
  const auto control = [&](int n) { return GetDlgItem(design, 100 + n); };

  // "Edit &Tips...": the field's tooltip typed into the tooltip dialog.
  ASSERT_TRUE(chooseOn(editor, control(kName), "Edit &Tips..."));
  HWND tips = editor.waiting("ToolTip Help");
  ASSERT_NE(tips, nullptr) << "no tooltip dialog";
  ASSERT_TRUE(typeUntilShown(tips, controlsOf(tips, "Edit").front(), "The customer's name"));
  ASSERT_TRUE(clickUntil(buttonOf(tips, "OK"), [&] { return !IsWindow(tips); }));

  // "Edit &Help...": the field's help text in the help editor. A choice made while the editor
  // still shows itself anew after the last dialog is not reported, and is made again.
  HWND help = nullptr;
  for (int attempt = 0; attempt < 3 && help == nullptr; ++attempt) {
    ASSERT_TRUE(editor.main() != nullptr);
    if (chooseOn(editor, control(kName), "Edit &Help...")) help = editor.waiting("Help Edit Screen", 8000);
  }
  ASSERT_NE(help, nullptr) << "no help editor";
  ASSERT_TRUE(waitUntil([&] {
    PostMessageA(help, WM_SYSCOMMAND, SC_CLOSE, 0);
    return waitUntil([&] { return !IsWindow(help); }, 2000);
  }, kEditorWait));

  // "Context &menu...": the radio button's own menu in the menu editor, one item added to it.
  ASSERT_TRUE(editor.main() != nullptr);
  ASSERT_TRUE(chooseOn(editor, control(kKind), "Context &menu..."));
  HWND menus = editor.waiting("Menu Definitions");
  ASSERT_NE(menus, nullptr) << "no menu editor";
  const HWND tree = FindWindowExA(menus, nullptr, "SysTreeView32", nullptr);
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(treeTexts(tree).empty()) << "the control's menu is not empty";
  HWND item = nullptr;
  for (int attempt = 0; attempt < 5 && item == nullptr; ++attempt) {
    PostMessageA(tree, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree), MAKELPARAM(-1, -1));
    const HWND popup = trackedMenu(editor.processId());
    if (popup == nullptr) continue;
    postKey(popup, VK_DOWN);
    postKey(popup, VK_DOWN);  // "Add Item"
    postKey(popup, VK_RETURN);
    item = editor.waiting("Menu Item Properties", 4000);
  }
  ASSERT_NE(item, nullptr) << "no item dialog";
  ASSERT_TRUE(typeUntilShown(item, editBeside(item, "88-name"), "KIND-EXPLAIN"));
  ASSERT_TRUE(typeUntilShown(item, editBeside(item, "Label"), "Explain"));
  ASSERT_TRUE(clickUntil(buttonOf(item, "OK"), [&] { return !IsWindow(item); }));
  ASSERT_TRUE(waitUntil([&] { return treeTexts(tree).size() == 1; }, kEditorWait));
  ASSERT_TRUE(clickUntil(buttonOf(menus, "OK"), [&] { return !IsWindow(menus); }));

  // "&Array Properties...": the definition of the array the control belongs to (its members
  // marked, so that it opens in the array's own mode), renamed.
  ASSERT_TRUE(editor.main() != nullptr);
  ASSERT_TRUE(chooseOn(editor, control(kArrayItem), "&Array Properties..."));
  const HWND array = editor.waiting("Array Properties");
  ASSERT_NE(array, nullptr) << "no array definition";
  const HWND remove = buttonOf(array, "Remove replicates for array restructuring.");
  EXPECT_TRUE(waitUntil([&] { return remove != nullptr && IsWindowEnabled(remove) != 0; }, kEditorWait))
      << "not the array's own definition";
  const HWND arrayName = controlById(array, 103);
  EXPECT_EQ(textOf(arrayName), "ROW-LINE");
  ASSERT_TRUE(typeUntilShown(array, arrayName, "ROW-LINES"));
  ASSERT_TRUE(clickUntil(buttonOf(array, "OK"), [&] { return !IsWindow(array); }));

  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PROWS.BAK"); }));
  // The window made anew from the saved copybook waits again.
  ASSERT_TRUE(waitUntil([&] { return editor.main(500) != nullptr && designWindows(editor.main(0)).size() == 1; }, kEditorWait));
  proof().compiles("PROWS.COB");
  auto m = writtenPanel(folder, "PROWS");
  const model::ControlRecord& name = model::control(m->controls, kName);
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassFieldHelp, name.P2_C_ATTRIB_NUMB),
            "The customer's name");
  const int element = model::control(m->controls, kKind).P2_C_MENU_ELEMENT;
  ASSERT_GT(element, 0) << "the radio button has no menu";
  EXPECT_EQ(model::element(m->menus, element).P2_ME_TYPE, '2');
  const std::string label = model::stringText(m->header, m->strings, m->pool, model::kClassMenuText, element);
  EXPECT_EQ(label.substr(0, label.find('\0')), "Explain");
  EXPECT_EQ(m->header.P2_CONTROL_COUNT, kControls);
  ASSERT_EQ(m->header.ARRAY_COUNT, 1);
  bool renamed = false;
  for (const model::ArrayName& a : m->header.ARRAY_NAME_TABLE) renamed = renamed || trimmed(a.NAME) == "ROW-LINES";
  EXPECT_TRUE(renamed) << "the array's new name is not saved";
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
  for (const auto& box : boxes.seen()) ADD_FAILURE() << box.title << ": " << box.text;
}

// The array's Remove from within the editor: its field clicked with the real cursor, its
// definition opened from its context menu, Remove confirmed; the replicates leave the surface and
// the saved copybook, the sources stay as plain controls.
TEST_F(SurfaceRows, AnArraysRemoveTakesItsReplicatesOffTheSurfaceAndOutOfTheCopybook) {
  writeRowsPanel(folder);
  DeleteFileA((folder + "PROWS.BAK").c_str());
  EditorRun editor(folder + "PROWS.COB", kTraced);
  HWND main = nullptr;
  const HWND design = rowsWindow(editor, main);
  ASSERT_NE(design, nullptr) << "no design window with the panel's controls";
  const auto control = [&](int n) { return GetDlgItem(design, 100 + n); };
  std::vector<HWND> sources, replicates;
  for (int n = 1; n <= kControls; ++n) (n <= kArrayLabel ? sources : replicates).push_back(control(n));
  RECT item{};
  GetClientRect(control(kArrayItem), &item);
  ASSERT_TRUE(clickAt(control(kArrayItem), kArrayItem, {item.right / 2, item.bottom / 2}));
  ASSERT_TRUE(chooseOn(editor, control(kArrayItem), "&Array Properties..."));
  const HWND array = editor.waiting("Array Properties");
  ASSERT_NE(array, nullptr) << "no array definition";
  const HWND remove = buttonOf(array, "Remove replicates for array restructuring.");
  ASSERT_TRUE(waitUntil([&] { return remove != nullptr && IsWindowEnabled(remove) != 0; }, kEditorWait))
      << "not the array's own definition";
  {
    BoxWatcher yes(editor.processId(), IDYES);
    ASSERT_TRUE(mouseClickUntil(remove, [&] { return !yes.seen().empty(); }));
    EXPECT_NE(yes.seen()[0].text.find("Are you Sure?"), std::string::npos) << yes.seen()[0].text;
  }
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(array); }, kEditorWait));
  // One occurrence on the surface: the replicates' windows gone, the sources' shown.
  ASSERT_TRUE(editor.main() != nullptr);
  for (HWND w : replicates) EXPECT_FALSE(IsWindow(w)) << "a replicate's window is left";
  for (HWND w : sources) EXPECT_TRUE(IsWindow(w) && IsWindowVisible(w)) << "a source's window is gone";

  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PROWS.BAK"); }));
  ASSERT_TRUE(waitUntil([&] { return editor.main(500) != nullptr && designWindows(editor.main(0)).size() == 1; }, kEditorWait));
  proof().compiles("PROWS.COB");
  auto m = writtenPanel(folder, "PROWS");
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, kArrayLabel) << "the replicates are saved";
  EXPECT_EQ(m->header.ARRAY_COUNT, 0);
  for (int n = 1; n <= kArrayLabel; ++n) {
    EXPECT_EQ(model::arrayOf(model::control(m->controls, n)), 0) << n;
    EXPECT_EQ(model::lockOf(model::control(m->controls, n)), '\0') << n;
  }
  EXPECT_EQ(trimmed(model::control(m->controls, kArrayItem).CTL_DATA_NAME), "LINE-ITEM");
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
  for (const auto& box : boxes.seen()) ADD_FAILURE() << box.title << ": " << box.text;
}

// The design window's own context menu at an empty point of the surface: the items it was built
// with, the first chosen by the keys reports its id (kind 4, into the runtime's slot), Esc nothing.
TEST_F(SurfaceRows, TheSurfacesMenuReportsTheChosenItemAndNothingOnEscAndTheToolbarHasItsTips) {
  writeRowsPanel(folder);
  EditorRun editor(folder + "PROWS.COB", kTraced);
  HWND main = nullptr;
  const HWND design = rowsWindow(editor, main);
  ASSERT_NE(design, nullptr) << "no design window with the panel's controls";
  RECT client{};
  GetClientRect(design, &client);
  const POINT empty = onScreen(design, {client.right - 10, client.bottom - 10});
  const auto open = [&](std::vector<MenuItem>& items) {
    const EventLogCursor cursor;
    PostMessageA(design, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(design), MAKELPARAM(empty.x, empty.y));
    const HWND popup = trackedMenu(editor.processId());
    items = menuItems(cursor);
    return popup;
  };
  const auto reported = [](const EventLogCursor& c) {
    std::vector<long> events;
    for (const LogLine& l : withLabel(c.newLines(), "Global msg:")) events.push_back(std::stol(l.value(4)));
    return events;
  };
  {
    const EventLogCursor c;
    std::vector<MenuItem> items;
    const HWND popup = open(items);
    ASSERT_NE(popup, nullptr) << "no context menu";
    ASSERT_FALSE(items.empty());
    dismiss(popup);
    // A menu left by Esc reports nothing, and the window waits on.
    ASSERT_TRUE(editor.main() != nullptr);
    EXPECT_TRUE(reported(c).empty());
    EXPECT_TRUE(tracedNumbers(c, "Design event (Event/Set)").empty());
  }
  {
    const EventLogCursor c;
    std::vector<MenuItem> items;
    const HWND popup = open(items);
    ASSERT_NE(popup, nullptr) << "no context menu";
    ASSERT_FALSE(items.empty());
    ASSERT_EQ(items.front().text, "Properties...");
    postKey(popup, VK_DOWN);
    postKey(popup, VK_RETURN);
    const HWND sheet = editor.waiting("Panel Properties");
    ASSERT_NE(sheet, nullptr) << "the choice did not reach the controller";
    // The sheet taking the activation reports the window's 8901 after it.
    const std::vector<long> events = reported(c);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), static_cast<long>(items.front().id));
    ASSERT_TRUE(endSheet(sheet, IDCANCEL));
  }

  // The toolbar's tooltips, as the tooltip shows them when the real cursor rests on a button.
  const HWND toolbar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
  ASSERT_NE(toolbar, nullptr);
  const HWND tips = reinterpret_cast<HWND>(SendMessageA(toolbar, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tips, nullptr) << "the toolbar has no tooltips";
  const struct {
    int command;
    const char* text;
  } kTips[] = {{8204, "Save panel copybook"}, {24, "Create a muliline edit control"},
               {384, "Create a selector field (data is loaded to it like an edit control but it acts like a pushbutton)"},
               {8357, "Make the marked control(s) taller"}, {31, "Delete the marked control(s)"}};
  // The tooltip hands out at most 80 characters of a text.
  for (const auto& t : kTips) EXPECT_EQ(toolTipText(tips, toolbar, t.command), std::string(t.text).substr(0, 80)) << t.command;
  BoxWatcher boxes(editor.processId(), IDNO);  // the fonts scaled for this display on opening
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// ---- A design sheet and an MDI design window, each made current by a click -------------------

void writeActivationPanels(const std::string& folder) {
  forge::PanelForge sheet(PanelType::kPropertySheet, "PACTS", "Sheet");
  sheet.onPage(sheet.page("First"));
  sheet.edit(1, {10, 10, 60, 12}, "ACTS-NAME", 10);
  sheet.size(160, 100);
  saveFixture(folder, sheet);
  forge::PanelForge window(PanelType::kPopup, "PACTW", "Window");
  window.edit(1, {10, 10, 60, 12}, "ACTW-NAME", 10);
  window.size(160, 100);
  saveFixture(folder, window);
  for (const char* name : {"PACTS", "PACTW"}) {
    DeleteFileA((folder + name + ".TXT").c_str());
    DeleteFileA((folder + name + ".BAK").c_str());
  }
}

// A click with the real mouse on a window's caption.
void clickCaption(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  clickOnScreen({(r.left + r.right) / 2 - 20, r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2});
}

HWND onlyDesignWindow(HWND main) {
  const std::vector<HWND> d = designWindows(main);
  return d.size() == 1 ? d[0] : nullptr;
}

// The sheet and the window side by side in the MDI client; each click on the other's caption, in
// both directions and again after each save has made the saved panel's window anew, makes its
// panel the current one, which the next save proves.
TEST_F(SurfaceRows, ADesignSheetAndAnMdiDesignWindowEachBecomeCurrentWhenClicked) {
  writeActivationPanels(folder);
  // The runtime's trace says when a call has returned the loss of activation to the editor.
  std::map<std::string, std::string> traced = kTraced;
  traced["QV32L"] = "9F";
  EditorRun editor(folder + "PACTS.COB", traced);
  HWND main = nullptr;
  ASSERT_NE(sheetShown(editor, main), nullptr) << "no design sheet";
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), "PACTW.COB"); }, IDOK,
                      editor.processId());
    ASSERT_TRUE(editor.choose(kOpen, [&] { return open.handled(); }));
  }
  const HWND client = FindWindowExA(main, nullptr, "MDIClient", nullptr);
  const auto active = [&] { return reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)); };
  const auto windowOf = [&](const std::string& name) { return name == "PACTS" ? sheetIn(main) : onlyDesignWindow(main); };
  // The panel's window waits for the user: its call has made it the client's active window.
  const auto waitingIn = [&](const std::string& name, HWND before) {
    return waitUntil([&] {
      const HWND now = windowOf(name);
      return now != nullptr && now != before && active() == now && windowOf(name == "PACTS" ? "PACTW" : "PACTS") != nullptr;
    }, kEditorWait);
  };
  ASSERT_TRUE(waitingIn("PACTW", nullptr)) << "the second panel did not open beside the sheet";
  SetWindowPos(main, nullptr, 0, 0, 1270, 1010, SWP_NOZORDER);
  ASSERT_TRUE(inFront(main));

  // Save saves the current panel (its .BAK appears) and makes its window anew, current again.
  const auto savedAsCurrent = [&](const std::string& name, const std::string& other) {
    const HWND before = windowOf(name);
    EXPECT_TRUE(editor.choose(kSave, [&] {
      return ScratchDirectory::exists(folder + name + ".BAK") || ScratchDirectory::exists(folder + other + ".BAK");
    })) << "nothing saved";
    EXPECT_TRUE(ScratchDirectory::exists(folder + name + ".BAK")) << name << " is not the current panel";
    EXPECT_FALSE(ScratchDirectory::exists(folder + other + ".BAK")) << other << " was saved";
    DeleteFileA((folder + name + ".BAK").c_str());
    DeleteFileA((folder + other + ".BAK").c_str());
    return waitingIn(name, before);
  };
  // A click on the caption of the other panel's window, side by side with neither over the
  // other's caption, makes it the client's active window and its panel the current one.
  const auto clicked = [&](const std::string& name, const std::string& other) {
    SetWindowPos(windowOf("PACTS"), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(windowOf("PACTW"), nullptr, placeOf(windowOf("PACTS")).right + 20, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const HWND w = windowOf(name);
    const EventLogCursor cursor;
    clickCaption(w);
    EXPECT_TRUE(waitUntil([&] { return active() == w; }, kEditorWait)) << name << " not active";
    // A Save taken while the caption click is still being handled would stand in the slot in place
    // of the loss of activation, and the panel left would be saved; a user's menu comes after it.
    EXPECT_TRUE(waitUntil([&] {
      for (const LogLine& l : withLabel(cursor.newLines(), ":Panel gaining focus:"))
        if (!l.value(2).empty() && std::stol(l.value(2)) != 0) return true;
      return false;
    }, kEditorWait)) << "the loss of activation was not returned to the editor";
    return savedAsCurrent(name, other);
  };
  ASSERT_TRUE(clicked("PACTS", "PACTW"));
  ASSERT_TRUE(clicked("PACTW", "PACTS"));
  ASSERT_TRUE(clicked("PACTS", "PACTW"));
  ASSERT_TRUE(clicked("PACTW", "PACTS"));
  proof().compiles("PACTS.COB");
  proof().compiles("PACTW.COB");
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
