// The hand-made client of the server's link.
#include "tests/support/raw_client.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/records/nio_link.h"
#include "tests/support/bounded_wait.h"

namespace qv::test {
namespace {

// QV_CRYPT keeps the peer's key for the whole process: the clients of one test take turns.
std::mutex& cryptLock() {
  static std::mutex m;
  return m;
}

// One buffer serves all clients of the process, so it is touched only while cryptLock() is held.
// It is made on first use and never deleted, which keeps it valid for a client destroyed late in
// the process.
CryptBuffer& cryptBuffer() {
  static auto* b = new CryptBuffer;
  return *b;
}

// Also true once the peer has closed the stream, since the recv that follows then returns at once
// with 0 or an error. A failed select counts as not readable. The time is split for timeval: 2500
// ms becomes 2 s and 500000 us.
bool readableWithin(SOCKET s, DWORD timeoutMs) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(s, &readable);
  timeval wait{static_cast<long>(timeoutMs / 1000), static_cast<long>((timeoutMs % 1000) * 1000)};
  return select(0, &readable, nullptr, nullptr, &wait) > 0;
}

struct SocketsStarted {
  SocketsStarted() {
    WSADATA d;
    WSAStartup(MAKEWORD(2, 2), &d);
  }
};

}  // namespace

// The record starts as all blanks, so a short value stays padded to its field; a code, password or
// version longer than its field is cut to fit.
server::ClientRequest clientRequest(std::string_view code, std::string_view user, std::string_view password,
                                    std::string_view version) {
  server::ClientRequest r;
  std::memset(&r, ' ', sizeof r);
  std::memcpy(r.REQ_CODE, code.data(), std::min<std::size_t>(code.size(), sizeof r.REQ_CODE));
  setText(r.REQ_USER_ID, user);
  std::memcpy(r.REQ_PASSWORD, password.data(), std::min(password.size(), sizeof r.REQ_PASSWORD));
  std::memcpy(r.REQ_CLIENT_VERSION, version.data(), std::min(version.size(), sizeof r.REQ_CLIENT_VERSION));
  return r;
}

