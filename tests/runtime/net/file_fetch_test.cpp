// The remote file fetch QV_XFER against a fake job over a loopback link: the first fetch writes the
// file and its times, a current copy stays, a file the job cannot read takes the copy away, block
// sizes, files of no bytes and files ending in zeros, a failure after part of the data, stray
// records before the answer, and names that could reach outside the cache folder.
#include <shlobj.h>

#include <thread>

#include "common/display_number.h"
#include "tests/runtime/net/fake_job.h"
#include "tests/runtime/net/frame_peer.h"
#include "tests/support/scratch_directory.h"

namespace {

using qv::test::FakeJob;
using qv::test::FramedLink;
using qv::test::ScratchDirectory;

// The cache lives under the user's roaming application data, a folder that every process of that
// user shares.
std::string appData() {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
  return path;
}

// The process id keeps two test runs at the same time from touching each other's files in the
// shared cache folder.
std::string withPid(const std::string& name) { return std::to_string(GetCurrentProcessId()) + "_" + name; }

// FILETIME holds the low half first: 0x01D0000012345678 becomes low 0x12345678 and high
// 0x01D00000.
FILETIME timeOf(std::uint64_t v) { return FILETIME{static_cast<DWORD>(v), static_cast<DWORD>(v >> 32)}; }

void setTimes(const std::string& path, std::uint64_t creation, std::uint64_t write) {
  // Share mode 0 makes this open fail while any other handle to the file is open, so the writer
  // must have closed it first.
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  const FILETIME c = timeOf(creation), w = timeOf(write);
  SetFileTime(h, &c, nullptr, &w);
  CloseHandle(h);
}

std::pair<std::uint64_t, std::uint64_t> timesOf(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  FILETIME c{}, a{}, w{};
  GetFileTime(h, &c, &a, &w);
  CloseHandle(h);
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  auto value = [](FILETIME t) { return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
  return {value(c), value(w)};
}

// 131 is odd, so 256 consecutive bytes hold each byte value once: the pattern runs 0, 131, 6, 137
// and so on, and a shifted or lost byte shows in a comparison.
std::string patterned(std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 131) % 256);
  return bytes;
}

class FileFetch : public ::testing::Test {
 protected:
  // QV_XFER keeps the link of its first call for the process: one link serves every case.
  static void SetUpTestSuite() { link = new FramedLink; }
  static void TearDownTestSuite() { delete link; }

  // One fetch, the job answering on a thread of its own; the local path comes back in `local`.
  std::int32_t fetch(const std::string& remote, FakeJob& job, std::string& local) {
    char name[1024] = {};
    // The name must stay under 1024 bytes, so that a zero from the cleared area still ends it.
    std::memcpy(name, remote.data(), remote.size());
    // QV_XFER returns only once it is answered, so the job has to run beside it. The join below
    // comes before the caller reads the job's request and blocks.
    std::thread answering([&] { job.serve(); });
    const std::uint32_t address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&link->record));
    const std::int32_t status = QV_XFER(&address, name);
    answering.join();
    // The call writes the local path over the remote name in the same area.
    local.assign(name, strnlen(name, sizeof name));
    return status;
  }
  std::string cached(const std::string& base) const { return cache + "\\" + base; }

  static FramedLink* link;
  // Each test gets a fixture of its own and so a fresh server folder, while the link and the cache
  // outlive it.
  ScratchDirectory server{withPid("fetch_server")};
  const std::string cache = appData() + "\\Temp_GUI_Quorvel_Cache";
};
FramedLink* FileFetch::link = nullptr;

TEST_F(FileFetch, TheFirstFetchWritesTheFileAndItsTimesTheSecondKeepsItAndFRemovesIt) {
  const std::string base = withPid("logo.bmp"), path = server.file(base), content = patterned(5000);
  server.write(base, content);
  // The times are set after the write, which would otherwise replace the last write time.
  setTimes(path, 0x01D0000012345678ull, 0x01D1000087654321ull);
  // A copy left in the cache would put its own write time in the request, where the zeros of a
  // missing copy are expected below.
  DeleteFileA(cached(base).c_str());

  FakeJob first(link->peer);
  std::string local;
  EXPECT_EQ(fetch(path, first, local), 0);
  EXPECT_EQ(local, cached(base));
  EXPECT_EQ(std::string(first.request.FT_FILE_NAME, path.size()), path);
  // The request carries the reason the local copy could not be opened, Windows error 2, file not
  // found. The 41 bytes are 30 of text, 10 of signed number and a blank.
  EXPECT_EQ(std::string(first.request.FT_MESSAGE, 41), "Open INPUT failed; I/O error: " + qv::signedDisplay(2, 9) + " ");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.request.FT_LAST_WRITE_TIME), 8), std::string(8, '\0'));
  EXPECT_EQ(ScratchDirectory::read(local), content);
  // Last access is left out of the comparison, as reading a file may change it.
  EXPECT_EQ(timesOf(local), timesOf(path));

  FakeJob second(link->peer);
  EXPECT_EQ(fetch(path, second, local), 0);
  // The request now carries the copy's write time. It equals the server file's, so the job answers
  // 'S' without a block.
  EXPECT_TRUE(second.blocks.empty()) << "the copy is current: no data";
  EXPECT_EQ(ScratchDirectory::read(local), content);

  // With the source gone the job's open fails and it answers 'F', which the fetch turns into
  // status 6 and the removal of the copy.
  DeleteFileA(path.c_str());
  FakeJob third(link->peer);
  EXPECT_EQ(fetch(path, third, local), 6);
  EXPECT_FALSE(ScratchDirectory::exists(local));
}

