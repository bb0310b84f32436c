// Registry wrappers: keys created, values set, read, deleted, and the failures that keep an error,
// under a key of the test's own below HKEY_CURRENT_USER\Software that the test removes again.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/runtime/winapi/services/services_test_support.h"

namespace {

using qv::test::TextItem;

// Handles travel through the QX_ entries as 32-bit items, so the predefined root is narrowed from
// a pointer to its low 32 bits: 0x80000001 becomes -2147483647 with the same bits. The tests pass
// it by address as the parent key. TestKey creates, closes and removes the key they work in, while
// setValue and queryValue each turn one wrapper call into a plain result to compare.
const std::int32_t kCurrentUser =
    static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(HKEY_CURRENT_USER));
constexpr std::int32_t kAllAccess = KEY_ALL_ACCESS;

// The process id keeps test programs that run at the same time out of each other's keys, and gives
// the child process of the traced run a key of its own.
std::string testKeyPath() {
  return "Software\\QV wrapper test " + std::to_string(GetCurrentProcessId());
}

// Creates the test's key through the wrapper and removes the whole tree again through the shell's
// key deletion, which must leave nothing behind.
class TestKey {
 public:
  explicit TestKey(const DebugBlock& caller) : caller_(caller), path_(testKeyPath()) {}
  ~TestKey() {
    // After close() key_ is 0, so the handle is not closed a second time. The status of the
    // deletion below is not looked at; the direct open that follows is what proves the key gone.
    if (key_) QX_REGCLOSEKEY(&caller_, &key_, &rc_);
    std::int32_t status = -1;
    QX_SHDELETEKEY(&caller_, &kCurrentUser, path_, &status);
    HKEY left = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path_.text().data(), 0, KEY_READ, &left), ERROR_FILE_NOT_FOUND)
        << "the test key is gone";
    if (left) RegCloseKey(left);
  }

  // The disposition: 1 created, 2 opened.
  std::int32_t create() {
    const std::int32_t reserved = 0, options = 0;
    std::int32_t disposition = 0;
    // Cleared first, so that the non-zero check below proves this call wrote a key. A handle still
    // held from an earlier create() would be lost here, so close() must come between two calls.
    key_ = 0;
    QX_REGCREATEKEYEX(&caller_, &kCurrentUser, path_, &reserved, keyClass_, &options, &kAllAccess, nullptr,
                      &key_, &disposition, &rc_);
    EXPECT_EQ(rc_, 0);
    EXPECT_NE(key_, 0);
    return disposition;
  }
  void close() {
    QX_REGCLOSEKEY(&caller_, &key_, &rc_);
    EXPECT_EQ(rc_, 0);
    key_ = 0;
  }
  // Returned by reference because the wrappers take the address of a 32-bit item: &key.key()
  // points at key_ itself.
  const std::int32_t& key() const { return key_; }

 private:
  const DebugBlock& caller_;
  TextItem<1024> path_;
  TextItem<1024> keyClass_;
  std::int32_t key_ = 0;
  std::int32_t rc_ = 0;
};

struct ValueCase {
  const char* name;
  std::int32_t type;
  std::string data;
};

// The lengths are given because the data holds zero bytes, at which a plain C string would end: 16
// letters and blanks plus X'00' make 17, and Pattern would come out empty. Count holds 0x12345678
// with its lowest byte first.
const ValueCase kValues[] = {
    {"Title", REG_SZ, std::string("Quarterly report\0", 17)},
    {"Count", REG_DWORD, std::string("\x78\x56\x34\x12", 4)},
    {"Pattern", REG_BINARY, std::string("\x00\xFF\x10\x20\x30", 5)},
};

