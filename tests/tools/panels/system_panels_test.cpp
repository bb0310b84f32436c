// The programs' own panels as their samples show them: each sample runs with the panel compiled in
// from its copybook, the test finds the panel's window, keeps a screenshot of it in the build's
// artefact folder and gives the event that ends it; the sample's exit code is the event it got.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "client/panels/PCLCONN.h"
#include "tests/support/bounded_wait.h"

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

std::string besideMe(const std::string& program) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string path(self);
  return path.substr(0, path.rfind('\\') + 1) + program;
}

struct Started {
  PROCESS_INFORMATION pi{};
  bool ok = false;
  explicit Started(const std::string& program, std::string arguments = {}) {
    std::string command = "\"" + besideMe(program) + "\" " + arguments;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    ok = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != 0;
  }
  ~Started() {
    if (!ok) return;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  // The exit code, or -1 when the program is still running after the time.
  long exitCode(DWORD timeoutMs) {
    if (WaitForSingleObject(pi.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    return static_cast<long>(code);
  }
};

void screenshot(const std::string& name) {
  std::string folder = QV_ARTEFACT_FOLDER;
  for (char& c : folder)
    if (c == '/') c = '\\';
  for (std::size_t at = folder.find('\\', 3); at != std::string::npos; at = folder.find('\\', at + 1))
    CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  Started shot("QVSHOT.exe", "\"" + folder + "\\" + name + ".png\"");
  ASSERT_TRUE(shot.ok);
  EXPECT_EQ(shot.exitCode(30000), 0) << "no screenshot of " << name;
}

// Presses a button of the panel's window as a click would report it.
void press(HWND window, const char* caption) {
  const HWND button = FindWindowExA(window, nullptr, "Button", caption);
  ASSERT_NE(button, nullptr) << caption;
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

struct Showing {
  const char* panel;
  const char* sample;
  const char* title;    // of the panel's window
  const char* button;   // pressed to end it; none: the panel ends by itself
  long event;
};

TEST(SystemPanels, EachSampleShowsItsPanelUntilItsEndingEvent) {
  const Showing cases[] = {
      {"PCLCONN", "SHOWCONN.exe", "Connect to Server:", "Cancel", PCLCONN::PCLCONN_CANCEL},
  };
  for (const Showing& s : cases) {
    Started sample(s.sample);
    ASSERT_TRUE(sample.ok) << s.sample;
    HWND window = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (window = FindWindowA(nullptr, s.title)) != nullptr; }, 20000))
        << s.panel << ": no window \"" << s.title << "\"";
    // The sample's panel call waits in its loop once the window and its controls are made.
    ASSERT_TRUE(untilWaiting(window, 10000)) << s.panel;
    screenshot(s.panel);
    if (s.button != nullptr) press(window, s.button);
    EXPECT_EQ(sample.exitCode(20000), s.event) << s.panel;
  }
}

}  // namespace
}  // namespace qv::test
