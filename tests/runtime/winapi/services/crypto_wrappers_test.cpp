// CryptoAPI wrappers: a key exchange between two sides, a known RC2 vector, hashing, the error that
// every failure keeps, and traced lines that show no plaintext, key or key blob.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <wincrypt.h>

#include "tests/runtime/winapi/services/services_test_support.h"

namespace {

using qv::test::TextItem;

// Puts CryptoAPI calls behind a small class that owns one provider context, then uses one such
// object for a fixed RC2 vector and two for a key exchange. Keys are handles that belong to the
// context that made them, so they cross between the two objects as exported blobs. Hashing and the
// failure cases call the entries directly, and compare with a published digest or with the error
// of the same call made straight to Windows. The traced test reruns the vector and the exchange in
// a child process and searches its lines for secrets.
const DebugBlock kCaller = qv::test::programBlock("CRYPTEST");
const DebugBlock kTracingCaller = qv::test::programBlock("CRYPTEST", '9');

// One side of the link: a provider context and the calls on it, all through the wrapper entries.
class Side {
 public:
  explicit Side(const DebugBlock& caller) : caller_(caller) {
    TextItem<64> container, provider(MS_ENHANCED_PROV_A);
    // CRYPT_VERIFYCONTEXT gives a context without a stored key container, so the generated keys
    // leave nothing behind on the machine.
    const std::int32_t type = PROV_RSA_FULL, flags = CRYPT_VERIFYCONTEXT;
    QX_CRYPTACQUIRECONTEXT(&caller_, &provider_, container, provider, &type, &flags, &ok_);
  }
  ~Side() {
    const std::int32_t flags = 0;
    std::int32_t r = 0;
    // Released only if it was acquired. Keys should be destroyed before this point, as they depend
    // on the context.
    if (provider_) QX_CRYPTRELEASECONTEXT(&caller_, &provider_, &flags, &r);
  }
  bool ok() const { return ok_ != 0; }

