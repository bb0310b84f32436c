// Keeps the prefix's desktop in use for a whole test run. Wine's desktop process ends about a second
// after the last program on the desktop, and the next program to need it starts it again with that
// program's output: a test that did so would hold CTest's pipes open until the run ends. Started
// detached before the tests, this program is always on the desktop; ending Wine ends it.
#include <windows.h>

int main() {
  // Any use of the window manager puts the process on the desktop.
  GetDesktopWindow();
  constexpr DWORD kLongestRun = 3 * 60 * 60 * 1000;  // a run left behind ends by itself
  Sleep(kLongestRun);
  return 0;
}
