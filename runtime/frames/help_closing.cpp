// Closing HTML Help and WinHelp when the main window or the MDI frame goes, each only when the run
// used it, so that no help window outlives the application it belongs to.
#include "runtime/frames/help_closing.h"

#include <windows.h>
// The HTML Help header needs the definitions of windows.h first.
#include <htmlhelp.h>

#include "runtime/entries.h"
#include "runtime/entries/internal/win_services.h"
#include "runtime/entries/internal/win_ui.h"

namespace qv {

void closeHelp(const DebugBlock& b, RuntimeGlobalData& g, std::int32_t mainWindow) {
  if (g.HTMLHELP_COOKIE != 0) {
    win::htmlHelp(b, 0, nullptr, HH_CLOSE_ALL, nullptr);
    // The entry hands Windows the address it is given, and HH_UNINITIALIZE takes the cookie
    // itself: the cookie goes where an address would.
    void* cookie =
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(g.HTMLHELP_COOKIE)));
    win::htmlHelp(b, 0, nullptr, HH_UNINITIALIZE, cookie);
    g.HTMLHELP_COOKIE = 0;
  }
  if (g.WINHELP_USED == 'A') {
    win::winHelp(b, mainWindow, nullptr, HELP_QUIT, nullptr);
    g.WINHELP_USED = '\0';
  }
}

}  // namespace qv
