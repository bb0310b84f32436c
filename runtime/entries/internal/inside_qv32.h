// The gate of the typed calls of the entries QV32 keeps to itself: each of their headers includes
// it first, so that a program outside QV32, which cannot link these entries, is told so at compile time.
#pragma once

#ifndef QV_INSIDE_QV32
#error "typed calls of entries internal to QV32, which a program outside QV32 cannot link to: \
a program calls the entries that QV32 exports, through runtime/entries/win.h"
#endif
