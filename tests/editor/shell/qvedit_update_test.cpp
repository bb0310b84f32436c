// The editor's update check against a web server on loopback whose version page the test writes:
// the daily rule at start-up (one request a day, the first check only records the release), and
// the Help menu's "Check For Update" in one start for every kind of page: the same release gives
// the status text, another one the notice, whose Yes stores the release and opens the configured
// news page (which reaches a recorder the prefix registers for "http", so no browser starts);
// pages without the marker, with the marker at their end or without digits are passed over in
// silence. A start-up check holds the start only a few seconds when the server's name does not
// resolve or the server never answers. A screenshot of the notice goes to build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>
#include <winsock2.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/base/application_profile.h"
#include "tests/editor/base/profile_test_support.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/host_server.h"
#include "tests/support/http_recorder.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/whole_file.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kChecks = "Check For Updates";
constexpr const char* kLastChecked = "Last Date Checked";
constexpr const char* kLastFound = "Last Update Found";
constexpr const char* kPagePath = "/files/version.htm";
constexpr const char* kRecordVariable = "QV_NEWS_RECORD";
constexpr std::int16_t kCheckForUpdate = 38;
constexpr const char* kUpToDate = "GUI Quorvel is Up To Date!";
constexpr const char* kNoticeTitle = "NEWER VERSION AVAILABLE:";

// The program the prefix starts for an http address: it writes its command line where the
// editor's environment names, whole.
QV_CHILD_CASE(newsPage) {
  char path[MAX_PATH] = {};
  GetEnvironmentVariableA(kRecordVariable, path, MAX_PATH);
  return writeWhole(path, GetCommandLineA()) ? 0 : 1;
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

std::string selfPath() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return self;
}

// A page as the maker's server would send it, around the lines that matter.
std::string page(const std::string& body) {
  return "<html><head><title>GUI Quorvel versions</title></head><body>\n" + body + "\n</body></html>\n";
}

class UpdateCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new ScratchDirectory("qv_editor_update");
    server = new HostServer("http_server.py", "--port80-if-root");
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
    delete folder;
    folder = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server->ready()) << "no web server";
    clearEditorKey();
    const std::string host = server->port() == 80 ? "127.0.0.1" : "127.0.0.1:" + std::to_string(server->port());
    setEditorValue(kChecks, "Version Page Host", host);
    setEditorValue(kChecks, "Version Page Path", kPagePath);
    newsAddress = "http://" + host + "/files/news.htm";
    record = folder->file("news.txt");
    DeleteFileA(record.c_str());
  }

  // A profile that asks for the daily check ('N': not prevented), or not, and shows no splash.
  static std::string checkingProfile(char prevent = 'N') {
    ApplicationProfile p = defaultProfile();
    p.SUPPRESS_SPLASH = '1';
    p.PREVENT_UPDATE_CHECK = prevent;
    const std::string path = folder->file("CHECKING.INI");
    DeleteFileA(path.c_str());
    writeProfile(path, p);
    return path;
  }
  std::map<std::string, std::string> environment() const { return {{kRecordVariable, record}}; }

  static void serve(const std::string& bytes) { ASSERT_TRUE(writeWhole(server->folder() + "\\version.htm", bytes)); }
  // The requests for the version page the server has had since the suite began.
  static int requests() {
    const std::string seen = readText(server->folder() + "\\requests");
    int n = 0;
    for (std::size_t at = seen.find(kPagePath); at != std::string::npos; at = seen.find(kPagePath, at + 1)) ++n;
    return n;
  }
  // The menu command, given until the server has had its request; the editor waits again after it.
  static bool checkNow(EditorRun& editor) {
    const int before = requests();
    return editor.choose(kCheckForUpdate, [&] { return requests() > before; }) && editor.main() != nullptr;
  }
  static HWND notice(EditorRun& editor, DWORD timeoutMs = kEditorWait) {
    HWND box = nullptr;
    waitUntil(
        [&] {
          const std::vector<HWND> boxes = findBoxes(editor.processId());
          box = boxes.empty() ? nullptr : boxes.front();
          return box != nullptr;
        },
        timeoutMs);
    return box;
  }
  // Answers the box with its Yes or No and waits until the box is gone and the editor waits again.
  static bool answer(EditorRun& editor, HWND box, int button) {
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    return waitUntil([&] { return !IsWindow(box); }, kEditorWait) && editor.main() != nullptr;
  }
  std::string recorded() const {
    std::string line;
    waitUntil([&] { return !(line = readText(record)).empty(); }, kEditorWait);
    return line;
  }

  static ScratchDirectory* folder;
  static HostServer* server;
  std::string newsAddress;
  std::string record;
};
ScratchDirectory* UpdateCheck::folder = nullptr;
HostServer* UpdateCheck::server = nullptr;

