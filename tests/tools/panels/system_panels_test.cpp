// The programs' own panels as their samples show them: each sample runs with its panels compiled in
// from their copybooks, the test finds each panel's window, keeps a screenshot of it in the build's
// artefact folder and gives the event that ends it; the sample's exit code is the event it got.
// Every panel of the one list is shown so as well, by SHOWPANEL over its folder's main panel.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/panels/PCLCONN.h"
#include "config/panels/PSCCDIR.h"
#include "editor/shell/panels/ASPLASH.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/panel_definition.h"
#include "samples/panels/listed_panels.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/loop_mark.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

// The places of the connection dialog's fields that the client reads.
static_assert(PCLCONN::CONN_PORT.area == 4 && PCLCONN::CONN_PORT.offset == 0 && PCLCONN::CONN_PORT.length == 5);
static_assert(PCLCONN::CONN_USER_ID.offset == 5 && PCLCONN::CONN_PASSWORD.offset == 25);
static_assert(PCLCONN::CONN_SERVER_TEXT.offset == 35 && PCLCONN::CONN_SERVER_TEXT.length == 120);
static_assert(PCLCONN::CONN_KEEP_ALIVE.offset == 155 && PCLCONN::CONN_SESSIONS.offset == 156);
static_assert(PCLCONN::PCLCONN_4.length == 157 && PCLCONN::PCLCONN_3.length == 1212);
static_assert(PCLCONN::PCLCONN_CONNECT == 1 && PCLCONN::PCLCONN_CANCEL == 5 && PCLCONN::PCLCONN_RESET == 6);
static_assert(PCLCONN::PCLCONN_CTRL_A == 7 && PCLCONN::PCLCONN_ALT_A == 8);
// The editor's main window: the strings it rewrites at their lengths, the global block, its events.
static_assert(QVEMAIN::N__PANEL_TITLE.length == 120 && QVEMAIN::E__EXTRA_STRING_001.length == 50);
static_assert(QVEMAIN::M__MENU_RECENT_01.length == 28 && QVEMAIN::M__MENU_RECENT_12.length == 28);
static_assert(QVEMAIN::M__MENU_RECENT_02.offset == QVEMAIN::M__MENU_RECENT_01.offset + 28);
static_assert(sizeof QVEMAIN_P4 == 388 && QVEMAIN::QVEMAIN_MENU_EXIT == 26 && QVEMAIN::QVEMAIN_MENU_HELP_INDEX == 9021);
static_assert(ASPLASH::SPLASH_IMAGE.area == 4 && ASPLASH::ASPLASH_EVENT_TIMEOUT == 8902);
// The configuration tool's folder: field 1, 400 characters; the three buttons' events.
static_assert(PSCCDIR::CONFIG_DIRECTORY.area == 4 && PSCCDIR::CONFIG_DIRECTORY.offset == 0 &&
              PSCCDIR::CONFIG_DIRECTORY.length == 400);
static_assert(PSCCDIR::PSCCDIR_BROWSE == 1 && PSCCDIR::PSCCDIR_CANCEL == 2 && PSCCDIR::PSCCDIR_OK == 3);

void screenshot(const std::string& name) {
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, name)) << "no screenshot of " << name;
}

std::string textOf(HWND control) {
  char text[256] = {};
  SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// Presses a button of the panel's window as a click would report it.
void press(HWND window, const char* caption) {
  ASSERT_TRUE(pressButton(window, caption)) << caption;
}

// Waits for the panel's window, until its panel call waits in its loop, and keeps its picture.
HWND shown(const char* panel, const char* title) {
  HWND window = nullptr;
  if (!waitUntil([&] { return (window = windowTitled(title)) != nullptr; }, 20000)) {
    ADD_FAILURE() << panel << ": no window \"" << title << "\"";
    return nullptr;
  }
  EXPECT_TRUE(untilLoopWaits(window, 10000)) << panel;
  screenshot(panel);
  return window;
}

TEST(SystemPanels, TheCompiledAreasHoldTheCopybooksValues) {
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(PCLCONN::at(PCLCONN::PCLCONN_PANEL_NAME)), 8), "PCLCONN ");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(PCLCONN::at(PCLCONN::CONN_PORT)), 5), "     ");
  EXPECT_EQ(*PCLCONN::at(PCLCONN::CONN_KEEP_ALIVE), '0');
  std::int16_t max = 0;
  std::memcpy(&max, PCLCONN::at(PCLCONN::CONN_SERVER_TEXT_MAX), sizeof max);
  EXPECT_EQ(max, 10) << "the list of remembered servers";
  // The image's header, which packing leaves as it is, knows the other areas' lengths.
  PanelDefinitionHeader h;
  std::memcpy(&h, PCLCONN_P2, sizeof h);
  EXPECT_EQ(h.P2_STRUCTURE_TYPE, -9);
  EXPECT_EQ(h.P2_PACKED_LENGTH, sizeof PCLCONN_P2);
  EXPECT_EQ(h.P2_TYPE, PanelType::kPopup);
  EXPECT_EQ(h.P1_LENGTH, sizeof PCLCONN_P1);
  EXPECT_EQ(h.P3_LENGTH, sizeof PCLCONN_P3);
  EXPECT_EQ(h.P4_LENGTH, sizeof PCLCONN_P4);
}

