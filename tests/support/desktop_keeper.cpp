// Keeps Wine's desktop process of the tests' prefix running for the whole test run. That process
// ends a few seconds after the last program of its desktop; a test that then had to start it again
// would hand it its own output, and CTest would wait for that output to close until the run ends.
// A message-only window joins the desktop without showing anything or taking the focus.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.lpszClassName = "QvDesktopKeeper";
  if (!RegisterClassA(&wc)) return 1;
  if (!CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr)) return 2;
  // It ends with the prefix's wineserver at the end of the run.
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
