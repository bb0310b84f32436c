// One panel call of a remote session: the call goes out as "P0", "P2", "P1", "P3", "P4", the status
// report follows, and the job waits on both links for the client's reply, answering file requests
// and obeying the server's orders meanwhile.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/records/format_upgrade.h"
#include "runtime/records/panel_definition.h"
#include "runtime/session/job_session.h"
#include "runtime/session/session_entry.h"

namespace qv {
namespace {

constexpr std::int32_t kUnpackArea = 524288;
constexpr int kRetryLimit = 10;
constexpr std::size_t kConnectionInfoAt = offsetof(MainPanelGlobals, CLIENT_IP);
constexpr std::size_t kComparedInfo = 15;

enum class CallEnd { Answered, Retry };
enum class WaitEnd { Reply, Retry, Shutdown };

// The lengths of the call, from the header as the current layout has it.
struct CallLengths {
  std::uint32_t panel1 = 0, panel3 = 0, panel4 = 0;
};

// A definition of an older layout is read through its unpacked and upgraded copy; "P2" still
// carries the application's stored image.
CallLengths lengthsOf(JobSession& s, const std::uint8_t* app) {
  const auto* header = reinterpret_cast<const PanelDefinitionHeader*>(app);
  if (headerFieldAt<std::int16_t>(app, 0) > -8) {
    std::int32_t size = 0;
    if (QV_REFMT_SIZE(app, &size) == kUpgradeDone && size > 0 && size <= kUnpackArea) {
      s.unpacked.assign(kUnpackArea, 0);
      const auto packed = headerFieldAt<std::uint32_t>(app, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH));
      const auto length = headerFieldAt<std::uint32_t>(app, offsetof(PanelDefinitionHeader, P2_LENGTH));
      if (packed != 0) {
        QK_UNPACK(app, s.unpacked.data());
      } else {
        std::memcpy(s.unpacked.data(), app, std::min<std::size_t>(length, kUnpackArea));
      }
      QV_REFMT(s.unpacked.data());
      header = reinterpret_cast<const PanelDefinitionHeader*>(s.unpacked.data());
    } else {
      s.trace->line("Definition not upgraded", TraceValue::number(size));
    }
  }
  return {header->P1_LENGTH, header->P3_LENGTH, header->P4_LENGTH};
}

// The bytes of the definition that travel: the packed image, or the whole of an unpacked one, so
// that the client can show a panel whatever form the application keeps it in.
std::uint32_t definitionLength(const std::uint8_t* app) {
  const auto packed = headerFieldAt<std::uint32_t>(app, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH));
  return packed != 0 ? packed : headerFieldAt<std::uint32_t>(app, offsetof(PanelDefinitionHeader, P2_LENGTH));
}

bool fits(std::uint32_t length) { return length <= static_cast<std::uint32_t>(kLargestPayload); }

void takeConnectionInfo(const JobSession& s, std::int16_t panelType, char* panel4) {
  if (panelType != PanelType::kMain && panelType != PanelType::kMdiMain) return;
  char* info = panel4 + kConnectionInfoAt;
  if (std::memcmp(info, s.connectionInfo, kComparedInfo) != 0) std::memcpy(info, s.connectionInfo, kConnectionInfoLength);
}

bool sendCall(JobSession& s, const Panel1Fixed& p1, const std::uint8_t* app, std::uint32_t definition,
              const CallLengths& n, const void* panel3, const void* panel4) {
  PanelCallLengths lengths;
  putBig32(lengths.P1_LENGTH, n.panel1);
  putBig32(lengths.P2_LENGTH, definition);
  putBig32(lengths.P3_LENGTH, n.panel3);
  putBig32(lengths.P4_LENGTH, n.panel4);
  return sendTogether(s, [&] {
    return sendClientRecord(s, kind::kPanelCallLengths, &lengths, sizeof lengths) &&
           sendClientRecord(s, kind::kPanelDefinition, app, static_cast<std::int32_t>(definition)) &&
           sendClientRecord(s, kind::kPanel1, &p1, static_cast<std::int32_t>(n.panel1)) &&
           sendClientRecord(s, kind::kPanel3, panel3, static_cast<std::int32_t>(n.panel3)) &&
           sendClientRecord(s, kind::kPanel4, panel4, static_cast<std::int32_t>(n.panel4));
  });
}

