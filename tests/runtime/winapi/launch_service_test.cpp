// The services call's program starts: the document launch, with a file type and verb of the test's
// own whose command starts this test program again as a child that records its command line (the
// lookup's failures, the filling of the command template, the start with and without wait), the
// command line started as it is given, and the split of a command.
#include "runtime/records/services/launch_records.h"
#include "runtime/records/services/service_list.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/winapi_record.h"
#include "runtime/winapi/services/program_start.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/started_program.h"

namespace {

using qv::services::LaunchParameters;

constexpr const char* kRecordVariable = "QV_LAUNCH_RECORD";
constexpr const char* kExitVariable = "QV_LAUNCH_EXIT";
constexpr std::int32_t kCallersCode = 77;  // left in the code field by failures before the start
// A program that does not exist: the WinExec failure shows the command that was built.
constexpr const char* kNoProgram = "Z:\\qv-none\\nothing.exe";

// The child that a launched command starts: records its command line, ends with the chosen code.
QV_CHILD_CASE(launched) {
  char path[MAX_PATH] = {};
  GetEnvironmentVariableA(kRecordVariable, path, MAX_PATH);
  const std::string part = std::string(path) + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    out << GetCommandLineA();
  }
  MoveFileA(part.c_str(), path);  // the reader never sees half a line
  char code[16] = "0";
  GetEnvironmentVariableA(kExitVariable, code, sizeof code);
  return std::atoi(code);
}

std::string selfPath() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return self;
}

std::string environment(const char* name) {
  char value[1024] = {};
  GetEnvironmentVariableA(name, value, sizeof value);
  return value;
}

std::string pidText() {
  return std::to_string(GetCurrentProcessId());
}

// A file type and its application type of this process, with one verb. Wine's HKEY_CLASSES_ROOT is
// the machine's classes key and does not merge the user's classes, so the keys are made through it.
class TestFileType {
 public:
  TestFileType() : extension_(".qvl" + pidText()), type_("QvLaunchTest" + pidText()) {
    setDefault(extension_, REG_SZ, type_);
  }
  ~TestFileType() {
    for (const std::string& root : {extension_, type_}) {
      RegDeleteTreeA(HKEY_CLASSES_ROOT, root.c_str());
      HKEY left = nullptr;
      EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, root.c_str(), 0, KEY_READ, &left), ERROR_FILE_NOT_FOUND)
          << root << " is gone";
      if (left) RegCloseKey(left);
    }
  }
  TestFileType(const TestFileType&) = delete;
  TestFileType& operator=(const TestFileType&) = delete;

  const std::string& extension() const { return extension_; }
  const std::string& type() const { return type_; }
  std::string commandKey(const std::string& verb = "open") const {
    return type_ + "\\shell\\" + verb + "\\command";
  }

  void setCommand(const std::string& tmpl, DWORD kind = REG_SZ) { setDefault(commandKey(), kind, tmpl); }

  // The key's default value; a kind of REG_NONE makes the key without one.
  static void setDefault(const std::string& path, DWORD kind, const std::string& text) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS)
        << path;
    if (kind == REG_DWORD) {
      const DWORD number = 7;
      RegSetValueExA(key, "", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    } else if (kind != REG_NONE) {
      RegSetValueExA(key, "", 0, kind, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>(text.size() + 1));
    } else {
      RegDeleteValueA(key, "");
    }
    RegCloseKey(key);
  }

 private:
  std::string extension_;
  std::string type_;
};

// One launch call with its buffers as a COBOL caller passes them: texts space-padded, the type
// all X'00' so that the service finds it from the document.
struct LaunchCall {
  qv::WinapiRecord record;
  std::int32_t show;
  char type[qv::services::kApplicationTypeWidth];
  char verb[qv::services::kVerbWidth];
  char document[qv::services::kDocumentWidth];
  LaunchParameters parameters;
  char unused[4];