  // For session keys the upper 16 bits of flags hold the key length in bits and the lower ones the
  // options; 0 leaves the length to the provider. On failure the check is recorded and the
  // returned handle is not usable.
  std::int32_t generate(std::int32_t algorithm, std::int32_t flags) {
    std::int32_t key = 0, r = 0;
    QX_CRYPTGENKEY(&caller_, &provider_, &algorithm, &flags, &key, &r);
    EXPECT_NE(r, 0);
    return key;
  }
  std::string exportKey(std::int32_t key, std::int32_t under, std::int32_t type) {
    std::string blob(2048, '\0');
    const std::int32_t flags = 0;
    // The length goes in as the size of the buffer and comes back as the size of the blob, to
    // which the string is then cut. After a failure the result is empty.
    std::int32_t length = static_cast<std::int32_t>(blob.size()), r = 0;
    QX_CRYPTEXPORTKEY(&caller_, &key, &under, &type, &flags, blob.data(), &length, &r);
    EXPECT_NE(r, 0);
    blob.resize(r ? length : 0);
    return blob;
  }
  // `under` is the key pair that unwraps a session key blob, and 0 for blobs that are not
  // encrypted.
  std::int32_t importKey(const std::string& blob, std::int32_t under) {
    const std::int32_t length = static_cast<std::int32_t>(blob.size()), flags = 0;
    std::int32_t key = 0, r = 0;
    QX_CRYPTIMPORTKEY(&caller_, &provider_, blob.data(), &length, &under, &flags, &key, &r);
    EXPECT_NE(r, 0);
    return key;
  }
  // What data points to depends on the parameter: a 32-bit number for the effective length, raw
  // bytes for the vector. No length is passed, so the caller must supply enough bytes.
  void setParameter(std::int32_t key, std::int32_t parameter, const void* data) {
    const std::int32_t flags = 0;
    std::int32_t r = 0;
    QX_CRYPTSETKEYPARAM(&caller_, &key, &parameter, data, &flags, &r);
    EXPECT_NE(r, 0);
  }
  std::int32_t parameter(std::int32_t key, std::int32_t parameter) {
    // The 4 allows for a single 32-bit number, so this suits numeric parameters and not the
    // vector.
    std::int32_t value = 0, length = 4, r = 0;
    const std::int32_t flags = 0;
    QX_CRYPTGETKEYPARAM(&caller_, &key, &parameter, &value, &length, &flags, &r);
    EXPECT_NE(r, 0);
    return value;
  }
  std::string encrypt(std::int32_t key, const std::string& plain) {
    std::string data = plain;
    // Encryption works in place and the padding makes the data longer, hence the spare room. RC2
    // has 8-byte blocks: 8 bytes of text become 16, and 36 become 40.
    data.resize(plain.size() + 64, '\0');
    const std::int32_t hash = 0, last = TRUE, flags = 0, room = static_cast<std::int32_t>(data.size());
    // Goes in as the length of the text and comes back as that of the ciphertext, while `room`
    // gives the whole buffer.
    std::int32_t length = static_cast<std::int32_t>(plain.size()), r = 0;
    QX_CRYPTENCRYPT(&caller_, &key, &hash, &last, &flags, data.data(), &length, &room, &r);
    EXPECT_NE(r, 0);
    data.resize(r ? length : 0);
    return data;
  }
  // Takes the data by value because it is decrypted in place. With `last` set, the padding is
  // checked and removed, and the length comes back shorter.
  std::string decrypt(std::int32_t key, std::string data) {
    const std::int32_t hash = 0, last = TRUE, flags = 0;
    std::int32_t length = static_cast<std::int32_t>(data.size()), r = 0;
    QX_CRYPTDECRYPT(&caller_, &key, &hash, &last, &flags, data.data(), &length, &r);
    EXPECT_NE(r, 0);
    data.resize(r ? length : 0);
    return data;
  }
  void destroy(std::int32_t key) {
    std::int32_t r = 0;
    QX_CRYPTDESTROYKEY(&caller_, &key, &r);
    EXPECT_NE(r, 0);
  }
  // Returns a reference so that tests can pass the address of the handle to an entry.
  const std::int32_t& provider() const { return provider_; }

