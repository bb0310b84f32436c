// Forwarding of services calls from a server job to the network client.
#include "runtime/winapi/services/forwarding.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "common/byte_order.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/runtime_record.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {

bool runsOnClient(const ServiceRow& row, const ServiceCall& call) {
  if (row.rule == JobRule::Local || row.rule == JobRule::OwnTransfer) return false;
  if (runModeOf(call) != 'S') return false;
  if (row.rule == JobRule::AlwaysForwarded || !runHereRequested(call)) return true;
  // A listing the client holds open can only go on there.
  return row.code == kFunctionDirectoryList && call.buffer<DirectoryListRecord>(0).LIST_MACHINE == 'C';
}

// A buffer the caller left out (a COBOL OMITTED item) that the code sends: the call cannot travel.
bool omittedBufferRefused(const ServiceRow& row, ServiceCall& call) {
  for (int i = 0; i < 6; ++i) {
    const TravelLength& t = row.lengths[i];
    const bool used = !t.fixed() || t.bytes > 1;
    const bool countMissing = !t.fixed() && call.buffers[t.source] == nullptr;
    if ((used && call.buffers[i] == nullptr) || countMissing) {
      ownResult(call, 0, ERROR_INVALID_PARAMETER, std::string("WINAPI-BUFFER ") + "ABCDEF"[i] + " is missing.");
      return true;
    }
  }
  return false;
}

bool travelLengths(const ServiceRow& row, ServiceCall& call, WinapiLengths& lengths) {
  putBig32(lengths.RECORD_LENGTH, sizeof(WinapiRecord));
  for (int i = 0; i < 6; ++i) {
    const TravelLength& t = row.lengths[i];
    std::int32_t bytes = t.bytes;
    if (t.source >= 0) {
      std::memcpy(&bytes, static_cast<const char*>(call.buffers[t.source]) + t.offset, sizeof bytes);
      if (lengthRefused(call, bytes, t.largest)) return false;
    }
    putBig32(lengths.BUFFER_LENGTH[i], static_cast<std::uint32_t>(bytes));
  }
  return true;
}

void forwardCall(const ServiceRow& row, ServiceCall& call) {
  WinapiLengths lengths;
  if (omittedBufferRefused(row, call) || !travelLengths(row, call, lengths)) return;
  for (int i = 0; i < 6; ++i) {
    if (row.lengths[i].clearedFirst && call.buffers[i] != nullptr) std::memset(call.buffers[i], 0, big32(lengths.BUFFER_LENGTH[i]));
  }
  // The client's own services call has already completed the record it sent back.
  if (forwardToClient(lengths, &call.record, call.buffers)) return;
  ownResult(call, 0, kSessionLostCode, "session lost");
}

}  // namespace qv::services
