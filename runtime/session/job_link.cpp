// The record send and read of the client link, the status link's records, the closing of both
// links and the shutdown answer of the job side.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/net/framing.h"
#include "runtime/net/held_frames.h"
#include "runtime/records/session_records.h"
#include "runtime/session/job_session.h"

namespace qv {
namespace {

// Moves records over the client link through one shared buffer, s.transfer, which holds the kind
// and then the payload, so a record read is gone once the next is read or sent. The flags linkUp
// and statusOpen make a second close of either link harmless. A failure closes links and sets
// s.shutdown, which callers test because sends return true when their link is already closed.
// shutdownAnswer turns that state into the event the application gets, and ends the process if it
// keeps calling.
constexpr std::int16_t kRefusedShutdown = -8010;
constexpr std::int32_t kBadAppExitCode = 111;

std::string_view messageStart(const NioLink& link) { return std::string_view(link.record().NIO_MESSAGE, 20); }

// The pointer is cleared along with the handle, so recordIs answers false after a close and does
// not read freed memory.
void releaseTransfer(JobSession& s) {
  if (s.transferHandle == 0) return;
  win::globalFree(s.block(), s.transferHandle);
  s.transferHandle = 0;
  s.transfer = nullptr;
}

bool sendStatus(JobSession& s, const StatusRecord& record) {
  // With no status link open the record is dropped and the answer is still true, so a job runs on
  // without one.
  if (!s.statusOpen) return true;
  if (s.status.send(&record, sizeof record)) return true;
  s.trace->line("Status send failed", TraceValue::text(messageStart(s.status)));
  closeStatusLink(s);
  s.shutdown = true;
  return false;
}

// A send of the client link failed: both links close and the job shuts down.
void transmissionFailed(JobSession& s) {
  s.trace->line("Transmission error:", TraceValue::text(messageStart(s.client)));
  closeClientLink(s);
  closeStatusLink(s);
  s.shutdown = true;
}

StatusRecord statusRecord(char recordClass, char letter) {
  StatusRecord r;
  std::memset(&r, 0, sizeof r);
  r.SR_CLASS = recordClass;
  r.SR_LETTER = letter;
  return r;
}

}  // namespace

JobSession& jobSession() {
  static JobSession s;
  return s;
}

bool recordIs(const JobSession& s, const char (&type)[3]) {
  return s.transfer != nullptr && std::memcmp(s.transfer, type, kKindLength) == 0;
}

bool sendTransfer(JobSession& s, const char (&type)[3], std::int32_t payloadLength) {
  const std::int32_t length = kKindLength + payloadLength;
  // Kinds and lengths only: the payload may be field data.
  s.trace->line("Send:     (RecType/Reclength)", TraceValue::text({type, 2}), TraceValue::number(length));
  // True here means no failure, not that anything went out. The return also keeps the copy below
  // off a buffer that was released with the link.
  if (!s.linkUp) return true;
  std::memcpy(s.transfer, type, kKindLength);
  if (s.client.sendRecord(s.transfer, length)) {
    // Sent bytes count the kind as well; received ones count the payload alone.
    s.bytesSent += length;
    return true;
  }
  transmissionFailed(s);
  return false;
}

void holdClientRecords(JobSession& s) {
  if (s.linkUp) net::holdFrames(s.client.record());
}

// A link closed meanwhile took the hold with its frame buffers.
bool sendHeldRecords(JobSession& s) {
  if (!s.linkUp || net::sendHeldFrames(s.client.record())) return true;
  transmissionFailed(s);
  return false;
}

bool sendClientRecord(JobSession& s, const char (&type)[3], const void* payload, std::int32_t length) {
  if (length < 0 || length > kLargestPayload) {
    s.trace->line("Can't write to send buffer.", TraceValue::text({type, 2}), TraceValue::number(length));
    s.shutdown = true;
    return false;
  }
  // A length of 0 sends the kind alone, as a panel call does for its definition when panel-1
  // already names the client's window.
  if (s.linkUp && length > 0) std::memcpy(s.transfer + kKindLength, payload, static_cast<std::size_t>(length));
  return sendTransfer(s, type, length);
}

ReadOutcome readClientRecord(JobSession& s, std::int32_t& payloadLength, bool readable) {
  // The caller's readable covers the first pass only: after a keep-alive the loop has to wait for
  // the next record itself.
  for (;; readable = false) {
    if (!s.linkUp) return ReadOutcome::Lost;
    while (!readable) {
      const NioLink::Wait wait = s.client.waitReadable();
      if (wait == NioLink::Wait::Readable) break;
      if (wait == NioLink::Wait::TimedOut && keepAliveHolds(s)) continue;
      loseLinkOnRead(s);
      return ReadOutcome::Lost;
    }
    // The record comes whole, its trimmed zeros restored, and every reader stays inside it; only a
    // record shorter than its kind could leave the kind's bytes from the record before.
    std::memset(s.transfer, 0, kKindLength);
    s.client.receiveRecord(s.transfer, kTransferBufferSize);
    if (!s.client.done()) {
      loseLinkOnRead(s);
      return ReadOutcome::Lost;
    }
    // The record's length as its frame declared it; the buffer bounds it.
    const std::int32_t length = std::clamp(net::deliveredLength(s.client.record()), 0, kTransferBufferSize);
    payloadLength = std::max(length - kKindLength, 0);
    // Once a keep-alive has set the stamp, any later record renews it.
    if (s.stampSet) s.stampMinute = currentMinute(s);
    if (recordIs(s, kind::kMainPanelClosed)) {
      sendStatusEvent(s, 'C');
      return ReadOutcome::Record;
    }
    if (recordIs(s, kind::kKeepAlive)) {
      s.stampSet = true;
      s.stampMinute = currentMinute(s);
      s.trace->line("Received: (Data/RecType/Reclength)", TraceValue::text("Keep Alive"), TraceValue::text(kind::kKeepAlive),
                    TraceValue::number(payloadLength));
      // The last report was "-KA-", so one under the last panel's name follows and clears the
      // flag. If it fails, the caller gets Record with the keep-alive still in the buffer and must
      // test s.shutdown.
      if (s.lastReportOverdue) {
        sendStatusReport(s, {s.lastPanelName, 8}, '\0', 0, 3);
        if (s.shutdown) return ReadOutcome::Record;
      }
      continue;
    }
    s.bytesReceived += payloadLength;
    s.trace->line("Received: (RecType/Reclength)", TraceValue::text({s.transfer, 2}),
                  TraceValue::number(payloadLength));
    return ReadOutcome::Record;
  }
}

bool sendStatusReport(JobSession& s, std::string_view name, char letter, std::int64_t sent, std::int64_t received) {
  s.lastReportOverdue = name == "-KA-";
  if (!s.statusOpen) return true;
  StatusRecord r = statusRecord('1', letter);
  auto& report = *reinterpret_cast<StatusReport*>(r.SR_DETAIL);
  setText(report.SR_PANEL_NAME, name);
  // Capped at nine digits: 1200000000 goes out as 999999999.
  setDigits(report.SR_BYTES_SENT, std::min<std::int64_t>(sent, 999999999));
  setDigits(report.SR_BYTES_RECEIVED, std::min<std::int64_t>(received, 999999999));
  if (!sendStatus(s, r)) return false;
  // The counts restart only after a report has gone out.
  s.bytesSent = 0;
  s.bytesReceived = 0;
  return true;
}

bool sendStatusEvent(JobSession& s, char letter) {
  StatusRecord r = statusRecord('2', letter);
  std::memcpy(r.SR_TICKET, s.ticket, sizeof r.SR_TICKET);
  return sendStatus(s, r);
}

void closeClientLink(JobSession& s) {
  if (!s.linkUp) return;
  s.linkUp = false;
  s.client.end();
  s.trace->line("Shutting down Client Socket");
  releaseTransfer(s);
}

void closeStatusLink(JobSession& s) {
  if (!s.statusOpen) return;
  s.statusOpen = false;
  s.status.end();
  s.trace->line("Shutting down Status Socket");
}

void loseLinkOnRead(JobSession& s) {
  // Once a shutdown is under way the failed read is put down to it; otherwise the link's own
  // message gives the reason.
  const std::string_view why = s.shutdown ? std::string_view("Server  Commanded shutdown") : messageStart(s.client);
  s.trace->line("Receive error: ", TraceValue::text(why));
  closeClientLink(s);
  closeStatusLink(s);
  s.client.stopSockets();
  // The application is told at once: the areas it sent are no answer.
  s.shutdown = true;
}

void shutdownAnswer(JobSession& s, Panel1Fixed& p1) {
  p1.EVENT_ID = EventId::kCloseAndStop;
  if (std::memcmp(p1.PANEL_NAME, s.shutdownName, sizeof s.shutdownName) == 0) {
    // With the count at 0 and a new name, the first call leaves it at 0, calls two to four under
    // that name make it 1 to 3 and still get kCloseAndStop, the fifth makes it 4 and gets -8010,
    // and the sixth makes it 5 and ends the process below.
    if (++s.repeatCount > 3) p1.EVENT_ID = kRefusedShutdown;
  } else {
    // A different name is remembered but does not reset the count.
    std::memcpy(s.shutdownName, p1.PANEL_NAME, sizeof s.shutdownName);
  }
  s.trace->line("Shutting Job (Count/Event/Pan)", TraceValue::number(s.repeatCount), TraceValue::number(p1.EVENT_ID),
                TraceValue::text(textOf(p1.PANEL_NAME)));
  if (s.repeatCount <= 4) return;
  s.trace->line("Bad App refuses shutdown", TraceValue::text("Killing"));
  s.client.stopSockets();
  std::int32_t code = kBadAppExitCode;
  win::exitProcess(s.block(), &code);
}

}  // namespace qv