// Copies the payload into an area of the job's length, never beyond what the record carried; what
// a shorter reply leaves of the area is X'00', as if the whole length had come from a cleared buffer.
void copyPayload(const JobSession& s, void* area, std::uint32_t length, std::int32_t payload) {
  const auto n = std::min<std::size_t>(length, static_cast<std::size_t>(std::max(payload, 0)));
  std::memcpy(area, s.transfer + kKindLength, n);
  std::memset(static_cast<char*>(area) + n, 0, length - n);
}

void switchLog(char mode) {
  char logSwitch[2];
  QX_DB_GET_LOG_SWITCH(logSwitch);
  logSwitch[1] = mode;
  QX_DB_SET_LOG_SWITCH(logSwitch);
}

void serverOrder(JobSession& s) {
  StatusRecord order;
  std::memset(&order, 0, sizeof order);
  if (!s.status.receiveWhole(&order, sizeof order)) {
    s.trace->line("Error", TraceValue::text(std::string_view(s.status.record().NIO_MESSAGE, 40)));
    closeStatusLink(s);
    s.shutdown = true;
    return;
  }
  if (order.SR_CLASS != '2') return;
  s.trace->line("Received Server Command", TraceValue::text({&order.SR_LETTER, 1}));
  switch (order.SR_LETTER) {
    case 'S':
      win::messageBeep(s.block(), MB_ICONEXCLAMATION);
      s.trace->line("SHUTDOWN", TraceValue::text("Using Normal Shutdown"));
      closeClientLink(s);
      s.shutdown = true;
      break;
    case 'K':
      win::messageBeep(s.block(), MB_ICONHAND);
      s.trace->line("KILL-APP");
      sendStatusEvent(s, 'M');
      closeStatusLink(s);
      s.shutdown = true;
      break;
    case 'L':
      win::messageBeep(s.block(), MB_ICONASTERISK);
      switchLog('Y');
      s.trace->line("Log---ON", TraceValue::text("ByServer"));
      break;
    case 'l':
      s.trace->line("Log--OFF", TraceValue::text("ByServer"));
      switchLog('N');
      break;
    default:
      break;
  }
}

// The reply: panel-1, then panel-3 and panel-4 when they follow.
void takeReply(JobSession& s, const CallLengths& n, Panel1Fixed& p1, void* panel3, void* panel4, std::int32_t payload) {
  copyPayload(s, &p1, n.panel1, payload);
  if (payload >= static_cast<std::int32_t>(offsetof(Panel1Fixed, HWND) + sizeof p1.HWND)) {
    std::memcpy(&s.clientHwnd, s.transfer + kKindLength + offsetof(Panel1Fixed, HWND), sizeof s.clientHwnd);
  }
  if (readClientRecord(s, payload) != ReadOutcome::Record || !recordIs(s, kind::kPanel3)) return;
  copyPayload(s, panel3, n.panel3, payload);
  if (readClientRecord(s, payload) != ReadOutcome::Record || !recordIs(s, kind::kPanel4)) return;
  copyPayload(s, panel4, n.panel4, payload);
}

// One client record while waiting.
std::optional<WaitEnd> clientRecord(JobSession& s, const CallLengths& n, Panel1Fixed& p1, void* panel3,
                                    void* panel4, bool readable) {
  std::int32_t payload = 0;
  if (readClientRecord(s, payload, readable) != ReadOutcome::Record) return WaitEnd::Shutdown;
  if (recordIs(s, kind::kRetry)) {
    ++s.retries;
    s.trace->line("Client asked for retry", TraceValue::number(s.retries));
    if (s.retries > kRetryLimit) s.shutdown = true;
    return WaitEnd::Retry;
  }
  s.retries = 0;
  if (recordIs(s, kind::kFileRequest)) {
    answerFileRequest(s, payload);
  } else if (recordIs(s, kind::kPanel1)) {
    takeReply(s, n, p1, panel3, panel4, payload);
    return s.linkUp ? WaitEnd::Reply : WaitEnd::Shutdown;
  }
  return std::nullopt;
}

bool inSet(const SocketSet& set, std::uint32_t socket) {
  return std::find(set.SOCKETS, set.SOCKETS + std::min<std::uint32_t>(set.COUNT, 2), socket) != set.SOCKETS + std::min<std::uint32_t>(set.COUNT, 2);
}

