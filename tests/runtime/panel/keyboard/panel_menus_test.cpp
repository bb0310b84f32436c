// The menus of a panel shown through the panel call: the menu bar's texts, accelerator texts,
// check and grey states and submenus, the placeholder bar of a base panel, and the default
// context menu with its items.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/panel/menus/menu_elements.h"
#include "runtime/panel/panel_hooks.h"
#include "tests/runtime/panel/keyboard/keyboard_panels.h"

namespace {

using qv::builder::MenuSpec;
using qv::builder::PanelBuilder;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

constexpr std::int16_t kEnter = 6;          // accelerator number: Enter without modifiers
constexpr std::int16_t kAltBackspace = 90;  // Alt with Backspace
constexpr std::int16_t kF5 = 60;            // F5 without modifiers

// The main window is shown before each case and closed after it; a case closes the panel it opens
// itself.
class PanelMenus : public testing::Test {
 protected:
  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PMNMAIN");
  void SetUp() override { ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0); }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

// File > Open (F5, then a separator), Save (Alt+Backspace), Checked; Help (Enter) on the bar; a
// blind element; two default context-menu items.
PanelBuilder menuPanel() {
  PanelBuilder b(qv::PanelType::kPopup, "PMENUS");
  b.title({"Menus"}).size(160, 90).style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  b.menu({.id = 0, .text = {"&File"}});                                                           // 1
  b.menu({.level = 2, .id = 101, .accelerator = kF5, .flags = MF_SEPARATOR, .text = {"&Open"}});  // 2
  b.menu({.level = 2, .id = 102, .accelerator = kAltBackspace, .text = {"&Save"}});               // 3
  b.menu({.level = 2, .id = 103, .text = {"Chec&ked"}});                                          // 4
  // The blank element still takes number 5, so the elements after it keep their positions for
  // menuSwitches.
  b.menu({.level = 2, .id = 104, .text = {""}});                            // 5: blank, left out
  b.menu({.id = 250, .accelerator = kEnter, .text = {"&Help"}});            // 6
  b.menu({.type = '9', .id = 300, .accelerator = 61, .text = {"Blind"}});   // 7
  b.menu({.type = '1', .id = 401, .text = {"Copy"}});                       // 8
  b.menu({.type = '1', .id = 402, .accelerator = kF5, .text = {"Paste"}});  // 9
  return b;
}

TEST_F(PanelMenus, BuildsTheMenuBarFromTheMenuElements) {
  const qv::builder::BuiltPanel built = menuPanel().build();
  TestPanel popup(built);
  popup.p1().WORKING_SET = 1;
  // Set before the panel is shown, because the bar is built from the switches during that call.
  qv::test::menuSwitches(popup, built, 3)[0] = 'Y';  // Save greyed
  qv::test::menuSwitches(popup, built, 4)[1] = 'Y';  // Checked checked
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  const HMENU bar = GetMenu(popup.window());
  ASSERT_NE(bar, nullptr) << "a popup panel owns its menu bar";
  // The cell keeps the handle in 32 bits, so the menu handle is narrowed the same way before
  // comparing.
  EXPECT_EQ(qv::test::cellOf(popup.window()).WC_MENU,
            static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(bar)));
  EXPECT_EQ(qv::test::cellOf(popup.window()).WC_MENU_OWNER, 'D');
  EXPECT_EQ(qv::test::cellOf(popup.window()).WC_ACCELERATORS_ON, 'A');

  const auto top = qv::test::itemsOf(bar);
  // Only &File and &Help are level-one bar elements; the blind element and the two context items
  // must not appear here.
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].text, "&File");
  EXPECT_TRUE(top[0].popup) << "the submenu is attached when a lower level closes it";
  // An item on the bar shows its accelerator in brackets, while a submenu item shows it after a
  // tab, as &Open does below.
  EXPECT_EQ(top[1].text, "&Help (Enter)");
  EXPECT_EQ(top[1].id, 10250u);

  const auto file = qv::test::itemsOf(GetSubMenu(bar, 0));
  ASSERT_EQ(file.size(), 4u) << "Open, a separator, Save, Checked; the blank text adds nothing";
  EXPECT_EQ(file[0].text, "&Open     \tF5");
  EXPECT_EQ(file[0].id, 10101u);
  // The flag belongs to the element, not to the built item: Open itself stays an ordinary item and
  // the separator follows as an entry of its own.
  EXPECT_EQ(file[0].state & MF_SEPARATOR, 0u);
  EXPECT_NE(file[1].state & MF_SEPARATOR, 0u) << "MF_SEPARATOR puts a separator after its item";
  EXPECT_EQ(file[2].text, "&Save     \tAlt+Backspace");
  EXPECT_NE(file[2].state & MF_GRAYED, 0u);
  EXPECT_EQ(file[3].text, "Chec&ked");
  EXPECT_NE(file[3].state & MF_CHECKED, 0u);
  EXPECT_EQ(file[3].state & MF_GRAYED, 0u);
  popup.call(DO::kClose);
}

