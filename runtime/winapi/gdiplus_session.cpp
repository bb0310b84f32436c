// The process's one GDI+ session. Its token lives in GDIPLUS-TOKEN for every part of the runtime
// to see, and here as well: a restart of the display manager clears the global records, and the
// session that still runs must then be found again rather than started a second time.
#include "runtime/winapi/gdiplus_session.h"

#include <cstdint>

#include "runtime/entries.h"

namespace qv {
namespace {

// GdiplusStartupInput: version 1, no debug callback, GDI+'s own background thread.
struct StartupInput {
  std::uint32_t GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  std::int32_t SuppressBackgroundThread = 0;
  std::int32_t SuppressExternalCodecs = 0;
};

std::uintptr_t& sessionToken() {
  static std::uintptr_t token = 0;
  return token;
}

}  // namespace

bool startGdiplus(ProgramTrace& trace, RuntimeGlobalData& g) {
  std::uintptr_t& token = sessionToken();
  if (token == 0) {
    const StartupInput input;
    std::int32_t status = 0;
    QX_GDIPLUSSTARTUP(&trace.block(), &token, &input, nullptr, &status);
    if (status != 0) token = 0;
  }
  g.GDIPLUS_TOKEN = static_cast<std::int32_t>(token);
  return token != 0;
}

void endGdiplus(ProgramTrace& trace, RuntimeGlobalData& g) {
  std::uintptr_t& token = sessionToken();
  if (token != 0) {
    std::int32_t status = 0;
    QX_GDIPLUSSHUTDOWN(&trace.block(), &token, &status);
    token = 0;
  }
  g.GDIPLUS_TOKEN = 0;
}

}  // namespace qv
