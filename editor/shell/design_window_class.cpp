// The registration of the design windows' class through the runtime's wrapper entries.
#include "editor/shell/design_window_class.h"

#include <cstdint>

#include "editor/shell/editor_trace.h"
#include "runtime/entries/win.h"

namespace qv::shell {
namespace {

constexpr std::int32_t kArrowCursor = 32512;  // IDC_ARROW
constexpr std::int32_t kBackground = 5;       // the system colour brush value the class keeps
constexpr int kWindowBytes = 4;               // the design window's record

std::int32_t nameItem(const char* name) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(name)); }

}  // namespace

bool registerDesignWindowClass(WNDPROC procedure) {
  const DebugBlock& b = editorMainTrace().block();
  const HMODULE program = win::getModuleHandle(b, nullptr);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.cbWndExtra = kWindowBytes;
  wc.hIcon = win::loadIcon(b, program, nameItem("qv2004"));
  wc.hIconSm = wc.hIcon;
  wc.hCursor = win::loadCursor(b, 0, kArrowCursor);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(kBackground));
  wc.lpszClassName = "QV_11P";
  return win::registerClassEx(b, &wc) != 0;
}

}  // namespace qv::shell
