// The keys of the process in QV_CRYPT: the user's pair and its public key (1001), the peer's key
// (1003), their release (1000), random bytes (1008) and the hash a client pins a key by (1009).
#include <windows.h>
// The headers below need the types of windows.h.
#include <wincrypt.h>

#include <string>

#include "runtime/entries.h"
#include "runtime/entries/internal/win_services.h"
#include "runtime/entries/internal/win_system.h"
#include "runtime/net/crypt_state.h"
#include "runtime/net/crypt_steps.h"

namespace qv::net {
namespace {

constexpr std::int32_t kKeyBits = 1024;
// The room a caller that gives no length of its own has for the blob: the smallest buffer the
// system passes (254 bytes) less its length word.
constexpr std::int32_t kSmallestBlobRoom = 250;
constexpr std::int32_t kHashLength = 32;  // SHA-256

bool validLength(std::int32_t length) { return length >= 0 && length <= kCryptDataSize; }

void destroyKey(std::int32_t& key);
void releaseContext(std::int32_t& provider);

// Several programs of the user that start together on a new machine all find the container
// without a pair: each would make one of its own, the container would keep the one stored last,
// and the others would go on with a key that no later run knows. So the look into the container
// and the making are done by one program at a time, under a mutex of the user's session named
// after the container; a program that waited opens its context again, since a context sees the
// container as it stood when it was opened.
class MakingTurn {
 public:
  MakingTurn() : mutex_(win::createMutex(*cryptBlock(), nullptr, 0, mutexName().c_str())) {
    // Without the mutex the pair is still looked for and made, only without the wait for others.
    if (mutex_ == nullptr) return;
    const std::int32_t waited = win::waitForSingleObject(*cryptBlock(), mutex_, kTurnWaitMs);
    // A program that ended while making leaves the mutex abandoned: the turn passes all the same.
    held_ = waited == static_cast<std::int32_t>(WAIT_OBJECT_0) ||
            waited == static_cast<std::int32_t>(WAIT_ABANDONED);
  }
  ~MakingTurn() {
    if (held_) win::releaseMutex(*cryptBlock(), mutex_);
    if (mutex_ != nullptr) win::closeHandle(*cryptBlock(), mutex_);
  }
  MakingTurn(const MakingTurn&) = delete;
  MakingTurn& operator=(const MakingTurn&) = delete;

  // True when another program held the turn for longer than the wait.
  bool missed() const { return mutex_ != nullptr && !held_; }

