// PCLMAIN shown and closed through the client's compiled copy of it.
#include "client/main_window.h"

#include <windows.h>

#include "client/panels/PCLMAIN.h"
#include "floor/compiled_panel.h"
#include "runtime/records/services/service_calls.h"

namespace qv::client {
namespace {

constexpr int kMultipleInstance = 4;  // panel-4: the main panel's global block, after HINSTANCE
static_assert(PCLMAIN::PCLMAIN_HINSTANCE.offset == 0 && PCLMAIN::PCLMAIN_HINSTANCE.length == 4);

}  // namespace

void restoreMainWindow() {
  CompiledPanel main(PCLMAIN::kAreas);
  main.put(PCLMAIN::PCLMAIN_PANEL_NAME, "PCLMAIN");
  PCLMAIN::kAreas[3][kMultipleInstance] = 'Y';
  main.setNumber(PCLMAIN::PCLMAIN_HWNDMAIN, 0);
  main.setNumber(PCLMAIN::PCLMAIN_HINSTANCE, 0);
  main.show(DisplayOption::kRestore);
}

void closeMainWindow() { CompiledPanel(PCLMAIN::kAreas).show(DisplayOption::kClose); }

bool capsLockOn() { return (wapi::keyState(VK_CAPITAL).state & 1) != 0; }

}  // namespace qv::client
