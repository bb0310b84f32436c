// Inside the network client the services that name a file of the server fetch it over the
// session's link first: a copy from the fetched file (its cache copy kept or not), a fetch that
// fails, a sound, a raw print job, a launch of the fetched document, documents whose type runs
// code, and addresses that are not fetched. The client is hooked to its link by the panel call; a thread plays the job.
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "runtime/records/services/desktop_records.h"
#include "runtime/records/services/file_records.h"
#include "runtime/records/services/launch_records.h"
#include "runtime/records/services/printer_records.h"
#include "runtime/records/services/service_list.h"
#include "tests/runtime/net/fake_job.h"
#include "tests/runtime/net/frame_peer.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/test_printers.h"
#include "tests/support/panel_areas.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace qv::services;
using qv::test::FakeJob;
using qv::test::FramedLink;
using qv::test::ScratchDirectory;
using qv::test::ServiceCallAreas;

// A program that does not exist: the failed start shows the command with the document in it.
constexpr const char* kNoProgram = "Z:\\qv-none\\nothing.exe";

std::string withPid(const std::string& name) { return std::to_string(GetCurrentProcessId()) + "_" + name; }

std::string cacheFolder() {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
  return std::string(path) + "\\Temp_GUI_Quorvel_Cache";
}
std::string cacheFile(const std::string& base) { return cacheFolder() + "\\" + base; }

void writeFile(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
}

// An application type of this process whose open verb starts the program that is not there.
class MissingProgramType {
 public:
  explicit MissingProgramType(const std::string& name = "QvClientFetch")
      : name_(name + std::to_string(GetCurrentProcessId())) {
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CLASSES_ROOT, (name_ + "\\shell\\open\\command").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                    nullptr, &key, nullptr);
    const std::string command = std::string(kNoProgram) + " \"%1\"";
    RegSetValueExA(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
    RegCloseKey(key);
  }
  ~MissingProgramType() { RegDeleteTreeA(HKEY_CLASSES_ROOT, name_.c_str()); }
  MissingProgramType(const MissingProgramType&) = delete;
  MissingProgramType& operator=(const MissingProgramType&) = delete;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

class ClientFetch : public ::testing::Test {
 protected:
  // The fetch keeps the link of its first call for the process: one link and one hook serve all.
  static void SetUpTestSuite() {
    link = new FramedLink;
    CreateDirectoryA(cacheFolder().c_str(), nullptr);
    qv::test::PanelAreas hook("QVCLIENT", 0, 1, qv::DisplayOption::kClientHook);
    QV32(hook.panel1, hook.panel2, &link->record, hook.panel4);
  }
  static void TearDownTestSuite() { delete link; }

  // One call whose fetch the job answers on a thread of its own.
  static FakeJob runAnswered(ServiceCallAreas& c) {
    FakeJob job(link->peer);
    std::thread answering([&] { EXPECT_TRUE(job.serve()); });
    c.run();
    answering.join();
    return job;
  }
  // A call that should fetch nothing: a request that comes all the same is answered, so that the
  // call ends and the case fails instead of waiting; true when none came.
  static bool runUnrequested(ServiceCallAreas& c) {
    std::atomic<bool> ended{false}, requested{false};
    std::thread watching([&] {
      for (int quiet = 0; quiet < 4;) {
        if (qv::test::readableWithin(link->peer, 50)) {
          requested = true;
          FakeJob(link->peer).serve();
        } else if (ended) {
          ++quiet;
        }
      }
    });
    c.run();
    ended = true;
    watching.join();
    return !requested;
  }

