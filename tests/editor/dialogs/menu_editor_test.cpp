// The menu editor QVE-MNU1 driven from outside through DIALOGCALL over a copybook fixture with a
// menu bar, a push button and a list box with a context menu: items added through the item dialog,
// the Help menu, moves, a relocation, deletes, Cancel putting everything back, the owner link of a
// control's menu, a branch copied in one process and pasted in another, a crafted clipboard block
// refused; the saved copybook read back and proved by the compiler. Screenshots go to
// build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/model/clipboard_block.h"
#include "editor/model/clipboard_transfer.h"
#include "editor/model/menu_records.h"
#include "editor/model/string_store.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/remote_controls.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kTitle = "Menu Definitions";
constexpr const char* kItemTitle = "Menu Item Properties";

// The context menu of the tree, in the order it shows its items.
enum Command {
  kProperties = 1, kAddItem, kAddBranch, kAddHelp, kDelete, kRelocate, kCopy, kPasteBranch, kPasteBelow
};

std::string joined(const std::vector<std::string>& rows) {
  std::string all;
  for (const std::string& r : rows) all += "[" + r + "]";
  return all;
}

const CopybookProof& proof() {
  static const CopybookProof p("menus");
  return p;
}

// The dialog's tree and its commands as the user gives them.
struct MenuWindow {
  // The dialog of the run once it waits for the user.
  explicit MenuWindow(const DialogRun& r)
      : run(r), dialog(r.waiting(kTitle)), tree(FindWindowExA(dialog, nullptr, "SysTreeView32", nullptr)) {}

  // The dialog is there and shows these rows.
  bool opened(const std::vector<std::string>& expected) const { return dialog != nullptr && showsRows(expected); }

  std::vector<std::string> rows() const { return treeTexts(tree); }
  bool showsRows(const std::vector<std::string>& expected) const {
    return waitUntil([&] { return rows() == expected; }, kDialogWait);
  }
  // Row k (from 0) clicked, as the user selects it; true once the dialog waits again.
  bool select(int k) const {
    untilLoopWaits(dialog);
    const std::vector<HTREEITEM> items = treeItems(tree);
    if (k >= static_cast<int>(items.size())) return false;
    const RECT r = treeItemRect(tree, items[static_cast<std::size_t>(k)]);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(tree, WM_LBUTTONUP, 0, at);
    return waitUntil([&] { return SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) != 0 && untilLoopWaits(dialog); });
  }
  // A double click on row k.
  void doubleClick(int k) const {
    untilLoopWaits(dialog);
    const std::vector<HTREEITEM> items = treeItems(tree);
    if (k >= static_cast<int>(items.size())) return;
    const RECT r = treeItemRect(tree, items[static_cast<std::size_t>(k)]);
    PostMessageA(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    PostMessageA(tree, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    untilLoopWaits(dialog);
  }
  // The tree's context menu, its item `k` (and in the submenu item `sub`) chosen by the keyboard.
  bool choose(int k, int sub = 0) const {
    // A menu key the dialog takes while its panel call still clears what came early is lost, as
    // a user's early key is: it is given again until the menu shows.
    HWND menu = nullptr;
    for (int attempt = 0; attempt < 5 && menu == nullptr; ++attempt) {
      untilLoopWaits(dialog);
      PostMessageA(tree, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree), MAKELPARAM(-1, -1));
      waitUntil([&] { return (menu = popupMenu(run.processId())) != nullptr; }, kDialogWait / 5);
    }
    if (menu == nullptr) return false;
    for (int i = 0; i < k; ++i) press(menu, VK_DOWN);
    if (sub > 0) {
      press(menu, VK_RIGHT);
      HWND inner = nullptr;
      waitUntil([&] {
        HWND w = nullptr;
        while ((w = FindWindowExA(nullptr, w, "#32768", nullptr)) != nullptr)
          if (w != menu && IsWindowVisible(w)) inner = w;
        return inner != nullptr;
      });
      for (int i = 1; i < sub; ++i) press(inner != nullptr ? inner : menu, VK_DOWN);
      press(inner != nullptr ? inner : menu, VK_RETURN);
    } else {
      press(menu, VK_RETURN);
    }
    return true;
  }
  // The item dialog's edits beside their labels, filled, and its OK.
  bool item(const std::string& name88, const std::string& label, bool expectOpen = false) const {
    const HWND d = run.waiting(kItemTitle);
    if (d == nullptr) return false;
    if (!name88.empty()) typeInto(d, editBeside(d, "88-name"), name88);
    if (!label.empty()) typeInto(d, editBeside(d, "Label"), label);
    waitUntil([&] { return textOf(editBeside(d, "Label")) == label || label.empty(); });
    if (expectOpen) return true;
    return clickUntil(buttonOf(d, "OK"), [&] { return !IsWindow(d); });
  }
  bool ok() const { return clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }); }

  const DialogRun& run;
  HWND dialog, tree;
};

