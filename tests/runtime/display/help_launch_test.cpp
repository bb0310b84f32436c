// Help for the help commands: the files, topics and commands of each help type, a small HTML Help
// file made for the test that opens at the panel's topic, HTML pages launched through the
// "htmlfile" file type, and the error box that names a help file that is missing.
#include "runtime/display/help_launch.h"

#include <gtest/gtest.h>
#include <windows.h>
// The HTML Help header needs the definitions of windows.h first.
#include <htmlhelp.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/display/display_state.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/traced_run.h"

namespace {

using qv::HelpKind;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

// Fills in by hand the fields that start-up would set, so requests can be tested without a window.
// The folder must be shorter than its field, so that a zero remains behind it.
void helpSettings(qv::RuntimeGlobalData& g, const char* type, const std::string& folder, int language,
                  const char* control) {
  std::memcpy(g.HELP_SETTINGS, type, 3);
  std::memset(g.HELP_FOLDER, 0, sizeof g.HELP_FOLDER);
  std::memcpy(g.HELP_FOLDER, folder.data(), folder.size());
  std::memset(g.HELP_FILE_NAME, 0, sizeof g.HELP_FILE_NAME);
  std::memcpy(g.HELP_FILE_NAME, "PAPP", 4);
  // The name fills eight bytes with trailing blanks. The expected "PCUST01" shows that they are
  // dropped before the language number is added.
  std::memcpy(g.LAST_EVENT_PANEL, "PCUST   ", 8);
  std::memcpy(g.HELP_CONTROL_NUMBER, control, 4);
  g.LANGUAGE_INDEX = static_cast<std::int16_t>(language);
}

// The first four members are the input; the others are the expected request.
struct RequestCase {
  const char* type;
  std::int16_t event;
  int language;
  const char* control;
  HelpKind kind;
  const char* file;
  const char* topic;
  const char* document;
  std::int32_t command;
};

class HelpRequests : public testing::TestWithParam<RequestCase> {};

TEST_P(HelpRequests, NameTheFileTopicAndCommand) {
  const RequestCase k = GetParam();
  // Starts from zeros, so the request depends only on the settings made here.
  qv::RuntimeGlobalData g{};
  helpSettings(g, k.type, std::string(k.type) == "URL" ? "http://help.example/app" : "C:\\app\\Help\\",
               k.language, k.control);
  const qv::HelpRequest r = qv::helpRequest(g, k.event);
  EXPECT_EQ(r.kind, k.kind);
  EXPECT_EQ(r.file, k.file);
  EXPECT_EQ(r.topic, k.topic);
  EXPECT_EQ(r.document, k.document);
  EXPECT_EQ(r.command, k.command);
}

// The language index counts from 0 and the file names from 01, so index 2 gives PAPP03. Control
// "0000" adds nothing to the topic. Another number becomes FT0003.HTM after a WinHelp topic, or
// the anchor #FT0003 after a page. CHC also opens a .CHM file. An unknown type or event gives
// HelpKind::None.
INSTANTIATE_TEST_SUITE_P(
    ByType, HelpRequests,
    testing::Values(RequestCase{"HLP", 9023, 0, "0000", HelpKind::WinHelpFile, "C:\\app\\Help\\PAPP01.HLP",
                                "PCUST01", "", HELP_PARTIALKEY},
                    RequestCase{"HLP", 9023, 2, "0003", HelpKind::WinHelpFile, "C:\\app\\Help\\PAPP03.HLP",
                                "PCUST03FT0003.HTM", "", HELP_PARTIALKEY},
                    RequestCase{"HLP", 9020, 0, "0000", HelpKind::WinHelpFile, "C:\\app\\Help\\PAPP01.HLP",
                                "", "", HELP_CONTENTS},
                    RequestCase{"HLP", 9021, 0, "0000", HelpKind::WinHelpFile, "C:\\app\\Help\\PAPP01.HLP",
                                "", "", HELP_FINDER},
                    RequestCase{"HLP", 9022, 0, "0000", HelpKind::WinHelpFile, "C:\\app\\Help\\PAPP01.HLP",
                                "PCUST01", "", HELP_FINDER},
                    RequestCase{"HLP", 9024, 0, "0000", HelpKind::WinHelpFile, "C:\\app\\Help\\PAPP01.HLP",
                                "", "", HELP_HELPONHELP},
                    RequestCase{"CHM", 9023, 1, "0000", HelpKind::HtmlHelpFile, "C:\\app\\Help\\PAPP02.CHM",
                                "", "C:\\app\\Help\\PAPP02.CHM::/PCUST02.HTM", HH_DISPLAY_TOC},
                    RequestCase{"CHC", 9021, 0, "0007", HelpKind::HtmlHelpFile, "C:\\app\\Help\\PAPP01.CHM",
                                "", "C:\\app\\Help\\PAPP01.CHM::/PCUST01.HTM#FT0007", HH_DISPLAY_INDEX},
                    RequestCase{"HTM", 9023, 1, "0003", HelpKind::Pages, "", "",
                                "C:\\app\\Help\\PCUST02.HTM#FT0003", 0},
                    RequestCase{"URL", 9020, 0, "0000", HelpKind::Site, "", "", "http://help.example/app", 0},
                    RequestCase{"   ", 9023, 0, "0000", HelpKind::None, "", "", "", 0},
                    RequestCase{"HLP", 9019, 0, "0000", HelpKind::None, "", "", "", 0}));

std::string selfFolder() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string path(self);
  // Keeps the closing backslash, so callers can append a name directly.
  return path.substr(0, path.rfind('\\') + 1);
}

