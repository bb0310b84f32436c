// Programs of the build started by a test as a user starts them, their top-level windows found by
// their titles, screenshots of the whole screen kept by QVSHOT, and the real mouse moved and
// clicked where a user would click.
//
//   StartedProgram editor("TOOLCALL.exe", "out.txt index C:\\PANELS\\ COB 1");
//   const HWND index = windowTitled("Panel Index");
//   keepScreenshot("Z:\\build\\artefacts\\tools", "QVEINDEX");
//   EXPECT_EQ(editor.exitCode(20000), 0);
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

namespace qv::test {

// A program file beside the test's own.
inline std::string besideTest(const std::string& program) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string path(self);
  return path.substr(0, path.rfind('\\') + 1) + program;
}

class StartedProgram {
 public:
  // `program` beside the test, or a full path.
  explicit StartedProgram(const std::string& program, const std::string& arguments = {}) {
    const std::string path = program.find('\\') == std::string::npos ? besideTest(program) : program;
    std::string command = "\"" + path + "\" " + arguments;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    ok = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != 0;
  }
  ~StartedProgram() {
    if (!ok) return;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // The exit code, or -1 when the program is still running after the time.
  long exitCode(DWORD timeoutMs) {
    if (!ok || WaitForSingleObject(pi.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    return static_cast<long>(code);
  }

  PROCESS_INFORMATION pi{};
  bool ok = false;
};

struct TitledWindowSearch {
  std::string title;
  HWND found = nullptr;
};

inline BOOL CALLBACK visitTitledWindow(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<TitledWindowSearch*>(p);
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  if (IsWindowVisible(w) && std::string(text).rfind(s.title, 0) == 0) s.found = w;
  return s.found == nullptr;
}

// The visible top-level window whose title begins with `title`; nullptr when there is none.
inline HWND windowTitled(const std::string& title) {
  TitledWindowSearch search{title};
  EnumWindows(visitTitledWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The whole screen as <folder>\<name>.png; the folder and those above it are made when missing.
inline void keepScreenshot(std::string folder, const std::string& name) {
  for (char& c : folder)
    if (c == '/') c = '\\';
  for (std::size_t at = folder.find('\\', 3); at != std::string::npos; at = folder.find('\\', at + 1))
    CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  StartedProgram shot("QVSHOT.exe", "\"" + folder + "\\" + name + ".png\"");
  ASSERT_TRUE(shot.ok);
  EXPECT_EQ(shot.exitCode(30000), 0) << "no screenshot of " << name;
}

// The mouse moved to a point of the screen and its left button pressed and let go there, `clicks`
// times in a row.
inline void clickAt(POINT at, int clicks = 1) {
  SetCursorPos(at.x, at.y);
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = static_cast<LONG>(at.x * 65535 / std::max(1, GetSystemMetrics(SM_CXSCREEN) - 1));
  move.mi.dy = static_cast<LONG>(at.y * 65535 / std::max(1, GetSystemMetrics(SM_CYSCREEN) - 1));
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &move, sizeof move);
  for (int i = 0; i < clicks; ++i) {
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof(INPUT));
  }
}

}  // namespace qv::test