struct MenuEditor : testing::Test {
  MenuEditor() : folder("qv-menus-" + std::to_string(GetCurrentProcessId())) {}
  std::string path() const { return folder.path() + "\\"; }

  // File (Open, Save), Edit; a push button; a list box with a context menu of two items; two keys
  // of the blind menu; and whatever `more` adds.
  void fixture(const std::function<void(forge::PanelForge&)>& more = {}) {
    forge::PanelForge f(PanelType::kPopup, "MENUS", "Orders");
    f.menu('1', 0, "&File", "FILE", model::kMenuPopupFlag);
    f.menu('2', 101, "&Open", "FILE-OPEN");
    save = f.menu('2', 102, "&Save", "FILE-SAVE");
    f.menu('1', 103, "&Edit", "EDIT");
    f.pushButton({8, 60, 50, 14}, "Go", 1, "GO");
    const int list = f.listBox(1, {8, 8, 80, 40}, "MENUS-LIST", 10, 20);
    f.contextItem(list, 7101, "Refresh", "LIST-REFRESH");
    f.contextItem(list, 7102, "Clear", "LIST-CLEAR");
    f.accelerator("F5", 301, "KEY-REFRESH");
    f.accelerator("F6", 302, "KEY-NEXT");
    if (more) more(f);
    f.size(160, 90);
    saveFixture(path(), f);
  }
  void proveCompiles(const DialogRun& run, const std::string& name) {
    proof().write(name + ".cpy", run.copybookText());
    proof().compiles(name + ".cpy");
  }
  // The saved elements of a kind in table order: label, level and id.
  static std::vector<std::string> menuOf(model::PanelModel& m, char kind) {
    std::vector<std::string> out;
    for (int n = 1; n <= m.header.P2_MENU_ITEM_COUNT; ++n) {
      const model::MenuElement& e = model::element(m.menus, n);
      if (e.P2_ME_TYPE != kind) continue;
      std::string text = model::stringText(m.header, m.strings, m.pool, model::kClassMenuText, n);
      out.push_back(text.substr(0, text.find('\0')) + " " + e.P2_ME_LEVEL + " " + std::to_string(e.P2_ME_ID));
    }
    return out;
  }
  ScratchDirectory folder;
  int save = 0;  // the element of "&Save"
};

// The k-th (from 0) push button of that caption.
HWND nthButton(HWND window, const std::string& caption, int k) {
  HWND b = nullptr;
  while ((b = FindWindowExA(window, b, "Button", caption.c_str())) != nullptr)
    if (k-- == 0) return b;
  return nullptr;
}

// The edit whose top is level with the label's (a multi-line edit reaches below it).
HWND editLevelWith(HWND window, const std::string& label) {
  const HWND l = FindWindowExA(window, nullptr, "Static", label.c_str());
  if (l == nullptr) return nullptr;
  RECT at{};
  GetWindowRect(l, &at);
  HWND e = nullptr;
  while ((e = FindWindowExA(window, e, "Edit", nullptr)) != nullptr) {
    RECT r{};
    GetWindowRect(e, &r);
    if (r.left >= at.left && std::abs(r.top - at.top) <= 10) return e;
  }
  return nullptr;
}

bool isOpen(HWND control) { return control != nullptr && IsWindowEnabled(control) != FALSE; }