// The data is copied into a zero-filled area of 32767 bytes, so it must not be longer than that;
// only its own size is passed as the length. The result starts at -1, so a wrapper that wrote
// nothing would not pass for a success.
std::int32_t setValue(const DebugBlock& caller, std::int32_t key, const char* name, std::int32_t type,
                      const std::string& data) {
  TextItem<1024> nameItem(name);
  std::vector<char> area(32767, '\0');
  std::memcpy(area.data(), data.data(), data.size());
  const std::int32_t reserved = 0, length = static_cast<std::int32_t>(data.size());
  std::int32_t rc = -1;
  QX_REGSETVALUEEX(&caller, &key, nameItem, &reserved, &type, area.data(), &length, &rc);
  return rc;
}

struct Queried {
  std::int32_t rc;
  std::int32_t type;
  std::int32_t length;
  std::string data;
};

// The length item works both ways: it goes in as the room offered and comes back as the value's
// length. Offering less than 32767 simulates a small buffer, but offering more would overstate the
// area. The data is taken over only when rc is 0, so after a failure it stays empty.
Queried queryValue(const DebugBlock& caller, std::int32_t key, const char* name,
                   std::int32_t offered = 32767) {
  TextItem<1024> nameItem(name);
  std::vector<char> area(32767, '\0');
  Queried q{-1, -1, offered, {}};
  QX_REGQUERYVALUEEX(&caller, &key, nameItem, nullptr, &q.type, area.data(), &q.length, &q.rc);
  if (q.rc == 0) q.data.assign(area.data(), q.length);
  return q;
}

const DebugBlock kCaller = qv::test::programBlock("REGTEST");

TEST(RegistryWrappers, CreateGivesANewKeyThenTheExistingOne) {
  TestKey key(kCaller);
  EXPECT_EQ(key.create(), REG_CREATED_NEW_KEY);
  // Closing gives up the handle but leaves the key in the registry, which is why the second
  // create() finds it there.
  key.close();
  EXPECT_EQ(key.create(), REG_OPENED_EXISTING_KEY);
}

TEST(RegistryWrappers, ValuesOfEachTypeAreWrittenAndReadBack) {
  TestKey key(kCaller);
  key.create();
  for (const ValueCase& c : kValues) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(setValue(kCaller, key.key(), c.name, c.type, c.data), 0);
    const Queried q = queryValue(kCaller, key.key(), c.name);
    EXPECT_EQ(q.rc, 0);
    EXPECT_EQ(q.type, c.type);
    EXPECT_EQ(q.length, static_cast<std::int32_t>(c.data.size()));
    EXPECT_EQ(q.data, c.data);
  }
}

TEST(RegistryWrappers, ATooSmallBufferGivesMoreDataAndTheFullLength) {
  TestKey key(kCaller);
  key.create();
  ASSERT_EQ(setValue(kCaller, key.key(), kValues[0].name, REG_SZ, kValues[0].data), 0);
  // Four bytes are offered for a value of 17, so the length item goes in as 4 and must come back
  // as 17, from which a caller can size its next buffer.
  const Queried q = queryValue(kCaller, key.key(), kValues[0].name, 4);
  EXPECT_EQ(q.rc, ERROR_MORE_DATA);
  EXPECT_EQ(q.length, 17) << "the value's full length";
}

