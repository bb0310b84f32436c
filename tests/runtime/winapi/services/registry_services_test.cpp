// The registry services through the calling stub and the DLL, with the runtime started on a main
// panel that names its company and application keys: every data format written and read back, the
// services' own failures, the root keys, key trees, long key paths, and no key left open; in child
// processes, the runtime not started and a main panel without keys.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/records/services/registry_record.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"

namespace {

using qv::services::RegistryRecord;
using qv::test::expectDone;
using qv::test::ServiceCallAreas;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

constexpr std::int32_t kCallersCode = 4242;  // failures leave the code field as the caller set it
constexpr const char* kApplication = "Orders";

// The process id keeps parallel runs apart. A child process has an id of its own, so its company
// key never coincides with its parent's.
std::string company() {
  return "QvRegSvc" + std::to_string(GetCurrentProcessId());
}

// The application's key below HKEY_CURRENT_USER, and a key below it.
std::string applicationKey() {
  return "Software\\" + company() + "\\" + kApplication;
}
// With process id 1234, below("Foreign") is Software\QvRegSvc1234\Orders\Foreign. The tests use it
// to look directly at the key that a service was given as the bare subkey "Foreign".
std::string below(const std::string& subkey) {
  return applicationKey() + "\\" + subkey;
}

// An empty company key also blanks the application key, so one argument gives a panel with both
// keys or with neither.
TestPanel mainPanelWithKeys(const std::string& companyKey) {
  TestPanel p = qv::test::mainPanel("PREGSVC");
  qv::setText(p.globals().COMPANY_NAME_KEY, companyKey);
  qv::setText(p.globals().APPLICATION_NAME_KEY, companyKey.empty() ? "" : kApplication);
  return p;
}

// One registry service call; the record starts blank with the given key, value name and major key.
struct RegistryCall : ServiceCallAreas {
  // The blanks must come first, as they cover the whole record. Format and byte count are then set
  // again, because a count left as blanks would be a large number and a blank format is not the
  // X'00' that the text cases use. The major key goes into the second call area, outside the
  // record; X'00' there selects the application's key.
  RegistryCall(std::int16_t code, const std::string& subkey, const std::string& name = "Value", char major = '\0')
      : ServiceCallAreas(code, kCallersCode) {
    std::memset(&reg(), ' ', sizeof(RegistryRecord));
    qv::setText(reg().REGISTRY_SUBKEY, subkey);
    qv::setText(reg().REGISTRY_VALUENAME, name);
    reg().REGISTRY_DATA_FORMAT = '\0';
    reg().REGISTRY_DATA_BYTES = 0;
    buffers[1][0] = major;
  }
  RegistryRecord& reg() { return as<RegistryRecord>(0); }
  // Fills the whole field before copying, so every byte behind the data is known and a test can
  // tell padding from leftovers. The bytes must not be longer than the field. It returns the call
  // so that format() and run() can be chained.
  RegistryCall& data(const std::string& bytes, char fill = ' ') {
    std::memset(reg().REGISTRY_DATA, fill, sizeof reg().REGISTRY_DATA);
    std::memcpy(reg().REGISTRY_DATA, bytes.data(), bytes.size());
    return *this;
  }
  // Sets both fields each time: format('#') alone also puts the byte count back to 0.
  RegistryCall& format(char code, std::int32_t bytes = 0) {
    reg().REGISTRY_DATA_FORMAT = code;
    reg().REGISTRY_DATA_BYTES = bytes;
    return *this;
  }
  std::string dataField() { return std::string(reg().REGISTRY_DATA, sizeof reg().REGISTRY_DATA); }
};

// What Windows itself holds for a value, read without the services, so that a put is not checked
// merely by the matching get.
struct Stored {
  bool found = false;
  DWORD type = 0;
  std::string bytes;
};

// A missing key and a missing value both give found = false. So does a value above 4096 bytes,
// since the query then fails for lack of room; the tests store less than that. A null name reads
// the key's default value.
Stored stored(HKEY root, const std::string& key, const char* name = "Value") {
  Stored s;
  HKEY k = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &k) != ERROR_SUCCESS) return s;
  std::vector<char> data(4096);
  DWORD length = static_cast<DWORD>(data.size());
  s.found = RegQueryValueExA(k, name, nullptr, &s.type, reinterpret_cast<BYTE*>(data.data()), &length) ==
            ERROR_SUCCESS;
  RegCloseKey(k);
  // The length now holds the number of bytes stored, including any ending X'00', and copying by
  // length keeps zero bytes inside the value.
  if (s.found) s.bytes.assign(data.data(), length);
  return s;
}

