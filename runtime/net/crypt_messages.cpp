// The messages of a link in QV_CRYPT: encryption (1005) and decryption (1006) in place, each with
// the initialisation vector of its sequence number, which travels after the cipher text.
#include <windows.h>
// The headers below need the types of windows.h.
#include <wincrypt.h>

#include <cstring>

#include "common/byte_order.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win_services.h"
#include "runtime/net/crypt_state.h"
#include "runtime/net/crypt_steps.h"
#include "runtime/net/link_crypt.h"

namespace qv::net {
namespace {

constexpr std::int32_t kSequenceLength = 4;
constexpr char kOutOfOrder[] = "Decrypted message sequence number does not match expected message number.";

// IV := the base read as a 64-bit little-endian number plus the sequence number. Whether Windows
// takes it is not looked at: a refused IV shows in the cipher text the peer cannot decrypt.
void setIv(const CryptControlRecord& r, std::uint32_t sequence) {
  std::uint64_t base = 0;
  for (int i = 7; i >= 0; --i) base = (base << 8) | r.CRYPT_IV_BASE[i];
  base += sequence;
  std::uint8_t iv[8];
  for (int i = 0; i < 8; ++i) iv[i] = static_cast<std::uint8_t>(base >> (8 * i));
  const std::int32_t parameter = KP_IV, flags = 0;
  win::cryptSetKeyParam(*cryptBlock(), r.CRYPT_SESSION_KEY, parameter, iv, flags);
}

}  // namespace

// The cipher text may take `cipherRoom` bytes: the sequence number after it must still lie inside
// the caller's buffer.
CryptResult encryptMessage(CryptControlRecord& r, CryptBuffer& b, std::int32_t cipherRoom) {
  if (b.CRYPT_LENGTH < 0 || b.CRYPT_LENGTH > cipherRoom) {
    return {kEncryptionFailed, "The length of the data to encrypt is out of range."};
  }
  setIv(r, r.CRYPT_SEQUENCE);
  const std::int32_t noHash = 0, last = TRUE, flags = 0;
  std::int32_t length = b.CRYPT_LENGTH;
  if (!win::cryptEncrypt(*cryptBlock(), r.CRYPT_SESSION_KEY, noHash, last, flags, b.CRYPT_DATA, &length,
                         cipherRoom)) {
    return {kEncryptionFailed, {}};
  }
  putLittle32(b.CRYPT_DATA + length, r.CRYPT_SEQUENCE);
  b.CRYPT_LENGTH = length + kSequenceLength;
  if (cryptState().sequenceStep == 'P') ++r.CRYPT_SEQUENCE;
  return {};
}

// The length and the sequence number come from the peer: the cipher text must be whole blocks
// inside the buffer before anything is decrypted.
CryptResult decryptMessage(CryptControlRecord& r, CryptBuffer& b, std::int32_t cipherRoom) {
  const std::int32_t cipher = b.CRYPT_LENGTH - kSequenceLength;
  if (cipher < kCipherBlock || cipher > cipherRoom || cipher % kCipherBlock != 0) {
    return {kDecryptionFailed, "The length of the data to decrypt is out of range."};
  }
  const std::uint32_t sent = little32(b.CRYPT_DATA + cipher);
  setIv(r, sent);
  const std::int32_t noHash = 0, last = TRUE, flags = 0;
  std::int32_t length = cipher;
  if (!win::cryptDecrypt(*cryptBlock(), r.CRYPT_SESSION_KEY, noHash, last, flags, b.CRYPT_DATA, &length)) {
    return {kDecryptionFailed, {}};
  }
  b.CRYPT_LENGTH = length;
  CryptResult result;
  if (sent != r.CRYPT_SEQUENCE) {
    result.status = kSequenceOutOfOrder;
    std::memcpy(r.CRYPT_MESSAGE, kOutOfOrder, sizeof kOutOfOrder);
  }
  ++r.CRYPT_SEQUENCE;
  return result;
}

}  // namespace qv::net
