// The server link: connect, key exchange with the pin's check, keyed requests and the login reply.
#include "client/server_link.h"

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "client/client_trace.h"
#include "client/key_pins.h"
#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "runtime/entries/win.h"

namespace qv::client {
namespace {

// Carries one client's traffic with one server, in the order connect, secure, send and loginReply,
// with close undoing all of it. Until secure sets keyed_, requests go out plain; afterwards send
// encrypts them and loginReply expects a cipher with its length in front. The single buffer_
// serves the key import, the session key, encryption and decryption in turn, so its content holds
// only until the next of these steps. The free functions build the requests from a record of
// blanks and set just the fields their request needs.
link::ClientRequest blankRequest(std::string_view code) {
  link::ClientRequest r;
  std::memset(&r, ' ', sizeof r);
  std::memcpy(r.REQ_CODE, code.data(), std::min<std::size_t>(code.size(), sizeof r.REQ_CODE));
  return r;
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ServerLink::ServerLink() : buffer_(std::make_unique<CryptBuffer>()) {}

ServerLink::~ServerLink() { close(); }

// An earlier connection and its session key go first, so the new link starts unkeyed and sends
// plain until secure has run.
bool ServerLink::connect(std::string_view host, std::string_view port) {
  close();
  nio_ = NioLink();
  // A port that is empty or not all digits becomes 0 and is refused by the range check below;
  // "01875" becomes 1875.
  const auto number = isDigits(port) ? std::stoi(std::string(port)) : 0;
  if (number < 1 || number > 65535) return false;
  connected_ = nio_.connect(host, static_cast<std::uint16_t>(number), NioCode::ConnectFramed);
  // Requests and the records of a reply go out as they are made, each without waiting for the
  // acknowledgement of the one before: small records in a row would otherwise wait for it.
  const std::int32_t noDelay = 1;
  if (connected_)
    win::setSockOpt(clientBlock(), static_cast<std::int32_t>(nio_.record().NIO_SOCKET), IPPROTO_TCP, TCP_NODELAY,
                    &noDelay, sizeof noDelay);
  return connected_;
}

std::string ServerLink::peerAddress() const {
  return std::string(untilNul(nio_.record().NIO_ADDRESS, sizeof nio_.record().NIO_ADDRESS));
}

// The wait applies afresh before each read, so an answer arriving in pieces may take longer than
// `slices` in total. With 30 slices of 200 ms, 6 seconds of silence end it. After false, part of
// the answer may already be taken from the stream, so the same answer cannot be read again from
// its start.
bool ServerLink::receiveWithin(void* into, std::int32_t length, std::int32_t slices) {
  std::int32_t got = 0;
  while (got < length) {
    if (nio_.waitReadable(slices) != NioLink::Wait::Readable) return false;
    const std::int32_t n = nio_.receive(static_cast<char*>(into) + got, length - got);
    if (n <= 0) return false;
    got += n;
  }
  return true;
}

KeyOutcome ServerLink::secure(std::string_view serverText, std::string_view port, const ChangedKeyQuestion& askUser) {
  // Cleared first, because send below must put the key request on the wire unencrypted.
  keyed_ = false;
  cryptStatus_ = 0;
  link::ClientRequest ask = blankRequest(link::RequestCode::kPublicKey);
  std::memcpy(ask.REQ_CLIENT_VERSION, kClientVersion.data(), 5);
  std::memset(ask.REQ_RESERVED, '0', sizeof ask.REQ_RESERVED);
  // Binary zeros here, not blanks: 30 bytes from +62 reach the end of the 92-byte record.
  std::memset(reinterpret_cast<char*>(&ask) + offsetof(link::ClientRequest, REQ_USER_ID), 0, 30);  // +62 to +91
  if (!send(ask)) return KeyOutcome::kNoAnswer;
  char head[8];
  // The head is a four-digit code starting with "99", then the key's length as a little-endian
  // number. The length is checked before the string is made, so a wrong one cannot ask for a huge
  // block or overrun the key area.
  if (!receiveWithin(head, sizeof head, 30) || std::memcmp(head, "99", 2) != 0 || !isDigits({head, 4}))
    return KeyOutcome::kNoAnswer;
  const std::uint32_t length = little32(head + 4);
  if (length == 0 || length > link::kKeyAreaSize) return KeyOutcome::kNoAnswer;
  std::string blob(length, '\0');
  if (!receiveWithin(blob.data(), static_cast<std::int32_t>(length), 30)) return KeyOutcome::kNoAnswer;

  // The key must be the one this server showed before, or one the user accepts now.
  serverKey_ = keyFingerprint(blob);
  if (serverKey_.empty()) return KeyOutcome::kKeyUnusable;
  const std::optional<std::string> pinned = pinnedKey(serverText, port);
  // The user is asked only when a pin exists and differs; without a question function a differing
  // key is refused. A server with no pin yet has its key pinned without a question, and a matching
  // pin is not written again.
  if (pinned && *pinned != serverKey_ && !(askUser && askUser(*pinned, serverKey_))) return KeyOutcome::kKeyRefused;
  if (!pinned || *pinned != serverKey_) pinKey(serverText, port, serverKey_);

  CryptBuffer& b = *buffer_;
  b.CRYPT_LENGTH = static_cast<std::int32_t>(length);
  std::memcpy(b.CRYPT_DATA, blob.data(), length);
  if ((cryptStatus_ = qv::crypt(crypt_, b, CryptCode::ImportPeerKey)) != kCryptDone) return KeyOutcome::kKeyUnusable;
  // The key block is the buffer's four-byte length followed by its data, so the data may take the
  // block's size less 4. The copy into REQ_KEY_BLOCK below starts at the length for the same
  // reason.
  b.CRYPT_LENGTH = link::kSessionKeyBlockSize - 4;
  crypt_.CRYPT_SEQUENCE = 0;
  if ((cryptStatus_ = qv::crypt(crypt_, b, CryptCode::MakeSessionKey)) != kCryptDone) return KeyOutcome::kKeyUnusable;
  link::SessionKeyRequest key;
  std::memset(&key, ' ', sizeof key);
  std::memcpy(key.REQ_CODE, link::RequestCode::kSessionKey, 8);
  std::memcpy(key.REQ_KEY_BLOCK, &b, link::kSessionKeyBlockSize);
  // Goes through the transport directly and before keyed_ is set: the server cannot decrypt
  // anything until it has this block.
  if (!nio_.send(&key, sizeof key)) return KeyOutcome::kNoAnswer;
  keyed_ = true;
  return KeyOutcome::kKeyed;
}

bool ServerLink::send(const link::ClientRequest& request) {
  if (!keyed_) return nio_.send(&request, sizeof request);
  CryptBuffer& b = *buffer_;
  // CRYPT_LENGTH is the plain length going in and the cipher's length coming out, which the check
  // and the copy below rely on.
  b.CRYPT_LENGTH = sizeof request;
  std::memcpy(b.CRYPT_DATA, &request, sizeof request);
  if ((cryptStatus_ = qv::crypt(crypt_, b, CryptCode::EncryptMessage)) != kCryptDone) return false;
  if (b.CRYPT_LENGTH > link::kRequestData) return false;  // would overrun the request buffer
  link::RequestBuffer form;
  std::memset(&form, ' ', sizeof form);
  // The length word travels with the cipher, and the whole form is sent whatever the cipher's
  // size. A cipher of 96 bytes fills the first 100 bytes and leaves 156 blanks.
  std::memcpy(&form, &b, 4 + static_cast<std::size_t>(b.CRYPT_LENGTH));
  return nio_.send(&form, sizeof form);
}

std::optional<link::LoginReply> ServerLink::loginReply(std::int32_t slices) {
  link::LoginReply reply;
  // An unkeyed link delivers the reply's bare 3170 bytes, with no length in front.
  if (!keyed_) {
    if (!receiveWithin(&reply, sizeof reply, slices)) return std::nullopt;
    return reply;
  }
  char head[4];
  if (!receiveWithin(head, sizeof head, slices)) return std::nullopt;
  const std::uint32_t length = little32(head);
  // The cipher of the 3170 bytes and the sequence number fits in the reply buffer's 200 spare bytes.
  if (length < sizeof reply || length > sizeof reply + 200) return std::nullopt;
  CryptBuffer& b = *buffer_;
  if (!receiveWithin(b.CRYPT_DATA, static_cast<std::int32_t>(length), slices)) return std::nullopt;
  b.CRYPT_LENGTH = static_cast<std::int32_t>(length);
  // Decryption replaces CRYPT_LENGTH with the plain length; any length but the record's own is
  // refused, so that a partly filled reply is never returned.
  if ((cryptStatus_ = qv::crypt(crypt_, b, CryptCode::DecryptMessage)) != kCryptDone ||
      b.CRYPT_LENGTH != sizeof reply)
    return std::nullopt;
  std::memcpy(&reply, b.CRYPT_DATA, sizeof reply);
  return reply;
}

void ServerLink::close() {
  if (connected_) nio_.end();
  connected_ = false;
  // The key is destroyed while its handle is still in the record, since the memset below would
  // lose it. A second close finds no connection and a zero handle and does nothing more, which
  // lets connect and the destructor both call it.
  if (crypt_.CRYPT_SESSION_KEY != 0) qv::crypt(crypt_, *buffer_, CryptCode::DestroySessionKey);
  std::memset(&crypt_, 0, sizeof crypt_);
  keyed_ = false;
}

link::ClientRequest loginRequest(std::string_view userId, std::string_view password, bool wrapped) {
  link::ClientRequest r = blankRequest(wrapped ? link::RequestCode::kRedirectedLogin : link::RequestCode::kLogin);
  std::memcpy(r.REQ_CLIENT_VERSION, kClientVersion.data(), 5);
  std::memset(r.REQ_RESERVED, '0', sizeof r.REQ_RESERVED);
  setText(r.REQ_USER_ID, userId);
  setText(r.REQ_PASSWORD, password);
  return r;
}

link::ClientRequest logoutRequest(const link::LoginReply& lastReply, std::string_view userId) {
  link::ClientRequest r = blankRequest(link::RequestCode::kLogout);
  std::memset(r.REQ_DATA, 0, 4);
  static constexpr std::uint8_t kNoToken[8] = {};
  // The first entry with a token that is not all zeros supplies the login's sequence; if there is
  // none, the four bytes stay binary zeros.
  for (const link::MenuEntry& e : lastReply.REPLY_ENTRIES)
    if (std::memcmp(&e.ENTRY_TOKEN, kNoToken, 8) != 0) {
      std::memcpy(r.REQ_DATA, e.ENTRY_TOKEN.TOKEN_SEQUENCE, 4);
      break;
    }
  setText(r.REQ_USER_ID, userId);
  return r;
}

link::ClientRequest farmMembersRequest() { return blankRequest(link::RequestCode::kFarmMembers); }

link::ClientRequest launchRequest(const link::MenuEntry& entry, std::string_view userId) {
  link::ClientRequest r = blankRequest({});
  // A launch has no fixed request code: the entry's token stands in its place, which is why the
  // record starts with an empty code.
  std::memcpy(r.REQ_CODE, &entry.ENTRY_TOKEN, 8);
  std::memcpy(r.REQ_DATA, entry.ENTRY_TAIL, sizeof entry.ENTRY_TAIL);
  // Only the first version byte is set, to '9' for a run limit of "999" and to 'D' for any other;
  // the rest stay blank.
  r.REQ_CLIENT_VERSION[0] = std::string_view(entry.ENTRY_RUN_LIMIT, 3) == "999" ? '9' : 'D';
  setText(r.REQ_USER_ID, userId);
  return r;
}

}  // namespace qv::client
