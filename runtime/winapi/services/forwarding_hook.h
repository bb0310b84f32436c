// How the services call reaches the job side of a remote session, which lies in a room above it:
// the job side defines this one function, and QV32_API is its exported form.
#pragma once

#include <cstdint>

#include "runtime/records/session_kinds.h"

namespace qv {

// Ships a services call to the network client and copies its answer back over the record and
// the buffers. True when the client's whole answer arrived; false when the link was down or was
// lost before it, the record and buffers then holding what had been copied back (usually nothing).
bool forwardToClient(const WinapiLengths& lengths, void* record, void* const (&buffers)[6]);

}  // namespace qv