  static FramedLink* link;
  ScratchDirectory server{withPid("client_server")};
  ScratchDirectory user{withPid("client_user")};
};
FramedLink* ClientFetch::link = nullptr;

ServiceCallAreas copyCall(const std::string& from, const std::string& to, std::int32_t option) {
  ServiceCallAreas c(kFunctionCopyFile);
  c.setField(0, kPathWidth, from);
  c.setField(1, kPathWidth, to);
  c.as<std::int32_t>(2) = option;
  return c;
}

TEST_F(ClientFetch, ACopyTakesTheServersFileAndKeepsItsCacheCopyOnlyWhenAsked) {
  for (const std::int32_t option : {0, 2}) {
    SCOPED_TRACE(option);
    const std::string base = withPid("report.txt"), content = "made on the server " + std::to_string(option);
    server.write(base, content);
    DeleteFileA(cacheFile(base).c_str());
    ServiceCallAreas c = copyCall(server.file(base), user.file("copy.txt"), option);
    const FakeJob job = runAnswered(c);
    EXPECT_EQ(c.record.STATUS, 1) << c.message();
    EXPECT_EQ(std::string(job.request.FT_FILE_NAME, server.file(base).size()), server.file(base));
    EXPECT_EQ(ScratchDirectory::read(user.file("copy.txt")), content);
    EXPECT_EQ(ScratchDirectory::exists(cacheFile(base)), option == 2);
    DeleteFileA(cacheFile(base).c_str());
  }
}

// The server cannot read the file: an older copy in the cache is not what is copied.
TEST_F(ClientFetch, AFetchThatFailsCopiesNothing) {
  const std::string base = withPid("gone.txt");
  writeFile(cacheFile(base), "stale");
  ServiceCallAreas c = copyCall(server.file(base), user.file("copy.txt"), 2);
  runAnswered(c);
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.message(), "File fetch failed (status 6): " + server.file(base));
  EXPECT_FALSE(ScratchDirectory::exists(user.file("copy.txt")));
}

TEST_F(ClientFetch, ASoundIsPlayedFromItsFetchedCopy) {
  const std::string base = withPid("chime.wav");
  server.write(base, "not really a sound");
  ServiceCallAreas c(kFunctionPlaySound);
  c.setField(0, 1024, server.file(base));
  SoundRecord& sound = c.as<SoundRecord>(0);
  sound.PLAY_MODE = 'S';
  sound.NO_DEFAULT = 'N';
  const FakeJob job = runAnswered(c);
  EXPECT_EQ(std::string(job.request.FT_FILE_NAME, server.file(base).size()), server.file(base));
  EXPECT_EQ(ScratchDirectory::read(cacheFile(base)), "not really a sound");
  DeleteFileA(cacheFile(base).c_str());
}

// The file goes to the printer from its fetched copy, which is then deleted; a file the caller
// places on the client's own machine is neither fetched nor deleted.
TEST_F(ClientFetch, ARawPrintSendsTheFetchedCopyAndDeletesOnlyThat) {
  QV_NEED_PDF_QUEUE();
  qv::test::CapturePrinter printer(withPid("QV client raw"));
  ASSERT_TRUE(printer.ready());
  const std::string base = withPid("job.prn");
  server.write(base, "printed from the server");
  user.write("own.prn", "printed from the client");
  const struct {
    char place;
    std::string file, sent;
    bool fetched;
  } cases[] = {{' ', server.file(base), "printed from the server", true},
               {'C', user.file("own.prn"), "printed from the client", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.file);
    ServiceCallAreas c(kFunctionPrintFileRaw);
    auto& r = c.as<RawPrintRecord>(0);
    std::memset(&r, ' ', sizeof r);
    std::memset(r.TRAILER, 0, sizeof r.TRAILER);
    qv::setText(r.PRINTER_NAME, printer.name());
    r.OWNER = 0;
    qv::setText(r.FILE_NAME, k.file);
    r.FILE_PLACE = k.place;
    if (k.fetched) {
      runAnswered(c);
    } else {
      EXPECT_TRUE(runUnrequested(c));
    }
    EXPECT_NE(c.record.STATUS, 0) << c.message();
    EXPECT_EQ(printer.takeJob().value_or("none"), k.sent);
    EXPECT_FALSE(ScratchDirectory::exists(cacheFile(base)));
    EXPECT_TRUE(ScratchDirectory::exists(k.file));
  }
}