TEST(RegistryWrappers, ADeletedValueIsNotFoundAndKeepsNoErrorUntraced) {
  TestKey key(kCaller);
  key.create();
  ASSERT_EQ(setValue(kCaller, key.key(), "Temporary", REG_SZ, std::string("x\0", 2)), 0);
  // A known error is planted once the key and value exist. The failures that follow give other
  // codes, so finding ERROR_INVALID_HANDLE at the end shows that none of them replaced it.
  qv::test::keepInvalidHandle(kCaller);
  TextItem<1024> name("Temporary");
  std::int32_t rc = -1;
  QX_REGDELETEVALUE(&kCaller, &key.key(), name, &rc);
  EXPECT_EQ(rc, 0);
  QX_REGDELETEVALUE(&kCaller, &key.key(), name, &rc);
  EXPECT_EQ(rc, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(queryValue(kCaller, key.key(), "Temporary").rc, ERROR_FILE_NOT_FOUND);

  TextItem<1024> missing("Software\\No such key of the QV tests");
  std::int32_t opened = 0;
  const std::int32_t options = 0, read = KEY_READ;
  QX_REGOPENKEYEX(&kCaller, &kCurrentUser, missing, &options, &read, &opened, &rc);
  EXPECT_EQ(rc, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(opened, 0);
  HKEY readOnly = nullptr;
  // Opened and closed with the system's own calls: the close wrapper keeps its error even
  // untraced, and a failure there would disturb the check at the end.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, testKeyPath().c_str(), 0, KEY_READ, &readOnly), ERROR_SUCCESS);
  EXPECT_EQ(setValue(kCaller, qv::winapi::resultItem(readOnly), "Temporary", REG_SZ, std::string("x\0", 2)),
            ERROR_ACCESS_DENIED)
      << "a key opened for reading takes no value";
  RegCloseKey(readOnly);
  EXPECT_EQ(qv::test::keptError().code, ERROR_INVALID_HANDLE) << "these keep an error only while tracing";
}

// The registry sets no thread error of its own, so what the close and the create keep is their
// return code, with its system text.
TEST(RegistryWrappers, CloseAndCreateKeepTheirReturnCodeOnEveryFailure) {
  struct Case {
    const char* name;
    std::int32_t (*run)();
  };
  // The lambdas capture nothing, so that they convert to plain function pointers; the caller block
  // and the bad key they use have static storage.
  const Case cases[] = {
      {"close of no key",
       [] {
         std::int32_t rc = -1;
         QX_REGCLOSEKEY(&kCaller, &qv::test::kNoKey, &rc);
         return rc;
       }},
      {"create below no key",
       [] {
         TextItem<1024> subkey("Child"), keyClass;
         const std::int32_t reserved = 0, options = 0;
         std::int32_t created = 0, disposition = 0, rc = -1;
         QX_REGCREATEKEYEX(&kCaller, &qv::test::kNoKey, subkey, &reserved, keyClass, &options, &kAllAccess,
                           nullptr, &created, &disposition, &rc);
         EXPECT_EQ(created, 0);
         return rc;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the thread's error at 0, a wrapper that kept GetLastError instead of the return code
    // would show 0 here rather than ERROR_INVALID_HANDLE.
    SetLastError(0);
    EXPECT_EQ(c.run(), ERROR_INVALID_HANDLE);
    const auto kept = qv::test::keptError();
    EXPECT_EQ(kept.code, ERROR_INVALID_HANDLE);
    EXPECT_EQ(kept.text, qv::test::systemText(ERROR_INVALID_HANDLE));
    EXPECT_EQ(qv::test::lastErrorCode(kCaller), ERROR_INVALID_HANDLE);
  }
}

// The traced run: each entry's lines, with names shown as the bytes of their items.
const DebugBlock kTracingCaller = qv::test::programBlock("REGTEST", '9');

// Runs in the child process that runTraced starts under this name. Each step that fails returns
// its own number, so the exit code tells the parent where it stopped. The parent counts lines, so
// adding or dropping a call here changes its expected sizes: one create, one set, one query that
// succeeds, one that fails, one delete, and the close and tree deletion from TestKey's destructor.
QV_CHILD_CASE(traced_registry) {
  TestKey key(kTracingCaller);
  if (key.create() != REG_CREATED_NEW_KEY) return 1;
  if (setValue(kTracingCaller, key.key(), "Count", REG_DWORD, kValues[1].data) != 0) return 2;
  if (queryValue(kTracingCaller, key.key(), "Count").rc != 0) return 3;
  if (queryValue(kTracingCaller, key.key(), "Absent").rc != ERROR_FILE_NOT_FOUND) return 4;
  // Under a tracing caller the failed query does keep its error, unlike in the untraced test
  // above.
  if (qv::test::keptError().code != ERROR_FILE_NOT_FOUND) return 5;
  TextItem<1024> name("Count");
  std::int32_t rc = -1;
  QX_REGDELETEVALUE(&kTracingCaller, &key.key(), name, &rc);
  return rc == 0 ? 0 : 6;
}

TEST(RegistryWrappers, TracedCallsWriteTheirLines) {
  const auto run = qv::test::runTraced("traced_registry");
  // A child that hung or stopped early would leave lines out, so its end is checked before any
  // line is read.
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  using qv::test::labelled;

  for (const char* pre :
       {"RegCreateKeyEx", "RegSetValueEx", "RegQueryValueEx", "RegDeleteValue", "RegCloseKey"}) {
    const auto lines = labelled(run.lines, pre);
    ASSERT_FALSE(lines.empty()) << pre;
    EXPECT_EQ(lines[0].value(1), "Pre-Call            ");
  }

  // Names show as the first 20 bytes of their items, the X'00' after them included.
  const TextItem<1024> path("Software\\QV wrapper test ");
  const auto created = labelled(run.lines, "RegCreateKeyEx       (Subkey/hKey)");
  ASSERT_EQ(created.size(), 1u);
  // The fixed part of the path is 25 characters long, so its first 20 end before the process id.
  // The parent can therefore compare without knowing the child's id.
  EXPECT_EQ(created[0].value(1), path.head(20));
  EXPECT_EQ(created[0].caller, "REGTEST ");

  const TextItem<1024> count("Count");
  const auto set = labelled(run.lines, "RegSetValueEx     (Name/Type/Data)");
  ASSERT_EQ(set.size(), 1u);
  // Five letters, then 15 zero bytes from the item's filling.
  EXPECT_EQ(set[0].value(1), count.head(20));
  EXPECT_EQ(set[0].value(2), qv::test::hexShown(REG_DWORD));
  // Eleven characters for the four data bytes, in stored order, then four zero bytes from the area
  // that setValue cleared: 15 in all.
  EXPECT_EQ(set[0].value(3), " 7856 3412h" + std::string(4, '\0'))
      << "four bytes in hexadecimal, the rest as they stand";
  EXPECT_EQ(set[0].value(4), qv::test::numberShown(4));
  EXPECT_EQ(set[0].value(5), qv::test::numberShown(0));
  EXPECT_EQ(labelled(run.lines, "RegQueryValueEx   (Name/Type/Data)").size(), 1u);

  const auto missing = labelled(run.lines, ">RegQueryValueEx  (Name/Type/Data)");
  ASSERT_EQ(missing.size(), 2u) << "the values line, then the system text line";
  EXPECT_EQ(missing[0].value(1), TextItem<1024>("Absent").head(20));
  EXPECT_EQ(missing[0].value(5), qv::test::numberShown(ERROR_FILE_NOT_FOUND));
  // The system text runs across the first 65 characters of the line, and the return code follows
  // as the fifth value.
  EXPECT_EQ(missing[1].values.substr(0, 65), qv::test::padded(qv::test::shownText(ERROR_FILE_NOT_FOUND), 65));
  EXPECT_EQ(missing[1].value(5), qv::signedDisplay(ERROR_FILE_NOT_FOUND) + "(Rc)");

  const auto deleted = labelled(run.lines, "RegDeleteVAlue      (Name/hKey/RC)");
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].value(1), count.head(20));
  // A deletion has only a name, a key and a return code to show, so the third and fourth values
  // stay blank.
  EXPECT_EQ(deleted[0].value(3), std::string(15, ' '));
  EXPECT_EQ(deleted[0].value(4), std::string(15, ' '));
  EXPECT_EQ(deleted[0].value(5), qv::test::numberShown(0));

  const auto closed = labelled(run.lines, "RegCloseKey              (hKey/RC)");
  // The child never calls close() itself; this single line comes from TestKey's destructor.
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].value(2), qv::test::hexShown(0));
  EXPECT_EQ(labelled(run.lines, "SHDeleteKey").size(), 2u) << "the pre-call and the result line";
}

}  // namespace