std::string bytesOf(const server::ClientRequest& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

std::string statusOf(const server::LoginReply& r) { return std::string(r.REPLY_STATUS, 4); }

RawClient::RawClient(std::uint16_t port, std::string_view source, DWORD timeoutMs, std::string_view destination) {
  // Winsock is started once, by the first client, before any socket is made.
  static SocketsStarted started;
  sockaddr_in from{};
  from.sin_family = AF_INET;
  // The source port stays 0, so Windows picks a free one at each bind.
  from.sin_addr.s_addr = inet_addr(std::string(source).c_str());
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = inet_addr(std::string(destination).c_str());
  to.sin_port = htons(port);
  // Until a listener takes the connection: the server under test may still be opening its port.
  waitUntil(
      [&] {
        // Each attempt takes a new socket, and a failed one is closed before the next try. When
        // the time runs out s_ stays INVALID_SOCKET, which connected() reports.
        const SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        if (bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
            connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
          s_ = s;
          return true;
        }
        closesocket(s);
        return false;
      },
      timeoutMs);
}

RawClient::~RawClient() {
  // A non-zero CRYPT_SESSION_KEY marks a key that was made and has to be given back; a client that
  // stayed plain skips the call and the lock.
  if (crypt_.CRYPT_SESSION_KEY != 0) {
    std::lock_guard<std::mutex> hold(cryptLock());
    qv::crypt(crypt_, cryptBuffer(), CryptCode::DestroySessionKey);
  }
  if (s_ != INVALID_SOCKET) closesocket(s_);
}

bool RawClient::sendBytes(std::string_view bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, so the loop goes on from where it stopped. After a
    // false return some of them may already be on their way.
    const int n = ::send(s_, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

std::string RawClient::receiveBytes(std::size_t n, DWORD timeoutMs) {
  std::string got;
  std::vector<char> chunk(8192);
  const DWORD start = GetTickCount();
  while (got.size() < n) {
    // The time covers the whole read, not each piece: with 10000 ms allowed and 3000 spent, the
    // next wait is at most 7000. The unsigned difference stays right when the tick count wraps.
    const DWORD spent = GetTickCount() - start;
    if (spent >= timeoutMs || !readableWithin(s_, timeoutMs - spent)) break;
    // Asks for no more than is still missing, so bytes of a following reply stay in the socket for
    // the next read.
    const int r = ::recv(s_, chunk.data(), static_cast<int>(std::min(chunk.size(), n - got.size())), 0);
    if (r <= 0) break;
    got.append(chunk.data(), static_cast<std::size_t>(r));
  }
  return got;
}

bool RawClient::closedByServer(DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  char scratch[4096];
  for (;;) {
    const DWORD spent = GetTickCount() - start;
    if (spent >= timeoutMs || !readableWithin(s_, timeoutMs - spent)) return false;
    // Bytes that still arrive are read and dropped, so no reply can be read after this call. A
    // reset connection counts as closed too.
    if (::recv(s_, scratch, sizeof scratch, 0) <= 0) return true;
  }
}

std::optional<std::string> RawClient::askKey(DWORD timeoutMs) {
  if (!sendBytes(bytesOf(clientRequest(server::RequestCode::kPublicKey)))) return std::nullopt;
  // The answer opens with a four-character status and the blob's length as four little-endian
  // bytes; the length is checked before the blob is waited for.
  const std::string head = receiveBytes(8, timeoutMs);
  if (head.size() != 8 || head.substr(0, 4) != "9900") return std::nullopt;
  const std::uint32_t length = little32(head.data() + 4);
  if (length == 0 || length > server::kKeyAreaSize) return std::nullopt;
  std::string blob = receiveBytes(length, timeoutMs);
  if (blob.size() != length) return std::nullopt;
  return blob;
}

bool RawClient::giveSessionKey(const std::string& blob) {
  server::SessionKeyRequest r;
  std::memset(&r, 0, sizeof r);
  std::memcpy(r.REQ_CODE, server::RequestCode::kSessionKey, 8);
  {
    // Import and key making stay under one lock: another client importing its server's key in
    // between would have this session key wrapped for the wrong server.
    std::lock_guard<std::mutex> hold(cryptLock());
    CryptBuffer& b = cryptBuffer();
    b.CRYPT_LENGTH = static_cast<std::int32_t>(blob.size());
    std::memcpy(b.CRYPT_DATA, blob.data(), blob.size());
    if (qv::crypt(crypt_, b, CryptCode::ImportPeerKey) != kCryptDone) return false;
    // The block sent is CRYPT_LENGTH's four bytes followed by the data, so the data may fill the
    // block less 4.
    b.CRYPT_LENGTH = server::kSessionKeyBlockSize - 4;
    crypt_.CRYPT_SEQUENCE = 0;
    if (qv::crypt(crypt_, b, CryptCode::MakeSessionKey) != kCryptDone) return false;
    std::memcpy(r.REQ_KEY_BLOCK, &b, server::kSessionKeyBlockSize);
  }
  if (!sendBytes(std::string(reinterpret_cast<const char*>(&r), sizeof r))) return false;
  // Set only after the request has gone out, as the key request itself travels plain.
  keyed_ = true;
  return true;
}

bool RawClient::secure(DWORD timeoutMs) {
  const std::optional<std::string> blob = askKey(timeoutMs);
  return blob && giveSessionKey(*blob);
}

std::string RawClient::keyedForm(const server::ClientRequest& r) {
  std::lock_guard<std::mutex> hold(cryptLock());
  CryptBuffer& b = cryptBuffer();
  b.CRYPT_LENGTH = sizeof r;
  std::memcpy(b.CRYPT_DATA, &r, sizeof r);
  if (qv::crypt(crypt_, b, CryptCode::EncryptMessage) != kCryptDone) return {};
  std::string form(server::kKeyedRequestSize, '\0');
  // The form is the cipher's length in four bytes, then the cipher; the rest stays zero up to the
  // fixed size. Encrypting has replaced CRYPT_LENGTH with the cipher's length.
  std::memcpy(form.data(), &b, 4 + static_cast<std::size_t>(b.CRYPT_LENGTH));
  return form;
}

bool RawClient::send(const server::ClientRequest& r) { return sendBytes(keyed_ ? keyedForm(r) : bytesOf(r)); }

std::optional<server::LoginReply> RawClient::reply(DWORD timeoutMs) {
  server::LoginReply out;
  if (!keyed_) {
    const std::string bytes = receiveBytes(sizeof out, timeoutMs);
    if (bytes.size() != sizeof out) return std::nullopt;
    std::memcpy(&out, bytes.data(), sizeof out);
    return out;
  }
  const std::string head = receiveBytes(4, timeoutMs);
  if (head.size() != 4) return std::nullopt;
  const std::uint32_t length = little32(head.data());
  // A cipher may exceed the record by at most 64 bytes; any other length ends the read here
  // instead of waiting for bytes that may never come.
  if (length < sizeof out || length > sizeof out + 64) return std::nullopt;
  const std::string cipher = receiveBytes(length, timeoutMs);
  if (cipher.size() != length) return std::nullopt;
  // Locked only after the cipher has arrived, so a client waiting for its server does not hold up
  // the others.
  std::lock_guard<std::mutex> hold(cryptLock());
  CryptBuffer& b = cryptBuffer();
  b.CRYPT_LENGTH = static_cast<std::int32_t>(length);
  std::memcpy(b.CRYPT_DATA, cipher.data(), length);
  if (qv::crypt(crypt_, b, CryptCode::DecryptMessage) != kCryptDone || b.CRYPT_LENGTH != sizeof out)
    return std::nullopt;
  std::memcpy(&out, b.CRYPT_DATA, sizeof out);
  return out;
}

std::optional<server::LoginReply> RawClient::login(std::string_view user, std::string_view password,
                                                   std::string_view version, DWORD timeoutMs) {
  if (!send(clientRequest(server::RequestCode::kLogin, user, password, version))) return std::nullopt;
  return reply(timeoutMs);
}

std::optional<server::LoginReply> loginFollowingRedirect(std::uint16_t port, std::string_view user,
                                                         std::string_view password) {
  std::optional<server::LoginReply> r;
  {
    // The inner block ends this client's connection before the one to the named address is opened.
    RawClient c(port);
    if (!c.secure() || !c.send(clientRequest(server::RequestCode::kLogin, user, password))) return std::nullopt;
    r = c.reply();
  }
  // Any other status, and a missing reply, goes back to the caller as it is.
  if (!r || statusOf(*r) != "0099") return r;
  const std::string address(trimmed(std::string_view(r->REPLY_ADDRESS, sizeof r->REPLY_ADDRESS)));
  const auto named = digitsValue(std::string_view(r->REPLY_PORT, sizeof r->REPLY_PORT));
  if (!named || *named < 1 || *named > 65535) return std::nullopt;
  RawClient there(static_cast<std::uint16_t>(*named), "0.0.0.0", 10000, address);
  if (!there.secure() || !there.send(clientRequest(server::RequestCode::kRedirectedLogin, user, password)))
    return std::nullopt;
  std::optional<server::LoginReply> arrived = there.reply();
  // The identity is compared over the whole field, padding included.
  if (!arrived || std::memcmp(arrived->REPLY_IDENTITY, r->REPLY_IDENTITY, sizeof r->REPLY_IDENTITY) != 0)
    return std::nullopt;
  return arrived;
}

}  // namespace qv::test
