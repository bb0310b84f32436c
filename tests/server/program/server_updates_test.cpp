// The day change and the daily update check of the running QVSERVER.exe on its moved clock,
// against Python's web server on loopback (port 80 where the test may have it): the first check
// only records the update page's mark, the same mark shows "QVSERVER is Up To Date! ", one check a
// calendar day, and a new mark behind an HTML tag shows "Newer Version Available" and opens the
// notice page, which reaches a recorder the prefix registers for "http". Each day change writes
// its banner once.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "common/fixed_text.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"
#include "tests/support/host_server.h"
#include "tests/support/http_recorder.h"
#include "tests/support/program_windows.h"
#include "tests/support/raw_client.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/whole_file.h"

namespace qv::test {
namespace {

constexpr char kChecks[] = "Software\\Brevlund\\GUI Quorvel Network Server\\Check For Updates";
constexpr char kPage[] = "/updates/SERVERVERSIONCHECKPAGE.htm";
constexpr char kRecordVariable[] = "QV_NOTICE_RECORD";

// The program the prefix starts for an http address: its command line, whole, where the server's
// environment names.
QV_CHILD_CASE(noticePage) {
  char path[MAX_PATH] = {};
  GetEnvironmentVariableA(kRecordVariable, path, MAX_PATH);
  return writeWhole(path, GetCommandLineA()) ? 0 : 1;
}

std::string selfPath() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return self;
}

std::string checkValue(const char* name) {
  char value[64] = {};
  DWORD size = sizeof value - 1;
  if (RegGetValueA(HKEY_CURRENT_USER, kChecks, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) return {};
  return value;
}

void setCheckValue(const char* name, const std::string& value) {
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, kChecks, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(key);
}

class ServerUpdates : public ::testing::Test {
 protected:
  void SetUp() override {
    web = std::make_unique<HostServer>("http_server.py", "--port80-if-root");
    ASSERT_TRUE(web->ready()) << "no web server";
    RegDeleteTreeA(HKEY_CURRENT_USER, kChecks);
    server = std::make_unique<TestServer>("qv_server_updates");
    server->writeIni("[Server]\r\nUpdateHost=127.0.0.1\r\nUpdatePort=" + std::to_string(web->port()) + "\r\n");
    server->createFiles();
    record = server->folder() + "\\notice.txt";
    server->setClock("202603022359");
    ASSERT_TRUE(server->start({{kRecordVariable, record}}));
  }
  void TearDown() override {
    server.reset();
    web.reset();
    RegDeleteTreeA(HKEY_CURRENT_USER, kChecks);
  }

  void page(const std::string& body) {
    writeWhole(web->folder() + "\\SERVERVERSIONCHECKPAGE.htm", "<html><body>\n" + body + "\n</body></html>\n");
  }
  int requests() const {
    const std::string seen = ScratchDirectory::read(web->folder() + "\\requests");
    int n = 0;
    for (std::size_t at = seen.find(kPage); at != std::string::npos; at = seen.find(kPage, at + 1)) ++n;
    return n;
  }
  // The clock at a minute of a day; the server takes it at its next turns, which a request brings.
  void at(const std::string& stamp) {
    server->setClock(stamp);
    RawClient tick(server->port());
    EXPECT_TRUE(tick.askKey().has_value()) << stamp;
  }
  std::string statusBar() const {
    return std::string(trimmed(shownText(descendantOfClass(server->mainWindow(), "msctls_statusbar32"))));
  }

  std::unique_ptr<HostServer> web;
  std::unique_ptr<TestServer> server;
  std::string record;
};

TEST_F(ServerUpdates, TheDailyCheckRecordsTheMarkThenComparesItOnceADay) {
  HttpRecorder recorder("\"" + selfPath() + "\" --qv-child=noticePage \"%1\"");
  ASSERT_TRUE(recorder.made());
  page("<p>server-updated: 20260101</p>");
  at("202603030000");
  ASSERT_TRUE(server->waitForLog("20260303============  DATE CHANGE  ===============06.7.186", 20000));
  ASSERT_TRUE(waitUntil([&] { return checkValue("Last Update Found").substr(0, 8) == "20260101"; }, 20000))
      << "the first check records the mark: " << checkValue("Last Update Found");
  EXPECT_EQ(checkValue("Last Date Checked"), "20260303");
  EXPECT_EQ(requests(), 1);
  at("202603030001");
  EXPECT_EQ(server->countInLog("DATE CHANGE"), 1) << "one day change a date";

  at("202603040000");
  ASSERT_TRUE(server->waitForLog("20260304============  DATE CHANGE", 20000));
  EXPECT_TRUE(waitUntil([&] { return statusBar() == "QVSERVER is Up To Date!"; }, 20000)) << statusBar();
  EXPECT_EQ(requests(), 2);
  EXPECT_EQ(checkValue("Last Date Checked"), "20260304");

  // Checked today already (by another server of this user): the day change asks nothing.
  setCheckValue("Last Date Checked", "20260305");
  page("<p>server-updated: <b>20260401</b> new</p>");
  at("202603050000");
  ASSERT_TRUE(server->waitForLog("20260305============  DATE CHANGE", 20000));
  at("202603050001");
  EXPECT_EQ(requests(), 2) << "one check a day";
  EXPECT_EQ(checkValue("Last Update Found").substr(0, 8), "20260101");

  at("202603060000");
  ASSERT_TRUE(waitUntil([&] { return server->controlText(ConsoleControl::kStatusLine) == "Newer Version Available"; },
                        20000))
      << server->controlText(ConsoleControl::kStatusLine);
  EXPECT_EQ(checkValue("Last Update Found").substr(0, 8), "20260401") << "the mark behind the tag";
  const std::string host = web->port() == 80 ? "127.0.0.1" : "127.0.0.1:" + std::to_string(web->port());
  EXPECT_TRUE(waitUntil([&] { return ScratchDirectory::exists(record); }, 20000)) << "the notice page opened";
  EXPECT_NE(ScratchDirectory::read(record).find("http://" + host + "/updates/server-notice.htm"), std::string::npos)
      << ScratchDirectory::read(record);
  EXPECT_EQ(requests(), 3);
}

}  // namespace
}  // namespace qv::test