TEST_F(MenuEditor, ItemsAddedMovedAndRelocatedAreSavedAndTheHelpMenuComesOnce) {
  fixture();
  DialogRun run(folder, "MENUS", "menu0");
  MenuWindow w(run);
  ASSERT_TRUE(w.opened({"&File", "&Open", "&Save", "&Edit"})) << joined(w.rows());
  const HWND dialog = w.dialog;
  // A new item after Open, at Open's level.
  ASSERT_TRUE(w.select(1));
  ASSERT_TRUE(w.choose(kAddItem));
  ASSERT_TRUE(w.item("FILE-PRINT", "&Print"));
  ASSERT_TRUE(w.showsRows({"&File", "&Open", "&Print", "&Save", "&Edit"})) << joined(w.rows());
  // Print moves down below Save, then Save up above Open.
  ASSERT_TRUE(w.select(2));
  click(buttonOf(dialog, "Move down"));
  ASSERT_TRUE(w.showsRows({"&File", "&Open", "&Save", "&Print", "&Edit"})) << joined(w.rows());
  ASSERT_TRUE(w.select(2));
  click(buttonOf(dialog, "Move up"));
  ASSERT_TRUE(w.showsRows({"&File", "&Save", "&Open", "&Print", "&Edit"})) << joined(w.rows());
  // Print relocated below Save: chosen, the target clicked, then double-clicked.
  ASSERT_TRUE(w.select(3));
  ASSERT_TRUE(w.choose(kRelocate, 2));
  const HWND warning = FindWindowExA(dialog, nullptr, "Edit", nullptr);
  ASSERT_TRUE(waitUntil([&] { return textOf(warning) == "MOVE BELOW - DOUBLECLICK TARGET..."; }, kDialogWait))
      << textOf(warning);
  ASSERT_TRUE(w.select(1));
  w.doubleClick(1);
  ASSERT_TRUE(w.showsRows({"&File", "&Save", "&Print", "&Open", "&Edit"})) << joined(w.rows());
  // A second click abandons the relocation: the double click then opens the item's properties.
  ASSERT_TRUE(w.choose(kRelocate, 1));
  ASSERT_TRUE(waitUntil([&] { return textOf(warning) == "MOVE TO BRANCH - DOUBLECLICK TARGET..."; }, kDialogWait));
  ASSERT_TRUE(w.select(3));
  ASSERT_TRUE(w.select(4));
  EXPECT_TRUE(waitUntil([&] { return textOf(warning).empty(); }, kDialogWait)) << textOf(warning);
  w.doubleClick(4);
  const HWND properties = run.waiting(kItemTitle);
  ASSERT_NE(properties, nullptr) << "the relocation was not abandoned";
  ASSERT_TRUE(clickUntil(buttonOf(properties, "Cancel"), [&] { return !IsWindow(properties); }));
  ASSERT_TRUE(w.showsRows({"&File", "&Save", "&Print", "&Open", "&Edit"})) << joined(w.rows());
  // The Help menu after the selection, then no second one.
  ASSERT_TRUE(w.select(0));
  ASSERT_TRUE(w.choose(kAddHelp));
  ASSERT_TRUE(waitUntil([&] { return w.rows().size() >= 9; }, kDialogWait));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEMNU1"));
  ASSERT_TRUE(w.choose(kAddHelp));
  untilLoopWaits(dialog);
  EXPECT_EQ(w.rows().size(), 9u) << "the Help menu is there already";
  ASSERT_TRUE(w.ok());
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("result O"));
  auto m = run.saved();
  const std::vector<std::string> bar = menuOf(*m, model::kMenuBar);
  ASSERT_GE(bar.size(), 9u);
  EXPECT_EQ(bar[0], "&File 1 0");
  EXPECT_EQ(bar[1].substr(0, 7), "&Save 2");
  EXPECT_EQ(bar[2].substr(0, 8), "&Print 2");
  EXPECT_EQ(bar[3].substr(0, 7), "&Open 2");
  bool contents = false;
  for (const std::string& e : bar) contents = contents || e == "&Contents 2 9020";
  EXPECT_TRUE(contents);
  proveCompiles(run, "MENUS");
}

