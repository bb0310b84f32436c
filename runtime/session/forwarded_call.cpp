// A services call forwarded to the network client: "W0" with the lengths, "WP" with the service's
// record and "WA" to "WF" with its buffers; the client's answer comes back in the same order.
#include <algorithm>
#include <cstring>

#include "common/byte_order.h"
#include "runtime/entries.h"
#include "runtime/session/job_session.h"
#include "runtime/winapi/services/forwarding_hook.h"

namespace qv {
namespace {

constexpr int kItems = 7;  // the record and buffers A to F
// The kinds of the record and of buffers A to F.
constexpr const char (*kItemKinds[kItems])[3] = {&kind::kServiceRecord,  &kind::kServiceBufferA, &kind::kServiceBufferB,
                                                 &kind::kServiceBufferC, &kind::kServiceBufferD, &kind::kServiceBufferE,
                                                 &kind::kServiceBufferF};

// Copies the answer's payload with the job's own length, never beyond what the record carried; a
// shorter answer leaves the rest of the item X'00'.
void copyBack(const JobSession& s, void* item, std::uint32_t length, std::int32_t payload) {
  if (item == nullptr) return;  // a buffer the caller left out gets nothing back
  const auto n = std::min<std::size_t>(length, static_cast<std::size_t>(std::max(payload, 0)));
  std::memcpy(item, s.transfer + kKindLength, n);
  std::memset(static_cast<char*>(item) + n, 0, length - n);
}

// Waits for the "WP" of the answer, answering file requests meanwhile.
bool awaitAnswer(JobSession& s, std::int32_t& payload) {
  for (;;) {
    if (readClientRecord(s, payload) != ReadOutcome::Record) return false;
    if (recordIs(s, kind::kServiceRecord)) return true;
    if (recordIs(s, kind::kFileRequest)) answerFileRequest(s, payload);
  }
}

}  // namespace

bool forwardToClient(const WinapiLengths& lengths, void* record, void* const (&buffers)[6]) {
  JobSession& s = jobSession();
  if (s.trace == nullptr || !s.linkUp) return false;
  void* const items[kItems] = {record, buffers[0], buffers[1], buffers[2], buffers[3], buffers[4], buffers[5]};
  // A buffer the caller left out (a null address) travels as the one blank byte of an unused one.
  const char unused = '\0';
  const void* outgoing[kItems];
  std::uint32_t length[kItems];
  for (int i = 0; i < kItems; ++i) {
    length[i] = big32(i == 0 ? lengths.RECORD_LENGTH : lengths.BUFFER_LENGTH[i - 1]);
    outgoing[i] = items[i];
    if (items[i] == nullptr) {
      if (length[i] > 1) return false;
      outgoing[i] = &unused;
    }
    // A length beyond the transfer buffer cannot travel: nothing is sent.
    if (length[i] > static_cast<std::uint32_t>(kLargestPayload)) {
      s.trace->line("Can't write to send buffer.", TraceValue::text({*kItemKinds[i], 2}), TraceValue::number(length[i]));
      return false;
    }
  }
  const bool sent = sendTogether(s, [&] {
    if (!sendClientRecord(s, kind::kServiceLengths, &lengths, sizeof lengths)) return false;
    for (int i = 0; i < kItems; ++i) {
      if (!sendClientRecord(s, *kItemKinds[i], outgoing[i], static_cast<std::int32_t>(length[i]))) return false;
    }
    return true;
  });
  if (!sent) return false;
  if (!s.shutdown) sendStatusReport(s, "API", '\0', s.bytesSent, s.bytesReceived);

  std::int32_t payload = 0;
  if (!awaitAnswer(s, payload)) return false;
  copyBack(s, items[0], length[0], payload);
  for (int i = 1; i < kItems; ++i) {
    if (readClientRecord(s, payload) != ReadOutcome::Record) return false;
    copyBack(s, items[i], length[i], payload);
  }
  return true;
}

}  // namespace qv

extern "C" void QV32_API(std::uint8_t* lengths, void* record, void* a, void* b, void* c, void* d, void* e,
                         void* f) try {
  void* const buffers[6] = {a, b, c, d, e, f};
  qv::forwardToClient(*reinterpret_cast<const qv::WinapiLengths*>(lengths), record, buffers);
} catch (...) {
}
