// The session key of a link in QV_CRYPT: the connecting end makes it with an IV base and wraps both
// for the peer (1002), the answering end unwraps them (1004), and either end destroys it (1007).
#include <windows.h>
// The headers below need the types of windows.h.
#include <wincrypt.h>

#include <algorithm>
#include <cstring>

#include "common/byte_order.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win_services.h"
#include "runtime/net/crypt_state.h"
#include "runtime/net/crypt_steps.h"

namespace qv::net {
namespace {

constexpr std::int32_t kSessionKeyBits = 128;
constexpr std::int32_t kIvBaseLength = 8;
// The work area the IV base is encrypted and decrypted in.
constexpr std::int32_t kWorkArea = 1024;
// The bundle's own bytes in the buffer's data: the length c of the encrypted IV base, then the blob.
constexpr std::int32_t kBlobAt = 4;

std::int32_t& sessionKey(CryptControlRecord& r) { return r.CRYPT_SESSION_KEY; }

}  // namespace

bool setEffectiveLength(std::int32_t key) {
  const std::int32_t parameter = KP_EFFECTIVE_KEYLEN, flags = 0;
  const DWORD bits = kSessionKeyBits;
  return win::cryptSetKeyParam(*cryptBlock(), key, parameter, &bits, flags);
}

// The length on entry is the room of the buffer's data for the whole bundle.
CryptResult makeSessionKey(CryptControlRecord& r, CryptBuffer& b) {
  CryptState& s = cryptState();
  const std::int32_t room = b.CRYPT_LENGTH;
  const std::int32_t algorithm = CALG_RC2, flags = CRYPT_EXPORTABLE | (kSessionKeyBits << 16);
  if (!win::cryptGenKey(*cryptBlock(), s.provider, algorithm, flags, &sessionKey(r))) {
    sessionKey(r) = 0;
    return {kNoSessionKey, {}};
  }
  if (!setEffectiveLength(r.CRYPT_SESSION_KEY)) return {kKeyLengthNotSet, {}};
  if (!win::cryptGenRandom(*cryptBlock(), s.provider, kIvBaseLength, r.CRYPT_IV_BASE)) return {kNoIvBase, {}};

  // The blob may take what the room leaves after the two length words and the encrypted IV base.
  const std::int32_t blobRoom = std::min(room, kCryptDataSize) - kBlobAt - 2 * kIvBaseLength;
  if (blobRoom <= 0) return {kSessionKeyNotExported, "The buffer has no room for the session key."};
  std::int32_t blobLength = blobRoom;
  const std::int32_t type = SIMPLEBLOB, noFlags = 0;
  if (!win::cryptExportKey(*cryptBlock(), r.CRYPT_SESSION_KEY, s.peerKey, type, noFlags,
                           b.CRYPT_DATA + kBlobAt, &blobLength)) {
    return {kSessionKeyNotExported, {}};
  }

  // The key's own IV as generated: the peer decrypts with the same.
  std::uint8_t work[kWorkArea] = {};
  std::memcpy(work, r.CRYPT_IV_BASE, kIvBaseLength);
  const std::int32_t noHash = 0, last = TRUE, workRoom = kWorkArea;
  std::int32_t encrypted = kIvBaseLength;
  if (!win::cryptEncrypt(*cryptBlock(), r.CRYPT_SESSION_KEY, noHash, last, noFlags, work, &encrypted,
                         workRoom)) {
    return {kIvBaseNotEncrypted, {}};
  }
  if (kBlobAt + blobLength + encrypted > std::min(room, kCryptDataSize)) {
    return {kIvBaseNotEncrypted, "The buffer has no room for the encrypted IV base."};
  }
  std::memcpy(b.CRYPT_DATA + kBlobAt + blobLength, work, encrypted);
  putLittle32(b.CRYPT_DATA, static_cast<std::uint32_t>(encrypted));
  b.CRYPT_LENGTH = kBlobAt + blobLength + encrypted;
  return {};
}

// The lengths come from the peer: the bundle must hold a blob and an encrypted IV base that both
// lie inside it before either is used.
CryptResult importSessionKey(CryptControlRecord& r, CryptBuffer& b) {
  const std::int32_t total = b.CRYPT_LENGTH;
  if (total < kBlobAt || total > kCryptDataSize) {
    return {kSessionKeyNotImported, "The length of the session key bundle is out of range."};
  }
  const std::int32_t c = static_cast<std::int32_t>(little32(b.CRYPT_DATA));
  const std::int32_t blobLength = total - kBlobAt - c;
  if (c < kIvBaseLength || c > kWorkArea || c > total - kBlobAt || blobLength <= 0) {
    return {kSessionKeyNotImported, "The lengths inside the session key bundle do not agree."};
  }
  if (!userKeyReady()) return {kSessionKeyNotImported, {}};
  CryptState& s = cryptState();
  const std::int32_t flags = 0;
  std::int32_t key = 0;
  if (!win::cryptImportKey(*cryptBlock(), s.provider, b.CRYPT_DATA + kBlobAt, blobLength, s.userKey, flags,
                           &key)) {
    return {kSessionKeyNotImported, {}};
  }
  sessionKey(r) = key;
  setEffectiveLength(key);

  std::uint8_t work[kWorkArea] = {};
  std::memcpy(work, b.CRYPT_DATA + kBlobAt + blobLength, c);
  const std::int32_t noHash = 0, last = TRUE;
  std::int32_t plain = c;
  if (!win::cryptDecrypt(*cryptBlock(), key, noHash, last, flags, work, &plain)) {
    return {kIvBaseNotDecrypted, {}};
  }
  if (plain < kIvBaseLength) return {kIvBaseNotDecrypted, "The IV base in the bundle is too short."};
  std::memcpy(r.CRYPT_IV_BASE, work, kIvBaseLength);
  return {};
}

CryptResult destroySessionKey(CryptControlRecord& r) {
  if (r.CRYPT_SESSION_KEY == 0) return {};
  win::cryptDestroyKey(*cryptBlock(), r.CRYPT_SESSION_KEY);
  r.CRYPT_SESSION_KEY = 0;
  return {};
}

}  // namespace qv::net
