// Every typed call of the entries (qv::win) for QV32's own code: those of the exported entries and
// those of the entries QV32 keeps to itself, which a program outside QV32 cannot link to.
#pragma once

#include "runtime/entries/internal/win_graphics.h"
#include "runtime/entries/internal/win_services.h"
#include "runtime/entries/internal/win_sockets.h"
#include "runtime/entries/internal/win_system.h"
#include "runtime/entries/internal/win_ui.h"
#include "runtime/entries/win.h"
