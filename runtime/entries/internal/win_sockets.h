// Typed calls of the Windows Sockets entries that QV32 does not export, apart from those of
// runtime/entries/win_sockets.h: only QV32 and its white-box tests can link these entries.
#pragma once

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/internal/inside_qv32.h"
#include "runtime/entries/win_sockets.h"

namespace qv::win {

inline std::int32_t ioctlSocket(const DebugBlock& b, Item socket, std::int32_t* argument) {
  return internalResult<&QX_IOCTLSOCKET>(b, socket, argument);
}

}  // namespace qv::win
