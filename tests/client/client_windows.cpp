// The client's windows as the tests read them.
#include "tests/client/client_windows.h"

// The common controls need the types of windows.h.
#include <commctrl.h>

#include "tests/support/bounded_wait.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

// The text of a status bar's part in another process, read through a buffer in that process.
std::string statusBarText(HWND bar, DWORD processId, int part) {
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return {};
  void* remote = VirtualAllocEx(process, nullptr, 512, MEM_COMMIT, PAGE_READWRITE);
  char text[512] = {};
  if (remote) {
    SendMessageA(bar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote, text, sizeof text - 1, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return text;
}

}  // namespace

HWND menuWindow(const StartedProgram& client) {
  HWND found = nullptr;
  waitUntil(
      [&] {
        found = topWindow(client.processId(), [](HWND w) {
          return windowText(w).rfind("GUI Quorvel Network Client", 0) == 0 && !controlsOf(w, "Button", "Cancel").empty();
        });
        return found != nullptr;
      },
      30000);
  return found;
}

bool barShows(const StartedProgram& client, HWND window, int part, const std::string& text) {
  for (HWND bar : controlsOf(window, "msctls_statusbar32")) {
    if (statusBarText(bar, client.processId(), part).find(text) != std::string::npos) return true;
  }
  return false;
}

bool showsText(HWND w, const std::string& cls, const std::string& text) {
  for (HWND c : controlsOf(w, cls)) {
    char shown[512] = {};
    SendMessageA(c, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown));
    if (std::string(shown).find(text) != std::string::npos) return true;
  }
  return false;
}

HWND selector(HWND menu, const std::string& name, DWORD timeoutMs) {
  HWND found = nullptr;
  waitUntil(
      [&] {
        const auto buttons = controlsOf(menu, "Button", name);
        found = buttons.empty() || !IsWindowVisible(buttons.front()) ? nullptr : buttons.front();
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

}  // namespace qv::test
