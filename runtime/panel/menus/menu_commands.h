// The menu command with its source: a WM_COMMAND from the window's own toolbar or the main
// window's toolbar reports a toolbar event, any other a menu event.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/panel/panel_hooks.h"

namespace qv {

MessageAnswer menuCommandFrom(ProgramTrace& trace, WindowContext& context, std::int32_t identifier,
                              LPARAM source);

}  // namespace qv
