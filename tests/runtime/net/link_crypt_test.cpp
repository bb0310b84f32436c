// The link encryption QV_CRYPT through the DLL's export: the key pair and its blob, the session-key
// bundle byte for byte, RC2 against vectors of another implementation, the sequence check, the
// lengths of a peer checked before use, the hash of a key blob, the functions without effect, and
// several programs that make the user's container and key pair at the same moment on a new machine.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <wincrypt.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runtime/net/crypt_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/host_command.h"

namespace {

using qv::CryptCode;
using qv::CryptControlRecord;
using qv::little32;
using qv::test::Buffer;
using qv::test::call;
using qv::test::messageOf;
using qv::test::newRecord;
using qv::test::publicBlob;
using qv::test::Session;

const char kVectorText[] =
#include "rc2_cbc_vectors.inc"
    ;

std::string fromHex(const std::string& hex) {
  std::string bytes;
  if (hex == "-") return bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

struct Vector {
  std::string key, iv, plain, cipher;
};

std::vector<Vector> vectors() {
  std::vector<Vector> all;
  std::istringstream lines(kVectorText);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string key, iv, plain, cipher;
    fields >> key >> iv >> plain >> cipher;
    all.push_back({fromHex(key), fromHex(iv), fromHex(plain), fromHex(cipher)});
  }
  return all;
}

TEST(LinkCrypt, TheKeyPairIsKeptAndItsBlobHasItsLayout) {
  const std::string blob = publicBlob();
  ASSERT_EQ(blob.size(), 148u);
  // BLOBHEADER: PUBLICKEYBLOB, version 2, reserved, CALG_RSA_KEYX; RSAPUBKEY: "RSA1", 1024 bits, 65537.
  EXPECT_EQ(blob.substr(0, 20), std::string("\x06\x02\x00\x00\x00\xA4\x00\x00RSA1\x00\x04\x00\x00\x01\x00\x01\x00", 20));
  EXPECT_EQ(publicBlob(), blob) << "later calls export the same key";

  // A call after the release acquires a new context and finds the same pair in the container.
  CryptControlRecord r = newRecord();
  Buffer b;
  call(r, CryptCode::ReleaseAll, b);
  EXPECT_EQ(r.CRYPT_STATUS, 0);
  EXPECT_EQ(publicBlob(), blob);

  // The private half never leaves the container.
  HCRYPTPROV provider = 0;
  ASSERT_TRUE(CryptAcquireContextA(&provider, "UVH_Irmudsu_Tov", MS_ENHANCED_PROV_A, PROV_RSA_FULL, 0));
  HCRYPTKEY pair = 0;
  ASSERT_TRUE(CryptGetUserKey(provider, AT_KEYEXCHANGE, &pair));
  BYTE out[2048];
  DWORD length = sizeof out;
  EXPECT_FALSE(CryptExportKey(pair, 0, PRIVATEKEYBLOB, 0, out, &length));
  CryptDestroyKey(pair);
  CryptReleaseContext(provider, 0);
}

TEST(LinkCrypt, TheBlobNeverPassesTheRoomTheCallerGives) {
  CryptControlRecord r = newRecord();
  Buffer b;
  b.b->CRYPT_LENGTH = 100;
  call(r, CryptCode::ExportKeyPair, b);
  EXPECT_EQ(r.CRYPT_STATUS, 3);
  EXPECT_EQ(r.CRYPT_WINDOWS_ERROR, ERROR_MORE_DATA);
  EXPECT_EQ(b.at(0), 0xEE) << "nothing written";
}

// A step that Windows refused gives its error and a message that says why: the system's text, or,
// for an error the system has no text for (Wine has none for the CryptoAPI's), the step and the code.
TEST(LinkCrypt, AStepWindowsRefusedSaysWhichAndWithWhatError) {
  CryptControlRecord r = newRecord();
  Buffer b;
  b.set(std::string(148, '\x01'));  // no key blob of any kind
  call(r, CryptCode::ImportPeerKey, b);
  ASSERT_EQ(r.CRYPT_STATUS, 4);
  ASSERT_NE(r.CRYPT_WINDOWS_ERROR, 0);
  char system[512] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 static_cast<DWORD>(r.CRYPT_WINDOWS_ERROR), 0, system, sizeof system, nullptr);
  char code[16] = {};
  std::snprintf(code, sizeof code, "0x%08lX",
                static_cast<unsigned long>(static_cast<DWORD>(r.CRYPT_WINDOWS_ERROR)));
  if (system[0] != '\0') {
    EXPECT_EQ(messageOf(r).rfind(system, 0), 0u) << messageOf(r);
  } else {
    EXPECT_EQ(messageOf(r),
              "The peer's public key could not be imported (Windows error " + std::string(code) + ").");
  }
}

