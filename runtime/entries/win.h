// The typed calls of the entries that QV32 exports (qv::win): C++ values and return values in, each
// call through its QX_ entry. Programs outside QV32 use these; QV32's own code also those of
// runtime/entries/internal/win.h.
#pragma once

#include "runtime/entries/win_graphics.h"
#include "runtime/entries/win_services.h"
#include "runtime/entries/win_sockets.h"
#include "runtime/entries/win_system.h"
#include "runtime/entries/win_ui.h"