// A main panel PHELP whose help lives in the given folder.
TestPanel helpPanel(const char* type, const std::string& folder) {
  TestPanel p = qv::test::mainPanel("PHELP");
  std::memcpy(p.globals().HELP_SUBSYSTEM_TYPE, type, 3);
  // The field is padded with blanks, so nothing of an earlier root remains behind a shorter
  // folder.
  std::memset(p.globals().HELP_ROOT, ' ', sizeof p.globals().HELP_ROOT);
  std::memcpy(p.globals().HELP_ROOT, folder.data(), folder.size());
  return p;
}

// Sets the panel and control of the last event, then asks for help with 9023, the command for the
// panel's own topic. The panel must have been displayed before, because the help type and folder
// come from start-up.
void askHelp(const char* panel, const char* control) {
  qv::RuntimeGlobalData& g = qv::displayState().globals;
  std::memset(g.LAST_EVENT_PANEL, ' ', sizeof g.LAST_EVENT_PANEL);
  std::memcpy(g.LAST_EVENT_PANEL, panel, std::strlen(panel));
  std::memcpy(g.HELP_CONTROL_NUMBER, control, 4);
  qv::showHelp(qv::displayState(), 9023);
}

BOOL CALLBACK findViewer(HWND w, LPARAM found) {
  char name[64] = {}, title[64] = {};
  GetClassNameA(w, name, sizeof name);
  GetWindowTextA(w, title, sizeof title);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  // The process id rules out a help viewer that another program has open. Class and title pick out
  // the test's own help file.
  if (pid == GetCurrentProcessId() && std::string(name) == "HH Parent" && std::string(title) == "Panel help")
    *reinterpret_cast<bool*>(found) = true;
  // TRUE continues the enumeration even after a match, so EnumWindows runs through to its end.
  return TRUE;
}

// Exit code 0: the viewer of the test's help file is open while the main window lives.
QV_CHILD_CASE(html_help) {
  // The folder is given without a closing backslash; start-up adds it.
  TestPanel p = helpPanel("CHM", selfFolder() + "help_test");
  p.call(DO::kDisplayAndReturn);
  // Two requests, one for the panel alone and one for a control, which the parent test counts as
  // two launches in the trace.
  askHelp("PHELP", "0000");
  askHelp("PHELP", "0001");
  bool found = false;
  EnumWindows(findViewer, reinterpret_cast<LPARAM>(&found));
  p.call(DO::kClose);
  return found ? 0 : 3;
}

// The viewer shows no page here: the test prefix has no HTML engine. The address names the topic.
TEST(HelpFile, OpensTheHelpFileAtThePanelsTopic) {
  // Without this file the child would run into the missing-file error instead of opening the
  // viewer, so its absence is reported first.
  std::ifstream chm(selfFolder() + "help_test\\PHELP01.CHM");
  ASSERT_TRUE(chm.good()) << "the test's help file is made with the tests";
  const qv::test::TracedRun traced = qv::test::runTraced("html_help");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  const auto launches = qv::test::withLabel(lines, "Launch HtmlHelp:             (URL)");
  ASSERT_EQ(launches.size(), 2u);
  const auto shown = qv::test::withLabel(lines, "HtmlHelp (HelpFile/Buf/Flags/hWnd)");
  ASSERT_EQ(shown.size(), 2u) << "both commands reached the viewer";
  // The third value in the label is the flags, and HH_DISPLAY_TOC has the value 1.
  EXPECT_NE(shown[0].values.find("0000 0001h"), std::string::npos) << "HH_DISPLAY_TOC: " << shown[0].raw;
}

QV_CHILD_CASE(missing_help) {
  TestPanel p = helpPanel("CHM", "C:\\qv-no-help");
  p.call(DO::kDisplayAndReturn);
  askHelp("PHELP", "0000");
  // Index 1 makes the second request look for PHELP02.CHM, so the two error boxes name different
  // files.
  qv::displayState().globals.LANGUAGE_INDEX = 1;
  askHelp("PHELP", "0002");
  p.call(DO::kClose);
  return 0;
}

