// The layout of a framed record on the wire and of the frame buffers: the two big-endian length
// words of a plain frame, the little-endian unit length of an encrypted one, and the trimming rule.
#pragma once

#include <cstdint>

#include "runtime/records/connection_record.h"

namespace qv::net {

inline constexpr std::int32_t kFrameHeader = 8;    // frame length, full length
inline constexpr std::int32_t kUnitHeader = 4;     // unit length of the encrypted form
inline constexpr std::int32_t kFiller = 4;         // after the plain frame of the encrypted form
inline constexpr std::int32_t kSequenceWord = 4;   // after the cipher text
inline constexpr std::int32_t kLargestRecord = 524288;
inline constexpr std::int32_t kTrimmedBelow = 32768;

// The bytes of a record that travel: all of a record of 32768 bytes or more and of an "FD" record,
// else up to its last byte that is not X'00', but at least the first.
std::int32_t trimmedLength(const char* data, std::int32_t fullLength);

// The frame buffer a buffer field names; null for none (0 or "0000").
std::uint8_t* frameBuffer(std::uint32_t field);

// The length of the record the last code 900 on the record's receive buffer delivered, as its
// frame declared it (trimmed zeros included), as far as the caller's room went.
std::int32_t deliveredLength(const NioConnectionRecord& r);

// Both framed codes start here: without a receive buffer the record has no connection yet.
bool buffersPresent(NioConnectionRecord& r);

}  // namespace qv::net