bool keyExists(HKEY root, const std::string& key) {
  HKEY k = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  RegCloseKey(k);
  return true;
}

// Creates missing keys on the path and stores exactly the given bytes, so a text gets no X'00'
// unless the caller includes one. A failed ASSERT leaves this helper but not the calling test,
// which goes on and fails at its own checks.
void storeDirectly(HKEY root, const std::string& key, const char* name, DWORD type, const std::string& bytes) {
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(k, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                           static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
  RegCloseKey(k);
}

// The runtime runs on one main panel with keys for all cases of the process.
class RegistryServices : public testing::Test {
 protected:
  // GoogleTest runs this once per suite, and RegistryFormats inherits it, so each of the two
  // suites opens its own panel. The reporter exists before the panel is called, and the panel call
  // is what starts the runtime.
  static void SetUpTestSuite() {
    reporter_ = new qv::test::BoxReporter;
    panel_ = new TestPanel(mainPanelWithKeys(company()));
    panel_->call(DO::kDisplayAndReturn);
  }
  static void TearDownTestSuite() {
    // The panel is closed while it and the reporter still exist. The company's key goes last, with
    // everything that the suite's tests left below it under HKEY_CURRENT_USER.
    panel_->call(DO::kClose);
    delete panel_;
    delete reporter_;
    RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\" + company()).c_str());
  }
  static inline TestPanel* panel_ = nullptr;
  static inline qv::test::BoxReporter* reporter_ = nullptr;
};

// ---- Every format, written and read back ----

struct FormatCase {
  const char* what;
  char format;
  std::string data;    // the start of REGISTRY-DATA; the rest holds `fill`
  char fill;
  // The count matters for formats B and 3. The DWORD and QWORD rows pass 0 and still store 4 and 8
  // bytes, as their format fixes the length.
  std::int32_t bytes;  // REGISTRY-DATA-BYTES of a binary put
  DWORD storedType;
  std::string storedBytes;
  // Not always the format put: a text put as '1' comes back as X'00', and a binary put as '3'
  // comes back as 'B'.
  char gotFormat;
  std::int32_t gotBytes;
  std::string gotData;  // the start of REGISTRY-DATA after the get; the rest holds gotFill
  char gotFill;
};

// Gives 1, 8, 15 and so on, modulo 256. As 7 is odd, all 256 byte values occur before the pattern
// repeats; index 73 gives 512, which is X'00'. A long binary therefore contains zero bytes and
// blanks that must not end it early.
std::string sequence(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + 1);
  return s;
}

// Fills the data field completely, with no blank to mark the end of the text. With its X'00' it
// takes 1024 bytes in the registry.
const std::string kLongText(1023, 'x');
// The length 11 is 5 + 1 + 5. Without it the string would stop at the first X'00' and hold just
// "north".
const std::string kList("north\0south", 11);

// Texts lose their trailing blanks and gain an X'00' when stored, and the count returned leaves
// that X'00' out: "abc" is stored as 4 bytes and read as 3. An all-blank text keeps one blank. A
// list differs: its 11 bytes gain an X'00', and the get counts it, giving 12. %TEMP% comes back
// unexpanded.
const FormatCase kFormats[] = {
    {"text", '\0', "abc", ' ', 0, REG_SZ, std::string("abc\0", 4), '\0', 3, "abc", ' '},
    {"text as 1", '1', "abc", ' ', 0, REG_SZ, std::string("abc\0", 4), '\0', 3, "abc", ' '},
    {"all blanks", '\0', "", ' ', 0, REG_SZ, std::string(" \0", 2), '\0', 1, "", ' '},
    {"1023 characters", '\0', kLongText, ' ', 0, REG_SZ, kLongText + '\0', '\0', 1023, kLongText, ' '},
    {"expandable", '2', "%TEMP%\\orders", ' ', 0, REG_EXPAND_SZ, std::string("%TEMP%\\orders\0", 14), '2', 13,
     "%TEMP%\\orders", ' '},
    {"list", '7', kList, ' ', 0, REG_MULTI_SZ, kList + '\0', '7', 12, kList + '\0', ' '},
    {"binary", 'B', std::string("\x01\x00\xff \x00", 5), '#', 5, REG_BINARY, std::string("\x01\x00\xff \x00", 5),
     'B', 5, std::string("\x01\x00\xff \x00", 5), '\0'},
    {"binary as 3", '3', "\x7f\x80", '#', 2, REG_BINARY, "\x7f\x80", 'B', 2, "\x7f\x80", '\0'},
    {"binary of 0 bytes", 'B', "", '#', 0, REG_BINARY, "", 'B', 0, "", '\0'},
    {"binary of 1023 bytes", 'B', sequence(1023), '#', 1023, REG_BINARY, sequence(1023), 'B', 1023, sequence(1023),
     '\0'},
    {"raw DWORD", '4', "1234", '#', 0, REG_DWORD, "1234", '4', 4, "1234", '\0'},
    {"QWORD", '8', "\x01\x02\x03\x04\x05\x06\x07\x08", '#', 0, REG_QWORD, "\x01\x02\x03\x04\x05\x06\x07\x08", '8', 8,
     "\x01\x02\x03\x04\x05\x06\x07\x08", '\0'},
};

