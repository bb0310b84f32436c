// The server's and the client's ends of a job's remote session on loopback.
#include "tests/support/session_peer.h"

#include <cstring>

#include "common/byte_order.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/session_kinds.h"

namespace qv::test {
namespace {

// ClientEnd exchanges records of a two-character type and a payload, framed behind two length
// words; StatusPeer exchanges fixed-size structures with no frame. Client records travel in clear
// until answerKey has taken the job's public key and sent a session key back; from then on send
// seals and receive opens each frame, and both work on one sequence number. acceptJob has to
// succeed first, since StatusPeer's other calls use the socket it accepts.
constexpr std::size_t kFrameHeader = 8;

// Builds the frame's two big-endian words: the frame's length including these 8 bytes, and the
// record's length before any trailing zeros were trimmed. A 12-byte record sent whole gives 20 and
// 12.
std::string lengthWords(std::size_t frame, std::size_t full) {
  std::string head(kFrameHeader, '\0');
  putBig32(head.data(), static_cast<std::uint32_t>(frame));
  putBig32(head.data() + 4, static_cast<std::uint32_t>(full));
  return head;
}

// True when the other end closes within the time; what comes before the end is dropped.
bool streamEnds(SOCKET s, DWORD timeoutMs) {
  // The unsigned difference stays right when the tick count wraps round to 0.
  const DWORD start = GetTickCount();
  char c[4096];
  while (GetTickCount() - start < timeoutMs) {
    if (!readableWithin(s, 100)) continue;
    // 0 is an orderly close and a negative result an error such as a reset; both count as the end.
    if (::recv(s, c, sizeof c, 0) <= 0) return true;
  }
  return false;
}

}  // namespace

SocketPair::SocketPair() {
  PlainListener listener;
  ours = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(listener.port);
  ::connect(ours, reinterpret_cast<sockaddr*>(&a), sizeof a);
  // The listening socket's backlog completes the connect before accept runs, which lets one thread
  // do both in this order.
  theirs = ::accept(listener.s, nullptr, nullptr);
}

SocketPair::~SocketPair() {
  closeTheirs();
  if (ours != INVALID_SOCKET) closesocket(ours);
}

void SocketPair::closeTheirs() {
  if (theirs != INVALID_SOCKET) closesocket(theirs);
  // Marks the socket as closed, so that the destructor does not close the handle a second time
  // after a test has done so.
  theirs = INVALID_SOCKET;
}

void ClientEnd::send(std::string_view type, std::string_view payload) {
  const std::string record = std::string(type) + std::string(payload);
  const std::string frame = lengthWords(kFrameHeader + record.size(), record.size()) + record;
  // Sealed even when the unit is held back, so sequence numbers follow the order of the send
  // calls. Frames in clear do not advance the number.
  const std::string unit = cipher_ ? cipher_->seal(frame, sequence_++) : frame;
  if (holding_)
    held_ += unit;
  else
    sendBytes(s_, unit);
}

void ClientEnd::sendHeld() {
  holding_ = false;
  // All held units go out in one call, in the order they were made.
  if (!held_.empty()) sendBytes(s_, held_);
  held_.clear();
}

// One recv may bring parts of several frames, so bytes beyond n wait in pending_: if 30 arrive for
// n = 4, 26 are left for the next call. The time applies to each wait for data, not to the whole
// call. After a timeout or a close the result is shorter than n, which callers must check.
std::string ClientEnd::take(std::size_t n, DWORD timeoutMs) {
  char chunk[65536];
  while (pending_.size() < n && readableWithin(s_, static_cast<long>(timeoutMs))) {
    const int r = ::recv(s_, chunk, sizeof chunk, 0);
    if (r <= 0) break;
    pending_.append(chunk, static_cast<std::size_t>(r));
  }
  std::string bytes = pending_.substr(0, n);
  pending_.erase(0, bytes.size());
  return bytes;
}

std::optional<SessionRecord> ClientEnd::receive(DWORD timeoutMs) {
  std::string frame;
  if (cipher_) {
    std::string unit = take(4, timeoutMs);
    if (unit.size() < 4) return std::nullopt;
    // A sealed unit starts with a little-endian count of the bytes after it, whereas the
    // big-endian length of a clear frame counts itself too.
    const std::uint32_t rest = little32(unit.data());
    unit += take(rest, timeoutMs);
    if (unit.size() != 4 + rest) return std::nullopt;
    std::uint32_t sent = 0;
    frame = cipher_->open(unit, sent);
    // Goes on from the number that open reports for the job's unit: after 5, the next send seals
    // with 6.
    sequence_ = sent + 1;
  } else {
    frame = take(4, timeoutMs);
    if (frame.size() < 4) return std::nullopt;
    const std::uint32_t length = big32(frame.data());
    // The length covers the 8 header bytes, 4 of which are already taken; a value below 4 would
    // wrap in the subtraction that follows.
    if (length < kFrameHeader) return std::nullopt;
    frame += take(length - 4, timeoutMs);
    if (frame.size() != length) return std::nullopt;
  }
  if (frame.size() < kFrameHeader) return std::nullopt;
  std::string record = frame.substr(kFrameHeader);
  // Puts back the zeros a sender trimmed: a frame of 12 with a full length of 10 carries 4 bytes
  // and gets 6 zeros.
  record.resize(big32(frame.data() + 4), '\0');
  if (record.size() < 2) return SessionRecord{record, {}};
  return SessionRecord{record.substr(0, 2), record.substr(2)};
}

bool ClientEnd::answerKey(DWORD timeoutMs) {
  const auto kp = receive(timeoutMs);
  if (!kp || kp->type != kind::kPublicKey || kp->payload.size() < 4) return false;
  auto buffer = std::make_unique<CryptBuffer>();
  std::memset(buffer.get(), 0, sizeof *buffer);
  std::memcpy(buffer.get(), kp->payload.data(), kp->payload.size());
  std::memset(&maker_, 0, sizeof maker_);
  if (crypt(maker_, *buffer, CryptCode::ImportPeerKey) != kCryptDone) return false;
  // Holds the room for the wrapped key on the way in and is read again below as the length to
  // send.
  buffer->CRYPT_LENGTH = 500;
  if (crypt(maker_, *buffer, CryptCode::MakeSessionKey) != kCryptDone) return false;
  // Must go out before cipher_ is set: the job needs this key to open anything sealed. The 4 is
  // the length field in front of the key.
  send(kind::kSessionKey, std::string_view(reinterpret_cast<const char*>(buffer.get()), 4 + buffer->CRYPT_LENGTH));
  cipher_ = std::make_unique<PeerCipher>(maker_.CRYPT_SESSION_KEY, maker_.CRYPT_IV_BASE);
  sequence_ = 0;
  return true;
}

bool ClientEnd::closedByJob(DWORD timeoutMs) { return streamEnds(s_, timeoutMs); }

bool StatusPeer::acceptJob(DWORD timeoutMs) {
  // accept alone would block without a limit, so the wait for a connection comes first.
  if (!readableWithin(listener_.s, static_cast<long>(timeoutMs))) return false;
  job_ = ::accept(listener_.s, nullptr, nullptr);
  return job_ != INVALID_SOCKET;
}

std::optional<StatusRecord> StatusPeer::take(DWORD timeoutMs) {
  const std::string bytes = takeBytes(job_, sizeof(StatusRecord), static_cast<long>(timeoutMs));
  if (bytes.size() != sizeof(StatusRecord)) return std::nullopt;
  StatusRecord r;
  std::memcpy(&r, bytes.data(), sizeof r);
  return r;
}

void StatusPeer::send(const StatusRecord& record) {
  sendBytes(job_, std::string_view(reinterpret_cast<const char*>(&record), sizeof record));
}

bool StatusPeer::handOff(DWORD processId, SOCKET socket, char encrypt, std::string_view userId) {
  HandoffRecord h;
  std::memset(&h, 0, sizeof h);
  auto* info = reinterpret_cast<WSAPROTOCOL_INFOA*>(h.HO_PROTOCOL_INFO);
  static_assert(sizeof(WSAPROTOCOL_INFOA) <= sizeof h.HO_PROTOCOL_INFO);
  // The protocol info can be used only by the process named here. The caller's own socket stays
  // open and remains the caller's to close.
  if (WSADuplicateSocketA(socket, processId, info) != 0) return false;
  h.HO_ENCRYPT = encrypt;
  std::memset(h.HO_USER_ID, ' ', sizeof h.HO_USER_ID);
  // A longer id is cut to the field and a shorter one keeps its blanks; no closing zero is added.
  std::memcpy(h.HO_USER_ID, userId.data(), std::min(userId.size(), sizeof h.HO_USER_ID));
  send(h);
  return true;
}

void StatusPeer::send(const HandoffRecord& record) {
  sendBytes(job_, std::string_view(reinterpret_cast<const char*>(&record), sizeof record));
}

void StatusPeer::order(char letter) {
  StatusRecord r;
  // Everything but the class and the letter goes out as zeros.
  std::memset(&r, 0, sizeof r);
  r.SR_CLASS = '2';
  r.SR_LETTER = letter;
  send(r);
}

bool StatusPeer::closedByJob(DWORD timeoutMs) { return streamEnds(job_, timeoutMs); }

StatusPeer::~StatusPeer() {
  if (job_ != INVALID_SOCKET) closesocket(job_);
}

}  // namespace qv::test
