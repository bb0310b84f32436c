// The forwarding of a services call from a server job to the network client: whether a call goes,
// the lengths that travel with it, and how a call that went ends.
#pragma once

#include <cstdint>

#include "runtime/winapi/services/forwarding_hook.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {

// The error code of a forwarded call whose answer never came.
constexpr std::int32_t kSessionLostCode = 1236;  // ERROR_CONNECTION_ABORTED

// True when the call is to run on the user's machine rather than here.
bool runsOnClient(const ServiceRow& row, const ServiceCall& call);

// True, with status 0 and the buffer named in the record, when a buffer the code sends was left out
// (a null address); a buffer the code does not use may be left out.
bool omittedBufferRefused(const ServiceRow& row, ServiceCall& call);

// WINAPI-LENGTHS of the call: the record's 265 and the bytes of each buffer that travel. A count read from the caller's record that lies outside 0 to the largest its area may
// hold is refused: false, with status 0 and the refusal in the record.
bool travelLengths(const ServiceRow& row, ServiceCall& call, WinapiLengths& lengths);

// Ships the call and completes its record: as the client answered it, or with status 0 and
// "session lost" when no whole answer came.
void forwardCall(const ServiceRow& row, ServiceCall& call);

}  // namespace qv::services