  explicit LaunchCall(std::string_view documentText, std::int32_t showMode = 0) : show(showMode) {
    std::memset(&record, '#', sizeof record);
    record.STATUS = 0;
    record.ERROR_CODE = kCallersCode;
    record.FUNCTION_CODE = qv::services::kFunctionLaunch;
    std::memset(type, 0, sizeof type);
    qv::setText(verb, "open");
    qv::setText(document, documentText);
    for (auto& p : parameters.PARAMETER) qv::setText(p, "");
  }
  void run() { QVWAPI(&record, &show, type, verb, document, &parameters, unused); }
  std::string message() const { return std::string(record.MESSAGE, sizeof record.MESSAGE); }
};

std::string padded(std::string text, std::size_t width = 255) {
  text.resize(width, ' ');
  return text;
}

std::string withNuls(std::string text, std::size_t width) {
  text.resize(width, '\0');
  return text;
}

// A record file of its own per use; the child finds its name in the inherited environment.
class CommandRecord {
 public:
  CommandRecord() {
    static int serial = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    path_ = std::string(temp) + "qvlaunch" + pidText() + "_" + std::to_string(++serial) + ".txt";
    DeleteFileA(path_.c_str());
    SetEnvironmentVariableA(kRecordVariable, path_.c_str());
  }
  ~CommandRecord() {
    DeleteFileA(path_.c_str());
    SetEnvironmentVariableA(kRecordVariable, nullptr);
  }
  bool written() const { return GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }
  // The child's command line once the file is there (a started child may still be on its way).
  std::string line() const {
    for (int i = 0; i < 200; ++i) {
      std::ifstream in(path_, std::ios::binary);
      if (in) {
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "no child wrote " << path_ << " within 20 s";
    return {};
  }

 private:
  std::string path_;
};

std::string childTemplate(const std::string& tail) {
  return "\"" + selfPath() + "\" --qv-child=launched " + tail;
}

TEST(LaunchService, FindsTheTypeOfTheDocumentAndWaitsForTheProgram) {
  TestFileType fileType;
  fileType.setCommand(childTemplate("\"%1\""));
  const std::string document = "C:\\letters\\to mum" + fileType.extension();
  CommandRecord recorded;
  LaunchCall c(document, -1);
  c.run();
  EXPECT_EQ(c.record.STATUS, 100);
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  EXPECT_EQ(c.message(), padded("Ok"));
  EXPECT_EQ(std::string(c.type, sizeof c.type), withNuls(fileType.type(), sizeof c.type)) << "the type found";
  EXPECT_EQ(std::string(c.verb, sizeof c.verb), withNuls("open", sizeof c.verb)) << "its padding ended";
  EXPECT_EQ(recorded.line(), childTemplate("\"" + document + "\""));
}

TEST(LaunchService, ANonZeroExitCodeOfTheProgramFailsTheCall) {
  TestFileType fileType;
  fileType.setCommand(childTemplate("%1"), REG_EXPAND_SZ);
  CommandRecord recorded;
  SetEnvironmentVariableA(kExitVariable, "3");
  LaunchCall c("C:\\letters\\a" + fileType.extension(), -1);
  c.run();
  SetEnvironmentVariableA(kExitVariable, nullptr);
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, 3);
  EXPECT_EQ(c.message(), padded("Task had non-zero return code"));
  EXPECT_FALSE(recorded.line().empty());
}

TEST(LaunchService, AProgramThatCannotStartFailsTheWait) {
  TestFileType fileType;
  // The program's extension in mixed case is no split point: the whole command names the program.
  std::string mixedCase = selfPath();
  mixedCase.replace(mixedCase.size() - 4, 4, ".Exe");
  for (const std::string& tmpl : {std::string(kNoProgram) + " %1", mixedCase + " --qv-child=launched %1"}) {
    fileType.setCommand(tmpl);
    CommandRecord recorded;
    LaunchCall c("C:\\letters\\a" + fileType.extension(), -1);
    c.run();
    EXPECT_EQ(c.record.STATUS, 0) << tmpl;
    EXPECT_TRUE(c.record.ERROR_CODE == ERROR_FILE_NOT_FOUND || c.record.ERROR_CODE == ERROR_PATH_NOT_FOUND)
        << c.record.ERROR_CODE;
    EXPECT_EQ(c.message(), padded("Program Launch failed"));
    EXPECT_FALSE(recorded.written());
  }
}

TEST(LaunchService, ANonNegativeShowModeStartsTheCommandAndReturnsAtOnce) {
  TestFileType fileType;
  fileType.setCommand(childTemplate("%1 %2"));
  const std::string document = "C:\\letters\\a" + fileType.extension();
  const std::string longParameter(240, 'p');
  CommandRecord recorded;
  LaunchCall c(document, SW_HIDE);
  qv::setText(c.type, fileType.type() + "   ");
  qv::setText(c.parameters.PARAMETER[0], longParameter);
  c.run();
  const std::string command = childTemplate(document + " " + longParameter);
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_GT(c.record.ERROR_CODE, 31) << "the WinExec result";
  EXPECT_EQ(c.message(), "LAUNCH: " + command.substr(0, 247)) << "the command shown as far as it fits";
  EXPECT_EQ(std::string(c.type, sizeof c.type), withNuls(fileType.type(), sizeof c.type))
      << "its padding ended";
  EXPECT_EQ(recorded.line(), command);
}

// The command built from a template, as the WinExec failure of a program that does not exist shows it.
struct FillCase {
  const char* name;
  std::string tmpl;  // after the program
  std::string document;
  std::string expected;  // after the program
  std::function<void(LaunchCall&)> prepare = {};
};

void setParameters(LaunchCall& c) {
  qv::setText(c.parameters.PARAMETER[0], "alpha");
  std::memset(c.parameters.PARAMETER[1], 0, 255);  // begins with X'00'
  qv::setText(c.parameters.PARAMETER[2], "");      // all spaces
  qv::setText(c.parameters.PARAMETER[3], "x y");
  qv::setText(c.parameters.PARAMETER[4], "last");
  qv::setText(c.parameters.PARAMETER[5], "seventh");
}

TEST(LaunchService, FillsTheCommandTemplate) {
  TestFileType fileType;
  const std::string doc = "C:\\d\\a" + fileType.extension();
  const std::string quotedDoc = "\"C:\\my docs\\a" + fileType.extension() + "\"";
  const std::string sixQuoted = " \"alpha\"    \" \" \"x y\" \"last\"";
  SetEnvironmentVariableA("QV_LAUNCH_LONG", std::string(200, 'v').c_str());
  const FillCase cases[] = {
      {"placeholders in place", " \"%1\" %2 %7", doc, " \"" + doc + "\" alpha seventh"},
      {"no %1, unquoted document: six quoted placeholders", "", doc, " \"" + doc + "\"" + sixQuoted},
      {"no %1, quoted document brings its own quotes", "", quotedDoc, " " + quotedDoc + sixQuoted},
      {"no %1 and no document: %2 to %6 only", "", "", sixQuoted,
       [&](LaunchCall& c) {
         std::memset(c.document, 0, sizeof c.document);
         qv::setText(c.type, fileType.type());
       }},
      {"a quoted document in a quoted %1 keeps one pair", " \"%1\"", quotedDoc, " " + quotedDoc},
      {"%0, %8 and %9 stay", " %9 %0 %8 %1", doc, " %9 %0 %8 " + doc},
      {"an unknown variable is empty", " %1 %QV_LAUNCH_UNSET% x", doc, " " + doc + "  x"},
      {"an unclosed reference takes the rest", " %1-%QV_LAUNCH_OPEN x y", doc, " " + doc + "-"},
      {"%% is a reference without a name", " %1 50%%off", doc, " " + doc + " 50off"},
      {"a value is cut at 121 characters", " %QV_LAUNCH_LONG%|%1", doc,
       " " + std::string(121, 'v') + "|" + doc},
      {"a parameter with a quote that the template does not use", " %1", doc, " " + doc,
       [](LaunchCall& c) { qv::setText(c.parameters.PARAMETER[0], "a\"b"); }},
  };
  for (const FillCase& k : cases) {
    fileType.setCommand(kNoProgram + k.tmpl);
    LaunchCall c(k.document);
    setParameters(c);
    if (k.prepare) k.prepare(c);
    c.run();
    EXPECT_EQ(c.record.STATUS, 0) << k.name;
    EXPECT_GE(c.record.ERROR_CODE, 0) << k.name;
    EXPECT_LT(c.record.ERROR_CODE, 32) << k.name;
    EXPECT_EQ(c.message(), padded("FAILED: " + std::string(kNoProgram) + k.expected).substr(0, 255))
        << k.name;
  }
  SetEnvironmentVariableA("QV_LAUNCH_LONG", nullptr);
}

TEST(LaunchService, PutsTheValueOfAVariableInPlaceOfItsReference) {
  TestFileType fileType;
  fileType.setCommand("%SystemRoot%\\qv-none\\nothing.exe %1");
  const std::string doc = "C:\\d\\a" + fileType.extension();
  LaunchCall c(doc);
  c.run();
  ASSERT_FALSE(environment("SystemRoot").empty());
  EXPECT_EQ(c.message(), padded("FAILED: " + environment("SystemRoot") + "\\qv-none\\nothing.exe " + doc));
}

// Failures before the start: status 0, the message, and the caller's code field untouched.
struct FailureCase {
  const char* name;
  std::function<void(TestFileType&, LaunchCall&)> prepare;
  std::function<std::string(const TestFileType&)> message;
};

TEST(LaunchService, ReportsEachLookupFailureWithItsOwnMessage) {
  const FailureCase cases[] = {
      {"no dot in the document",
       [](TestFileType&, LaunchCall& c) { qv::setText(c.document, "C:\\letters\\memo"); },
       [](const TestFileType&) { return std::string("No app-type or file-url given"); }},
      {"an unknown file type",
       [](TestFileType&, LaunchCall& c) { qv::setText(c.document, "C:\\a.qvnone" + pidText()); },
       [](const TestFileType&) { return "No default application found for filetype: .qvnone" + pidText(); }},
      {"a file type without a default value",
       [](TestFileType& t, LaunchCall&) { TestFileType::setDefault(t.extension(), REG_NONE, ""); },
       [](const TestFileType&) { return std::string("APP (Default) value not present in registry."); }},
      {"a file type whose default is a number",
       [](TestFileType& t, LaunchCall&) { TestFileType::setDefault(t.extension(), REG_DWORD, ""); },
       [](const TestFileType&) { return std::string("APP (Default) data is not TEXT format."); }},
      {"a file type whose default is empty",
       [](TestFileType& t, LaunchCall&) { TestFileType::setDefault(t.extension(), REG_SZ, ""); },
       [](const TestFileType&) { return std::string("APP (Default) value is empty in the registry."); }},
      {"an application type of spaces", [](TestFileType&, LaunchCall& c) { qv::setText(c.type, ""); },
       [](const TestFileType&) { return std::string("APP COMMAND entry is not present in registry."); }},
      {"an unknown verb", [](TestFileType&, LaunchCall& c) { qv::setText(c.verb, "print"); },
       [](const TestFileType& t) {
         return "Requested verb (print) is undefined for application: " + t.commandKey("print");
       }},
      {"a command key without a default value",
       [](TestFileType& t, LaunchCall&) { t.setCommand("", REG_NONE); },
       [](const TestFileType&) { return std::string("Requested Verb is not present in the registry."); }},
      {"a command template that is a number",
       [](TestFileType& t, LaunchCall&) { t.setCommand("", REG_DWORD); },
       [](const TestFileType&) { return std::string("(Default) verb data is not TEXT format."); }},
      {"an empty command template", [](TestFileType& t, LaunchCall&) { t.setCommand(""); },
       [](const TestFileType&) { return std::string("(Default) for verb is empty in the registry."); }},
  };
  for (const FailureCase& k : cases) {
    TestFileType fileType;
    fileType.setCommand(childTemplate("%1"));
    LaunchCall c("C:\\letters\\a" + fileType.extension(), -1);
    k.prepare(fileType, c);
    c.run();
    EXPECT_EQ(c.record.STATUS, 0) << k.name;
    EXPECT_EQ(c.record.ERROR_CODE, kCallersCode) << k.name;
    EXPECT_EQ(c.message(), padded(k.message(fileType)).substr(0, 255)) << k.name;
  }
}

TEST(LaunchService, RefusesQuotesThatWouldAddArguments) {
  TestFileType fileType;
  fileType.setCommand(childTemplate("\"%1\" \"%2\""));
  const std::string ext = fileType.extension();
  const struct {
    std::string document;
    std::string parameter;
    std::string message;
  } cases[] = {
      {"C:\\a\" --evil \"b" + ext, "", "Double quote inside document not allowed: C:\\a\" --evil \"b" + ext},
      {"\"C:\\a" + ext, "", "Double quote inside document not allowed: \"C:\\a" + ext},
      {"C:\\a" + ext, "x\" --evil \"y", "Double quote inside parameter %2 not allowed."},
  };
  for (const auto& k : cases) {
    CommandRecord recorded;
    LaunchCall c(k.document, -1);
    qv::setText(c.parameters.PARAMETER[0], k.parameter);
    c.run();
    EXPECT_EQ(c.record.STATUS, 0) << k.document;
    EXPECT_EQ(c.record.ERROR_CODE, kCallersCode);
    EXPECT_EQ(c.message(), padded(k.message));
    EXPECT_FALSE(recorded.written()) << "nothing was started";
  }
}

QV_CHILD_CASE(traced_launch) {
  LaunchCall c(environment("QV_LAUNCH_DOCUMENT"));
  c.run();
  return c.record.STATUS == 0 ? 0 : 1;
}

// The trace of a traced child shows each key that the service opens closed again, whichever way
// the call ends, and every Windows call made with the services program's own block.
TEST(LaunchService, ClosesEveryKeyItOpens) {
  const struct {
    const char* name;
    std::function<void(TestFileType&)> prepare;
    std::size_t opened;
  } cases[] = {
      {"an unknown file type",
       [](TestFileType& t) { RegDeleteTreeA(HKEY_CLASSES_ROOT, t.extension().c_str()); }, 0},
      {"a file type without a default value",
       [](TestFileType& t) { TestFileType::setDefault(t.extension(), REG_NONE, ""); }, 1},
      {"an undefined verb", [](TestFileType&) {}, 1},
      {"a template that is a number", [](TestFileType& t) { t.setCommand("", REG_DWORD); }, 2},
      {"a command that was tried", [](TestFileType& t) { t.setCommand(std::string(kNoProgram) + " %1"); }, 2},
  };
  for (const auto& k : cases) {
    TestFileType fileType;
    k.prepare(fileType);
    qv::test::EventLogCursor cursor;
    const auto run = qv::test::runChild(
        "traced_launch",
        qv::test::withEnvironment(
            {{"QV", "9F"}, {"QV_LAUNCH_DOCUMENT", "C:\\letters\\a" + fileType.extension()}}));
    ASSERT_TRUE(run.finished) << k.name;
    EXPECT_EQ(run.exitCode, 0u) << k.name << ": the call failed";
    const auto lines = cursor.newLines();
    const auto opened = labelled(lines, "RegOpenKeyEx         (Subkey/hKey)");
    const auto closed = labelled(lines, "RegCloseKey              (hKey/RC)");
    ASSERT_EQ(opened.size(), k.opened) << k.name;
    ASSERT_EQ(closed.size(), opened.size()) << k.name;
    for (std::size_t i = 0; i < opened.size(); ++i) {
      EXPECT_EQ(qv::trimmed(opened[i].value(2)), qv::trimmed(closed[i].value(1)))
          << k.name << ": the same key";
    }
    EXPECT_FALSE(labelled(lines, "RegOpenKeyEx").empty()) << k.name << ": its pre-call line";
    for (const auto& line : lines) {
      if (line.routine == "QV_API  ") {
        EXPECT_EQ(line.caller, "QVWAPI  ") << line.raw;
      }
    }
  }
}

// --- A command line started as it is given ---------------------------------------------------

constexpr const char* kTitleVariable = "QV_START_TITLE";

// The child that a command started at once shows: a window with the title the test chose, until
// the test ends its process (or a minute has passed, should the test have lost it).
QV_CHILD_CASE(shown) {
  CreateWindowA("STATIC", environment(kTitleVariable).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 240,
                120, nullptr, nullptr, nullptr, nullptr);
  SetTimer(nullptr, 0, 60000, nullptr);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0 && m.message != WM_TIMER) DispatchMessageA(&m);
  return 1;
}