// The same case through the application's services and through the chosen-root services with
// major key X'00', which name the same key.
struct FormatRun {
  // Points into kFormats, which lives as long as the program, so the parameters stay valid while
  // the tests run.
  const FormatCase* format;
  bool chosenRoot;
};

class RegistryFormats : public RegistryServices, public testing::WithParamInterface<FormatRun> {};

TEST_P(RegistryFormats, AreWrittenAsTheirRegistryTypeAndReadBack) {
  const FormatCase& k = *GetParam().format;
  const bool chosen = GetParam().chosenRoot;
  // Each way has its own subkey, so a value written by one cannot satisfy the check of the other.
  // Successive formats overwrite the same value, which also makes a put replace a value of another
  // type.
  const std::string subkey = std::string("Formats\\") + (chosen ? "Chosen" : "Own");
  RegistryCall put(chosen ? 1104 : 1004, subkey);
  put.data(k.data, k.fill).format(k.format, k.bytes);
  put.run();
  expectDone(put);
  const Stored s = stored(HKEY_CURRENT_USER, below(subkey));
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.type, k.storedType);
  EXPECT_EQ(s.bytes, k.storedBytes);

  RegistryCall get(chosen ? 1105 : 1005, subkey);
  // No case expects '#' as format, -5 as count or '#' as fill, so a field that the get leaves
  // alone fails the comparison.
  get.data("", '#').format('#', -5);
  get.run();
  expectDone(get);
  EXPECT_EQ(get.reg().REGISTRY_DATA_FORMAT, k.gotFormat);
  EXPECT_EQ(get.reg().REGISTRY_DATA_BYTES, k.gotBytes);
  std::string expected = k.gotData;
  // The comparison covers the whole field: after "abc" come 1020 blanks, and after a 5-byte binary
  // 1018 zero bytes.
  expected.resize(1023, k.gotFill);
  EXPECT_EQ(get.dataField(), expected);
}