TEST_F(MenuEditor, CancelPutsBackTheMenuTheStringsAndTheButtonsLink) {
  fixture();
  auto before = [&] {
    DialogRun probe(folder, "MENUS", "menu0");
    const HWND d = probe.waiting(kTitle);
    EXPECT_NE(d, nullptr);
    clickUntil(buttonOf(d, "OK"), [&] { return !IsWindow(d); });
    probe.finished();
    return probe.lines();
  }();
  DialogRun run(folder, "MENUS", "menu0");
  MenuWindow w(run);
  ASSERT_TRUE(w.opened({"&File", "&Open", "&Save", "&Edit"})) << joined(w.rows());
  const HWND dialog = w.dialog;
  ASSERT_TRUE(w.select(1));
  ASSERT_TRUE(w.choose(kAddItem));
  ASSERT_TRUE(w.item("", "&Print"));
  ASSERT_TRUE(w.showsRows({"&File", "&Open", "&Print", "&Save", "&Edit"})) << joined(w.rows());
  ASSERT_TRUE(w.select(0));
  ASSERT_TRUE(w.choose(kDelete));
  ASSERT_TRUE(w.showsRows({"&Edit"})) << joined(w.rows());
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("result P"));
  std::vector<std::string> after = run.lines();
  // The same elements, links and strings as the first run left, "result" and all.
  std::vector<std::string> kept, was;
  for (const std::string& l : after)
    if (l.rfind("element", 0) == 0 || l.rfind("link", 0) == 0) kept.push_back(l);
  for (const std::string& l : before)
    if (l.rfind("element", 0) == 0 || l.rfind("link", 0) == 0) was.push_back(l);
  EXPECT_EQ(kept, was);
}

TEST_F(MenuEditor, MovingTheFirstItemOfAControlsMenuDownHandsTheOwnerLinkOn) {
  fixture();
  DialogRun run(folder, "MENUS", "menu2", "2");
  MenuWindow w(run);
  ASSERT_TRUE(w.opened({"Refresh", "Clear"})) << joined(w.rows());
  const HWND dialog = w.dialog;
  ASSERT_TRUE(w.select(0));
  click(buttonOf(dialog, "Move down"));
  ASSERT_TRUE(w.showsRows({"Clear", "Refresh"})) << joined(w.rows());
  ASSERT_TRUE(w.ok());
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  int first = 0;
  for (int n = 1; n <= m->header.P2_MENU_ITEM_COUNT && first == 0; ++n)
    if (model::element(m->menus, n).P2_ME_TYPE == model::kMenuControlContext) first = n;
  ASSERT_NE(first, 0);
  EXPECT_EQ(model::control(m->controls, 2).P2_C_MENU_ELEMENT, first) << "the list names its menu's new first item";
  EXPECT_EQ(menuOf(*m, model::kMenuControlContext).front().substr(0, 5), "Clear");
  proveCompiles(run, "MENUS2");
}

TEST_F(MenuEditor, ABranchCopiedInOneProcessIsPastedInAnotherAndACraftedBlockIsRefused) {
  fixture();
  {
    DialogRun run(folder, "MENUS", "menu0");
    MenuWindow w(run);
    ASSERT_TRUE(w.opened({"&File", "&Open", "&Save", "&Edit"})) << joined(w.rows());
    const HWND dialog = w.dialog;
    ASSERT_TRUE(w.select(0));
    ASSERT_TRUE(w.choose(kCopy));
    ASSERT_TRUE(waitUntil([] { return model::clipboardHoldsBlock(model::kMenuFormat, 0); }, kDialogWait));
    ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
    ASSERT_EQ(run.finished(), 0);
  }
  {
    DialogRun run(folder, "MENUS", "menu0");
    MenuWindow w(run);
    ASSERT_TRUE(w.opened({"&File", "&Open", "&Save", "&Edit"})) << joined(w.rows());
    const HWND dialog = w.dialog;
    ASSERT_TRUE(w.select(3));
    ASSERT_TRUE(w.choose(kPasteBelow));
    ASSERT_TRUE(w.showsRows({"&File", "&Open", "&Save", "&Edit", "&File", "&Open", "&Save"})) << joined(w.rows());
    // A block of the right name whose first item runs past its end changes nothing.
    std::vector<std::uint8_t> crafted(40, 0);
    model::ClipboardBlockHeader h{{'Q', 'V', 'M', 'N'}, 1000000, 5, 1, 0, 0};
    std::memcpy(crafted.data(), &h, sizeof h);
    const model::ClipboardItemHeader item{model::kTagMenuElement, 100000};
    std::memcpy(crafted.data() + sizeof h, &item, sizeof item);
    ASSERT_TRUE(model::putClipboardBlock(model::kMenuFormat, 0, crafted));
    BoxWatcher boxes(run.processId());
    ASSERT_TRUE(w.select(0));
    ASSERT_TRUE(w.choose(kPasteBelow));
    ASSERT_TRUE(boxes.waitFor(1));
    untilLoopWaits(dialog);
    EXPECT_EQ(w.rows().size(), 7u);
    ASSERT_TRUE(w.ok());
    ASSERT_EQ(run.finished(), 0);
    auto m = run.saved();
    EXPECT_EQ(menuOf(*m, model::kMenuBar).size(), 7u);
    proveCompiles(run, "MENUS3");
  }
}

