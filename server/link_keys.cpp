// The server's key pair and the link states of its client connections.
#include "server/link_keys.h"

#include <cstring>

#include "runtime/records/nio_link.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

// Lets all client links share one crypt control record by swapping a link's 16 bytes of key state
// in before a call and out again after it. onLink does the swap, and destroyLinkKey goes through
// it. exportServerKey uses the same record and buffer to fill the key answer.
constexpr std::size_t kStateAt = offsetof(CryptControlRecord, CRYPT_SESSION_KEY);
constexpr std::size_t kStateLength = sizeof(ConnectionEntry::CON_CRYPT);
constexpr std::size_t kClearedAfterState = 24;
static_assert(kStateAt == 265 && kStateLength == 16);

}  // namespace

bool exportServerKey(Server& s) {
  CryptBuffer& b = *s.cryptBuffer;
  // The call takes its room from the length: the key area holds 500 bytes.
  b.CRYPT_LENGTH = kKeyAreaSize;
  if (crypt(s.crypt, b, CryptCode::ExportKeyPair) != kCryptDone) return false;
  if (b.CRYPT_LENGTH <= 0 || b.CRYPT_LENGTH > kKeyAreaSize) return false;
  std::memcpy(s.keyAnswer.KEY_MARK, "9900", 4);
  s.keyAnswer.KEY_LENGTH = b.CRYPT_LENGTH;
  std::memcpy(s.keyAnswer.KEY_BLOB, b.CRYPT_DATA, static_cast<std::size_t>(b.CRYPT_LENGTH));
  return true;
}

CryptStatus onLink(Server& s, ConnectionEntry& entry, CryptCode code) {
  auto* record = reinterpret_cast<std::uint8_t*>(&s.crypt);
  std::memcpy(record + kStateAt, entry.CON_CRYPT, kStateLength);
  std::memset(record + kStateAt + kStateLength, ' ', kClearedAfterState);
  const CryptStatus status = crypt(s.crypt, *s.cryptBuffer, code);
  // Stored back whatever the status, so the entry always holds the state the call left.
  std::memcpy(entry.CON_CRYPT, record + kStateAt, kStateLength);
  return status;
}

// A link has a key while the first four bytes of its state aren't all zero; destroyLinkKey clears
// them, so destroying twice does no second call.
bool linkKeyed(const ConnectionEntry& entry) {
  std::int32_t key = 0;
  std::memcpy(&key, entry.CON_CRYPT, sizeof key);
  return key != 0;
}

void destroyLinkKey(Server& s, ConnectionEntry& entry) {
  if (!linkKeyed(entry)) return;
  onLink(s, entry, CryptCode::DestroySessionKey);
  std::memset(entry.CON_CRYPT, 0, sizeof entry.CON_CRYPT);
}

}  // namespace qv::server