// Waits 200 ms at a time on both links; an idle wait runs the keep-alive watch.
WaitEnd waitForClient(JobSession& s, const CallLengths& n, Panel1Fixed& p1, void* panel3, void* panel4) {
  for (;;) {
    if (s.shutdown || !s.linkUp) return WaitEnd::Shutdown;
    // Ready is readable, or failed so that the read reports it.
    bool clientReady = false, clientReadable = false, statusReady = false;
    // A frame already in the transport's buffer leaves the socket quiet: ask the transport first.
    // Without a status link the wait on the client's socket below asks it itself: a poll before it
    // would only add its own wait to every call.
    const NioLink::Wait poll = s.statusOpen ? s.client.pollReadable() : NioLink::Wait::TimedOut;
    if (poll == NioLink::Wait::Readable) {
      clientReady = clientReadable = true;
    } else if (poll == NioLink::Wait::Failed) {
      clientReady = true;  // the read reports the failure
    } else if (s.statusOpen) {
      NioConnectionRecord& status = s.status.record();
      SocketSet& set = status.NIO_READ_SET;
      set.COUNT = 2;
      set.SOCKETS[0] = status.NIO_SOCKET;
      set.SOCKETS[1] = s.client.record().NIO_SOCKET;
      status.NIO_WRITE_SET.COUNT = 0;
      status.NIO_EXCEPT_SET.COUNT = 0;
      const std::int32_t ready = s.status.select();
      if (ready < 0) {
        statusReady = true;  // the read of the order reports the failure
      } else if (ready == 0) {
        if (!keepAliveHolds(s)) {
          loseLinkOnRead(s);
          return WaitEnd::Shutdown;
        }
        continue;
      } else {
        statusReady = inSet(set, status.NIO_SOCKET);
        clientReady = clientReadable = inSet(set, s.client.record().NIO_SOCKET);
      }
    } else {
      const NioLink::Wait wait = s.client.waitReadable();
      if (wait == NioLink::Wait::TimedOut) {
        if (!keepAliveHolds(s)) {
          loseLinkOnRead(s);
          return WaitEnd::Shutdown;
        }
        continue;
      }
      clientReady = true;
      clientReadable = wait == NioLink::Wait::Readable;
    }
    if (statusReady) serverOrder(s);
    if (clientReady && !s.shutdown) {
      if (const auto end = clientRecord(s, n, p1, panel3, panel4, clientReadable)) return *end;
    }
  }
}

CallEnd oneCall(JobSession& s, Panel1Fixed& p1, const std::uint8_t* app, void* panel3, void* panel4) {
  const CallLengths n = lengthsOf(s, app);
  takeConnectionInfo(s, panelTypeOf(app), static_cast<char*>(panel4));
  const std::uint32_t definition = p1.HWND != 0 && p1.HWND == s.clientHwnd ? 0 : definitionLength(app);
  if (s.transfer == nullptr || !fits(n.panel1) || !fits(n.panel3) || !fits(n.panel4) || !fits(definition)) {
    s.trace->line("Can't write to send buffer.", TraceValue::text("aborting.."));
    s.shutdown = true;
    shutdownAnswer(s, p1);
    return CallEnd::Answered;
  }
  if (s.shutdown) {
    s.trace->line("Attempt display but Shutdown", TraceValue::text("send 8010"));
    shutdownAnswer(s, p1);
    return CallEnd::Answered;
  }
  if (!sendCall(s, p1, app, definition, n, panel3, panel4)) {
    shutdownAnswer(s, p1);
    return CallEnd::Answered;
  }
  std::memcpy(s.lastPanelName, p1.PANEL_NAME, sizeof s.lastPanelName);
  if (!s.shutdown) sendStatusReport(s, textOf(p1.PANEL_NAME), '\0', s.bytesSent, s.bytesReceived);
  if (s.shutdown) {
    s.trace->line("Skipping Status Send", TraceValue::text("Shutdwn"));
    shutdownAnswer(s, p1);
    return CallEnd::Answered;
  }
  s.trace->line("Begin Wait for Client (Pan/Evnt", TraceValue::text(textOf(p1.PANEL_NAME)),
                TraceValue::number(p1.EVENT_ID));
  switch (waitForClient(s, n, p1, panel3, panel4)) {
    case WaitEnd::Reply:
      return CallEnd::Answered;
    case WaitEnd::Retry:
      return CallEnd::Retry;
    case WaitEnd::Shutdown:
      break;
  }
  shutdownAnswer(s, p1);
  return CallEnd::Answered;
}

}  // namespace

void jobPanelCall(void* panel1, void* panel2, void* panel3, void* panel4) {
  JobSession& s = jobSession();
  auto& p1 = *static_cast<Panel1Fixed*>(panel1);
  const auto* app = static_cast<const std::uint8_t*>(panel2);
  while (oneCall(s, p1, app, panel3, panel4) == CallEnd::Retry) {
  }
}

}  // namespace qv