TEST(LinkCrypt, TheBundleHasItsLayoutAndBothEndsHoldOneKey) {
  Session s;
  const std::string& bundle = s.bundle;
  ASSERT_EQ(bundle.size(), 164u);
  EXPECT_EQ(little32(bundle.data()), 160u);      // T = 4 + b + c
  EXPECT_EQ(little32(bundle.data() + 4), 16u);   // c
  // SIMPLEBLOB: version 2, CALG_RC2, wrapped with CALG_RSA_KEYX, then 128 bytes.
  EXPECT_EQ(bundle.substr(8, 12), std::string("\x01\x02\x00\x00\x02\x66\x00\x00\x00\xA4\x00\x00", 12));
  EXPECT_EQ(std::memcmp(s.maker.CRYPT_IV_BASE, s.taker.CRYPT_IV_BASE, 8), 0);
  EXPECT_NE(s.maker.CRYPT_SESSION_KEY, 0);
  EXPECT_NE(s.taker.CRYPT_SESSION_KEY, 0);

  // 8 bytes become 16 of cipher text and 4 of sequence number; the other end gets them back.
  Buffer b;
  b.set("abcdefgh");
  call(s.maker, CryptCode::EncryptMessage, b);
  ASSERT_EQ(s.maker.CRYPT_STATUS, 0);
  EXPECT_EQ(b.b->CRYPT_LENGTH, 20);
  EXPECT_EQ(little32(b.b->CRYPT_DATA + 16), 0u);
  EXPECT_EQ(s.maker.CRYPT_SEQUENCE, 1u);
  call(s.taker, CryptCode::DecryptMessage, b);
  EXPECT_EQ(s.taker.CRYPT_STATUS, 0) << messageOf(s.taker);
  EXPECT_EQ(b.data(), "abcdefgh");
  EXPECT_EQ(s.taker.CRYPT_SEQUENCE, 1u);
}

// The test's own context holds the vector's key; its handle serves QV_CRYPT as a session key.
struct KnownKey {
  HCRYPTPROV provider = 0;
  HCRYPTKEY key = 0;
  explicit KnownKey(const std::string& raw) {
    CryptAcquireContextA(&provider, nullptr, MS_ENHANCED_PROV_A, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT);
    BLOBHEADER header{PLAINTEXTKEYBLOB, CUR_BLOB_VERSION, 0, CALG_RC2};
    std::string blob(reinterpret_cast<const char*>(&header), sizeof header);
    blob += std::string("\x10\x00\x00\x00", 4) + raw;
    CryptImportKey(provider, reinterpret_cast<const BYTE*>(blob.data()), static_cast<DWORD>(blob.size()), 0, 0, &key);
    const DWORD bits = 128;
    CryptSetKeyParam(key, KP_EFFECTIVE_KEYLEN, reinterpret_cast<const BYTE*>(&bits), 0);
  }
  ~KnownKey() {
    CryptDestroyKey(key);
    CryptReleaseContext(provider, 0);
  }
};

