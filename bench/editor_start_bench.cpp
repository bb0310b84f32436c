// The start of QVEDIT.exe with a profile named in its tail (no splash, no update check), from the
// process's creation until its main window waits for the user, against SHOWEDIT showing the same
// main window QVEMAIN without its splash, in the same run. The main window waits once it takes a
// close from its close box: each run posts the close from the moment the window is there until the
// program has ended, so both times hold the program's end as well. Medians and their ratio.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "editor/base/application_profile.h"

namespace {

using qv::bench::median;
using qv::bench::secondsBetween;

constexpr int kRuns = 11;
constexpr const char* kMainTitle = "GUI Quorvel Panel Editor";

std::string besideThisProgram(const std::string& name) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string path(self);
  return path.substr(0, path.find_last_of('\\') + 1) + name;
}

struct Search {
  DWORD processId;
  HWND found = nullptr;
};

BOOL CALLBACK findMain(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<Search*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char title[256] = {};
  GetWindowTextA(w, title, sizeof title);
  if (pid == s.processId && IsWindowVisible(w) && std::strncmp(title, kMainTitle, std::strlen(kMainTitle)) == 0) {
    s.found = w;
    return FALSE;
  }
  return TRUE;
}

// Seconds from the start of the command until its main window took the close and the program
// ended; a negative number when it did not within 30 s.
double startUntilWaiting(const std::string& command) {
  STARTUPINFOA start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION process{};
  std::string line = command;
  LARGE_INTEGER from, to;
  QueryPerformanceCounter(&from);
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process))
    return -1;
  const DWORD began = GetTickCount();
  bool ended = false;
  while (!ended && GetTickCount() - began < 30000) {
    Search s{process.dwProcessId};
    EnumWindows(findMain, reinterpret_cast<LPARAM>(&s));
    if (s.found != nullptr) PostMessageA(s.found, WM_SYSCOMMAND, SC_CLOSE, 0);
    ended = WaitForSingleObject(process.hProcess, s.found != nullptr ? 5 : 1) == WAIT_OBJECT_0;
  }
  QueryPerformanceCounter(&to);
  if (!ended) TerminateProcess(process.hProcess, 9);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ended ? secondsBetween(from, to) : -1;
}

// A profile without the splash and without the daily check, in the temporary folder.
std::string quietProfile() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string path = std::string(temp) + "qv_editor_start_bench.ini";
  qv::ApplicationProfile p;
  std::memset(&p, 0, sizeof p);
  QVE_PROF_INIT(&p);
  p.SUPPRESS_SPLASH = '1';
  p.PREVENT_UPDATE_CHECK = 'Y';
  char item[qv::kPathWidth] = {};
  std::memcpy(item, path.data(), path.size());
  QVE_PROF_WRITE(item, &p);
  return path;
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  const std::string profile = quietProfile();
  const std::string editor = "\"" + besideThisProgram("QVEDIT.exe") + "\" \"" + profile + "\"";
  const std::string sample = "\"" + besideThisProgram("SHOWEDIT.exe") + "\" --no-splash";
  std::vector<double> editorTimes, sampleTimes;
  // The first start of each warms the prefix's caches and is not counted.
  startUntilWaiting(editor);
  startUntilWaiting(sample);
  for (int run = 0; run < kRuns; ++run) {
    const double e = startUntilWaiting(editor);
    const double s = startUntilWaiting(sample);
    if (e < 0 || s < 0) {
      std::fprintf(stderr, "a start did not end within its bound (QVEDIT %.3f s, SHOWEDIT %.3f s)\n", e, s);
      return 2;
    }
    editorTimes.push_back(e);
    sampleTimes.push_back(s);
  }
  DeleteFileA(profile.c_str());
  const double e = median(editorTimes), s = median(sampleTimes);
  std::printf("QVEDIT with a profile tail, start until its main window waits: median %.1f ms\n", e * 1000);
  std::printf("SHOWEDIT showing QVEMAIN, start until its main window waits:   median %.1f ms\n", s * 1000);
  std::printf("ratio QVEDIT / SHOWEDIT: %.2f (goal at most 1.3)\n", s > 0 ? e / s : 0);
  return watchdog.report();
}
