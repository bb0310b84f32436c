// The system information, environment, text and bit services through the DLL, against what
// Windows itself reports: version, Windows directory and its room, shell folders, environment
// variables, names, case, time, command line and the packing of flag bytes.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <string>

#include "runtime/records/services/service_list.h"
#include "runtime/records/services/system_items.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/support/box_watcher.h"

namespace {

using namespace qv::services;
using qv::test::nulBytes;
using qv::test::ServiceCallAreas;

// Runs the system, environment, case and bit services and compares their results with what the
// test asks Windows for directly, or with fixed bytes. A case places its input in the numbered
// buffers of a ServiceCallAreas, calls run(), then reads the status, error code, message and
// buffers; which buffer holds the count, the name or the result depends on the function. Buffer
// bytes that nobody has written read as '#', so a check one byte past a result shows where the
// writing stopped. The environment cases share one variable of this process, which the first of
// them removes at its end.
std::string windowsDirectory() {
  char path[MAX_PATH] = {};
  GetWindowsDirectoryA(path, MAX_PATH);
  return path;
}

TEST(SystemServices, TheVersionRecordIsWhatWindowsReports) {
  ServiceCallAreas c(kFunctionGetVersion);
  c.run();
  OSVERSIONINFOA expected{};
  // GetVersionExA refuses a structure whose size has not been filled in.
  expected.dwOSVersionInfoSize = sizeof expected;
  ASSERT_TRUE(GetVersionExA(&expected));
  const auto& got = c.as<OSVERSIONINFOA>(0);
  EXPECT_NE(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  // Success leaves no text here: the whole message area is X'00', unlike the functions that report
  // "Operation completed ok".
  EXPECT_EQ(c.rawMessage(), nulBytes(255));
  EXPECT_EQ(got.dwOSVersionInfoSize, 148u);
  EXPECT_EQ(got.dwMajorVersion, expected.dwMajorVersion);
  EXPECT_EQ(got.dwMinorVersion, expected.dwMinorVersion);
  EXPECT_EQ(got.dwBuildNumber, expected.dwBuildNumber);
  EXPECT_EQ(got.dwPlatformId, expected.dwPlatformId);
  EXPECT_STREQ(got.szCSDVersion, expected.szCSDVersion);
  // Five 4-byte numbers and 128 characters make 148 bytes, so index 148 is the first byte behind
  // the record.
  EXPECT_EQ(c.buffer(0)[148], '#') << "the record is 148 bytes";
}

TEST(SystemServices, TheWindowsDirectoryFitsItsRoomOrTellsTheRoomNeeded) {
  const std::string expected = windowsDirectory();
  const auto length = static_cast<std::int32_t>(expected.size());
  // With "C:\Windows", 10 characters, a room of 11 fits and a room of 10 does not, because the
  // terminator needs a byte as well. The status is then 10 or 0, and buffer 2 holds 10 or the 11
  // bytes needed.
  struct {
    std::int32_t room;
    bool fits;
  } cases[] = {{260, true}, {length + 1, true}, {length, false}, {1, false}};
  for (const auto& k : cases) {
    ServiceCallAreas c(kFunctionGetWindowsDirectory);
    c.as<std::int32_t>(1) = k.room;
    c.run();
    if (k.fits) {
      EXPECT_EQ(c.record.STATUS, length) << k.room;
      EXPECT_EQ(c.as<std::int32_t>(2), length);
      EXPECT_EQ(std::string(c.buffer(0), length + 1), expected + '\0');
      EXPECT_EQ(c.rawMessage(), nulBytes(255));
    } else {
      EXPECT_EQ(c.record.STATUS, 0) << k.room;
      EXPECT_EQ(c.record.ERROR_CODE, 0);
      EXPECT_EQ(c.as<std::int32_t>(2), length + 1) << "the room needed, with the terminator";
      const std::string text = "Directory is larger than buffer provided.";
      // The text takes 41 bytes and its X'00' one more, so 213 blanks fill the area up to 255.
      EXPECT_EQ(c.rawMessage(), text + '\0' + std::string(255 - text.size() - 1, ' '));
    }
  }
}

// Each folder id gives what SHGetFolderPath gives it, put through the COM result table.
TEST(SystemServices, AFolderPathIsReportedByItsComResult) {
  const int ids[] = {CSIDL_WINDOWS,          CSIDL_DESKTOPDIRECTORY,    CSIDL_PERSONAL, CSIDL_CDBURN_AREA,
                     CSIDL_COMMON_OEM_LINKS, CSIDL_RESOURCES_LOCALIZED, 0x7E,           0xFF};
  // The outcome for an id may differ from one system to another, so the loop follows whatever the
  // shell answers. These flags make sure that at least one folder was found and at least one
  // refused.
  bool sawFound = false, sawRefused = false;
  for (int id : ids) {
    char expected[MAX_PATH] = {};
    const HRESULT hr = SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, expected);
    ServiceCallAreas c(kFunctionGetFolderPath);
    c.as<std::int32_t>(1) = id;
    c.run();
    EXPECT_EQ(c.record.ERROR_CODE, hr) << id;
    if (hr == S_OK) {
      sawFound = true;
      EXPECT_EQ(c.record.STATUS, 1) << id;
      EXPECT_EQ(c.message(), "Operation completed ok");
    } else if (hr == S_FALSE) {
      EXPECT_EQ(c.record.STATUS, 2) << id;
      EXPECT_EQ(c.message(), "Ok-But: Dir not Exist");
    } else {
      sawRefused = true;
      EXPECT_EQ(c.record.STATUS, 0) << id;
      if (hr == E_INVALIDARG) {
        EXPECT_EQ(c.message(), "Invalid Argument");
      }
      EXPECT_FALSE(qv::isBlank(c.rawMessage())) << "a failure always has a text";
    }
    if (SUCCEEDED(hr)) {
      EXPECT_STREQ(c.buffer(0), expected) << id;
    }
  }
  EXPECT_TRUE(sawFound);
  EXPECT_TRUE(sawRefused);
}

constexpr std::string_view kVariable = "QV_SYSTEM_SERVICES_TEST";

// A call of 137 or 138 with the variable's name in B, blank-padded, and the room in A.
ServiceCallAreas environmentCall(std::int16_t code, std::int32_t room, std::string_view name = kVariable) {
  ServiceCallAreas c(code);
  c.as<std::int32_t>(0) = room;
  // The name field is blanked over its full width first, since the bytes behind the name would
  // otherwise still be '#'.
  std::memset(c.buffer(1), ' ', kVariableNameWidth);
  c.put(1, name);
  return c;
}

// An undefined variable and one with an empty value both come back as an empty string;
// environmentHolds tells them apart.
std::string environmentValue(std::string_view name) {
  char value[256] = {};
  GetEnvironmentVariableA(std::string(name).c_str(), value, sizeof value);
  return value;
}

// Whether the environment holds the variable, with an empty value too.
bool environmentHolds(std::string_view name) {
  char* block = GetEnvironmentStringsA();
  // The equals sign belongs to the prefix, so a longer name that begins the same way does not
  // count.
  const std::string prefix = std::string(name) + "=";
  bool found = false;
  // The block is a row of strings, each closed by X'00', and an empty string ends it. Each step
  // passes the text and its terminator.
  for (const char* p = block; *p; p += std::strlen(p) + 1) {
    found = found || std::string_view(p).starts_with(prefix);
  }
  FreeEnvironmentStringsA(block);
  return found;
}

TEST(EnvironmentServices, AValueIsSetWithoutItsTrailingBlanksAndReadBack) {
  ServiceCallAreas set = environmentCall(kFunctionSetEnvironmentVariable, 20);
  // The room is 20: three letters and 17 blanks. The service turns those blanks into X'00', and
  // the 21st byte, outside the room, must still be '#'.
  set.put(2, "ABC" + std::string(17, ' '));
  set.run();
  EXPECT_NE(set.record.STATUS, 0);
  EXPECT_EQ(set.rawMessage(), nulBytes(255));
  EXPECT_EQ(std::string(set.buffer(2), 21), "ABC" + std::string(17, '\0') + "#")
      << "closed in the caller's area";
  EXPECT_EQ(environmentValue(kVariable), "ABC");

  ServiceCallAreas get = environmentCall(kFunctionGetEnvironmentVariable, 100);
  get.run();
  EXPECT_EQ(get.record.STATUS, 3) << "the value's length";
  EXPECT_EQ(std::string(get.buffer(2), 5), std::string("ABC\0#", 5)) << "ended by Windows, not padded";

  // Ten characters do not go into a room of 4, so the status is 11, the value and its terminator.
  // A caller tells this from a value's length by comparing the status with the room.
  SetEnvironmentVariableA(std::string(kVariable).c_str(), "0123456789");
  ServiceCallAreas small = environmentCall(kFunctionGetEnvironmentVariable, 4);
  small.run();
  EXPECT_EQ(small.record.STATUS, 11) << "the room needed, greater than the room given";

  // A value of blanks alone shrinks to the empty value, which still defines the variable. Reading
  // the value could not show that, so the environment block is searched.
  ServiceCallAreas blank = environmentCall(kFunctionSetEnvironmentVariable, 20);
  blank.put(2, std::string(20, ' '));
  blank.run();
  EXPECT_NE(blank.record.STATUS, 0);
  EXPECT_TRUE(environmentHolds(kVariable)) << "set as the empty value";
  EXPECT_EQ(environmentValue(kVariable), "");
  // A null value deletes the variable. The next test expects it to be absent after a refused call.
  SetEnvironmentVariableA(std::string(kVariable).c_str(), nullptr);
}

TEST(EnvironmentServices, AnUndefinedVariableFailsAndARoomOutsideTheBuffersIsRefused) {
  ServiceCallAreas undefined = environmentCall(kFunctionGetEnvironmentVariable, 100, "QV_NEVER_SET_ANYWHERE");
  undefined.run();
  EXPECT_EQ(undefined.record.STATUS, 0);

  // One room just below the range and one just above it. The message names the length that was
  // given, and the '#' still in buffer 2 shows that no value was stored.
  struct {
    std::int16_t code;
    std::int32_t room;
    const char* message;
  } refused[] = {{kFunctionGetEnvironmentVariable, -1, "Length not allowed: -1 (0 to 32004)"},
                 {kFunctionSetEnvironmentVariable, 32005, "Length not allowed: 32005 (0 to 32004)"}};
  for (const auto& k : refused) {
    ServiceCallAreas c = environmentCall(k.code, k.room);
    c.run();
    EXPECT_EQ(c.record.STATUS, 0) << k.room;
    EXPECT_EQ(c.message(), k.message);
    EXPECT_EQ(c.buffer(2)[0], '#') << "nothing passed on";
  }
  EXPECT_FALSE(environmentHolds(kVariable));
}

TEST(SystemServices, TheComputerAndUserNamesAreWhatWindowsReports) {
  char computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
  // The size goes in as the room and comes back as the length, so each call has a variable of its
  // own.
  DWORD size = sizeof computer;
  GetComputerNameA(computer, &size);
  char user[260] = {};
  DWORD userSize = sizeof user;
  GetUserNameA(user, &userSize);
  struct {
    std::int16_t code;
    const char* expected;
  } cases[] = {{kFunctionGetComputerName, computer}, {kFunctionGetUserName, user}};
  for (const auto& k : cases) {
    ServiceCallAreas c(k.code);
    c.run();
    EXPECT_NE(c.record.STATUS, 0) << k.code;
    EXPECT_STREQ(c.buffer(0), k.expected);
    EXPECT_EQ(c.rawMessage(), nulBytes(255));
  }
}

TEST(SystemServices, CaseIsChangedInPlaceForTheCountGiven) {
  // The count ends the change, not the text: 9 covers "Orders-42", where the hyphen and the digits
  // stay as they are, and " abc" keeps its small letters. The status is the count, so a count of 0
  // gives 0 without being refused.
  struct {
    std::int16_t code;
    std::int32_t count;
    const char* text;
    const char* expected;
    std::int32_t status;
  } cases[] = {
      {kFunctionUpperCase, 9, "Orders-42 abc", "ORDERS-42 abc", 9},
      {kFunctionLowerCase, 6, "ORDERS LIST", "orders LIST", 6},
      {kFunctionUpperCase, 0, "abc", "abc", 0},
  };
  for (const auto& k : cases) {
    ServiceCallAreas c(k.code);
    c.as<std::int32_t>(0) = k.count;
    c.put(1, k.text);
    c.run();
    EXPECT_EQ(c.record.STATUS, k.status) << k.text;
    EXPECT_EQ(std::string(c.buffer(1), std::strlen(k.text)), k.expected);
  }
  ServiceCallAreas refused(kFunctionLowerCase);
  refused.as<std::int32_t>(0) = -1;
  refused.put(1, "ABC");
  refused.run();
  // The status is 0 here as well, as for a count of 0; the message is what marks the refusal.
  EXPECT_EQ(refused.record.STATUS, 0);
  EXPECT_EQ(refused.message(), "Length not allowed: -1 (0 to 32000)");
  EXPECT_EQ(std::string(refused.buffer(1), 3), "ABC");
}

// SYSTEMTIME has separate fields for year, month and so on, which cannot be compared as one value.
// As a file time it becomes a single count of 100-nanosecond units.
ULONGLONG ticksOf(const SYSTEMTIME& t) {
  FILETIME f;
  SystemTimeToFileTime(&t, &f);
  return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
}

TEST(SystemServices, TheSystemTimeAndTheCommandLineAreThoseOfThisProcess) {
  SYSTEMTIME before;
  GetSystemTime(&before);
  ServiceCallAreas time(kFunctionGetSystemTime);
  time.run();
  SYSTEMTIME after;
  GetSystemTime(&after);
  EXPECT_EQ(time.record.STATUS, 1);
  const auto& got = time.as<SYSTEMTIME>(0);
  // The service's time must lie between the two readings. Equal values are accepted, because all
  // three can fall in the same tick of the clock.
  EXPECT_GE(ticksOf(got), ticksOf(before));
  EXPECT_LE(ticksOf(got), ticksOf(after));
  EXPECT_EQ(time.buffer(0)[16], '#');

  ServiceCallAreas line(kFunctionGetCommandLine);
  line.run();
  EXPECT_EQ(line.record.STATUS, 1);
  std::string expected = GetCommandLineA();
  // Pads a short command line with blanks and cuts a long one, so the comparison covers 1024 bytes
  // either way, with no terminator expected.
  expected.resize(1024, ' ');
  EXPECT_EQ(std::string(line.buffer(0), 1024), expected);
}

TEST(BitServices, FlagsArePackedMostSignificantBitFirstAndBack) {
  ServiceCallAreas pack(kFunctionBitPack);
  pack.as<std::int16_t>(0) = 10;
  // Ten flags need two bytes. The first flag sets the top bit of the first byte, 0x80; the ninth
  // and tenth set the top two of the second, 0x80 + 0x40 = 0xC0. 'x' counts as set just as 1 does.
  const char flags[10] = {1, 0, 0, 0, 0, 0, 0, 0, 'x', 1};
  std::memcpy(pack.buffer(1), flags, sizeof flags);
  pack.run();
  EXPECT_EQ(pack.record.STATUS, 1);
  EXPECT_EQ(std::string(pack.buffer(2), 3), "\x80\xC0#");

  ServiceCallAreas unpack(kFunctionBitUnpack);
  unpack.as<std::int16_t>(0) = 10;
  std::memcpy(unpack.buffer(2), "\x80\xC0", 2);
  unpack.run();
  EXPECT_EQ(unpack.record.STATUS, 1);
  // Unpacking writes 'X' for a set bit and X'00' for a clear one, so a flag packed as 1 does not
  // come back as the same byte.
  EXPECT_EQ(std::string(unpack.buffer(1), 11), std::string("X\0\0\0\0\0\0\0XX#", 11));

  ServiceCallAreas all(kFunctionBitPack);
  // 40 flags is the largest count accepted and fills five bytes; the sixth stays '#'.
  all.as<std::int16_t>(0) = 40;
  std::memset(all.buffer(1), 'Y', 40);
  all.run();
  EXPECT_EQ(std::string(all.buffer(2), 6), "\xFF\xFF\xFF\xFF\xFF#");
}

TEST(BitServices, ACountOutsideOneToFortyIsRefusedWithoutEndingTheProgram) {
  // Watches for a message box during all the calls, so that a refusal that opened one would be
  // seen at the end.
  qv::test::BoxWatcher watcher;
  for (std::int16_t code : {kFunctionBitPack, kFunctionBitUnpack}) {
    for (std::int16_t count : {0, -1, 41}) {
      ServiceCallAreas c(code);
      c.as<std::int16_t>(0) = count;
      // A marker that the refusal has to leave alone: here the status and the text alone report
      // the failure.
      c.record.ERROR_CODE = 77;
      c.run();
      EXPECT_EQ(c.record.STATUS, 0) << code << " " << count;
      EXPECT_EQ(c.record.ERROR_CODE, 77) << "the error code is not touched";
      // The text's 17 characters and 238 blanks fill the 255 bytes, with no X'00' behind the text,
      // unlike the message about the Windows directory.
      EXPECT_EQ(c.rawMessage(), "Illegal Bit count" + std::string(238, ' '));
      EXPECT_EQ(c.buffer(1)[0], '#');
      EXPECT_EQ(c.buffer(2)[0], '#');
    }
  }
  EXPECT_TRUE(watcher.seen().empty()) << "no fatal box";
}

}  // namespace