std::vector<FormatRun> formatRuns() {
  std::vector<FormatRun> runs;
  for (const FormatCase& k : kFormats) {
    runs.push_back({&k, false});
    runs.push_back({&k, true});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, RegistryFormats, testing::ValuesIn(formatRuns()),
                         [](const testing::TestParamInfo<FormatRun>& info) {
                           std::string name = info.param.format->what;
                           // GoogleTest allows only letters, digits and underscores here, so "text
                           // as 1" becomes text_as_1_own. Names must also be unique, so two rows
                           // must not differ by punctuation alone. The cast keeps the argument
                           // within the range that isalnum accepts.
                           for (char& c : name) c = isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name + (info.param.chosenRoot ? "_chosen" : "_own");
                         });

TEST_F(RegistryServices, ReadValuesThatTheServicesDoNotWrite) {
  // A text stored without its X'00' is read up to the bytes returned.
  storeDirectly(HKEY_CURRENT_USER, below("Foreign"), "Unended", REG_SZ, std::string(10, 'u'));
  RegistryCall unended(1005, "Foreign", "Unended");
  // The '#' proves that the get itself sets the format to X'00'.
  unended.format('#').run();
  expectDone(unended);
  EXPECT_EQ(unended.reg().REGISTRY_DATA_BYTES, 10);
  EXPECT_EQ(unended.dataField(), std::string(10, 'u') + std::string(1013, ' '));
  EXPECT_EQ(unended.reg().REGISTRY_DATA_FORMAT, '\0');

  // A DWORD of other than 4 bytes is still reported as 4.
  storeDirectly(HKEY_CURRENT_USER, below("Foreign"), "Short", REG_DWORD, "\x05\x06");
  RegistryCall shortNumber(1005, "Foreign", "Short");
  shortNumber.run();
  expectDone(shortNumber);
  EXPECT_EQ(shortNumber.reg().REGISTRY_DATA_BYTES, 4);
  // The 2 stored bytes are followed by zeros up to the field's 1023, so the 4 bytes reported are
  // 05 06 00 00.
  EXPECT_EQ(shortNumber.dataField(), "\x05\x06" + std::string(1021, '\0'));

  // The default value of a key is the one whose name begins with X'00'.
  RegistryCall putDefault(1004, "Foreign", std::string(1, '\0'));
  putDefault.data("unnamed").run();
  expectDone(putDefault);
  EXPECT_EQ(stored(HKEY_CURRENT_USER, below("Foreign"), nullptr).bytes, std::string("unnamed\0", 8));
}

// ---- Own failures ----

struct FailureCase {
  const char* what;
  std::int16_t code;
  std::string subkey;
  // Applied after the common setup of the call, so it can override any field the test has set.
  std::function<void(RegistryCall&)> change;
  std::string message;
};

// With process id 1234 the application's key has 28 characters, so a total of 255 needs 226 times
// 'k'. The total must exceed the key's length by more than one, or the unsigned subtraction wraps
// around.
std::string pathOfLength(std::size_t total) {
  // The application's key, a backslash, and a subkey that brings the path to `total` characters.
  return std::string(total - applicationKey().size() - 1, 'k');
}

// Rows without a change still need something to call, because calling an empty std::function
// throws.
void noChange(RegistryCall&) {}

std::vector<FailureCase> failureCases() {
  // These helpers return functions that run after this one has ended, so they capture by value.
  // The name helper keeps just a pointer, which is fine for string literals.
  auto major = [](char m) { return [m](RegistryCall& c) { c.buffers[1][0] = m; }; };
  auto name = [](const char* n) { return [n](RegistryCall& c) { qv::setText(c.reg().REGISTRY_VALUENAME, n); }; };
  auto format = [](char f, std::int32_t bytes) { return [f, bytes](RegistryCall& c) { c.format(f, bytes); }; };
  // Built by count, because the literal "\0" would convert to an empty string and merely repeat
  // the blank-subkey row.
  const std::string subkeyNul(1, '\0');
  // The rows for "Long" and "BigEndian" depend on values that the test stores first. The limits
  // are tried one step outside: counts -1 and 1024 around 0 to 1023, and a path of 255 where 254
  // is still accepted.
  return {
      {"blank subkey", 1004, "", noChange, "REGISTRY-SUBKEY is missing or invalid."},
      {"subkey of X'00'", 1007, subkeyNul, noChange, "REGISTRY-SUBKEY is missing or invalid."},
      {"blank major key", 1104, "Failures", major(' '), "EX-REGISTRY-MAJOR-KEY missing or invalid."},
      {"major key 6", 1107, "Failures", major('6'), "EX-REGISTRY-MAJOR-KEY missing or invalid."},
      {"blank value name", 1004, "Failures", name(""), "REGISTRY-VALUENAME is missing or invalid."},
      {"blank value name, delete", 1106, "Failures", name(""), "REGISTRY-VALUENAME is missing or invalid."},
      {"binary of -1", 1004, "Failures", format('B', -1), "REGISTRY-DATA-BYTES is < 0 or > 1023."},
      {"binary of 1024", 1104, "Failures", format('3', 1024), "REGISTRY-DATA-BYTES is < 0 or > 1023."},
      {"format Z", 1004, "Failures", format('Z', 0), "REGISTRY-DATA-FORMAT is not supported."},
      {"path of 255, put", 1004, pathOfLength(255), noChange, "Registry key length exceeds 255 bytes."},
      {"path of 255, get", 1005, pathOfLength(255), noChange, "Registry key length exceeds 255 bytes."},
      {"path of 255, delete value", 1006, pathOfLength(255), noChange, "Registry key length exceeds 255 bytes."},
      {"path of 255, delete key", 1007, pathOfLength(255), noChange, "Registry key length exceeds 255 bytes."},
      {"bad path", 1104, "\\QvNoSuch\\Key", major('1'), "Subkey could not be created (RegCreateKeyEx failed)."},
      {"no key, get", 1005, "NoSuchKey", noChange, "Subkey was not found in the registry."},
      {"no key, chosen get", 1105, "NoSuchKey", noChange, "Subkey was not found in the registry."},
      {"no key, delete value", 1006, "NoSuchKey", noChange, "Subkey was not found in the registry."},
      {"no key, chosen delete", 1106, "NoSuchKey", major('1'), "Subkey was not found in the registry."},
      {"no value, get", 1005, "Failures", name("NoSuchValue"), "Value name was not found in the registry."},
      {"no value, delete", 1106, "Failures", name("NoSuchValue"), "Value name was not found in the registry."},
      {"too long", 1005, "Failures", name("Long"), "Value data is longer than 1024 bytes."},
      {"big-endian DWORD", 1105, "Failures", name("BigEndian"), "Data format is not Supported."},
      {"no key, delete key", 1007, "NoSuchKey", noChange, "SHDeleteKey failed."},
  };
}

TEST_F(RegistryServices, FailWithTheirOwnMessagesAndLeaveTheCodeField) {
  // One byte above the 1024 that the message names as the limit.
  storeDirectly(HKEY_CURRENT_USER, below("Failures"), "Long", REG_BINARY, std::string(1025, 'L'));
  storeDirectly(HKEY_CURRENT_USER, below("Failures"), "BigEndian", REG_DWORD_BIG_ENDIAN, std::string("\0\0\0\1", 4));
  for (const FailureCase& k : failureCases()) {
    SCOPED_TRACE(k.what);
    RegistryCall c(k.code, k.subkey);
    // Known contents in the data field and the count show afterwards whether the failing service
    // touched them.
    c.data("kept", '#');
    c.format('\0', 77);
    k.change(c);
    // Taken after the change, since some rows set the format themselves.
    const char formatBefore = c.reg().REGISTRY_DATA_FORMAT;
    c.run();
    expectOwnFailure(c, k.message, kCallersCode);
    if (k.code == 1005) {
      // The application's get blanks its value before it looks for it.
      EXPECT_EQ(c.dataField(), std::string(1023, ' '));
      EXPECT_EQ(c.reg().REGISTRY_DATA_BYTES, 0);
    } else if (k.message == "Data format is not Supported.") {
      // The stored value ends in a byte of 1, so a field of nothing but X'00' shows that the value
      // was not delivered, although its length of 4 was reported.
      EXPECT_EQ(c.dataField(), std::string(1023, '\0'));
      EXPECT_EQ(c.reg().REGISTRY_DATA_BYTES, 4);
      EXPECT_EQ(c.reg().REGISTRY_DATA_FORMAT, formatBefore);
    } else {
      // These failures leave the data as the caller supplied it, including the failed gets through
      // service 1105, unlike those through 1005.
      EXPECT_EQ(c.dataField().substr(0, 5), "kept#");
    }
  }
  // None of the refused puts wrote anything.
  EXPECT_FALSE(stored(HKEY_CURRENT_USER, below("Failures")).found);
  // The refused path began with a backslash; this looks for the same key without it.
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, "QvNoSuch"));
}

