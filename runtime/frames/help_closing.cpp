// Closing HTML Help and WinHelp when the main window or the MDI frame goes, each only when the run
// used it, so that no help window outlives the application it belongs to.
#include "runtime/frames/help_closing.h"

#include <windows.h>
// The HTML Help header needs the definitions of windows.h first.
#include <htmlhelp.h>

#include "runtime/entries.h"

namespace qv {

void closeHelp(const DebugBlock& b, RuntimeGlobalData& g, std::int32_t mainWindow) {
  std::int32_t result = 0;
  if (g.HTMLHELP_COOKIE != 0) {
    const std::int32_t none = 0, closeAll = HH_CLOSE_ALL, uninitialize = HH_UNINITIALIZE;
    QX_HTMLHELP(&b, &none, nullptr, &closeAll, nullptr, &result);
    // The entry hands Windows the address it is given, and HH_UNINITIALIZE takes the cookie
    // itself: the cookie goes where an address would.
    void* cookie =
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(g.HTMLHELP_COOKIE)));
    QX_HTMLHELP(&b, &none, nullptr, &uninitialize, cookie, &result);
    g.HTMLHELP_COOKIE = 0;
  }
  if (g.WINHELP_USED == 'A') {
    const std::int32_t quit = HELP_QUIT;
    QX_WINHELP(&b, &mainWindow, nullptr, &quit, nullptr, &result);
    g.WINHELP_USED = '\0';
  }
}

}  // namespace qv