TEST_F(MenuEditor, An88NameThatMakesNoWordIsRefusedAndStaysInItsField) {
  fixture();
  DialogRun run(folder, "MENUS", "menu0");
  MenuWindow w(run);
  ASSERT_TRUE(w.opened({"&File", "&Open", "&Save", "&Edit"})) << joined(w.rows());
  ASSERT_TRUE(w.select(3));
  ASSERT_TRUE(w.choose(kProperties));
  const HWND item = run.waiting(kItemTitle);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEMNU4"));
  BoxWatcher boxes(run.processId());
  const HWND name = editBeside(item, "88-name");
  // A switched item's name gets MENUS- before it and -DISABLED after it: 15 characters are left.
  typeInto(item, name, "ABCDEFGHIJKLMNOPQRSTU");
  const HWND switched = buttonOf(item, "Program can set Enabled/Disabled/Checked/Unchecked");
  ASSERT_NE(switched, nullptr);
  click(switched);
  ASSERT_TRUE(waitUntil([&] { return isChecked(switched); }));
  click(buttonOf(item, "OK"));
  ASSERT_TRUE(boxes.waitFor(1));
  untilLoopWaits(item);
  EXPECT_TRUE(IsWindow(item));
  EXPECT_EQ(textOf(name), "ABCDEFGHIJKLMNOPQRSTU");
  typeInto(item, name, "EDIT-ALL");
  ASSERT_TRUE(clickUntil(buttonOf(item, "OK"), [&] { return !IsWindow(item); }))
      << boxes.seen().size() << " " << boxes.seen().back().text << " " << textOf(name);
  ASSERT_TRUE(w.ok());
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  bool found = false;
  for (int n = 1; n <= m->header.P2_MENU_ITEM_COUNT; ++n)
    found = found || std::string(model::element(m->menus, n).ME_88_NAME, 8) == "EDIT-ALL";
  EXPECT_TRUE(found);
}

TEST_F(MenuEditor, ABlindItemAlwaysHasItsKeyAndNothingElseToShow) {
  fixture();
  DialogRun run(folder, "MENUS", "menu9");
  MenuWindow w(run);
  ASSERT_TRUE(w.opened({"F5", "F6"})) << joined(w.rows());
  ASSERT_TRUE(w.select(1));
  ASSERT_TRUE(w.choose(kProperties));
  const HWND item = run.waiting(kItemTitle);
  ASSERT_NE(item, nullptr);
  // The label is the key's name and only the event, the 88-name and the key stay open.
  EXPECT_EQ(textOf(editBeside(item, "Label")), "F6");
  EXPECT_TRUE(isChecked(buttonOf(item, "Has keyboard equivalent")));
  EXPECT_FALSE(isOpen(editBeside(item, "Label")));
  const HWND tooltip = editLevelWith(item, "ToolTip");
  ASSERT_NE(tooltip, nullptr);
  EXPECT_FALSE(isOpen(tooltip));
  for (const char* closed : {"Separator follows this item", "Has a toolbar button"})
    EXPECT_FALSE(isOpen(buttonOf(item, closed))) << closed;
  EXPECT_TRUE(isOpen(editBeside(item, "88-name")));
  EXPECT_TRUE(isOpen(nthButton(item, "Select", 0))) << "the key's Select";
  ASSERT_TRUE(clickUntil(buttonOf(item, "OK"), [&] { return !IsWindow(item); }));
  ASSERT_TRUE(w.ok());
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  const std::vector<std::string> blind = menuOf(*m, model::kMenuBlind);
  ASSERT_EQ(blind.size(), 2u);
  EXPECT_EQ(blind[1], "F6 1 302");
  for (int n = 1; n <= m->header.P2_MENU_ITEM_COUNT; ++n) {
    const model::MenuElement& e = model::element(m->menus, n);
    if (e.P2_ME_TYPE != model::kMenuBlind) continue;
    EXPECT_GT(e.P2_ME_ACCELERATOR, 0) << n;
    EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassTooltip, n), "") << n;
  }
}