TEST(SystemPanels, TheConnectionDialogEndsWithTheButtonPressed) {
  StartedProgram sample("SHOWCONN.exe");
  ASSERT_TRUE(sample.ok());
  const HWND dialog = shown("PCLCONN", "Connect to Server:");
  ASSERT_NE(dialog, nullptr);
  // Controls are numbered in the dialog from 101: the port is the fourth, the connections digit the seventh.
  EXPECT_EQ(textOf(GetDlgItem(dialog, 104)), "01875");
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 107))) << "the connections digit is the client's own";
  press(dialog, "Cancel");
  EXPECT_EQ(sample.exitCode(20000), PCLCONN::PCLCONN_CANCEL);
}

TEST(SystemPanels, TheEditorsSplashEndsByItselfAndItsMainWindowStopsWithTheCloseBox) {
  StartedProgram sample("SHOWEDIT.exe");
  ASSERT_TRUE(sample.ok());
  const HWND splash = shown("ASPLASH", "Popup (Splash) panel");
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(splash); }, 10000)) << "the splash's time-out did not close it";
  const HWND main = shown("QVEMAIN", "GUI Quorvel Panel Editor");
  ASSERT_NE(main, nullptr);
  EXPECT_NE(GetMenu(main), nullptr) << "the File and Help menus";
  // The close box, as the user clicks it.
  PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(sample.exitCode(20000), QVEMAIN::QVEMAIN_EVENT_CLOSE_AND_STOP) << "the main window's close box stops the editor";
}

TEST(SystemPanels, TheFolderDialogKeepsOkOffWhileTheFolderIsBlank) {
  StartedProgram sample("SHOWCDIR.exe");
  ASSERT_TRUE(sample.ok());
  const HWND dialog = shown("PSCCDIR", "GUI Quorvel Network Client Configuration");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowEnabled(FindWindowExA(dialog, nullptr, "Button", "OK")));
  EXPECT_TRUE(IsWindowEnabled(FindWindowExA(dialog, nullptr, "Button", "Browse...")));
  press(dialog, "Cancel");
  EXPECT_EQ(sample.exitCode(20000), PSCCDIR::PSCCDIR_CANCEL);
}

// The window a panel of this type is shown in: a dialog of its own for a popup or a sheet, the main
// window for a main panel and for the panels shown inside it.
bool ownDialog(std::int16_t type) {
  return type == PanelType::kPopup || type == PanelType::kPropertySheet;
}

bool isDialog(HWND w) {
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  return std::string(name) == "#32770";
}

// Waits until SHOWPANEL shows the panel and waits for the user; its window, or nullptr.
HWND shownBy(StartedProgram& sample, const ListedPanel& p) {
  const std::int16_t type = panelTypeOf(p.areas[1]);
  HWND window = nullptr;
  const bool shown = waitUntil(
      [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(sample.threadId(), &info) || info.hwndActive == nullptr) return false;
        window = info.hwndActive;
        return IsWindowVisible(window) && isDialog(window) == ownDialog(type);
      },
      20000);
  if (!shown) return nullptr;
  EXPECT_TRUE(untilLoopWaits(window, 10000)) << p.name;
  return window;
}