// The IV of a message is the base plus its sequence number: the record holds the vector's IV less
// a sequence number, with the carry that brings it back.
TEST(LinkCrypt, CipherTextEqualsThatOfAnotherImplementation) {
  const std::vector<Vector> all = vectors();
  ASSERT_GE(all.size(), 6u);
  const std::uint32_t sequences[] = {0, 1, 255, 0x10000, 7, 0xFFFFFFFF};
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE("vector " + std::to_string(i + 1));
    const Vector& v = all[i];
    KnownKey known(v.key);
    ASSERT_NE(known.key, 0u);
    const std::uint32_t sequence = sequences[i % std::size(sequences)];
    std::uint64_t iv = 0;
    for (int k = 7; k >= 0; --k) iv = (iv << 8) | static_cast<std::uint8_t>(v.iv[k]);
    const std::uint64_t base = iv - sequence;
    CryptControlRecord r = newRecord();
    r.CRYPT_SESSION_KEY = static_cast<std::int32_t>(known.key);
    std::memcpy(r.CRYPT_IV_BASE, &base, 8);
    r.CRYPT_SEQUENCE = sequence;
    Buffer b;
    b.set(v.plain);
    call(r, CryptCode::EncryptMessage, b);
    ASSERT_EQ(r.CRYPT_STATUS, 0) << messageOf(r);
    EXPECT_EQ(b.data(), v.cipher + std::string(reinterpret_cast<const char*>(&sequence), 4));

    r.CRYPT_SEQUENCE = sequence;
    call(r, CryptCode::DecryptMessage, b);
    EXPECT_EQ(r.CRYPT_STATUS, 0) << messageOf(r);
    EXPECT_EQ(b.data(), v.plain);
  }
}

TEST(LinkCrypt, AMessageOutOfOrderIsDecryptedAndReported) {
  Session s;
  Buffer b;
  b.set("first message");
  call(s.maker, CryptCode::EncryptMessage, b);
  s.taker.CRYPT_SEQUENCE = 1;  // the taker expects the next one
  call(s.taker, CryptCode::DecryptMessage, b);
  EXPECT_EQ(s.taker.CRYPT_STATUS, 100);
  EXPECT_EQ(messageOf(s.taker), "Decrypted message sequence number does not match expected message number.");
  EXPECT_EQ(b.data(), "first message");
  EXPECT_EQ(s.taker.CRYPT_SEQUENCE, 2u);

  // A changed cipher text fails to decrypt and leaves the count. The change is made in the block
  // before the last, where it turns the padding byte of the last block into one no padding has;
  // a change of the last block itself garbles it at random and leaves a padding that checks now
  // and then.
  b.set("second message");
  call(s.maker, CryptCode::EncryptMessage, b);
  constexpr int kSequence = 4, kBlock = 8;  // the sequence number after the link's 8-byte blocks
  b.b->CRYPT_DATA[b.b->CRYPT_LENGTH - kSequence - kBlock - 1] ^= 0x40;
  call(s.taker, CryptCode::DecryptMessage, b);
  EXPECT_EQ(s.taker.CRYPT_STATUS, 13);
  EXPECT_EQ(s.taker.CRYPT_SEQUENCE, 2u);
}