TEST_F(MenuEditor, ABranchKeepsOnlyItsTextsOpenAnItemShowsItsBitmapAndABranchIsPastedUnderItsTarget) {
  fixture([&](forge::PanelForge& f) { model::element(f.model().menus, save).P2_ME_BMP = 7; });
  DialogRun run(folder, "MENUS", "menu0");
  MenuWindow w(run);
  ASSERT_TRUE(w.opened({"&File", "&Open", "&Save", "&Edit"})) << joined(w.rows());
  // The branch File: its label, tooltip and separator open, its id, name, key and switch closed.
  ASSERT_TRUE(w.select(0));
  ASSERT_TRUE(w.choose(kProperties));
  HWND item = run.waiting(kItemTitle);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(isOpen(editBeside(item, "Label")));
  EXPECT_TRUE(isOpen(editLevelWith(item, "ToolTip")));
  EXPECT_TRUE(isOpen(buttonOf(item, "Separator follows this item")));
  for (const char* closed : {"Event ID", "88-name"}) EXPECT_FALSE(isOpen(editBeside(item, closed))) << closed;
  for (const char* closed : {"Has keyboard equivalent", "Has a toolbar button",
                             "Program can set Enabled/Disabled/Checked/Unchecked"})
    EXPECT_FALSE(isOpen(buttonOf(item, closed))) << closed;
  ASSERT_TRUE(w.item("", "&Files"));
  // Save has bitmap 7: its toolbar check is on and the icon's Select open; Open has none.
  ASSERT_TRUE(w.select(2));
  ASSERT_TRUE(w.choose(kProperties));
  item = run.waiting(kItemTitle);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(isChecked(buttonOf(item, "Has a toolbar button")));
  EXPECT_TRUE(isOpen(nthButton(item, "Select", 1)));
  ASSERT_TRUE(clickUntil(buttonOf(item, "Cancel"), [&] { return !IsWindow(item); }));
  ASSERT_TRUE(w.select(1));
  ASSERT_TRUE(w.choose(kProperties));
  item = run.waiting(kItemTitle);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(isChecked(buttonOf(item, "Has a toolbar button")));
  EXPECT_FALSE(isOpen(nthButton(item, "Select", 1)));
  ASSERT_TRUE(clickUntil(buttonOf(item, "Cancel"), [&] { return !IsWindow(item); }));
  // Open copied and pasted as a branch of Edit.
  ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard() && CloseClipboard());
  ASSERT_TRUE(w.select(1));
  ASSERT_TRUE(w.choose(kCopy));
  ASSERT_TRUE(waitUntil([] { return model::clipboardHoldsBlock(model::kMenuFormat, 0); }, kDialogWait))
      << joined(w.rows()) << " " << statusText(w.dialog);
  ASSERT_TRUE(w.select(3));
  ASSERT_TRUE(w.choose(kPasteBranch));
  ASSERT_TRUE(w.showsRows({"&Files", "&Open", "&Save", "&Edit", "&Open"})) << joined(w.rows());
  ASSERT_TRUE(w.ok());
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  const std::vector<std::string> bar = menuOf(*m, model::kMenuBar);
  ASSERT_EQ(bar.size(), 5u);
  EXPECT_EQ(bar[0], "&Files 1 0");
  EXPECT_EQ(bar[3].substr(0, 7), "&Edit 1");
  EXPECT_EQ(bar[4].substr(0, 7), "&Open 2");
  EXPECT_NE((model::element(m->menus, 1).P2_ME_FLAGS & model::kMenuPopupFlag), 0u);
  EXPECT_EQ(model::element(m->menus, save).P2_ME_BMP, 7) << "the bitmap stays as the item had it";
  proveCompiles(run, "MENUS4");
}

