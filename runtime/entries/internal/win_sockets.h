// Typed calls of the Windows Sockets entries that QV32 does not export, apart from those of
// runtime/entries/win_sockets.h: only QV32 and its white-box tests can link these entries.
#pragma once

#ifndef QV_INSIDE_QV32
#error "typed calls of entries internal to QV32, which a program outside QV32 cannot link to: \
a program calls the entries that QV32 exports, through runtime/entries/win.h"
#endif

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/win_sockets.h"

namespace qv::win {

inline std::int32_t ioctlSocket(const DebugBlock& b, Item socket, std::int32_t* argument) {
  return internalResult<&QX_IOCTLSOCKET>(b, socket, argument);
}

}  // namespace qv::win
