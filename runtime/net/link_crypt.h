// The link encryption as the rest of the transport calls it: one QV_CRYPT call on a crypt record
// and a buffer whose room for cipher text the caller states.
#pragma once

#include <cstdint>

#include "runtime/records/frame_layout.h"
#include "runtime/records/session_records.h"

namespace qv::net {

// The room a CRYPT-BUFFER of a caller gives cipher text: its data less the 4 bytes of the sequence
// number that follows the cipher text.
inline constexpr std::int32_t kCallerCipherRoom = kCryptDataSize - 4;
// QV_NIO's frame buffer is 4 bytes longer than a CRYPT-BUFFER, so its cipher text may fill the
// whole data part.
inline constexpr std::int32_t kFrameCipherRoom = kCryptDataSize;

// Performs the record's function code as QV_CRYPT does.
void cryptCall(CryptControlRecord& record, CryptBuffer& buffer, std::int32_t cipherRoom);

}  // namespace qv::net