TEST_F(FileFetch, BlocksOfTheLargestSizeAndFilesEndingInZerosArriveWhole) {
  struct Case {
    std::size_t size;
    std::vector<std::size_t> blocks;
  } cases[] = {{523264, {523264}}, {523265, {523264, 1}}, {1200000, {523264, 523264, 153472}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string base = withPid("block.dat");
    std::string content = patterned(c.size);
    // For 523265 bytes the second block is a single zero byte, which is lost if trailing zeros are
    // cut and not restored.
    std::memset(content.data() + c.size - 2000, 0, 2000);  // the last block ends in zeros
    server.write(base, content);
    DeleteFileA(cached(base).c_str());
    FakeJob job(link->peer);
    std::string local;
    EXPECT_EQ(fetch(server.file(base), job, local), 0);
    EXPECT_EQ(job.blocks, c.blocks);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole content.
    EXPECT_TRUE(ScratchDirectory::read(local) == content);
  }
}

// The job's first read returns 0 bytes, so only the end record arrives. The fetch must empty the
// old copy without any block to prompt it.
TEST_F(FileFetch, AFileOfNoBytesReplacesAStaleCopy) {
  const std::string base = withPid("empty.txt");
  server.write(base, "");
  {
    HANDLE h = CreateFileA(cached(base).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    WriteFile(h, "stale", 5, &n, nullptr);
    CloseHandle(h);
  }
  FakeJob job(link->peer);
  std::string local;
  EXPECT_EQ(fetch(server.file(base), job, local), 0);
  EXPECT_TRUE(ScratchDirectory::exists(local));
  EXPECT_EQ(ScratchDirectory::read(local), "");
  DeleteFileA(local.c_str());
}

TEST_F(FileFetch, AFailureAfterPartOfTheDataLeavesNoCopy) {
  const std::string base = withPid("partial.dat");
  // 700000 bytes exceed one block of 523264, so the failure comes with 176736 bytes still unsent.
  server.write(base, patterned(700000));
  FakeJob job(link->peer);
  job.failAfterFirstBlock = true;
  std::string local;
  EXPECT_EQ(fetch(server.file(base), job, local), 6);
  EXPECT_EQ(job.blocks.size(), 1u);
  EXPECT_FALSE(ScratchDirectory::exists(local));
}

TEST_F(FileFetch, StrayRecordsBeforeTheAnswerAreSkippedAndSlashesSeparate) {
  const std::string base = withPid("after-stray.txt"), content = "the file after stray records";
  server.write(base, content);
  DeleteFileA(cached(base).c_str());
  FakeJob job(link->peer);
  // The one-byte record after "PD..." finds a "D" still in the area: it is stray all the same.
  job.before = {"KA     ", "P0" + std::string(20, '7'), "PD" + std::string(20, '8'), "F"};
  std::string remote = server.file(base);
  // Windows opens a path with either separator, so the job still finds the file, while the fetch
  // must take the base name after the last slash.
  std::replace(remote.begin(), remote.end(), '\\', '/');
  std::string local;
  EXPECT_EQ(fetch(remote, job, local), 0);
  EXPECT_EQ(local, cached(base));
  EXPECT_EQ(ScratchDirectory::read(local), content);
  DeleteFileA(local.c_str());
}

// The names cover dot entries, an empty base name, a stream suffix and device names, which Windows
// reserves even with an extension, as in nul.txt. No job runs here, because each call must return
// before it sends.
TEST_F(FileFetch, NamesThatCouldReachOutsideTheCacheAreRefusedUnsent) {
  for (const char* remote : {"C:\\data\\..", "C:\\data\\", "C:\\data\\.", "C:\\data\\logo.bmp:stream",
                             "/data/CON", "C:\\data\\nul.txt", "C:\\data\\COM1", ""}) {
    SCOPED_TRACE(remote);
    char name[1024] = {};
    std::strcpy(name, remote);
    const std::uint32_t address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&link->record));
    EXPECT_EQ(QV_XFER(&address, name), 2);
    EXPECT_STREQ(name, remote) << "the name stays as it was";
  }
  // One look after the loop covers every name, since bytes sent by any of the calls would still
  // wait unread at the peer.
  EXPECT_TRUE(link->take(1, 200).empty()) << "no request went out";
}

}  // namespace
