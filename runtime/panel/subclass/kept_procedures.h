// The previous window procedure of every window the runtime subclassed, kept by window handle for
// the window's whole life, so that a subclass can always pass a message on, even when the window's
// panel records can no longer be read.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qv::subclass {

void keepProcedure(HWND window, std::int32_t procedure);
// 0 when none was kept for the window.
std::int32_t keptProcedure(HWND window);
void forgetProcedure(HWND window);

}  // namespace qv::subclass