ServiceCallAreas launchCall(const std::string& type, const std::string& document) {
  ServiceCallAreas c(kFunctionLaunch);
  c.as<std::int32_t>(0) = SW_SHOWNORMAL;
  std::memset(c.buffer(1), 0, kApplicationTypeWidth);
  c.put(1, type);
  c.setField(2, kVerbWidth, "open");
  c.setField(3, kDocumentWidth, document);
  c.setField(4, sizeof(LaunchParameters), "");
  return c;
}

TEST_F(ClientFetch, ALaunchOpensTheFetchedCopyOfTheDocument) {
  MissingProgramType type;
  const std::string base = withPid("letter.txt");
  server.write(base, "dear user");
  for (const bool quoted : {false, true}) {
    SCOPED_TRACE(quoted);
    const std::string document = quoted ? '"' + server.file(base) + '"' : server.file(base);
    ServiceCallAreas c = launchCall(type.name(), document);
    runAnswered(c);
    EXPECT_EQ(c.record.STATUS, 0);
    EXPECT_EQ(c.message(), std::string("FAILED: ") + kNoProgram + " \"" + cacheFile(base) + "\"");
    EXPECT_EQ(ScratchDirectory::read(cacheFile(base)), "dear user");
  }
  DeleteFileA(cacheFile(base).c_str());
}

TEST_F(ClientFetch, AddressesOfTheWebAndOfFileTransferAreOpenedAsTheyAre) {
  MissingProgramType type;
  for (const char* address : {"http://intranet/a.txt", "\"HTTPS://intranet/a.txt\"", "Ftp://files/a.txt"}) {
    SCOPED_TRACE(address);
    ServiceCallAreas c = launchCall(type.name(), address);
    EXPECT_TRUE(runUnrequested(c));
    EXPECT_EQ(c.message().substr(0, 8), "FAILED: ");
    EXPECT_NE(c.message().find("://"), std::string::npos) << c.message();
  }
}

// Neither fetched nor started: a document whose own type runs code, or one given the application
// type that Windows registers for such a file type (.bat here, registered for the case when the
// machine has no type for it).
TEST_F(ClientFetch, ADocumentOfATypeThatRunsCodeIsNotOpened) {
  MissingProgramType type, batch("QvClientBatch");
  std::string batchType(100, '\0');
  LONG size = static_cast<LONG>(batchType.size());
  const bool batchKnown = RegQueryValueA(HKEY_CLASSES_ROOT, ".bat", batchType.data(), &size) == ERROR_SUCCESS;
  if (!batchKnown) RegSetValueA(HKEY_CLASSES_ROOT, ".bat", REG_SZ, batch.name().c_str(), 0);
  batchType = batchKnown ? std::string(batchType.c_str()) : batch.name();
  const struct {
    std::string type, document;
  } cases[] = {{type.name(), "C:\\srv\\setup.exe"}, {type.name(), "C:\\srv\\RUN.Bat"},
               {type.name(), "\"C:\\srv\\x.js\""},   {type.name(), "C:\\srv\\tool.scr."},
               {type.name(), "C:\\srv\\link.lnk"},   {type.name(), "C:\\srv\\a.ps1"},
               {batchType, "C:\\srv\\notes.txt"}};
  HKEY command = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, (batchType + "\\shell\\open\\command").c_str(), 0, KEY_READ, &command),
            ERROR_SUCCESS);
  RegCloseKey(command);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.type + " " + k.document);
    ServiceCallAreas c = launchCall(k.type, k.document);
    EXPECT_TRUE(runUnrequested(c));
    EXPECT_EQ(c.record.STATUS, 0);
    EXPECT_EQ(c.message(), "Not opened: a fetched document of a type that runs code: " + k.document);
  }
  if (!batchKnown) RegDeleteTreeA(HKEY_CLASSES_ROOT, ".bat");
}

}  // namespace