TEST_F(RegistryServices, LimitTheApplicationsKeyPathTo254Characters) {
  // The limit counts the whole path below HKEY_CURRENT_USER, company and application included, not
  // just the subkey passed in.
  RegistryCall longest(1004, pathOfLength(254));
  longest.data("fits").run();
  expectDone(longest);
  EXPECT_TRUE(stored(HKEY_CURRENT_USER, below(pathOfLength(254))).found);

  // The chosen-root services leave the length to Windows.
  RegistryCall chosen(1104, pathOfLength(255));
  chosen.data("fits").run();
  expectDone(chosen);
  EXPECT_TRUE(stored(HKEY_CURRENT_USER, below(pathOfLength(255))).found);
}

// ---- Root keys ----

struct RootCase {
  char major;
  HKEY root;
  std::string path;
};

TEST_F(RegistryServices, WriteReadAndDeleteBelowEachRootKey) {
  const std::string own = company();
  // The first two paths have an extra Roots level because the tree delete starts one key above the
  // last. For '1' it would otherwise remove the company's key with the application's key in it;
  // for '2' it would name a single key below the root, which service 1107 refuses. Writing below
  // HKEY_LOCAL_MACHINE normally needs elevated rights.
  const RootCase roots[] = {
      {'1', HKEY_CURRENT_USER, "Software\\" + own + "\\Roots\\Root1"},
      {'2', HKEY_CLASSES_ROOT, own + "\\Roots\\Root2"},
      {'3', HKEY_LOCAL_MACHINE, "Software\\" + own + "\\Root3"},
      {'4', HKEY_USERS, ".DEFAULT\\Software\\" + own + "\\Root4"},
      {'5', HKEY_CURRENT_CONFIG, "Software\\" + own + "\\Root5"},
  };
  for (const RootCase& k : roots) {
    SCOPED_TRACE(k.major);
    RegistryCall put(1104, k.path, "Value", k.major);
    put.data("rooted").run();
    expectDone(put);
    EXPECT_EQ(stored(k.root, k.path).bytes, std::string("rooted\0", 7));

    RegistryCall get(1105, k.path, "Value", k.major);
    get.run();
    expectDone(get);
    // The seventh character checks that the text is followed by a blank and not by its stored
    // X'00'.
    EXPECT_EQ(get.dataField().substr(0, 7), "rooted ");

    RegistryCall drop(1106, k.path, "Value", k.major);
    drop.run();
    expectDone(drop);
    // The value is gone, but its key remains for the tree delete that follows.
    EXPECT_FALSE(stored(k.root, k.path).found);

    // The tree is removed from the company's key down.
    const std::string top = k.path.substr(0, k.path.rfind('\\'));
    // The value name is blank on purpose: a tree delete must not demand one, unlike the put and
    // the value delete.
    RegistryCall tree(1107, top, "", k.major);
    tree.run();
    expectDone(tree);
    EXPECT_FALSE(keyExists(k.root, top));
  }
  // The tree delete for '2' stopped at Roots, so the company's key above it is still there.
  // TearDownTestSuite cleans up below HKEY_CURRENT_USER only.
  RegDeleteTreeA(HKEY_CLASSES_ROOT, own.c_str());
}