TEST_F(MenuEditor, TheTreeShowsAtMost800RowsAndKeepsTheRest) {
  fixture([](forge::PanelForge& f) {
    std::int16_t id = 1;
    for (int i = 1; i <= 805; ++i) {
      do ++id;
      while (id == 101 || id == 102 || id == 103 || id == 301 || id == 302);
      f.menu('1', id, "I" + std::to_string(i), "");
    }
  });
  DialogRun run(folder, "MENUS", "menu0");
  MenuWindow w(run);
  ASSERT_NE(w.dialog, nullptr);
  ASSERT_TRUE(waitUntil([&] { return w.rows().size() == 800; }, kDialogWait)) << w.rows().size();
  EXPECT_EQ(w.rows().back(), "I796");
  ASSERT_TRUE(w.ok());
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  EXPECT_EQ(menuOf(*m, model::kMenuBar).size(), 809u);
}

TEST_F(MenuEditor, ATooltipTheStoreHasNoRoomForIsSaidAndTheItemDialogComesBackWithIt) {
  // Long texts fill the panel nearly to what the runtime takes: the pool has no room left for a
  // full tooltip.
  fixture([](forge::PanelForge& f) {
    for (int i = 0; i < 9; ++i)
      f.staticText({90, 8 + 6 * i, 60, 6}, std::string(i < 8 ? 3600 : 3050, static_cast<char>('a' + i)));
  });
  DialogRun run(folder, "MENUS", "menu0");
  MenuWindow w(run);
  ASSERT_TRUE(w.opened({"&File", "&Open", "&Save", "&Edit"})) << joined(w.rows());
  const std::string tip(499, 't');
  // Full tooltips for Open, Save and Edit, one after another, until the store has no room. A
  // stored one closes the item dialog for good; a refused one shows a box and the dialog again.
  BoxWatcher boxes(run.processId());
  const auto noItemDialog = [&] { return windowTitled(kItemTitle, run.processId()) == nullptr; };
  for (int row = 1; row <= 3 && boxes.seen().empty(); ++row) {
    ASSERT_TRUE(w.select(row));
    // The menu asked for again when the request met the dialog's redisplay after the last store.
    HWND item = nullptr;
    for (int attempt = 0; attempt < 3 && item == nullptr; ++attempt)
      if (w.choose(kProperties)) item = run.waiting(kItemTitle);
    ASSERT_NE(item, nullptr);
    const HWND tooltip = editLevelWith(item, "ToolTip");
    typeInto(item, tooltip, tip);
    ASSERT_TRUE(waitUntil([&] { return textOf(tooltip) == tip; }, kDialogWait));
    ASSERT_TRUE(clickUntil(buttonOf(item, "OK"), [&] { return !boxes.seen().empty() || !IsWindow(item); }));
    // Stored: no box and no item dialog for a while, the tree dialog waiting.
    waitUntil([&] { return !boxes.seen().empty(); }, 1500);
    if (boxes.seen().empty()) {
      ASSERT_TRUE(waitUntil([&] { return noItemDialog() && untilLoopWaits(w.dialog); }));
    }
  }
  ASSERT_EQ(boxes.seen().size(), 1u) << "no store refused a tooltip";
  EXPECT_NE(boxes.seen().front().text.find("no room"), std::string::npos) << boxes.seen().front().text;
  HWND again = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (again = run.waiting(kItemTitle)) != nullptr && IsWindowVisible(again); },
                        kDialogWait));
  EXPECT_EQ(textOf(editLevelWith(again, "ToolTip")), tip) << "the user's text is kept";
  ASSERT_TRUE(clickUntil(buttonOf(again, "Cancel"), [&] { return !IsWindow(again); }));
  ASSERT_TRUE(clickUntil(buttonOf(w.dialog, "Cancel"), [&] { return !IsWindow(w.dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("result P"));
}

}  // namespace
}  // namespace qv::test
