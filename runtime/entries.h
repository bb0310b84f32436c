// Every entry of QV32 as a C caller sees it: C linkage, caller pops (cdecl), every item passed by
// reference, as a COBOL program calls a DLL. The rows of runtime/entry_list.inc say which of them
// are exported.
#pragma once

#include "runtime/entries/core.h"
#include "runtime/entries/frame.h"
#include "runtime/entries/ui.h"
#include "runtime/entries/system.h"
#include "runtime/entries/graphics.h"
#include "runtime/entries/services.h"
#include "runtime/entries/definition.h"
#include "runtime/entries/masks.h"
#include "runtime/entries/locale.h"
#include "runtime/entries/display.h"
#include "runtime/entries/sockets.h"
#include "runtime/entries/transport.h"
