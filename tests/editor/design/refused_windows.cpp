// A hook library for the editor's tests: put on a thread of QVEDIT.exe, it makes Windows refuse
// every design window (class QV_11P) that thread creates, as a system out of window resources does.
#include <windows.h>

#include <cstring>

extern "C" __declspec(dllexport) LRESULT CALLBACK refuseDesignWindows(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    char name[16] = {};
    GetClassNameA(reinterpret_cast<HWND>(wparam), name, sizeof name);
    if (std::strcmp(name, "QV_11P") == 0) return 1;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
