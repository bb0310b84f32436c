// QVCLOSE: closes a program through its main window, as its user does with the close box, and
// answers No to a question the program asks on the way (such as whether to save), so that a run on
// a display nobody watches ends by itself. Its exit code is the program's, or 1 when it stays.
#include <windows.h>

#include <cstdio>
#include <string>

#include "samples/screenshot/titled_window.h"

namespace {

struct Search {
  DWORD process;
  HWND box;
};

BOOL CALLBACK findBox(HWND w, LPARAM data) {
  auto* s = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(w, &owner);
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  if (owner == s->process && IsWindowVisible(w) && std::string(name) == "#32770") {
    s->box = w;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: QVCLOSE \"beginning of the window's title\"\n");
    return 2;
  }
  const HWND main = shots::titledWindow(argv[1]);
  if (main == nullptr) {
    std::fprintf(stderr, "QVCLOSE: no window \"%s\"\n", argv[1]);
    return 1;
  }
  DWORD id = 0;
  GetWindowThreadProcessId(main, &id);
  const HANDLE program = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id);
  PostMessageA(main, WM_CLOSE, 0, 0);
  for (int i = 0; i < 200; ++i) {
    if (program != nullptr && WaitForSingleObject(program, 100) == WAIT_OBJECT_0) break;
    Search s{id, nullptr};
    EnumWindows(findBox, reinterpret_cast<LPARAM>(&s));
    if (s.box != nullptr) PostMessageA(s.box, WM_COMMAND, IDNO, 0);
  }
  DWORD code = 1;
  if (program != nullptr) GetExitCodeProcess(program, &code);
  return code == STILL_ACTIVE ? 1 : static_cast<int>(code);
}