 private:
  const DebugBlock& caller_;
  std::int32_t provider_ = 0;
  std::int32_t ok_ = 0;
};

// The explicit lengths here and below are needed because the data starts with a zero byte, where a
// plain C string would end.
const std::string kKey("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", 16);
const std::string kIv("\x00\x01\x02\x03\x04\x05\x06\x07", 8);
const std::string kVectorPlain = "abcdefgh";
// Two blocks for 8 bytes of text: a full block still gets a whole block of padding.
const std::string kVectorCipher("\xF8\x29\xEE\x9F\xE4\x86\x36\x65\x41\x30\x20\x11\x30\x95\x68\x1C", 16);
const std::string kSessionPlain = "one block of session data, then some";

// The known key as a plain key blob: the header, the key's length, the key.
std::string plainKeyBlob() {
  // The header takes 8 bytes, the length 4 and the key 16, so the blob has 28.
  BLOBHEADER header{PLAINTEXTKEYBLOB, CUR_BLOB_VERSION, 0, CALG_RC2};
  std::string blob(reinterpret_cast<const char*>(&header), sizeof header);
  const DWORD length = static_cast<DWORD>(kKey.size());
  blob.append(reinterpret_cast<const char*>(&length), sizeof length);
  return blob + kKey;
}

std::string knownVector(const DebugBlock& caller) {
  Side side(caller);
  EXPECT_TRUE(side.ok());
  const std::int32_t key = side.importKey(plainKeyBlob(), 0);
  const std::int32_t effective = 128;
  // The ciphertext depends on the effective key length as well as on the key bytes, so it is fixed
  // before encrypting instead of being left to the provider's default.
  side.setParameter(key, KP_EFFECTIVE_KEYLEN, &effective);
  side.setParameter(key, KP_IV, kIv.data());
  const std::string cipher = side.encrypt(key, kVectorPlain);
  // Destroyed here, while the context still exists; the destructor releases that on return.
  side.destroy(key);
  return cipher;
}

TEST(CryptoWrappers, TheKnownRc2VectorEncryptsAsExpected) {
  EXPECT_EQ(knownVector(kCaller), kVectorCipher);
}

// The exchange of the link: one side's public key, the other side's session key exported under it,
// imported on the first side; what one side encrypts, the other decrypts.
std::string exchange(const DebugBlock& caller) {
  Side a(caller), b(caller);
  EXPECT_TRUE(a.ok() && b.ok());
  const std::int32_t pair = a.generate(AT_KEYEXCHANGE, 0);
  const std::string publicBlob = a.exportKey(pair, 0, PUBLICKEYBLOB);
  const std::int32_t peer = b.importKey(publicBlob, 0);
  // 128 in the upper half asks for a 128-bit key. Without CRYPT_EXPORTABLE the export in the next
  // step would be refused.
  const std::int32_t session = b.generate(CALG_RC2, (128 << 16) | CRYPT_EXPORTABLE);
  const std::string sessionBlob = b.exportKey(session, peer, SIMPLEBLOB);
  // The blob was encrypted with the public half of this pair, so it takes the private half on this
  // side to open it.
  const std::int32_t received = a.importKey(sessionBlob, pair);
  const std::int32_t effective = 128;
  b.setParameter(session, KP_EFFECTIVE_KEYLEN, &effective);
  // Both sides need the same effective length, or the decryption would not give the text back. No
  // vector is set on either, so both start from the same default.
  a.setParameter(received, KP_EFFECTIVE_KEYLEN, &effective);
  EXPECT_EQ(a.parameter(received, KP_KEYLEN), 128);
  const std::string plain = a.decrypt(received, b.encrypt(session, kSessionPlain));
  // Each side destroys the handles it made: the session key and the imported public key here, the
  // other two below.
  for (std::int32_t key : {session, peer}) b.destroy(key);
  for (std::int32_t key : {received, pair}) a.destroy(key);
  return plain;
}

TEST(CryptoWrappers, ASessionKeyExchangedUnderAPublicKeyDecryptsOnTheOtherSide) {
  EXPECT_EQ(exchange(kCaller), kSessionPlain);
}

TEST(CryptoWrappers, HashAndRandomBytes) {
  Side side(kCaller);
  ASSERT_TRUE(side.ok());
  const std::int32_t sha1 = CALG_SHA1, none = 0;
  std::int32_t hash = 0, r = 0;
  QX_CRYPTCREATEHASH(&kCaller, &side.provider(), &sha1, &none, &none, &hash, &r);
  ASSERT_NE(r, 0);
  // Counts the three letters without the terminating zero, which would change the digest.
  const std::int32_t three = 3;
  QX_CRYPTHASHDATA(&kCaller, &hash, "abc", &three, &none, &r);
  EXPECT_NE(r, 0);
  unsigned char value[20] = {};
  const std::int32_t hashValue = HP_HASHVAL;
  std::int32_t length = sizeof value;
  QX_CRYPTGETHASHPARAM(&kCaller, &hash, &hashValue, value, &length, &none, &r);
  EXPECT_NE(r, 0);
  EXPECT_EQ(
      std::string(reinterpret_cast<char*>(value), length),
      std::string("\xA9\x99\x3E\x36\x47\x06\x81\x6A\xBA\x3E\x25\x71\x78\x50\xC2\x6C\x9C\xD0\xD8\x9D", 20));
  QX_CRYPTDESTROYHASH(&kCaller, &hash, &r);
  EXPECT_NE(r, 0);

  std::string random(32, '\0');
  const std::int32_t size = 32;
  QX_CRYPTGENRANDOM(&kCaller, &side.provider(), &size, random.data(), &r);
  EXPECT_NE(r, 0);
  // The buffer started as zeros, so this fails if the entry reported success and filled nothing.
  EXPECT_NE(random, std::string(32, '\0'));
}

// Every CryptoAPI entry keeps the error of its failure, traced or not.
TEST(CryptoWrappers, AFailingAcquireKeepsItsErrorUntraced) {
  qv::test::keepInvalidHandle(kCaller);
  TextItem<64> container("QV test"), provider("No such provider of the QV tests");
  const std::int32_t type = PROV_RSA_FULL, flags = 0;
  std::int32_t handle = 0, r = -1;
  QX_CRYPTACQUIRECONTEXT(&kCaller, &handle, container, provider, &type, &flags, &r);
  EXPECT_EQ(r, 0);
  HCRYPTPROV direct = 0;
  // The same call made directly gives the code to expect, so the test does not fix a number of its
  // own.
  CryptAcquireContextA(&direct, "QV test", "No such provider of the QV tests", PROV_RSA_FULL, 0);
  const auto expected = static_cast<std::int32_t>(GetLastError());
  EXPECT_EQ(qv::test::keptError().code, expected);
  EXPECT_EQ(qv::test::keptError().text, qv::test::systemText(expected));
  EXPECT_EQ(qv::test::lastErrorCode(kCaller), expected);

  qv::test::keepInvalidHandle(kCaller);
  // An invented handle that no call here has returned.
  const std::int32_t noKey = 0x4444;
  QX_CRYPTDESTROYKEY(&kCaller, &noKey, &r);
  EXPECT_EQ(r, 0);
  EXPECT_NE(qv::test::keptError().code, ERROR_INVALID_HANDLE) << "replaced by what the failure reported";

  qv::test::keepInvalidHandle(kCaller);
  const std::int32_t parameter = KP_EFFECTIVE_KEYLEN, effective = 128;
  r = -1;
  QX_CRYPTSETKEYPARAM(&kCaller, &noKey, &parameter, &effective, &flags, &r);
  EXPECT_EQ(r, 0) << "no such key";
  SetLastError(0);
  CryptSetKeyParam(static_cast<HCRYPTKEY>(noKey), KP_EFFECTIVE_KEYLEN,
                   reinterpret_cast<const BYTE*>(&effective), 0);
  const auto setError = static_cast<std::int32_t>(GetLastError());
  // If Windows reported the planted code itself, the next check could not tell a new error from an
  // untouched one.
  EXPECT_NE(setError, ERROR_INVALID_HANDLE);
  EXPECT_EQ(qv::test::keptError().code, setError) << "the failed parameter call keeps its own error";

  // A context without a container holds no key pair of the user's.
  Side side(kCaller);
  ASSERT_TRUE(side.ok());
  qv::test::keepInvalidHandle(kCaller);
  const std::int32_t exchangePair = AT_KEYEXCHANGE;
  std::int32_t userKey = 0x4242;
  r = -1;
  QX_CRYPTGETUSERKEY(&kCaller, &side.provider(), &exchangePair, &userKey, &r);
  EXPECT_EQ(r, 0) << "no user key";
  HCRYPTKEY directKey = 0;
  SetLastError(0);
  CryptGetUserKey(static_cast<HCRYPTPROV>(side.provider()), AT_KEYEXCHANGE, &directKey);
  const auto noKeyError = static_cast<std::int32_t>(GetLastError());
  EXPECT_NE(noKeyError, ERROR_INVALID_HANDLE);
  EXPECT_EQ(qv::test::keptError().code, noKeyError) << "kept untraced";
}

// Exit codes 1 and 2 point to the vector and the exchange, 3 to the destroy call that should have
// failed. The order fixes the line positions that the test below relies on.
QV_CHILD_CASE(traced_crypto) {
  if (knownVector(kTracingCaller) != kVectorCipher) return 1;
  if (exchange(kTracingCaller) != kSessionPlain) return 2;
  const std::int32_t noKey = 0x4444;
  std::int32_t r = -1;
  QX_CRYPTDESTROYKEY(&kTracingCaller, &noKey, &r);
  return r == 0 ? 0 : 3;
}

// The search compares whole strings by length, so a secret that starts with a zero byte is matched
// in full.
bool contains(const std::vector<qv::test::LogLine>& lines, const std::string& secret) {
  for (const auto& l : lines) {
    if (l.raw.find(secret) != std::string::npos) return true;
  }
  return false;
}

TEST(CryptoWrappers, TracedLinesShowLengthsAndCiphertextButNoSecret) {
  const auto run = qv::test::runTraced("traced_crypto");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  using qv::test::labelled;

  const auto encrypted = labelled(run.lines, "CryptEncrypt (Data/BytesEncrypted)");
  ASSERT_EQ(encrypted.size(), 2u);
  // The 16 bytes of ciphertext are filled up with 4 blanks to the 20 columns of the value.
  EXPECT_EQ(encrypted[0].value(1), kVectorCipher + "    ")
      << "the encrypted bytes, no more than were encrypted";
  EXPECT_EQ(encrypted[0].value(2), qv::test::numberShown(16));
  EXPECT_EQ(labelled(run.lines, "CryptEncrypt")[0].value(1), "Pre-Call            ");

  const auto decrypted = labelled(run.lines, "CryptDecrypt (Data/BytesDecrypted)");
  ASSERT_EQ(decrypted.size(), 1u);
  // The decrypted line shows the length of the text, 36, where the encrypted one shows data.
  EXPECT_EQ(decrypted[0].value(1),
            qv::test::numberShown(static_cast<std::int64_t>(kSessionPlain.size()), 20));
  // The plain key blob of the vector, then the public key and the session key of the exchange.
  EXPECT_EQ(labelled(run.lines, "CryptImportKey          (BLOBSize)").size(), 3u);
  EXPECT_EQ(labelled(run.lines, "CryptExportKey          (BLOBSize)").size(), 2u);
  // Effective length and vector for the fixed key, then the effective length once on each side of
  // the exchange.
  EXPECT_EQ(labelled(run.lines, "CryptSetKeyParam       (Data/Size)").size(), 4u);
  EXPECT_EQ(labelled(run.lines, "CryptGetKeyParam       (Data/Size)")[0].value(1),
            qv::test::numberShown(4, 20));
  EXPECT_EQ(labelled(run.lines, "CryptGenKey                 (hKey)").size(), 2u);
  // One context for the vector and two for the exchange.
  EXPECT_EQ(labelled(run.lines, "CryptAcquireContext         (hCSP)").size(), 3u);
  EXPECT_EQ(labelled(run.lines, "CryptReleaseContext         (hCSP)").size(), 3u);
  // One key from the vector and four from the exchange; the refused handle is logged under the
  // label with ">".
  EXPECT_EQ(labelled(run.lines, "CryptDestroyKey          (SUCCESS)").size(), 5u);
  ASSERT_EQ(labelled(run.lines, ">CryptDestroyKey").size(), 1u)
      << "no values: only the system text line";

  EXPECT_FALSE(contains(run.lines, kKey)) << "the key";
  EXPECT_FALSE(contains(run.lines, kVectorPlain)) << "the plaintext";
  // A prefix of 12 characters would also be found in a value cut to 20 columns, where the whole
  // sentence would not.
  EXPECT_FALSE(contains(run.lines, kSessionPlain.substr(0, 12))) << "the session's plaintext";
  // These bytes are also the first eight of the key, so the check would catch a shortened key as
  // well.
  EXPECT_FALSE(contains(run.lines, kIv)) << "the initialisation vector";
}

}  // namespace