// ---- Key trees ----

TEST_F(RegistryServices, DeleteAKeyWithItsWholeTree) {
  // Creates Tree, A and B in one call, so the delete meets keys nested two deep as well as a value
  // on Tree itself.
  storeDirectly(HKEY_CURRENT_USER, below("Tree\\A\\B"), "Deep", REG_SZ, "x");
  storeDirectly(HKEY_CURRENT_USER, below("Tree"), "Top", REG_SZ, "x");
  storeDirectly(HKEY_CURRENT_USER, below("Sibling"), "Stays", REG_SZ, "x");
  RegistryCall tree(1007, "Tree", "");
  tree.run();
  expectDone(tree);
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, below("Tree")));
  EXPECT_TRUE(stored(HKEY_CURRENT_USER, below("Sibling"), "Stays").found);
}

TEST_F(RegistryServices, RefuseATreeDeleteOfAKeyRightBelowTheRoot) {
  // A key of the test's own right below HKEY_CURRENT_USER stands for Software.
  const std::string top = "QvRegTop" + std::to_string(GetCurrentProcessId());
  storeDirectly(HKEY_CURRENT_USER, top + "\\Inner", "Value", REG_SZ, "x");
  // Extra backslashes at either end must not count as another key: all four spellings name one
  // key, and all must be refused.
  for (const std::string& path : {top, top + "\\", "\\" + top, top + "\\\\"}) {
    SCOPED_TRACE(path);
    RegistryCall c(1107, path, "", '1');
    c.run();
    expectOwnFailure(c, "Key path must name at least two keys below the root key.", kCallersCode);
    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, top + "\\Inner"));
  }
  // Two keys below the root are enough, so the same service now deletes Inner and leaves the key
  // above it.
  RegistryCall inner(1107, top + "\\Inner", "", '1');
  inner.run();
  expectDone(inner);
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, top + "\\Inner"));
  RegDeleteTreeA(HKEY_CURRENT_USER, top.c_str());
}

// ---- Keys closed ----

// The handle value the process gets next: the lowest free one, so a key left open moves it up.
std::uintptr_t nextHandle() {
  const HANDLE probe = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // Closed at once, so the probe takes up no handle itself. The result is a number to compare, not
  // a handle to use.
  CloseHandle(probe);
  return reinterpret_cast<std::uintptr_t>(probe);
}

