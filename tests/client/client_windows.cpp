// The client's windows as the tests read them.
#include "tests/client/client_windows.h"

// The common controls need the types of windows.h.
#include <commctrl.h>

#include <cstring>

#include "tests/support/bounded_wait.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

// A status bar's answer to a message whose lparam points at a buffer, through a buffer in the
// client's process; the bytes the bar wrote there.
std::string askBar(HWND bar, DWORD processId, UINT message, int part, std::size_t size) {
  // These two rights cover what follows: allocating and freeing memory in the client, and reading
  // it. Nothing is written from here.
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return {};
  // The bar writes to the address it is given as one of its own process, because Windows does not
  // carry buffers across for these messages as it does for WM_GETTEXT. The callers ask for 511
  // bytes and for a RECT, so 512 holds either answer.
  void* remote = VirtualAllocEx(process, nullptr, 512, MEM_COMMIT, PAGE_READWRITE);
  std::string bytes(size, '\0');
  if (remote) {
    // SendMessageA returns only after the bar has handled the message, so the answer is complete
    // before it is read.
    SendMessageA(bar, message, part, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote, bytes.data(), size, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return bytes;
}

// The text of a status bar's part in another process.
std::string statusBarText(HWND bar, DWORD processId, int part) {
  const std::string text = askBar(bar, processId, SB_GETTEXTA, part, 511);
  // Zeros follow the text in the fixed-size answer, and without the cut they would become part of
  // the string.
  return text.substr(0, text.find('\0'));
}

}  // namespace

HWND menuWindow(const StartedProgram& client) {
  HWND found = nullptr;
  waitUntil(
      [&] {
        found = topWindow(client.processId(), [](HWND w) {
          // The title need only begin with these words, so whatever follows them may vary.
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

RECT shownBarPart(const StartedProgram& client, HWND window, int part) {
  for (HWND bar : controlsOf(window, "msctls_statusbar32")) {
    RECT whole{};
    if (!IsWindowVisible(bar) || !GetWindowRect(bar, &whole) || whole.right <= whole.left || whole.bottom <= whole.top)
      continue;
    RECT r{};
    const std::string bytes = askBar(bar, client.processId(), SB_GETRECT, part, sizeof r);
    std::memcpy(&r, bytes.data(), sizeof r);
    // SB_GETRECT answers in the bar's own coordinates; a RECT is converted to screen coordinates
    // as two points.
    MapWindowPoints(bar, nullptr, reinterpret_cast<POINT*>(&r), 2);
    // A part can reach past its bar: one from 300 to 500 in a bar ending at 400 is cut to 300 to
    // 400. One wholly outside becomes empty, and the next bar is tried.
    IntersectRect(&r, &r, &whole);
    if (r.right > r.left && r.bottom > r.top) return r;
  }
  return {};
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
        // Set anew at each try, so a button that is still hidden counts as not there.
        found = buttons.empty() || !IsWindowVisible(buttons.front()) ? nullptr : buttons.front();
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

}  // namespace qv::test