// Started twice on one day with the daily check asked for: the first start sends the one request
// of the day and, the very first check on the machine, only records the release.
TEST_F(UpdateCheck, TheFirstCheckOfTheDayRecordsTheReleaseAndALaterStartThatDaySendsNoRequest) {
  serve(page("<p>guiquorvel-updated: 20240115 importance: Feature</p>"));
  const std::string profile = checkingProfile();
  const int before = requests();
  {
    EditorRun editor("\"" + profile + "\"", environment());
    ASSERT_NE(editor.main(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return hasEditorValue(kChecks, kLastFound); }, kEditorWait)) << "nothing recorded";
    EXPECT_EQ(requests(), before + 1);
    EXPECT_EQ(editorValue(kChecks, kLastChecked), today());
    EXPECT_EQ(editorValue(kChecks, kLastFound).substr(0, 8), "20240115");
    EXPECT_TRUE(findBoxes(editor.processId()).empty()) << "the first check shows nothing";
    EXPECT_EQ(editor.exitByMenu(), 0);
  }
  {
    EditorRun editor("\"" + profile + "\"", environment());
    ASSERT_NE(editor.main(), nullptr);
    // The menu command checks whatever the date. It is taken after the start-up is done, so the
    // count after it says whether the start asked too.
    ASSERT_TRUE(checkNow(editor));
    EXPECT_TRUE(waitUntil([&] { return statusText(editor.main()).rfind(kUpToDate, 0) == 0; }, kEditorWait))
        << statusText(editor.main());
    EXPECT_EQ(requests(), before + 2) << "one request a day: none at this start, one for the command";
    EXPECT_TRUE(findBoxes(editor.processId()).empty());
    EXPECT_EQ(editor.exitByMenu(), 0);
  }
  // A profile that prevents the check: the start checks nothing, even on a new day.
  setEditorValue(kChecks, kLastChecked, "20000101");
  {
    EditorRun editor("\"" + checkingProfile('Y') + "\"", environment());
    ASSERT_NE(editor.main(), nullptr);
    // The exit is taken after the start-up is done: whatever the start asked has been asked.
    EXPECT_EQ(editor.exitByMenu(), 0);
    EXPECT_EQ(requests(), before + 2) << "the first start's and the second start's menu command";
    EXPECT_EQ(editorValue(kChecks, kLastChecked), "20000101");
  }
}