TEST(LinkCrypt, LengthsFromThePeerAreCheckedBeforeUse) {
  Session s;
  struct Case {
    const char* name;
    std::int32_t total, c;
  } cases[] = {
      {"no room for c", 3, 16},
      {"c below a block", 160, 0},
      {"c past the bundle", 160, 157},
      {"no blob left", 160, 156},
      {"beyond the buffer", 524289, 16},
      {"negative c", 160, -8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Buffer b;
    std::memcpy(b.b.get(), s.bundle.data(), s.bundle.size());
    b.b->CRYPT_LENGTH = c.total;
    qv::putLittle32(b.b->CRYPT_DATA, static_cast<std::uint32_t>(c.c));
    CryptControlRecord r = newRecord();
    call(r, CryptCode::ImportSessionKey, b);
    EXPECT_EQ(r.CRYPT_STATUS, 10);
    EXPECT_EQ(r.CRYPT_SESSION_KEY, 0);
    EXPECT_EQ(r.CRYPT_WINDOWS_ERROR, ERROR_INVALID_DATA);
  }
  for (const std::int32_t length : {0, 3, 4, 13, 524293}) {
    SCOPED_TRACE("decrypt length " + std::to_string(length));
    Buffer b;
    b.b->CRYPT_LENGTH = length;
    CryptControlRecord r = s.taker;
    call(r, CryptCode::DecryptMessage, b);
    EXPECT_EQ(r.CRYPT_STATUS, 13);
    EXPECT_EQ(r.CRYPT_SEQUENCE, s.taker.CRYPT_SEQUENCE);
  }
  Buffer b;
  b.b->CRYPT_LENGTH = -1;
  CryptControlRecord r = s.maker;
  call(r, CryptCode::EncryptMessage, b);
  EXPECT_EQ(r.CRYPT_STATUS, 12);
  b.b->CRYPT_LENGTH = 524285;  // the cipher text and its sequence number would pass the buffer
  call(r, CryptCode::EncryptMessage, b);
  EXPECT_EQ(r.CRYPT_STATUS, 12);
}

TEST(LinkCrypt, TheHashOfABlobIsItsSha256) {
  CryptControlRecord r = newRecord();
  Buffer b;
  b.set("abc");
  call(r, CryptCode::KeyBlobHash, b);
  ASSERT_EQ(r.CRYPT_STATUS, 0) << messageOf(r);
  EXPECT_EQ(b.data(), std::string("\xba\x78\x16\xbf\x8f\x01\xcf\xea\x41\x41\x40\xde\x5d\xae\x22\x23"
                                  "\xb0\x03\x61\xa3\x96\x17\x7a\x9c\xb4\x10\xff\x61\xf2\x00\x15\xad", 32));
}

TEST(LinkCrypt, RandomBytesAndTheCallsWithoutEffect) {
  CryptControlRecord r = newRecord();
  Buffer b;
  b.b->CRYPT_LENGTH = 32;
  call(r, CryptCode::RandomBytes, b);
  EXPECT_EQ(r.CRYPT_STATUS, 0);
  EXPECT_NE(b.data(), std::string(32, '\xEE'));

  call(r, CryptCode::DestroySessionKey, b);  // no session key: nothing to destroy
  EXPECT_EQ(r.CRYPT_STATUS, 0);
  Buffer untouched;
  untouched.b->CRYPT_LENGTH = 5;
  r.CRYPT_STATUS = 77;
  call(r, 1234, untouched);
  EXPECT_EQ(r.CRYPT_STATUS, 0);
  EXPECT_EQ(untouched.b->CRYPT_LENGTH, 5);
  EXPECT_EQ(untouched.at(0), 0xEE);

  Session s;
  call(s.maker, CryptCode::DestroySessionKey, b);
  EXPECT_EQ(s.maker.CRYPT_SESSION_KEY, 0);
}

constexpr char kContainer[] = "UVH_Irmudsu_Tov";  // the user's key container of the link
constexpr char kGate[] = "QvTestsCryptFirstUseGate", kReady[] = "QvTestsCryptFirstUseReady";
constexpr char kOutVariable[] = "QV_FIRST_USE_OUT", kFolderVariable[] = "QV_FIRST_USE_FOLDER";
constexpr int kPrograms = 4, kRounds = 4;
constexpr DWORD kNewMachineMs = 150000;  // a new prefix made under load, then the rounds

std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (const unsigned char c : bytes) text += {digits[c >> 4], digits[c & 15]};
  return text;
}

std::string variable(const char* name) {
  char value[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? value : "";
}

// The export as one program of the user makes it: "status|message|blob" into the file of
// QV_FIRST_USE_OUT.
int exportInto(const std::string& file) {
  CryptControlRecord r = newRecord();
  Buffer b;
  b.b->CRYPT_LENGTH = 250;
  call(r, CryptCode::ExportKeyPair, b);
  std::ofstream out(file, std::ios::binary);
  out << r.CRYPT_STATUS << "|" << messageOf(r) << "|" << (r.CRYPT_STATUS == 0 ? hex(b.data()) : "") << "\n";
  return out ? 0 : 92;
}

// Says it is ready and waits at the gate, so that all the programs reach the container together,
// then exports the key.
QV_CHILD_CASE(export_at_the_gate) {
  HANDLE ready = OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, kReady);
  HANDLE gate = OpenEventA(SYNCHRONIZE, FALSE, kGate);
  if (ready == nullptr || gate == nullptr) return 90;
  ReleaseSemaphore(ready, 1, nullptr);
  CloseHandle(ready);
  if (WaitForSingleObject(gate, 30000) != WAIT_OBJECT_0) return 91;
  CloseHandle(gate);
  return exportInto(variable(kOutVariable));
}

QV_CHILD_CASE(export_alone) {
  return exportInto(variable(kOutVariable));
}

