// The frame buffers of a record and what both framed codes share; the layout of a framed record on
// the wire is runtime/records/frame_layout.h.
#pragma once

#include <cstdint>

#include "runtime/records/connection_record.h"
#include "runtime/records/frame_layout.h"

namespace qv::net {

// The frame buffer a buffer field names; null for none (0 or "0000").
std::uint8_t* frameBuffer(std::uint32_t field);

// The length of the record the last code 900 on the record's receive buffer delivered, as its
// frame declared it (trimmed zeros included), as far as the caller's room went.
std::int32_t deliveredLength(const NioConnectionRecord& r);

// Both framed codes start here: without a receive buffer the record has no connection yet.
bool buffersPresent(NioConnectionRecord& r);

}  // namespace qv::net