// One command call as a COBOL caller makes it: the command blank-padded in its 1024 bytes, the
// show mode right behind it, so that a read past the command would show in the started line.
struct CommandCall {
  qv::WinapiRecord record;
  char command[qv::services::kCommandLineWidth];
  std::int32_t show;
  char unused[4][4];

  CommandCall(std::string_view text, std::int32_t showMode) : show(showMode) {
    std::memset(&record, '#', sizeof record);
    record.STATUS = 0;
    record.ERROR_CODE = kCallersCode;
    record.FUNCTION_CODE = qv::services::kFunctionWinExec;
    qv::setText(command, text);
    std::memset(unused, '#', sizeof unused);
  }
  void run() { QVWAPI(&record, command, &show, unused[0], unused[1], unused[2], unused[3]); }
  std::string message() const { return std::string(record.MESSAGE, sizeof record.MESSAGE); }
};

// A copy of this test program named as a ".com", so that a command can name a program by that
// extension.
class ComCopy {
 public:
  ComCopy() : path_(selfPath().substr(0, selfPath().rfind('\\') + 1) + "qvstart" + pidText() + ".com") {
    EXPECT_TRUE(CopyFileA(selfPath().c_str(), path_.c_str(), FALSE)) << path_;
  }
  ~ComCopy() { DeleteFileA(path_.c_str()); }
  ComCopy(const ComCopy&) = delete;
  ComCopy& operator=(const ComCopy&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A command of exactly 1024 bytes, without X'00' or trailing blank, whose 255th character is a
// blank between two arguments.
std::string fullCommand() {
  std::string command = "\"" + selfPath() + "\" --qv-child=launched ";
  command.resize(254, 'a');
  command += ' ';
  command.resize(qv::services::kCommandLineWidth, 'b');
  return command;
}

constexpr std::int32_t kWait = -1;

struct StartCase {
  const char* name;
  std::string command;
  std::int32_t show;
  std::int32_t status;
  std::int32_t code;
  std::string message;      // blank-padded; empty: 255 bytes X'00'
  std::string startedLine;  // the started child's command line
  const char* exitCode = "0";
};

TEST(CommandStart, StartsTheCommandAtOnceOrWaitsForItsExitCode) {
  const ComCopy com;
  const std::string self = "\"" + selfPath() + "\"";
  const std::string full = fullCommand();
  const StartCase cases[] = {
      {"waited for, exit code 0", self + " --qv-child=launched one two", kWait, 100, 0, "Ok",
       self + " --qv-child=launched one two"},
      {"waited for, exit code 3", self + " --qv-child=launched three", kWait, 0, 3,
       "Task had non-zero return code", self + " --qv-child=launched three", "3"},
      {"waited for, arguments after .com", com.path() + " --qv-child=launched c d", kWait, 100, 0, "Ok",
       "\"" + com.path() + "\" --qv-child=launched c d"},
      {"at once, arguments after .com", com.path() + " --qv-child=launched c d", SW_HIDE, 1, 0, "",
       com.path() + " --qv-child=launched c d"},
      {"waited for, trailing blanks", self + " --qv-child=launched tail", kWait, 100, 0, "Ok",
       self + " --qv-child=launched tail"},
      {"at once, 1024 bytes without X'00'", full, SW_HIDE, 1, 0, "", full},
      {"waited for, 1024 bytes without X'00'", full, kWait, 100, 0, "Ok", full},
  };
  for (const StartCase& k : cases) {
    SCOPED_TRACE(k.name);
    CommandRecord recorded;
    SetEnvironmentVariableA(kExitVariable, k.exitCode);
    CommandCall c(k.command, k.show);
    c.run();
    SetEnvironmentVariableA(kExitVariable, nullptr);
    EXPECT_EQ(c.record.STATUS, k.status);
    EXPECT_EQ(c.record.ERROR_CODE, k.code);
    EXPECT_EQ(c.message(), k.message.empty() ? std::string(255, '\0') : padded(k.message));
    EXPECT_EQ(recorded.line(), k.startedLine);
  }
}

// Started at once, the command's padding becomes X'00' in the caller's item, to its very end.
TEST(CommandStart, ThePaddingOfACommandStartedAtOnceIsEndedInTheCallersItem) {
  const std::string command = "\"" + selfPath() + "\" --qv-child=launched";
  CommandRecord recorded;
  CommandCall c(command, SW_HIDE);
  c.run();
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(std::string(c.command, sizeof c.command), withNuls(command, sizeof c.command));
  EXPECT_EQ(recorded.line(), command);
}

// A command that names no program fails: started at once, with the Windows error that the start
// kept; waited for, with the start's own code and message.
TEST(CommandStart, ACommandThatNamesNoProgramFails) {
  for (const std::int32_t show : {SW_HIDE, kWait}) {
    SCOPED_TRACE(show);
    CommandCall c(std::string(kNoProgram) + " x", show);
    c.run();
    EXPECT_EQ(c.record.STATUS, 0);
    EXPECT_TRUE(c.record.ERROR_CODE == ERROR_FILE_NOT_FOUND || c.record.ERROR_CODE == ERROR_PATH_NOT_FOUND)
        << c.record.ERROR_CODE;
    const std::string expected =
        show == kWait ? "Program Launch failed" : qv::test::systemText(c.record.ERROR_CODE);
    EXPECT_EQ(c.message(), padded(expected));
  }
}

// A program started at once runs on by itself: its window is seen, and the test ends it by the
// process id that the window gives.
TEST(CommandStart, AProgramStartedAtOnceShowsItsWindowAndRunsOn) {
  const std::string title = "QV started " + pidText();
  SetEnvironmentVariableA(kTitleVariable, title.c_str());
  CommandCall c("\"" + selfPath() + "\" --qv-child=shown", SW_SHOWNORMAL);
  c.run();
  SetEnvironmentVariableA(kTitleVariable, nullptr);
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  EXPECT_EQ(c.message(), std::string(255, '\0'));
  HWND window = nullptr;
  ASSERT_TRUE(qv::test::waitUntil([&] { return (window = qv::test::windowTitled(title)) != nullptr; }, 20000))
      << "no window titled " << title;
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  ASSERT_NE(id, GetCurrentProcessId());
  const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
  ASSERT_NE(process, nullptr);
  EXPECT_TRUE(TerminateProcess(process, 0));
  EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
  CloseHandle(process);
}

struct SplitCase {
  std::string command;
  std::string program, extension, arguments;
};

TEST(ProgramStart, SplitsTheCommandAtTheFirstProgramExtension) {
  const std::string longPath = "C:\\" + std::string(300, 'p');
  const SplitCase cases[] = {
      {"\"C:\\Program Files\\App\\app.exe\" \"x\"", "\"C:\\Program Files\\App\\app", ".exe", "\" \"x\""},
      {"C:\\Tools\\Mixed.Exe arg", "C:\\Tools\\Mixed.Exe arg", "", ""},
      {"C:\\T\\RUN.COM  a b \t ", "C:\\T\\RUN", ".COM", "  a b"},
      {"C:\\x.com\\y.exe a", "C:\\x", ".com", "\\y.exe a"},
      {"C:\\T\\run.EXE https://www.example.com/a.exe", "C:\\T\\run", ".EXE",
       " https://www.example.com/a.exe"},
      {"notepad", "notepad", "", ""},
      {" ", " ", "", ""},
      {longPath + ".exe x", longPath.substr(0, 260), ".exe", " x"},
  };
  for (const SplitCase& k : cases) {
    std::vector<char> command(qv::services::kStartCommandWidth, '\0');
    std::memcpy(command.data(), k.command.data(), k.command.size());
    const qv::services::ProgramSplit split = qv::services::splitCommand(command.data());
    EXPECT_EQ(split.program, k.program) << k.command;
    EXPECT_EQ(split.extension, k.extension) << k.command;
    EXPECT_EQ(split.arguments, k.arguments) << k.command;
  }
}

}  // namespace
