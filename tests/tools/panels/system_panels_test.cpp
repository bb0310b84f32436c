// The programs' own panels as their samples show them: each sample runs with its panels compiled in
// from their copybooks, the test finds each panel's window, keeps a screenshot of it in the build's
// artefact folder and gives the event that ends it; the sample's exit code is the event it got.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "client/panels/PCLCONN.h"
#include "config/panels/PSCCDIR.h"
#include "editor/shell/panels/ASPLASH.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "runtime/records/panel_definition.h"
#include "tests/support/bounded_wait.h"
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
  EXPECT_TRUE(untilWaiting(window, 10000)) << panel;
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

}  // namespace
}  // namespace qv::test