 private:
  static constexpr std::int32_t kTurnWaitMs = 30000;
  static std::string mutexName() { return std::string("Local\\") + kKeyContainer + " key pair"; }
  HANDLE mutex_;
  bool held_ = false;
};

constexpr char kNoTurn[] =
    "Another program of the user was making the key pair and did not finish within 30 seconds.";

bool containerPair() {
  CryptState& s = cryptState();
  const std::int32_t spec = AT_KEYEXCHANGE;
  if (win::cryptGetUserKey(*cryptBlock(), s.provider, spec, &s.userKey)) return true;
  s.userKey = 0;
  return false;
}

// The pair is made not exportable: its private half never leaves the user's container. A new pair
// is kept by the container only once the context that made it is released: until then another
// program of the user (a server's job) would make a pair of its own. So the context is released at
// once and opened again, while no other key of it is in use.
CryptResult userKeyPair() {
  CryptState& s = cryptState();
  if (s.userKey != 0 || containerPair()) return {};
  const MakingTurn turn;
  if (turn.missed()) return {kNoKeyPair, kNoTurn};
  if (s.peerKey == 0) {
    releaseContext(s.provider);
    if (!acquireProvider()) return {kNoKeyPair, {}};
    if (containerPair()) return {};
  }
  const std::int32_t spec = AT_KEYEXCHANGE;
  const std::int32_t flags = kKeyBits << 16;
  if (!win::cryptGenKey(*cryptBlock(), s.provider, spec, flags, &s.userKey)) {
    s.userKey = 0;
    return {kNoKeyPair, {}};
  }
  if (s.peerKey != 0) return {};
  destroyKey(s.userKey);
  releaseContext(s.provider);
  if (acquireProvider() && containerPair()) return {};
  return {kNoKeyPair, {}};
}

void destroyKey(std::int32_t& key) {
  if (key == 0) return;
  win::cryptDestroyKey(*cryptBlock(), key);
  key = 0;
}

void releaseContext(std::int32_t& provider) {
  if (provider == 0) return;
  const std::int32_t flags = 0;
  win::cryptReleaseContext(*cryptBlock(), provider, flags);
  provider = 0;
}

}  // namespace

bool userKeyReady() {
  return userKeyPair().status == kCryptDone;
}

CryptResult releaseAll() {
  CryptState& s = cryptState();
  destroyKey(s.peerKey);
  destroyKey(s.userKey);
  releaseContext(s.provider);
  releaseContext(s.hashProvider);
  return {};
}

// The length on entry is the room for the blob; a caller that gives none has the smallest room,
// so that a longer key in the container fails cleanly instead of writing past the buffer.
CryptResult exportKeyPair(CryptBuffer& b) {
  if (const CryptResult pair = userKeyPair(); pair.status != kCryptDone) return pair;
  std::int32_t length =
      b.CRYPT_LENGTH > 0 && b.CRYPT_LENGTH <= kCryptDataSize ? b.CRYPT_LENGTH : kSmallestBlobRoom;
  const std::int32_t noKey = 0, type = PUBLICKEYBLOB, flags = 0;
  if (!win::cryptExportKey(*cryptBlock(), cryptState().userKey, noKey, type, flags, b.CRYPT_DATA, &length)) {
    return {kPublicKeyNotExported, {}};
  }
  b.CRYPT_LENGTH = length;
  return {};
}

CryptResult importPeerKey(CryptBuffer& b) {
  if (b.CRYPT_LENGTH <= 0 || b.CRYPT_LENGTH > kCryptDataSize) {
    return {kPeerKeyNotImported, "The length of the public key blob is out of range."};
  }
  CryptState& s = cryptState();
  destroyKey(s.peerKey);
  const std::int32_t noKey = 0, flags = 0;
  if (!win::cryptImportKey(*cryptBlock(), s.provider, b.CRYPT_DATA, b.CRYPT_LENGTH, noKey, flags,
                           &s.peerKey)) {
    s.peerKey = 0;
    return {kPeerKeyNotImported, {}};
  }
  return {};
}

CryptResult randomBytes(CryptBuffer& b) {
  if (!validLength(b.CRYPT_LENGTH)) return {kNoRandomBytes, "The number of random bytes is out of range."};
  const bool ok = win::cryptGenRandom(*cryptBlock(), cryptState().provider, b.CRYPT_LENGTH, b.CRYPT_DATA);
  return ok ? CryptResult{} : CryptResult{kNoRandomBytes, {}};
}

// SHA-256 of the blob's bytes as they travel; the hash comes from a context of its own, since the
// container's provider type knows no SHA-256.
CryptResult keyBlobHash(CryptBuffer& b) {
  if (b.CRYPT_LENGTH <= 0 || b.CRYPT_LENGTH > kCryptDataSize) {
    return {kNoHash, "The length of the public key blob is out of range."};
  }
  CryptState& s = cryptState();
  if (s.hashProvider == 0) {
    const std::int32_t type = PROV_RSA_AES, flags = static_cast<std::int32_t>(CRYPT_VERIFYCONTEXT);
    if (!win::cryptAcquireContext(*cryptBlock(), &s.hashProvider, "", nullptr, type, flags)) {
      s.hashProvider = 0;
      return {kNoHash, {}};
    }
  }
  const std::int32_t algorithm = CALG_SHA_256, noKey = 0, flags = 0, value = HP_HASHVAL;
  std::int32_t hash = 0, length = kHashLength;
  if (!win::cryptCreateHash(*cryptBlock(), s.hashProvider, algorithm, noKey, flags, &hash)) {
    return {kNoHash, {}};
  }
  const bool ok = win::cryptHashData(*cryptBlock(), hash, b.CRYPT_DATA, b.CRYPT_LENGTH, flags) &&
                  win::cryptGetHashParam(*cryptBlock(), hash, value, b.CRYPT_DATA, &length, flags);
  win::cryptDestroyHash(*cryptBlock(), hash);
  if (!ok) return {kNoHash, {}};
  b.CRYPT_LENGTH = length;
  return {};
}

}  // namespace qv::net