TEST(SystemPanels, EveryListedPanelIsShownOverItsMainWindowAndEndsWhenClosed) {
  ASSERT_FALSE(listedPanels().empty());
  for (const ListedPanel& p : listedPanels()) {
    StartedProgram sample("SHOWPANEL.exe", p.name);
    ASSERT_TRUE(sample.ok()) << p.name;
    const HWND window = shownBy(sample, p);
    ASSERT_NE(window, nullptr) << p.name << ": its window did not come up";
    screenshot(p.name);
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    const long event = sample.exitCode(20000);
    // Closed as a window, as a main window, as a sheet; or ended by its own time-out first.
    EXPECT_TRUE(event == EventId::kCloseWindow || event == EventId::kCloseAndStop ||
                event == EventId::kPropertySheetCancel || event == EventId::kTimeout)
        << p.name << " ended with " << event;
  }
}

LRESULT ask(HWND w, UINT message, WPARAM wparam = 0) {
  return SendMessageA(w, message, wparam, 0);
}

// The gallery's panels show each kind the builder makes as the control the runtime makes of it.
TEST(SystemPanels, TheGalleryShowsEachKindAsItsControl) {
  struct Case {
    const char* panel;
    void (*check)(HWND);
  } cases[] = {
      {"PGLISTS",
       [](HWND w) {
         const auto lists = controlsOf(w, "ListBox");
         ASSERT_EQ(lists.size(), 1u);
         EXPECT_EQ(ask(lists[0], LB_GETCOUNT), 4) << "the list's entries";
         const auto views = controlsOf(w, WC_LISTVIEWA);
         ASSERT_EQ(views.size(), 1u);
         EXPECT_EQ(ask(reinterpret_cast<HWND>(ask(views[0], LVM_GETHEADER)), HDM_GETITEMCOUNT), 3) << "its columns";
         EXPECT_EQ(controlsOf(w, WC_TREEVIEWA).size(), 1u);
         const auto combos = controlsOf(w, "ComboBox");
         ASSERT_EQ(combos.size(), 1u);
         EXPECT_EQ(ask(combos[0], CB_GETCOUNT), 3);
       }},
      {"PGCHOICE",
       [](HWND w) {
         int radios = 0;
         for (HWND b : controlsOf(w, "Button")) radios += (GetWindowLongA(b, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
         EXPECT_EQ(radios, 5);
         const auto bars = controlsOf(w, PROGRESS_CLASSA);
         ASSERT_EQ(bars.size(), 1u);
         EXPECT_EQ(ask(bars[0], PBM_GETPOS), 60);
         EXPECT_EQ(controlsOf(w, "Button", "Choose...").size(), 1u) << "the selector shows its field";
         const auto protectedField = controlsOf(w, "Edit", "00012345");
         ASSERT_EQ(protectedField.size(), 1u);
         EXPECT_FALSE(IsWindowEnabled(protectedField[0])) << "a protected field";
         int multiLine = 0;
         for (HWND e : controlsOf(w, "Edit")) multiLine += (GetWindowLongA(e, GWL_STYLE) & ES_MULTILINE) != 0;
         EXPECT_EQ(multiLine, 1);
       }},
      {"PGSHEET",
       [](HWND w) {
         const auto tabs = controlsOf(w, WC_TABCONTROLA);
         ASSERT_EQ(tabs.size(), 1u);
         EXPECT_EQ(ask(tabs[0], TCM_GETITEMCOUNT), 2) << "its pages";
       }},
      {"PGWIZARD", [](HWND w) { EXPECT_EQ(controlsOf(w, "Button", "&Next >").size(), 1u) << "a wizard's Next"; }},
      {"PGBARS",
       [](HWND w) {
         const auto bars = controlsOf(w, STATUSCLASSNAMEA);
         ASSERT_EQ(bars.size(), 1u) << "its own status bar";
         EXPECT_TRUE(waitUntil([&] { return ask(bars[0], SB_GETPARTS, 0) == 4; })) << "its cells";
         EXPECT_EQ(controlsOf(w, "Edit", "Stock is low").size(), 1u);
         EXPECT_EQ(controlsOf(w, "Edit").size(), 7u) << "the coloured field and the array's six";
       }},
  };
  for (const Case& c : cases) {
    const ListedPanel* p = listedPanel(c.panel);
    ASSERT_NE(p, nullptr) << c.panel;
    StartedProgram sample("SHOWPANEL.exe", c.panel);
    ASSERT_TRUE(sample.ok()) << c.panel;
    const HWND window = shownBy(sample, *p);
    ASSERT_NE(window, nullptr) << c.panel;
    SCOPED_TRACE(c.panel);
    c.check(window);
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_NE(sample.exitCode(20000), -1) << c.panel << " did not end";
  }
}

}  // namespace
}  // namespace qv::test