// The switch changes after the panel is shown, and buildMenus is called directly to see that a new
// bar takes it up.
TEST_F(PanelMenus, RebuildsWhenTheApplicationChangesTheSwitches) {
  const qv::builder::BuiltPanel built = menuPanel().build();
  TestPanel popup(built);
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  const HWND w = popup.window();
  qv::test::menuSwitches(popup, built, 2)[0] = 'Y';
  qv::WindowCell& cell = qv::test::cellOf(w);
  static qv::ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
  qv::WindowContext c = qv::enterWindow(trace, w, WM_NULL, 0, 0);
  qv::buildMenus(trace, c);
  qv::leaveWindow(trace, c);
  // Read only after buildMenus, since cell is a reference and its WC_MENU now names the rebuilt
  // bar.
  const HMENU rebuilt = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(cell.WC_MENU));
  // Attaching the bar hands it to the window, which destroys its menu when it is itself destroyed.
  SetMenu(w, rebuilt);
  const auto file = qv::test::itemsOf(GetSubMenu(rebuilt, 0));
  ASSERT_FALSE(file.empty());
  EXPECT_NE(file[0].state & MF_GRAYED, 0u);
  popup.call(DO::kClose);
}

TEST_F(PanelMenus, ABasePanelWithoutMenuBarGetsAPlaceholder) {
  PanelBuilder b(qv::PanelType::kBase, "PBASEMN");
  b.title({"Base"}).size(160, 90).style(WS_CHILD);
  // A blind element gives the bar no item, so this panel has an accelerator but nothing to show.
  b.menu({.type = '9', .id = 77, .accelerator = kF5, .text = {"Blind"}});
  TestPanel base(b.build());
  ASSERT_EQ(base.call(DO::kDisplayAndReturn), 0);
  const qv::WindowCell& cell = qv::test::cellOf(base.window());
  EXPECT_EQ(cell.WC_ACCELERATORS_ON, 'A') << "a blind element's accelerator still counts";
  const HMENU bar = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(cell.WC_MENU));
  ASSERT_NE(bar, nullptr);
  const auto items = qv::test::itemsOf(bar);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, ".");
  EXPECT_TRUE(items[0].popup);
  // For an item with a submenu, GetMenuState puts the item count in the high byte and the flags in
  // the low one; MF_GRAYED lies in the low byte, so the test still holds.
  EXPECT_NE(items[0].state & MF_GRAYED, 0u);
  // A WS_CHILD window cannot carry a menu bar, so the main window has to show it.
  EXPECT_EQ(GetMenu(main.window()), bar) << "a base panel's menu goes to the main window";
  base.call(DO::kClose);
}

TEST_F(PanelMenus, ShowsTheDefaultContextMenuAtTheWindowsCentre) {
  TestPanel popup(menuPanel().build());
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  const HWND w = popup.window();
  RECT r{};
  GetWindowRect(w, &r);
  {
    // The picker must be running before the message is sent: tracking a menu blocks this thread
    // until the menu closes, and only the picker's posted key ends it. With 0 downs that key is
    // Escape, so nothing is chosen. Its destructor joins the thread at the end of the block.
    qv::test::MenuPicker picker(w, 0);
    // Coordinates of -1, -1 mean the menu was asked for from the keyboard, so there is no mouse
    // position and the window's centre is used.
    SendMessageA(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w), MAKELPARAM(-1, -1));
    // The picker sets seen last, after storing the items and the rectangle, so both are complete
    // once this holds.
    ASSERT_TRUE(picker.seen()) << "no context menu was tracked";
    const auto items = picker.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Copy");
    EXPECT_EQ(items[0].id, 10401u);
    EXPECT_EQ(items[1].text, "Paste (F5)");
    // With a window from 100 to 400 the menu's left edge is expected at 100 + 300 / 2 = 250.
    EXPECT_EQ(picker.where().left, r.left + (r.right - r.left) / 2);
    EXPECT_EQ(picker.where().top, r.top + (r.bottom - r.top) / 2);
  }
  popup.call(DO::kClose);
}

TEST_F(PanelMenus, APanelWithoutContextElementsShowsNoContextMenu) {
  PanelBuilder b(qv::PanelType::kPopup, "PNOCTX");
  b.title({"None"}).size(160, 90).style(WS_POPUP | WS_CAPTION);
  // An ordinary bar element, so the panel does have a menu, just none of type '1' for the context
  // menu.
  b.menu({.id = 5, .text = {"Only"}});
  TestPanel popup(b.build());
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  static qv::ProgramTrace trace("QVTEST", "1", QV_BUILD_STAMP);
  qv::WindowContext c = qv::enterWindow(trace, popup.window(), WM_NULL, 0, 0);
  // The handler is called directly to see its answer: with no context items it tracks nothing and
  // passes the message on to default handling.
  const qv::MessageAnswer a =
      qv::contextMenu(trace, c, reinterpret_cast<WPARAM>(popup.window()), MAKELPARAM(5, 5));
  qv::leaveWindow(trace, c);
  EXPECT_TRUE(a.toDefault);
  popup.call(DO::kClose);
}

}  // namespace
