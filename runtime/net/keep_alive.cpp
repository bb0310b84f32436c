// QV_KEEP: the client's keep-alive on its link to the job, one "KA" record per call, through the
// framed send of QV_NIO, so that on an encrypted link it takes the link's next sequence number.
#include <cstring>
#include <string_view>

#include "runtime/entries.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/session_kinds.h"
#include "runtime/records/trace_line.h"
#include "runtime/winapi/wrapper_frame.h"

namespace {

constexpr char kKeepAlive[] = "KA     ";  // the kind and 5 blanks, which are not trimmed
constexpr std::int32_t kRecordLength = 7;
constexpr std::int32_t kFrameLength = 15;

qv::ProgramTrace& keepTrace() {
  static qv::ProgramTrace trace("QV_KEEP", "002", QV_BUILD_STAMP, '1');
  return trace;
}

}  // namespace

extern "C" void QV_KEEP(const std::uint32_t* connection) try {
  qv::ProgramTrace& trace = keepTrace();
  trace.registerOnce();
  auto* r = reinterpret_cast<NioConnectionRecord*>(static_cast<std::uintptr_t>(*connection));
  if (r == nullptr) return;
  char record[kRecordLength];
  std::memcpy(record, kKeepAlive, kRecordLength);
  r->NIO_LENGTH = kRecordLength;
  qv::nioCall(*r, qv::NioCode::SendRecord, record);
  if (r->NIO_RETURN_CODE != 0) {
    trace.line("Send-Failed:", qv::TraceValue::text(std::string_view(r->NIO_MESSAGE, 23)));
  }
  trace.line("Keep-Alive(Payload/Package/TcpSize)", qv::TraceValue::number(2),
             qv::TraceValue::number(kRecordLength), qv::TraceValue::number(kFrameLength),
             qv::TraceValue::text(qv::kind::kKeepAlive));
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QV_KEEP);
}