TEST(HelpFile, ShowsTheErrorBoxNamingTheMissingFile) {
  qv::test::ChildProcess child("missing_help");
  // The watcher answers the child's boxes with OK. It has to be running before the wait, since the
  // child goes no further until its box is closed.
  qv::test::BoxWatcher boxes(child.processId(), IDOK);
  const qv::test::ChildResult r = child.wait();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  std::vector<qv::test::SeenBox> errors;
  // Keeps only the boxes with the help error's title, so another box of the child does not disturb
  // the count.
  for (const auto& b : boxes.seen()) {
    if (b.title == "GUI Quorvel Help Subsystem Error") errors.push_back(b);
  }
  ASSERT_EQ(errors.size(), 2u) << "every help command shows the box";
  EXPECT_NE(errors[0].text.find("HTML Help file C:\\qv-no-help\\PHELP01.CHM not found."), std::string::npos)
      << errors[0].text;
  EXPECT_NE(errors[1].text.find("C:\\qv-no-help\\PHELP02.CHM"), std::string::npos) << "the language's file";
}

// ---- HTML pages through the "htmlfile" file type ----

constexpr const char* kRecordVariable = "QV_HELP_RECORD";

// The program the file type starts: it writes down its command line.
QV_CHILD_CASE(help_page) {
  char path[MAX_PATH] = {};
  // The path comes through the environment, because the command line belongs to the file type and
  // is itself what gets recorded.
  GetEnvironmentVariableA(kRecordVariable, path, MAX_PATH);
  // The text is written under a temporary name and renamed when complete, so the waiting test
  // never reads half a line.
  const std::string part = std::string(path) + ".part";
  {
    // The inner block closes the stream before the rename; an open file could not be moved.
    std::ofstream out(part, std::ios::binary);
    out << GetCommandLineA();
  }
  // MoveFileA does not replace an existing file, which is why the test deletes an old record
  // first.
  MoveFileA(part.c_str(), path);
  return 0;
}

// The "open" command of "htmlfile" is the recorder while the test runs; the prefix's own
// command comes back afterwards.
class HtmlFileType {
 public:
  HtmlFileType() {
    char value[2048] = {};
    DWORD length = sizeof value;
    // The null value name reads the key's default value, where the shell looks for the command.
    // The result is remembered, so the destructor knows whether to restore a command or remove the
    // key.
    had_ = RegGetValueA(HKEY_CLASSES_ROOT, kKey, nullptr, RRF_RT_REG_SZ, nullptr, value, &length) ==
           ERROR_SUCCESS;
    old_ = value;
    char self[MAX_PATH] = {};
    // The command starts this same program in its help_page case. The shell puts the document in
    // place of %1, and the quotes keep a path with blanks in one piece.
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    set(std::string("\"") + self + "\" --qv-child=help_page \"%1\"");
  }
  ~HtmlFileType() {
    if (had_) {
      set(old_);
    } else {
      RegDeleteKeyA(HKEY_CLASSES_ROOT, kKey);
    }
  }

 private:
  static void set(const std::string& command) {
    RegSetKeyValueA(HKEY_CLASSES_ROOT, kKey, nullptr, REG_SZ, command.c_str(),
                    static_cast<DWORD>(command.size() + 1));
  }
  static constexpr const char* kKey = "htmlfile\\shell\\open\\command";
  bool had_ = false;
  std::string old_;
};

TEST(HtmlPages, OpenThePageOfTheControlThroughTheFileType) {
  qv::test::BoxReporter reporter;
  // Must live until the record has been read: its destructor puts the old command back, and the
  // page would then open elsewhere.
  HtmlFileType type;
  // The process id in the name keeps test runs at the same time from sharing a record.
  const std::string record = selfFolder() + "help_page_" + std::to_string(GetCurrentProcessId()) + ".txt";
  DeleteFileA(record.c_str());
  // Set before help is asked for, because the started program inherits the environment as it is at
  // that moment.
  SetEnvironmentVariableA(kRecordVariable, record.c_str());
  {
    TestPanel p = helpPanel("HTM", "C:\\app\\pages");
    // The selected language counts from 1, so 2 leads to PCUST02.HTM.
    p.p1().LANGUAGE_SELECTED = 2;
    p.call(DO::kDisplayAndReturn);
    // The event names PCUST while the open panel is PHELP, which shows that the page follows the
    // panel of the last event.
    askHelp("PCUST", "0003");
    p.call(DO::kClose);
  }
  std::string line;
  // The recorder is a separate process and may finish after the call returns. The loop looks up to
  // 200 times with 50 ms between, about ten seconds; if nothing arrives, the line stays empty and
  // the check below fails.
  for (int i = 0; i < 200 && line.empty(); ++i) {
    std::ifstream in(record, std::ios::binary);
    if (in.good()) std::getline(in, line);
    if (line.empty()) Sleep(50);
  }
  DeleteFileA(record.c_str());
  EXPECT_NE(line.find("C:\\app\\pages\\PCUST02.HTM#FT0003"), std::string::npos) << line;
}

}  // namespace
