// The start of a remote session: a server job opens its status link to the server and takes over
// the client's socket; a direct listener accepts one client. Then the link's key is agreed.
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/session_records.h"
#include "runtime/session/job_session.h"
#include "runtime/session/session_entry.h"

namespace qv {
namespace {

constexpr std::int32_t kLargestKeyBlob = 250;
// CONNECTION-INFO lies in a main panel's panel-4 from CLIENT-IP on.
constexpr std::size_t kRegisteredInInfo =
    offsetof(MainPanelGlobals, CLIENT_REGISTERED) - offsetof(MainPanelGlobals, CLIENT_IP);
constexpr std::int32_t kBlobLengthWord = 4;

// A setting of the job's environment; blank when not set.
std::string setting(const JobSession& s, const char* name) {
  char value[256];
  const std::int32_t room = sizeof value;
  std::int32_t n = 0;
  QX_GETENVIRONMENTVARIABLE(&s.block(), name, value, &room, &n);
  return n > 0 && n < room ? std::string(trimmed(std::string_view(value, static_cast<std::size_t>(n)))) : std::string();
}

// A session without link encryption is served only where it is configured.
bool plainSessionAllowed(const JobSession& s) {
  const std::string v = setting(s, "QV_PLAIN_SESSION");
  return !v.empty() && (v[0] == 'Y' || v[0] == 'y');
}

bool sendStatusRecord(JobSession& s, const StatusRecord& record) { return s.status.send(&record, sizeof record); }

StatusRecord launchRecord(const JobSession& s, char letter) {
  StatusRecord r;
  std::memset(&r, 0, sizeof r);
  r.SR_CLASS = '0';
  r.SR_LETTER = letter;
  std::memcpy(r.SR_TICKET, s.ticket, sizeof r.SR_TICKET);
  return r;
}

// Down before it was up: the status link closed and the socket layer stopped.
bool startFailed(JobSession& s, std::string_view why) {
  s.trace->line("Session start failed", TraceValue::text(why));
  closeClientLink(s);
  closeStatusLink(s);
  s.client.stopSockets();
  return false;
}

// The client's address and port, and the transfer buffer: the link is up. A call goes out as
// five records and its reply comes as three: each is sent at once, not held for the peer's
// acknowledgement of the one before.
bool linkUp(JobSession& s) {
  const std::int32_t noDelay = 1;
  const NioConnectionRecord& client = s.client.record();
  win::setSockOpt(s.block(), client.NIO_SOCKET, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  const std::string_view address = untilNul(client.NIO_ADDRESS, 15);
  std::memcpy(s.connectionInfo, address.data(), address.size());
  setDigits(std::span<char>(s.connectionInfo + 15, 5), client.NIO_PORT);
  const std::int32_t handle = win::item(win::globalAlloc(s.block(), GMEM_FIXED, kTransferBufferSize));
  if (handle == 0) return false;
  s.transferHandle = handle;
  s.transfer = reinterpret_cast<char*>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(handle)));
  s.linkUp = true;
  return true;
}

// The job's public key goes out as "KP"; the client's "KS" brings the session key under it.
bool agreeKey(JobSession& s) {
  auto buffer = std::make_unique<CryptBuffer>();
  std::memset(&s.crypt, 0, sizeof s.crypt);
  buffer->CRYPT_LENGTH = kLargestKeyBlob;
  const CryptStatus exported = crypt(s.crypt, *buffer, CryptCode::ExportKeyPair);
  const std::int32_t blob = buffer->CRYPT_LENGTH;
  if (exported != kCryptDone || blob <= 0 || blob > kLargestKeyBlob) return false;
  if (!sendClientRecord(s, kind::kPublicKey, buffer.get(), kBlobLengthWord + blob)) return false;
  std::int32_t payload = 0;
  if (readClientRecord(s, payload) != ReadOutcome::Record || !recordIs(s, kind::kSessionKey)) return false;
  if (payload < kBlobLengthWord) return false;
  // The blob's length comes from the peer: it must fit the record and the key's bound.
  const auto n = static_cast<std::int32_t>(little32(s.transfer + kKindLength));
  if (n <= 0 || n > kLargestKeyBlob || n > payload - kBlobLengthWord) return false;
  std::memcpy(buffer.get(), s.transfer + kKindLength, static_cast<std::size_t>(kBlobLengthWord + n));
  if (crypt(s.crypt, *buffer, CryptCode::ImportSessionKey) != kCryptDone) return false;
  s.client.encrypt(s.crypt);
  s.trace->line("Link encrypted");
  return true;
}

bool startServerJob(JobSession& s, const SessionStart& start) {
  const auto statusPort = static_cast<std::uint16_t>(digitsValue(std::string_view(start.statusPort, 5)).value_or(0));
  if (!s.status.connect("127.0.0.1", statusPort)) return startFailed(s, "no status link");
  s.statusOpen = true;

  StatusRecord hello = launchRecord(s, 'D');
  std::int32_t processId = 0;
  QX_GETCURRENTPROCESSID(&s.block(), &processId);
  std::memcpy(hello.SR_DETAIL, &processId, sizeof processId);
  if (!sendStatusRecord(s, hello)) return startFailed(s, "launch not sent");

  HandoffRecord handoff;
  std::memset(&handoff, 0, sizeof handoff);
  if (!s.status.receiveWhole(&handoff, sizeof handoff)) return startFailed(s, "no hand-off");
  std::memcpy(s.connectionInfo + 20, handoff.HO_USER_ID, sizeof handoff.HO_USER_ID);
  // Whether the server counted the login registered reaches the application beside the user ID:
  // an ID typed at a public default menu proves nothing.
  s.connectionInfo[kRegisteredInInfo] = handoff.HO_REGISTERED == 'Y' ? 'Y' : ' ';
  const bool encrypt = handoff.HO_ENCRYPT == 'T';
  if (!encrypt && !plainSessionAllowed(s)) return startFailed(s, "plain session refused");

  // The socket comes only from the hand-off: the ticket is never taken for a handle.
  if (!s.client.takeOver(handoff.HO_PROTOCOL_INFO)) return startFailed(s, "client socket not taken over");
  if (!linkUp(s)) return startFailed(s, "no transfer buffer");

  StatusRecord connected = launchRecord(s, 'A');
  const std::string_view address = untilNul(s.client.record().NIO_ADDRESS, 25);
  std::memcpy(connected.SR_DETAIL, address.data(), address.size());
  std::memcpy(connected.SR_RUNTIME_VERSION, s.runtimeVersion, sizeof connected.SR_RUNTIME_VERSION);
  if (!sendStatusRecord(s, connected)) return startFailed(s, "connection not reported");
  if (encrypt && !agreeKey(s)) return startFailed(s, "no session key");
  return true;
}

bool startListener(JobSession& s, const SessionStart& start) {
  // Loopback unless an interface is configured.
  if (!s.client.listen(start.port, setting(s, "QV_LISTEN_ADDRESS"), NioCode::AcceptOneFramed)) {
    return startFailed(s, "no client accepted");
  }
  if (!linkUp(s)) return startFailed(s, "no transfer buffer");
  if (!plainSessionAllowed(s) && !agreeKey(s)) return startFailed(s, "no session key");
  return true;
}

}  // namespace

NioConnectionRecord& jobConnection() { return jobSession().client.record(); }

bool startJobSession(ProgramTrace& trace, const SessionStart& start) {
  JobSession& s = jobSession();
  s.trace = &trace;
  s.mode = start.mode;
  s.shutdown = false;
  std::memcpy(s.ticket, start.ticket, sizeof s.ticket);
  std::memcpy(s.runtimeVersion, start.runtimeVersion, sizeof s.runtimeVersion);
  std::memset(s.connectionInfo, ' ', sizeof s.connectionInfo);
  s.status = NioLink('S');
  s.fileRoots = allowedFileRoots(s);
  const bool up = start.mode == 'R' ? startServerJob(s, start) : startListener(s, start);
  // The key's records are no part of the first call's report.
  s.bytesSent = 0;
  s.bytesReceived = 0;
  trace.line("Session start (Mode/Link)", TraceValue::text({&start.mode, 1}), TraceValue::text(up ? "up" : "down"));
  return up;
}

}  // namespace qv