std::string outFile(const std::string& folder, int round, int program) {
  return folder + "\\r" + std::to_string(round) + "p" + std::to_string(program) + ".txt";
}

// Run in a prefix of its own, where no other program uses the user's container: each round starts
// the programs at once at the gate, then one more alone, as a later run of the user; the rounds
// after the first remove the container again first. The programs' lines land in the folder.
QV_CHILD_CASE(first_use_rounds) {
  const std::string folder = variable(kFolderVariable);
  if (folder.empty()) return 93;
  for (int round = 0; round < kRounds; ++round) {
    if (round > 0) {
      HCRYPTPROV gone = 0;
      CryptAcquireContextA(&gone, kContainer, MS_ENHANCED_PROV_A, PROV_RSA_FULL, CRYPT_DELETEKEYSET);
    }
    HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, kGate),
           ready = CreateSemaphoreA(nullptr, 0, kPrograms, kReady);
    if (gate == nullptr || ready == nullptr) return 94;
    std::vector<std::unique_ptr<qv::test::ChildProcess>> programs;
    for (int p = 0; p < kPrograms; ++p) {
      programs.push_back(std::make_unique<qv::test::ChildProcess>(
          "export_at_the_gate", qv::test::withEnvironment({{kOutVariable, outFile(folder, round, p)}})));
    }
    bool allReady = true;
    for (int p = 0; p < kPrograms && allReady; ++p)
      allReady = WaitForSingleObject(ready, 30000) == WAIT_OBJECT_0;
    SetEvent(gate);
    for (auto& program : programs) program->wait();
    CloseHandle(gate);
    CloseHandle(ready);
    if (!allReady) return 95;
    qv::test::runChild("export_alone",
                       qv::test::withEnvironment({{kOutVariable, outFile(folder, round, kPrograms)}}));
  }
  return 0;
}

// The first use of the user's key pair on a new machine, by several programs of the user started
// at the same moment (a client and a job, two jobs): each gets the one pair the container keeps, so
// all of them and a later run export the same public key. The machine is a Wine prefix made for the
// test, so that no other test's program meets its container.
TEST(LinkCryptFirstUse, ProgramsStartedTogetherOnANewMachineAllExportTheOneKeyOfTheContainer) {
  using qv::test::runHostCommand;
  using qv::test::shellQuoted;
  const std::string host = "/tmp/qv-new-machine-" + std::to_string(GetCurrentProcessId());
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string folder = qv::test::windowsPathOf(host + "/out");
  const std::string prefix = "WINEPREFIX=" + shellQuoted(host + "/prefix") + " ";
  const qv::test::HostRun run = runHostCommand(
      "rm -rf " + shellQuoted(host) + " && mkdir -p " + shellQuoted(host + "/out") + " && export " + prefix +
          "WINEARCH=win32 WINEDEBUG=-all DISPLAY= " + kFolderVariable + "=" + shellQuoted(folder) +
          " && timeout " + std::to_string(kNewMachineMs / 1000 - 10) + " wine " +
          shellQuoted(qv::test::hostPathOf(self)) +
          " --qv-child=first_use_rounds; code=$?; wineserver -k; exit $code",
      kNewMachineMs);
  std::vector<std::vector<std::string>> lines(kRounds);
  for (int round = 0; round < kRounds; ++round) {
    for (int p = 0; p <= kPrograms; ++p) {
      std::ifstream in(outFile(folder, round, p));
      std::string line;
      std::getline(in, line);
      lines[round].push_back(line);
    }
  }
  runHostCommand("rm -rf " + shellQuoted(host), 60000);
  ASSERT_TRUE(run.finished) << "no end within the time";
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<std::string>& got = lines[round];
    ASSERT_EQ(got[0].rfind("0||", 0), 0u) << "round " << round << ": " << got[0];
    EXPECT_EQ(got[0].size(), 3 + 2 * 148u) << "round " << round;
    for (int p = 1; p <= kPrograms; ++p) {
      EXPECT_EQ(got[p], got[0]) << "round " << round
                                << (p == kPrograms ? ", the later run" : ", program " + std::to_string(p));
    }
  }
}

}  // namespace