TEST_F(RegistryServices, CloseEveryKeyTheyOpen) {
  storeDirectly(HKEY_CURRENT_USER, below("Handles"), "Long", REG_BINARY, std::string(2000, 'L'));
  storeDirectly(HKEY_CURRENT_USER, below("Handles"), "Odd", REG_NONE, "x");
  auto round = [] {
    for (const char* name : {"Value", "Long", "Odd", "NoSuchValue"}) {
      // Writes to a subkey of its own, which the tree delete at the end of the round removes, so
      // every round has to create that key again.
      RegistryCall put(1004, "Handles\\Put", name);
      put.data("v").run();
      RegistryCall get(1005, "Handles", name);
      get.run();
      RegistryCall chosenGet(1105, "Handles", name);
      chosenGet.run();
      RegistryCall drop(1006, "Handles", name);
      drop.run();
    }
    RegistryCall tree(1007, "Handles\\Put", "");
    tree.run();
  };
  round();  // the first round opens the root keys the registry functions keep
  const std::uintptr_t before = nextHandle();
  for (int i = 0; i < 5; ++i) {
    round();
    // An exact comparison, which holds as long as nothing else in the process opens or closes
    // handles between the rounds.
    EXPECT_EQ(nextHandle(), before) << "round " << i;
  }
}

// ---- Runtime state ----

// Exit codes of the child cases: 0 as expected, otherwise the number of the check that failed.
int checkUntouched(RegistryCall& c, const std::string& message) {
  if (c.record.STATUS != 0) return 1;
  if (c.message() != message) {
    // The exit code can say only which check failed, so the text received goes to stderr.
    std::fprintf(stderr, "message: %s\n", c.message().c_str());
    return 2;
  }
  if (c.record.ERROR_CODE != kCallersCode) return 3;
  if (c.dataField().substr(0, 5) != "kept#" || c.reg().REGISTRY_DATA_BYTES != 9) return 4;
  return 0;
}

// No panel is called here, so the runtime has not started. Major key '1' makes the chosen-root
// services aim at HKEY_CURRENT_USER\Early, while the application's services would aim below the
// application's key.
QV_CHILD_CASE(registry_before_the_runtime_starts) {
  for (std::int16_t code : {1004, 1005, 1006, 1007, 1104, 1105, 1106, 1107}) {
    RegistryCall c(code, "Early", "Value", '1');
    c.data("kept", '#').format('\0', 9);
    c.run();
    // The exit code holds both the service and the check: 11052 means that service 1105 failed
    // check 2.
    if (const int failed = checkUntouched(c, "Runtime not initialised."); failed != 0) return code * 10 + failed;
  }
  // Looks in both places where a put could have written, so a service that reports the failure but
  // still creates a key is found out.
  return keyExists(HKEY_CURRENT_USER, "Early") || keyExists(HKEY_CURRENT_USER, below("Early")) ? 5 : 0;
}

QV_CHILD_CASE(registry_without_keys) {
  qv::test::BoxReporter reporter;
  TestPanel p = mainPanelWithKeys("");
  p.call(DO::kDisplayAndReturn);
  int result = 0;
  // Services 1105 and 1107 are included with major key '1', so the refusal applies even when the
  // call names a root key and needs no application key.
  for (std::int16_t code : {1004, 1005, 1105, 1107}) {
    RegistryCall c(code, "Keyless", "Value", '1');
    c.data("kept", '#').format('\0', 9);
    c.run();
    if (const int failed = checkUntouched(c, "Registry keys not supplied in Main panel."); failed != 0) {
      result = code * 10 + failed;
      // Leaves the loop instead of returning, so that the panel is still closed after a failure.
      break;
    }
  }
  p.call(DO::kClose);
  return result;
}

TEST(RegistryServicesState, FailWithAMessageBeforeThePanelCallStartsTheRuntime) {
  // A process of its own is needed because the fixtures start the runtime in this one. The name
  // must match the one given to QV_CHILD_CASE.
  const qv::test::ChildResult r = qv::test::runChild("registry_before_the_runtime_starts");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

TEST(RegistryServicesState, FailWhenTheMainPanelNamesNoKeys) {
  const qv::test::ChildResult r = qv::test::runChild("registry_without_keys");
  // The exit code means something only if the child ran to its end, so this is checked first and
  // stops the test.
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

}  // namespace