// The menu command against every kind of page, in one start; the release last heard of is
// 20240115 throughout unless a Yes stores another.
TEST_F(UpdateCheck, TheMenuCommandComparesTheReleaseAndOffersTheNewsPageOfTheSettings) {
  HttpRecorder recorder("\"" + selfPath() + "\" --qv-child=newsPage \"%1\"");
  ASSERT_TRUE(recorder.made());
  setEditorValue(kChecks, kLastFound, "20240115");
  setEditorValue(kChecks, kLastChecked, today());
  EditorRun editor("\"" + checkingProfile() + "\"", environment());
  ASSERT_NE(editor.main(), nullptr);

  {
    SCOPED_TRACE("an older release is offered too, and No offers it again at the next check");
    serve(page("guiquorvel-updated: 20231231"));
    ASSERT_TRUE(checkNow(editor));
    HWND box = notice(editor);
    ASSERT_NE(box, nullptr) << "no notice";
    const SeenBox shown = boxContents(box);
    EXPECT_EQ(shown.title, kNoticeTitle);
    EXPECT_NE(shown.text.find("A newer version is available:"), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("It is classified as: Upgrade"), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("Do you want to visit the web page"), std::string::npos) << shown.text;
    EXPECT_NE(GetDlgItem(box, IDYES), nullptr);
    EXPECT_NE(GetDlgItem(box, IDNO), nullptr);
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "update-notice"));
    ASSERT_TRUE(answer(editor, box, IDNO));
    EXPECT_EQ(editorValue(kChecks, kLastFound).substr(0, 8), "20240115");
    ASSERT_TRUE(checkNow(editor));
    box = notice(editor);
    ASSERT_NE(box, nullptr) << "declined, the release is offered again";
    ASSERT_TRUE(answer(editor, box, IDNO));
  }
  {
    SCOPED_TRACE("a date inside a tag, a long classification, and an address in the page that is not opened");
    serve(page("<p>guiquorvel-updated: <b>20250301</b></p>\n<p>importance: Critical-Security-Fix</p>\n"
               "<a href=\"http://10.1.2.3/other.htm\">http://10.1.2.3/other.htm</a>"));
    ASSERT_TRUE(checkNow(editor));
    const HWND box = notice(editor);
    ASSERT_NE(box, nullptr) << "no notice";
    const SeenBox shown = boxContents(box);
    EXPECT_NE(shown.text.find("It is classified as: Critical-S\r"), std::string::npos) << shown.text;
    EXPECT_EQ(shown.text.find("Critical-Se"), std::string::npos) << "cut to ten characters";
    ASSERT_TRUE(answer(editor, box, IDYES));
    EXPECT_TRUE(waitUntil([&] { return editorValue(kChecks, kLastFound).substr(0, 8) == "20250301"; }, kEditorWait))
        << editorValue(kChecks, kLastFound);
    const std::string line = recorded();
    EXPECT_NE(line.find("\"" + newsAddress + "\""), std::string::npos) << line;
    EXPECT_EQ(line.find("10.1.2.3"), std::string::npos) << line;
  }
  {
    SCOPED_TRACE("the same release as the one stored: the status text, no box");
    ASSERT_TRUE(checkNow(editor));
    EXPECT_TRUE(waitUntil([&] { return statusText(editor.main()).rfind(kUpToDate, 0) == 0; }, kEditorWait))
        << statusText(editor.main());
    EXPECT_EQ(notice(editor, 1500), nullptr);
  }
  {
    SCOPED_TRACE("the news address of the settings");
    const std::string elsewhere = "http://127.0.0.1/releases/news.htm";
    setEditorValue(kChecks, "News Page Address", elsewhere);
    DeleteFileA(record.c_str());
    serve(page("guiquorvel-updated: 20250302"));
    ASSERT_TRUE(checkNow(editor));
    const HWND box = notice(editor);
    ASSERT_NE(box, nullptr) << "no notice";
    ASSERT_TRUE(answer(editor, box, IDYES));
    EXPECT_NE(recorded().find("\"" + elsewhere + "\""), std::string::npos);
  }
  const struct {
    const char* name;
    std::string reply;
  } silent[] = {
      {"no marker", page("guiquorvel-update: 20260101")},
      {"the marker at the end", "guiquorvel-updated: "},
      {"one byte behind the marker", "guiquorvel-updated: 2"},
      {"no digit behind it", page("guiquorvel-updated: <b>soon</b>")},
      {"a date cut short by the end", "guiquorvel-updated: 2026"},
  };
  for (const auto& c : silent) {
    SCOPED_TRACE(c.name);
    serve(c.reply);
    ASSERT_TRUE(checkNow(editor));
    EXPECT_EQ(notice(editor, 1500), nullptr) << "a box";
    EXPECT_EQ(editorValue(kChecks, kLastFound).substr(0, 8), "20250302");
  }
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// A start whose daily check cannot reach the server is held only a few seconds.
TEST_F(UpdateCheck, AStartUpCheckThatGetsNoAnswerHoldsTheStartAFewSecondsAtMost) {
  std::uint16_t port = 0;
  const SOCKET listener = lowPortListener(port);  // takes connections, never answers
  ASSERT_NE(listener, INVALID_SOCKET);
  const std::string profile = checkingProfile();
  const struct {
    const char* name;
    std::string host;
  } cases[] = {
      {"a name that does not resolve", "no-such-host.invalid"},
      {"a server that never answers", "127.0.0.1:" + std::to_string(port)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setEditorValue(kChecks, "Version Page Host", c.host);
    setEditorValue(kChecks, kLastChecked, "20000101");
    // The window answers while the start-up runs; the main loop takes the Exit only after the check.
    const DWORD start = GetTickCount();
    EditorRun editor("\"" + profile + "\"", environment());
    ASSERT_NE(editor.main(), nullptr);
    EXPECT_EQ(editor.exitByMenu(), 0);
    const DWORD held = GetTickCount() - start;
    std::printf("%s: the editor took its Exit %lu ms after the start\n", c.name, held);
    EXPECT_LT(held, 15000u);
    EXPECT_EQ(editorValue(kChecks, kLastChecked), today()) << "the day counts as checked";
    EXPECT_FALSE(hasEditorValue(kChecks, kLastFound));
  }
  closesocket(listener);
}

}  // namespace
}  // namespace qv::test
