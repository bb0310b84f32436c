// QVWAIT: waits until a program's window stands (with a window inside it whose title holds a text,
// when one is given: the document a program opens) and the program waits for its user, so that a
// run on a display nobody watches takes its picture of what the user would see, and tells a program
// that never shows from a slow one. Its exit code is 0 once the window is there and its program
// idle, 1 when the time runs out first.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "samples/screenshot/titled_window.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: QVWAIT \"beginning of the window's title\" [seconds [\"text of a title inside\"]]\n");
    return 2;
  }
  const DWORD limit = (argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 60) * 1000;
  const DWORD start = GetTickCount();
  const char* inside = argc > 3 ? argv[3] : nullptr;
  HWND window = nullptr;
  while ((window = shots::titledWindow(argv[1])) == nullptr ||
         (inside != nullptr && shots::childHolding(window, inside) == nullptr)) {
    if (GetTickCount() - start >= limit) {
      std::fprintf(stderr, "QVWAIT: no window \"%s\"%s%s within %lu s\n", argv[1], inside ? " holding " : "",
                   inside ? inside : "", limit / 1000);
      return 1;
    }
    Sleep(100);
  }
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  const DWORD used = GetTickCount() - start;
  const DWORD left = limit > used ? limit - used : 0;
  // The window may stand before its contents: the program is done drawing once it waits for input.
  // A console program has no input idleness of its own to wait for; its window's thread answers a
  // message sent to it once it takes its messages again.
  const HANDLE program = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id);
  DWORD idle = program != nullptr ? WaitForInputIdle(program, left) : WAIT_FAILED;
  if (program != nullptr) CloseHandle(program);
  DWORD_PTR answer = 0;
  if (idle == WAIT_FAILED && SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, left, &answer) != 0)
    idle = 0;
  if (idle != 0) {
    std::fprintf(stderr, "QVWAIT: \"%s\" stands but its program never waited for input\n", argv[1]);
    return 1;
  }
  return 0;
}
