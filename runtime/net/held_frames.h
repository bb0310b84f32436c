// The framed records of one exchange sent together: while a hold is open on a record's send
// buffer, code 800 builds each record's frame (or encrypted unit) after those before it and sends
// nothing; sendHeldFrames sends them in one send. The bytes on the wire are the records' own.
#pragma once

#include "runtime/records/connection_record.h"

namespace qv::net {

// Opens a hold on the record's send buffer; a record without frame buffers holds nothing. A frame
// that would not fit after the held ones sends them first. The hold ends with the buffers.
void holdFrames(NioConnectionRecord& r);
// Sends what the hold kept and ends it; false when the send failed (the return code and message
// as code 800 leaves them).
bool sendHeldFrames(NioConnectionRecord& r);

}  // namespace qv::net
