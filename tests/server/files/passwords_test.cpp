// Passwords kept as verifiers: the derivation against the standard PBKDF2-HMAC-SHA256 vectors, the
// verifier a write leaves instead of the password, checks at login, the plain password of an older
// file replaced after its first good check, and no password's bytes in the database or the logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/files/password_hash.h"
#include "tests/server/files/cio_fixture.h"
#include "tests/support/event_log_reader.h"

namespace qv::test {
namespace {

// Every trace line of the file program reaches the event log, to be searched for passwords.
const bool traced = SetEnvironmentVariableA("QVCIO", "9F") != FALSE;

// The high half of each byte comes first, in lower case, to match the form of the expected
// strings: 0x1f gives "1f".
std::string hexOf(const std::vector<std::uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::vector<std::uint8_t> bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// The size of the output vector sets how many bytes are derived. SHA-256 yields 32 at a time, so
// length 32 needs one block, 40 needs a second cut after 8 bytes, and 64 needs two whole ones. The
// iteration counts run from a single round to 80000.
TEST(PasswordHashTest, MatchesTheStandardVectors) {
  struct Vector {
    const char* password;
    const char* salt;
    std::uint32_t iterations;
    std::size_t length;
    const char* expected;
  };
  const Vector vectors[] = {
      {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
      {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
      {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
       "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
      {"passwd", "salt", 1, 64,
       "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef31"
       "7c71b845b1e30bd509112041d3a19783"},
      {"Password", "NaCl", 80000, 64,
       "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b31"
       "76a272bdebba1d078478f62b397f33c8d"},
  };
  for (const Vector& v : vectors) {
    std::vector<std::uint8_t> out(v.length);
    ASSERT_TRUE(pbkdf2Sha256(bytes(v.password), bytes(v.salt), v.iterations, out)) << v.password;
    EXPECT_EQ(hexOf(out), v.expected) << v.password << " / " << v.salt << " / " << v.iterations;
  }
  // The near misses are a difference in the last byte alone and a value that is a prefix of the
  // other, one byte shorter.
  const std::vector<std::uint8_t> a = bytes("0123456789"), b = bytes("0123456788");
  EXPECT_TRUE(sameBytes(a, a));
  EXPECT_FALSE(sameBytes(a, b));
  EXPECT_FALSE(sameBytes(a, bytes("012345678")));
}

// The constructor makes the user file with "02" and opens it again with "03", so the tests start
// with an open, empty file. A test that plants a row through RawDatabase closes the file with "04"
// first and opens it again afterwards.
class PasswordsTest : public testing::Test {
 protected:
  PasswordsTest() : files("qv_cio_passwords_test") {
    UserRecord u = user("");
    EXPECT_EQ(files.io("02", u), "00");
    EXPECT_EQ(files.io("03", u), "00");
  }
  // The offered password goes through a ten-byte field padded with blanks, the width it has in the
  // record. An empty offer is therefore ten spaces, which is what a user without a password has
  // stored.
  PasswordCheck check(std::string_view id, std::string_view offered) {
    char field[10];
    setText(field, offered);
    return checkPassword(files.block, PasswordKind::kUser, id, field);
  }
  std::string storedField(std::string_view id) {
    RawDatabase raw(files.database());
    // SQL counts from 1, so position 66 is offset 65 of the record. The key is the first 20 bytes,
    // blanks included, and the cast is needed because SQLite does not treat a text and a blob with
    // the same bytes as equal.
    const auto rows = raw.column("SELECT substr(record, 66, 10) FROM SUSERS WHERE record_key = CAST('" +
                                 bytesOf(user(id)).substr(0, 20) + "' AS BLOB)");
    return rows.empty() ? "(none)" : rows[0];
  }
  std::vector<std::string> verifierIds() {
    RawDatabase raw(files.database());
    // Each row becomes one string of kind, id, salt length, iterations and hash length, such as
    // U:ALICE:16:100000:32. Salt and hash are given by length only, so the expected value can be
    // written down in advance.
    return raw.column(
        "SELECT kind || ':' || CAST(rtrim(id) AS TEXT) || ':' || length(salt) || ':' || iterations || ':'"
        " || length(hash) FROM VERIFIERS ORDER BY kind, id");
  }
  // Every file of the folder (the database, its journal, the log) as one text.
  std::string allFiles() {
    std::string all;
    // The journal is searched too, because SQLite's rollback journal holds the earlier content of
    // changed pages and could keep a password the database has already replaced.
    for (const char* name : {"SERVER.DB", "SERVER.DB-journal", "SERVER.LOG", "SERVER.LCK"})
      all += ScratchDirectory::read(files.dir.file(name));
    return all;
  }

  CioFolder files;
  // Ten bytes of X'FF' fill the whole password field. They say that the password is held as a
  // verifier in the other table.
  const std::string marker = std::string(10, '\xFF');
};

TEST_F(PasswordsTest, AWriteKeepsAVerifierInsteadOfThePassword) {
  // The search for passwords at the end covers the event log, so it means little unless the trace
  // was really switched on.
  ASSERT_TRUE(traced);
  EventLogCursor cursor;
  UserRecord u = user("ALICE", "SMITH", "S3CRET-PWD");
  ASSERT_EQ(files.io("10", u), "00");
  // The write changes the caller's record as well as the stored one. The rewrite with "11" further
  // down depends on this: it sends the marker back, not the plain password.
  EXPECT_EQ(std::string(u.USR_PASSWORD, 10), marker) << "the caller's record holds the marker once written";
  EXPECT_EQ(storedField("ALICE"), marker);
  EXPECT_EQ(verifierIds(), std::vector<std::string>{"U:ALICE:16:100000:32"});
  UserRecord blank = user("BOB", "JONES", "");
  ASSERT_EQ(files.io("10", blank), "00");
  EXPECT_EQ(storedField("BOB"), std::string(10, ' ')) << "no password: no verifier";

  struct Case {
    const char* id;
    const char* offered;
    PasswordCheck expected;
    const char* status;
  };
  // A wrong password leaves status 00, since the record was read without trouble; only an id that
  // is not on file gives 23. The refused offers for ALICE differ in the last of ten characters, in
  // case, and by being blank. BOB has no password, so blanks are accepted and anything else is
  // refused.
  const Case cases[] = {
      {"ALICE", "S3CRET-PWD", PasswordCheck::kAccepted, "00"},
      {"ALICE", "S3CRET-PWX", PasswordCheck::kRefused, "00"},
      {"ALICE", "s3cret-pwd", PasswordCheck::kRefused, "00"},
      {"ALICE", "", PasswordCheck::kRefused, "00"},
      {"NOBODY", "S3CRET-PWD", PasswordCheck::kRefused, "23"},
      {"BOB", "", PasswordCheck::kAccepted, "00"},
      {"BOB", "S3CRET-PWD", PasswordCheck::kRefused, "00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check(c.id, c.offered), c.expected) << c.id << " offering " << c.offered;
    EXPECT_EQ(statusOf(files.block), c.status) << c.id << " offering " << c.offered;
  }

  // A rewrite that keeps the marker keeps the verifier; a new password replaces it.
  ASSERT_EQ(files.io("11", u), "00");
  EXPECT_EQ(check("ALICE", "S3CRET-PWD"), PasswordCheck::kAccepted);
  char next[10];
  setText(next, "NEXT-PWD");
  // The new password is set by id alone. The record in u is not involved and still holds the
  // marker.
  ASSERT_TRUE(setPassword(files.block, PasswordKind::kUser, "ALICE", next));
  EXPECT_EQ(check("ALICE", "S3CRET-PWD"), PasswordCheck::kRefused);
  EXPECT_EQ(check("ALICE", "NEXT-PWD"), PasswordCheck::kAccepted);
  // Only the key matters for the delete. The verifier table must then be empty, because BOB's
  // blank password never put a row there.
  UserRecord gone = user("ALICE");
  ASSERT_EQ(files.io("12", gone), "00");
  EXPECT_TRUE(verifierIds().empty()) << "a deleted user's verifier goes with it";

  // The file is closed before its bytes are read from disk.
  files.io("04", u);
  const std::string all = allFiles() + ScratchDirectory::read(eventLogPath());
  for (const char* password : {"S3CRET-PWD", "NEXT-PWD"})
    EXPECT_EQ(all.find(password), std::string::npos) << password << " is kept readable somewhere";
  // This keeps the search above honest: finding no password proves something only if trace lines
  // were written during the test.
  EXPECT_FALSE(cursor.newLines().empty()) << "the file program traced meanwhile";
}

TEST_F(PasswordsTest, APlainPasswordOfAnOlderFileIsReplacedAfterItsFirstGoodCheck) {
  UserRecord u = user("");
  files.io("04", u);
  {
    // The row is planted past the file program, whose own write would have turned the password
    // into a verifier at once. That is how a file from before verifiers looks.
    RawDatabase raw(files.database());
    const UserRecord legacy = user("OLDUSER", "LEGACY", "OLDPASS");
    raw.put("SUSERS", bytesOf(legacy).substr(0, 20), bytesOf(legacy));
  }
  ASSERT_EQ(files.io("03", u), "00");
  EXPECT_EQ(check("OLDUSER", "WRONG"), PasswordCheck::kRefused);
  EXPECT_EQ(storedField("OLDUSER"), "OLDPASS   ") << "a refused check changes nothing";
  EXPECT_EQ(check("OLDUSER", "OLDPASS"), PasswordCheck::kAccepted);
  EXPECT_EQ(storedField("OLDUSER"), marker) << "the marker replaces the plain password";
  // The verifier made at login has the same salt length, iteration count and hash length as one
  // made by a write.
  EXPECT_EQ(verifierIds(), std::vector<std::string>{"U:OLDUSER:16:100000:32"});
  EXPECT_EQ(check("OLDUSER", "OLDPASS"), PasswordCheck::kAccepted) << "now through the verifier";
  EXPECT_EQ(check("OLDUSER", "OLDPASX"), PasswordCheck::kRefused);
  // The last name is blank in the record used for the read, so finding LEGACY there afterwards
  // shows that it came from the file.
  u = user("OLDUSER", "");
  ASSERT_EQ(files.io("06", u), "00");
  EXPECT_EQ(trimmed(u.USR_LAST_NAME), "LEGACY") << "the rest of the record is kept";
  files.io("04", u);
  // Updating a row in SQLite can leave the old bytes in the unused part of a page, where a query
  // does not show them. That is why the raw files are searched and not just the column.
  EXPECT_EQ(allFiles().find("OLDPASS"), std::string::npos) << "the plain password's bytes are gone";
}

// The default password sits in settings record 1 and is checked with an empty id. The test follows
// it through four states: settings closed, never set, set, and offered wrongly. Failed means that
// no judgement was possible, while refused is a judgement.
TEST_F(PasswordsTest, TheDefaultPasswordOfTheSettings) {
  Settings s;
  std::memset(&s, ' ', sizeof s);
  s.r1 = newSettingsRecord();
  char offered[10];
  setText(offered, "ANY");
  EXPECT_EQ(checkPassword(files.block, PasswordKind::kDefault, "", offered), PasswordCheck::kFailed)
      << "the settings are not open";
  ASSERT_EQ(files.cfg("02", 1, s), "00");
  ASSERT_EQ(files.cfg("10", 1, s), "00");
  ASSERT_EQ(files.cfg("03", 1, s), "00");
  // derivationsMade is a running count, so only the difference around a call says anything. It is
  // read again before each check that is measured.
  std::uint64_t before = derivationsMade();
  EXPECT_EQ(checkPassword(files.block, PasswordKind::kDefault, "", offered), PasswordCheck::kRefused)
      << "X'00' in a new file: never set";
  EXPECT_EQ(derivationsMade(), before) << "the server's default never set refuses without a derivation";
  before = derivationsMade();
  EXPECT_EQ(check("NOBODY", "ANY"), PasswordCheck::kRefused);
  EXPECT_EQ(derivationsMade(), before + 1) << "an unknown user costs what a known one costs";
  setText(s.r1.CFG_DEFAULT_PASSWORD, "DEFAULTPW");
  ASSERT_EQ(files.cfg("11", 1, s), "00");
  EXPECT_EQ(std::string(s.r1.CFG_DEFAULT_PASSWORD, 10), marker);
  setText(offered, "DEFAULTPW");
  before = derivationsMade();
  EXPECT_EQ(checkPassword(files.block, PasswordKind::kDefault, "", offered), PasswordCheck::kAccepted)
      << "a default set since the last check is judged as it is stored now";
  EXPECT_EQ(derivationsMade(), before + 1);
  setText(offered, "DEFAULTPX");
  EXPECT_EQ(checkPassword(files.block, PasswordKind::kDefault, "", offered), PasswordCheck::kRefused);
  // Records 2 and 3 hold farm members where record 1 holds the password: taken as they stand.
  std::memset(&s.r2, 'm', sizeof s.r2);
  ASSERT_EQ(files.cfg("10", 2, s), "00");
  Settings read;
  ASSERT_EQ(files.cfg("06", 2, read), "00");
  EXPECT_EQ(bytesOf(read.r2), std::string(387, 'm'));
  EXPECT_EQ(verifierIds(), std::vector<std::string>{"D:01:16:100000:32"});
  files.cfg("04", 1, s);
  EXPECT_EQ(allFiles().find("DEFAULTPW"), std::string::npos);
}

// The offer equals the stored field byte for byte, so a plain comparison would let it in. A marker
// without a verifier row must give kFailed and status 30, which also tells it apart from a wrong
// password.
TEST_F(PasswordsTest, AMarkerWithoutItsVerifierIsNoPassword) {
  UserRecord u = user("");
  files.io("04", u);
  {
    RawDatabase raw(files.database());
    const UserRecord odd = user("ODD", "MARKED", std::string(10, '\xFF'));
    raw.put("SUSERS", bytesOf(odd).substr(0, 20), bytesOf(odd));
  }
  ASSERT_EQ(files.io("01", u), "00");
  EXPECT_EQ(check("ODD", std::string(10, '\xFF')), PasswordCheck::kFailed);
  EXPECT_EQ(statusOf(files.block), "30");
}

}  // namespace
}  // namespace qv::test
