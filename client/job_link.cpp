// The job link's receive, send and key, with the "CLI-SER" traces.
#include "client/job_link.h"

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "client/client_trace.h"
#include "client/key_pins.h"
#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/records/frame_layout.h"

namespace qv::client {
namespace {

constexpr std::int32_t kRecordRoom = kKindLength + kLargestPayload;
constexpr std::int32_t kKeyRoom = 500;        // for the wrapped session key
constexpr std::int32_t kLargestJobKey = 250;  // the job reads at most 254 bytes of "KS"
constexpr std::int32_t kLengthWord = 4;
constexpr std::int32_t kHalfRecordBoundMs = 30000;
// The most bytes an encrypted unit adds to its record's: header, filler, padding, sequence number.
constexpr std::int32_t kUnitOverhead = kUnitHeader + kFrameHeader + kFiller + kCipherBlock + kSequenceWord;

// The windows stay painted while the client waits for the job; input waits for the next panel
// call, as in any application.
void repaint() {
  MSG m;
  while (PeekMessageA(&m, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageA(&m);
}

}  // namespace

void errorBox(std::string_view text) {
  const std::string shown(text.substr(0, 2047));
  win::messageBox(clientBlock(), 0, shown.c_str(), "GUI Quorvel Network Client Error: ", MB_OK | MB_ICONEXCLAMATION);
}

JobLink::JobLink(NioLink& link)
    : link_(link),
      buffer_(static_cast<std::size_t>(kRecordRoom)),
      key_(std::make_unique<CryptBuffer>()),
      unit_(std::make_unique<CryptBuffer>()) {
  // A dead server host ends the wait for the job, and a record that stops half way through
  // fails its receive instead of holding the client.
  const std::int32_t on = 1, receiveBound = kHalfRecordBoundMs;
  const std::int32_t socket = static_cast<std::int32_t>(link_.record().NIO_SOCKET);
  win::setSockOpt(clientBlock(), socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
  win::setSockOpt(clientBlock(), socket, SOL_SOCKET, SO_RCVTIMEO, &receiveBound, sizeof receiveBound);
}

JobLink::~JobLink() { dropJobKey(); }

bool JobLink::is(const char (&type)[3]) const { return std::memcmp(buffer_.data(), type, kKindLength) == 0; }

void JobLink::lose(std::string text) {
  clientTrace().line(text.substr(0, 35));
  errorBox(text);
  state = SessionState::kLost;
}

bool JobLink::waitForRecord() {
  for (std::int32_t slice = 0;; ++slice) {
    if (firstSlices_ > 0 && slice >= firstSlices_) return false;
    const NioLink::Wait wait = link_.waitReadable();
    if (wait == NioLink::Wait::Readable) return true;
    if (wait == NioLink::Wait::Failed) return false;
    repaint();
  }
}

bool JobLink::receive() {
  payloadLength_ = 0;
  const bool readable = waitForRecord();
  firstSlices_ = 0;
  const std::int32_t frame = readable ? link_.receiveRecord(buffer_.data(), kRecordRoom) : -1;
  if (frame < kFrameHeader) {
    // A receive that failed may have left bytes anywhere in its room.
    written_ = kRecordRoom;
    clearFrom(0);
  }
  // A unit the session key does not open is no lost link: the transport dropped it and the link
  // is up, but nothing the job sends can be trusted any more, so the session ends.
  if (frame < kFrameHeader && readable && keyed() && crypt_.CRYPT_STATUS == kDecryptionFailed &&
      link_.record().NIO_SOCKET != 0) {
    traceCryptStatus();
    state = SessionState::kStopping;
    stopReason = "A record of the job could not be decrypted; the session was ended.";
    return false;
  }
  if (frame < kFrameHeader) {
    lose("Recv-Failed:" + link_.message());
    return false;
  }
  // The transport gave the record's bytes and its trimmed zeros; what lies beyond is cleared, so
  // that a reader of more than the record carried finds zeros, never an earlier record's bytes.
  clearFrom(frame - kFrameHeader);
  payloadLength_ = std::clamp(frame - kFrameHeader - kKindLength, 0, kLargestPayload);
  clientTrace().line("CLI-SER Recv (payload/package/TcpSize)", TraceValue::number(frame - 10),
                     TraceValue::number(frame - 8), TraceValue::number(frame), TraceValue::text(type()));
  // A sequence number out of order is delivered: records that crossed on the wire give it once.
  if (keyed() && crypt_.CRYPT_STATUS != 0) traceCryptStatus();
  return true;
}

void JobLink::clearFrom(std::int32_t at) {
  at = std::clamp(at, 0, kRecordRoom);
  if (written_ > at) std::memset(buffer_.data() + at, 0, static_cast<std::size_t>(written_ - at));
  written_ = at;
}

void JobLink::traceCryptStatus() const {
  clientTrace().line(">NIO DECRYPT FAILED:", TraceValue::number(crypt_.CRYPT_STATUS),
                     TraceValue::number(crypt_.CRYPT_WINDOWS_ERROR),
                     TraceValue::text(untilNul(crypt_.CRYPT_MESSAGE, 16)));
}

bool JobLink::send(const char (&type)[3], std::int32_t payloadLength) {
  const std::int32_t p = std::clamp(payloadLength, 0, kLargestPayload);
  written_ = std::max(written_, kKindLength + p);
  clientTrace().line("CLI-SER Send (payload/package/TcpSize) ", TraceValue::number(p), TraceValue::number(p + 2),
                     TraceValue::number(p + 10), TraceValue::text({type, 2}));
  if (stopped()) return false;
  std::memcpy(buffer_.data(), type, kKindLength);
  if (holding_ ? hold(kKindLength + p) : link_.sendRecord(buffer_.data(), kKindLength + p)) return true;
  sendFailed();
  return false;
}

void JobLink::sendFailed() {
  const std::int32_t code = link_.record().NIO_ERROR_CODE;
  lose(code == 0 ? std::string("Send-Failed: Lost Connection to Server!") : "Send-Failed:" + link_.message());
}

bool JobLink::hold(std::int32_t length) {
  const std::int32_t n = trimmedLength(buffer_.data(), length);
  // A send never grows beyond the largest record: what is held goes first, and a record too large
  // to join any goes alone, through the transport.
  if (static_cast<std::int32_t>(held_.size()) + n + kUnitOverhead > kLargestRecord) {
    if (!sendHeldBytes()) return false;
    if (n + kUnitOverhead > kLargestRecord) return link_.sendRecord(buffer_.data(), length);
  }
  const std::size_t at = held_.size();
  if (!encrypted_) {
    held_.resize(at + static_cast<std::size_t>(kFrameHeader + n));
    putFrame(held_.data() + at, buffer_.data(), length);
    return true;
  }
  // The unit as the transport makes it: the same crypt record, so the sequence numbers follow on.
  CryptBuffer& b = *unit_;
  putUnitPlainText(reinterpret_cast<std::uint8_t*>(&b), buffer_.data(), length);
  if (crypt(crypt_, b, CryptCode::EncryptMessage) != kCryptDone) {
    // The records before it would have gone one by one.
    sendHeldBytes();
    link_.record().NIO_ERROR_CODE = 0;
    return false;
  }
  const auto* unit = reinterpret_cast<const std::uint8_t*>(&b);
  held_.insert(held_.end(), unit, unit + kUnitHeader + b.CRYPT_LENGTH);
  return true;
}

bool JobLink::sendHeldBytes() {
  if (held_.empty()) return true;
  const bool sent = link_.send(held_.data(), static_cast<std::int32_t>(held_.size()));
  held_.clear();
  return sent;
}

bool JobLink::sendHeld() {
  holding_ = false;
  if (sendHeldBytes()) return true;
  if (!stopped()) sendFailed();
  return false;
}

bool JobLink::send(const char (&type)[3], const void* bytes, std::int32_t length) {
  const std::int32_t n = std::clamp(length, 0, kLargestPayload);
  if (n > 0) std::memcpy(payload(), bytes, static_cast<std::size_t>(n));
  return send(type, n);
}

bool JobLink::acceptJobKey(std::string_view serverKey, std::string& why) {
  dropJobKey();
  const auto blob = static_cast<std::int32_t>(little32(payload()));
  if (blob <= 0 || blob > kLargestJobKey || blob > payloadLength_ - kLengthWord) {
    why = "The job's key could not be read; the session was ended.";
    return false;
  }
  // The job runs under the server's account with its key: any other key is not vouched for.
  const std::string jobKey = keyFingerprint(std::string_view(payload() + kLengthWord, static_cast<std::size_t>(blob)));
  if (jobKey != serverKey) {
    clientTrace().line("Job key not the server's (Job/Server)", TraceValue::text(jobKey.substr(0, 16)),
                       TraceValue::text(std::string(serverKey.substr(0, 16))));
    why = "The job's key is not the server's; the session was ended.";
    return false;
  }
  CryptBuffer& b = *key_;
  b.CRYPT_LENGTH = blob;
  std::memcpy(b.CRYPT_DATA, payload() + kLengthWord, static_cast<std::size_t>(blob));
  std::memset(&crypt_, 0, sizeof crypt_);
  if (crypt(crypt_, b, CryptCode::ImportPeerKey) != kCryptDone) {
    why = std::to_string(crypt_.CRYPT_STATUS) + " Server's pKey is invalid 1";
    return false;
  }
  b.CRYPT_LENGTH = kKeyRoom;
  if (crypt(crypt_, b, CryptCode::MakeSessionKey) != kCryptDone || b.CRYPT_LENGTH <= 0 ||
      b.CRYPT_LENGTH > kLargestJobKey) {
    why = std::to_string(crypt_.CRYPT_STATUS) + " Export skey invalid 1";
    dropJobKey();
    return false;
  }
  std::memset(payload(), ' ', 512);
  written_ = std::max(written_, kKindLength + 512);
  std::memcpy(payload(), &b, static_cast<std::size_t>(kLengthWord + b.CRYPT_LENGTH));
  if (!send(kind::kSessionKey, kLengthWord + b.CRYPT_LENGTH)) return false;
  encrypted_ = link_.encrypt(crypt_);
  return true;
}

void JobLink::dropJobKey() {
  if (crypt_.CRYPT_SESSION_KEY == 0) return;
  crypt(crypt_, *key_, CryptCode::DestroySessionKey);
  std::memset(&crypt_, 0, sizeof crypt_);
  // The transport keeps one crypt record for the process: the next link starts plain.
  link_.call(NioCode::EncryptRecords, nullptr);
  encrypted_ = false;
}

bool JobLink::readableNow() { return link_.pollReadable() == NioLink::Wait::Readable; }

}  // namespace qv::client
