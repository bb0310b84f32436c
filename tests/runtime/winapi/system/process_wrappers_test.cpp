// Process entries through the DLL, with a helper program as the started process: exit codes as
// the entries map them, a running process, the program start by command, the command line, and
// the trace lines of a traced child.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "tests/runtime/winapi/system/system_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::composedText;
using qv::test::hexShown;
using qv::test::keptError;
using qv::test::labelled;
using qv::test::padded;
using qv::test::ScratchDirectory;
using qv::winapi::resultItem;

// kQuiet names a caller without a trace setting and serves the untraced tests. kTracing passes '9'
// and is used only in the traced child, whose lines the parent test reads back.
const DebugBlock kQuiet = qv::test::programBlock("PROCTEST");
const DebugBlock kTracing = qv::test::programBlock("PROCTEST", '9');
// Shorter than the helper's own 30 s sleep in "wait" mode. A terminate that had no effect
// therefore shows up as a failed wait, not as a helper that ended by itself with 3.
constexpr DWORD kEndWaitMs = 10000;

// Keeps the test program's path up to and including its last backslash, so "C:\out\tests.exe"
// gives "C:\out\" plus the name. Without a backslash npos + 1 wraps to 0 and the bare name is
// returned.
std::string besideTests(const std::string& name) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string path(self);
  return path.substr(0, path.find_last_of('\\') + 1) + name;
}

// The name is fixed on both sides: the helper compares the last 20 characters of its own path with
// it and ends with 96 under any other name.
std::string helperPath() {
  return besideTests("qv_process_child.exe");
}
// The quotes keep a directory with blanks in it from splitting the program path.
std::string quotedHelper() {
  return "\"" + helperPath() + "\"";
}

// What one start gave back. A result of 0 means that nothing was started, and the zeroed info then
// shows whether the entry left the record alone. After a successful start the test owns both
// handles and gives them to closeHandles.
struct Started {
  std::int32_t result = 0;
  PROCESS_INFORMATION info{};
};

// As the network server starts a job: no application name, security or environment, a 68-byte
// STARTUPINFO with only its size set.
Started start(const DebugBlock& caller, const std::string& commandLine) {
  std::vector<char> line = qv::test::textItem(commandLine, 1024);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  const std::int32_t inherit = 0, flags = 0;
  Started s;
  QX_CREATEPROCESS(&caller, nullptr, line.data(), nullptr, nullptr, &inherit, &flags, nullptr, nullptr,
                   &startup, &s.info, &s.result);
  return s;
}

// Asks for the exit code without waiting, so a running process gives 259. The items start at -1
// and 0, which keeps an entry that writes nothing from looking like one that reports code 0. Pass
// result to see whether the call itself succeeded.
std::int32_t exitCodeOf(const DebugBlock& caller, HANDLE process, std::int32_t* result = nullptr) {
  const std::int32_t handle = resultItem(process);
  std::int32_t code = -1, ok = 0;
  QX_GETEXITCODEPROCESS(&caller, &handle, &code, &ok);
  if (result) *result = ok;
  return code;
}

// Waits first, because a code read too early would be 259 whatever the program ends with. The
// check is an EXPECT since an ASSERT cannot be used in a function that returns a value.
std::int32_t exitCodeAfterEnd(const DebugBlock& caller, const PROCESS_INFORMATION& info) {
  EXPECT_EQ(WaitForSingleObject(info.hProcess, kEndWaitMs), WAIT_OBJECT_0) << "the started program ended";
  return exitCodeOf(caller, info.hProcess);
}

// A started process comes with two handles, its own and that of its first thread, and both must be
// closed. The results are not looked at.
void closeHandles(const DebugBlock& caller, const PROCESS_INFORMATION& info) {
  for (HANDLE h : {info.hProcess, info.hThread}) {
    const std::int32_t handle = resultItem(h);
    std::int32_t result = 0;
    QX_CLOSEHANDLE(&caller, &handle, &result);
  }
}

// One requested exit code and the code that must arrive. For {259, 450} the test asks for 259 and
// a watcher reads 450, while 111 passes through unchanged.
struct EndCase {
  std::int32_t asked;
  std::int32_t seen;  // the exit code that a watcher sees
};

// 0 and 259 (still running) are never the code of a process ended through the entries.
constexpr EndCase kEndCases[] = {{0, 450}, {259, 450}, {1, 1}, {111, 111}};

TEST(ProcessEnd, ExitProcessEndsWithTheCodeAWatcherCanTell) {
  for (const EndCase& c : kEndCases) {
    // The helper hands the number to QX_EXITPROCESS in its own process, so the code read here has
    // gone through that entry's mapping and not through a return from main.
    const Started s = start(kQuiet, quotedHelper() + " exit " + std::to_string(c.asked));
    // The test stops here on a failed start, since the calls below need a real process handle.
    ASSERT_NE(s.result, 0) << c.asked;
    EXPECT_NE(s.info.dwProcessId, 0u);
    EXPECT_EQ(exitCodeAfterEnd(kQuiet, s.info), c.seen) << "asked " << c.asked;
    closeHandles(kQuiet, s.info);
  }
}

TEST(ProcessEnd, ARunningProcessShowsStillActiveAndIsTerminatedWithTheCodeAWatcherCanTell) {
  for (const EndCase& c : kEndCases) {
    const Started s = start(kQuiet, quotedHelper() + " wait");
    ASSERT_NE(s.result, 0);
    std::int32_t result = 0;
    // The helper sleeps in this mode, so the code must still be 259, and the nonzero result tells
    // that this is an answer and not a failed call.
    EXPECT_EQ(exitCodeOf(kQuiet, s.info.hProcess, &result), STILL_ACTIVE);
    EXPECT_NE(result, 0);
    const std::int32_t handle = resultItem(s.info.hProcess);
    // The code item is read and written: with c.asked at 0 it goes in as 0 and must come back as
    // 450, the same number that the ended process shows afterwards.
    std::int32_t code = c.asked, terminated = 0;
    QX_TERMINATEPROCESS(&kQuiet, &handle, &code, &terminated);
    EXPECT_NE(terminated, 0);
    EXPECT_EQ(code, c.seen) << "the caller's item holds the code used";
    EXPECT_EQ(exitCodeAfterEnd(kQuiet, s.info), c.seen) << "asked " << c.asked;
    closeHandles(kQuiet, s.info);
  }
}

// Waits 0 ms, so it only looks at the process state: 0 (WAIT_OBJECT_0) for an ended process, 258
// (WAIT_TIMEOUT) for a running one, -1 for a failed wait. The item starts at 7, which is none of
// these, so an entry that writes nothing is noticed.
std::int32_t zeroWait(HANDLE process) {
  const std::int32_t handle = resultItem(process), none = 0;
  std::int32_t result = 7;
  QX_WAITFORSINGLEOBJECT(&kQuiet, &handle, &none, &result);
  return result;
}

// A watcher tells a running process from an ended one by a zero wait, since an exit code of 259
// reads as STILL_ACTIVE; a handle that is none fails the wait.
TEST(ProcessEnd, AZeroWaitTellsARunningProcessFromOneThatEndedWith259) {
  const Started running = start(kQuiet, quotedHelper() + " wait");
  ASSERT_NE(running.result, 0);
  EXPECT_EQ(zeroWait(running.info.hProcess), static_cast<std::int32_t>(WAIT_TIMEOUT));
  // "return" leaves through the helper's main. With "exit 259" the entry would turn the code into
  // 450 and the confusion this test is about could not arise.
  const Started ended = start(kQuiet, quotedHelper() + " return 259");
  ASSERT_NE(ended.result, 0);
  const std::int32_t handle = resultItem(ended.info.hProcess), bound = static_cast<std::int32_t>(kEndWaitMs);
  std::int32_t result = -1;
  QX_WAITFORSINGLEOBJECT(&kQuiet, &handle, &bound, &result);
  EXPECT_EQ(result, static_cast<std::int32_t>(WAIT_OBJECT_0));
  EXPECT_EQ(exitCodeOf(kQuiet, ended.info.hProcess), STILL_ACTIVE) << "the code alone would say it runs";
  EXPECT_EQ(zeroWait(ended.info.hProcess), static_cast<std::int32_t>(WAIT_OBJECT_0));
  // The number stands for a handle that is not open in this process. WAIT_FAILED, all bits set,
  // reads as -1 in a signed item.
  EXPECT_EQ(zeroWait(reinterpret_cast<HANDLE>(0x7FFF0000)), -1);
  // Ends the waiting helper instead of leaving it to its 30 s. The same handle that timed out
  // above must now report the end.
  const std::int32_t running32 = resultItem(running.info.hProcess);
  std::int32_t code = 1, terminated = 0;
  QX_TERMINATEPROCESS(&kQuiet, &running32, &code, &terminated);
  EXPECT_EQ(WaitForSingleObject(running.info.hProcess, kEndWaitMs), WAIT_OBJECT_0);
  EXPECT_EQ(zeroWait(running.info.hProcess), static_cast<std::int32_t>(WAIT_OBJECT_0));
  closeHandles(kQuiet, running.info);
  closeHandles(kQuiet, ended.info);
}

TEST(ProcessEnd, TheExitCodeOfNoProcessIsZeroAndNothingIsKept) {
  // Puts a known error in place first. If the entry kept the failure of this bad handle,
  // ERROR_PATH_NOT_FOUND would be gone at the end.
  qv::test::keepPathNotFound(kQuiet);
  std::int32_t result = -1;
  EXPECT_EQ(exitCodeOf(kQuiet, reinterpret_cast<HANDLE>(0x7FFF0000), &result), 0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND);
}

TEST(ProcessStart, AFailedStartKeepsTheErrorUntracedAndLeavesTheProcessRecord) {
  // Here the error put in place must be replaced: code 3 (path not found) becomes 2 (file not
  // found), so the check cannot pass on a leftover from an earlier test.
  qv::test::keepPathNotFound(kQuiet);
  const Started s = start(kQuiet, besideTests("no such program h14.exe") + " exit 1");
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(keptError().code, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(qv::test::lastErrorCode(kQuiet), ERROR_FILE_NOT_FOUND);
  // Started begins with a zeroed record, so a null handle here means that the entry wrote no
  // handle into it.
  EXPECT_EQ(s.info.hProcess, nullptr);
}

// Copies the program under its own name, together with QV32.dll, into a folder that must already
// exist. Windows looks for a program's DLLs in its own folder first, so the copy finds the library
// there. The first copy that fails ends the work with false, and existing files are overwritten.
bool copyBeside(const std::string& program, const std::string& folder) {
  return CopyFileA(program.c_str(), (folder + "\\" + program.substr(program.find_last_of('\\') + 1)).c_str(),
                   FALSE) &&
         CopyFileA(besideTests("QV32.dll").c_str(), (folder + "\\QV32.dll").c_str(), FALSE);
}

// A program in "My Tools" and a planted "My.exe" beside that folder: unquoted, Windows would try
// "...\My" first and start the planted program, which ends with 96.
TEST(ProcessStart, AnUnquotedProgramPathWithBlanksStartsThatProgramAndNoOther) {
  ScratchDirectory dir("qv h14 start");
  const std::string tools = dir.file("My Tools");
  ASSERT_TRUE(CreateDirectoryA(tools.c_str(), nullptr));
  ASSERT_TRUE(copyBeside(helperPath(), tools));
  ASSERT_TRUE(CopyFileA(helperPath().c_str(), dir.file("My.exe").c_str(), FALSE));
  // The planted program gets the DLL beside it as well, so that it can load and reach the return
  // of 96.
  ASSERT_TRUE(CopyFileA(besideTests("QV32.dll").c_str(), dir.file("QV32.dll").c_str(), FALSE));
  const std::string line = tools + "\\qv_process_child.exe exit 111";

  // What the unquoted line does without the entry: the planted program runs.
  std::vector<char> raw(line.begin(), line.end());
  // CreateProcessA takes a writable, NUL-terminated line, so the text is copied into a vector and
  // ended by hand.
  raw.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION direct{};
  ASSERT_TRUE(
      CreateProcessA(nullptr, raw.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &direct));
  // The control for the checks below: only if the plain Windows call runs My.exe does an exit code
  // of 111 prove that the entry chose the right program.
  EXPECT_EQ(exitCodeAfterEnd(kQuiet, direct), 96) << "the fixture shows the planted program";
  closeHandles(kQuiet, direct);

  const Started s = start(kQuiet, line);
  ASSERT_NE(s.result, 0);
  EXPECT_EQ(exitCodeAfterEnd(kQuiet, s.info), 111);
  closeHandles(kQuiet, s.info);

  // The path now lacks ".exe", so the entry has to find the end of the program name without that
  // mark. The code 112 differs from the 111 above, which keeps the two starts apart.
  const Started withoutFile = start(kQuiet, tools + "\\qv_process_child exit 112");
  ASSERT_NE(withoutFile.result, 0) << "a program named without .exe is found as well";
  EXPECT_EQ(exitCodeAfterEnd(kQuiet, withoutFile.info), 112);
  closeHandles(kQuiet, withoutFile.info);
}

bool waitForFile(const std::string& path);

// The same fixture through the program start by command, which Windows parses the same way.
TEST(ProgramStart, AnUnquotedCommandWithBlanksStartsThatProgramAndNoOther) {
  ScratchDirectory dir("qv h14 exec");
  // The mark file goes into a directory of its own whose name has no blanks, because the helper
  // takes the file from argv[2] alone and a blank would cut the path.
  ScratchDirectory marks("qvh14marks");
  const std::string tools = dir.file("My Tools");
  ASSERT_TRUE(CreateDirectoryA(tools.c_str(), nullptr));
  ASSERT_TRUE(copyBeside(helperPath(), tools));
  ASSERT_TRUE(CopyFileA(helperPath().c_str(), dir.file("My.exe").c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(besideTests("QV32.dll").c_str(), dir.file("QV32.dll").c_str(), FALSE));
  std::vector<char> item =
      qv::test::textItem(tools + "\\qv_process_child.exe mark " + marks.file("started.txt"), 1024, ' ');
  const std::int32_t show = SW_HIDE;
  std::int32_t result = 0;
  // This start hands back no process handle, so there is no exit code to read. The mark file is
  // the evidence: My.exe would return 96 before it looks at its arguments and would create
  // nothing.
  QK_WINEXEC(item.data(), &show, &result);
  EXPECT_GE(result, 32);
  EXPECT_TRUE(waitForFile(marks.file("started.txt"))) << "the program in My Tools ran, not My.exe";
}

// Looks up to 200 times with 50 ms between, about 10 s in all, and returns as soon as the file is
// there. It is needed because the start returns without waiting for the helper to do its work.
bool waitForFile(const std::string& path) {
  for (int i = 0; i < 200; ++i) {
    if (ScratchDirectory::exists(path)) return true;
    Sleep(50);
  }
  return false;
}

TEST(ProgramStart, WinExecEndsTheCommandInTheCallersItemAndStartsIt) {
  ScratchDirectory dir("qvh14winexec");
  const std::string command = quotedHelper() + " mark " + dir.file("started.txt");
  // The checks below split the item at byte 255. A longer command would leave no room for the NULs
  // and could make 255 - command.size() wrap around.
  ASSERT_LT(command.size(), 250u);
  std::vector<char> item = qv::test::textItem(command, 1024, ' ');
  const std::int32_t show = SW_HIDE;
  std::int32_t result = 0;
  QX_WINEXEC(&kQuiet, item.data(), &show, &result);
  EXPECT_GE(result, 32);
  EXPECT_EQ(std::string(item.data(), command.size()), command);
  // For a command of 100 characters, bytes 100 to 254 must be NUL, and the 769 bytes from 255 on
  // must keep the blanks that the item was filled with.
  EXPECT_EQ(std::string(item.begin() + command.size(), item.begin() + 255),
            std::string(255 - command.size(), '\0'));
  EXPECT_EQ(std::string(item.begin() + 255, item.end()), std::string(1024 - 255, ' '));
  EXPECT_TRUE(waitForFile(dir.file("started.txt"))) << "the helper ran and marked its start";
}

TEST(ProgramStart, AFailedStartBelow32KeepsTheErrorInBothForms) {
  for (bool withBlock : {true, false}) {
    // Set again in each pass, otherwise the second form could pass on the error that the first one
    // kept.
    qv::test::keepPathNotFound(kQuiet);
    std::vector<char> item = qv::test::textItem(besideTests("no such program h14.exe"), 1024, ' ');
    const std::int32_t show = SW_HIDE;
    std::int32_t result = 0;
    if (withBlock) {
      QX_WINEXEC(&kQuiet, item.data(), &show, &result);
    } else {
      QK_WINEXEC(item.data(), &show, &result);
    }
    EXPECT_EQ(result, ERROR_FILE_NOT_FOUND) << withBlock;
    EXPECT_EQ(keptError().code, ERROR_FILE_NOT_FOUND) << withBlock;
  }
}

TEST(OwnProcess, IdAndCommandLine) {
  std::int32_t id = 0;
  QX_GETCURRENTPROCESSID(&kQuiet, &id);
  EXPECT_EQ(static_cast<DWORD>(id), GetCurrentProcessId());

  // Filled with 'x' so that the NULs checked below can only have come from the entry.
  std::vector<char> line(1024, 'x');
  QX_GETCOMMANDLINE(&kQuiet, line.data());
  const std::string own = GetCommandLineA();
  ASSERT_LT(own.size(), 1024u);
  EXPECT_EQ(std::string(line.data(), own.size()), own);
  EXPECT_EQ(std::string(line.begin() + own.size(), line.end()), std::string(1024 - own.size(), '\0'))
      << "NUL-padded";
}

// Exit code 0 when a command line longer than the record comes back cut to exactly 1024 bytes.
QV_CHILD_CASE(long_command_line) {
  // 76 bytes longer than the record, so that a write past byte 1024 would show as a changed 'x'.
  std::vector<char> line(1100, 'x');
  QX_GETCOMMANDLINE(&kQuiet, line.data());
  const std::string own = GetCommandLineA();
  // Guards the setup: with a shorter command line nothing would be cut and the case would prove
  // nothing.
  if (own.size() < 1024) return 1;
  if (std::string(line.data(), 1024) != own.substr(0, 1024)) return 2;
  return std::string(line.begin() + 1024, line.end()) == std::string(76, 'x') ? 0 : 3;
}

TEST(OwnProcess, ALongCommandLineIsCutAt1024BytesWithoutANul) {
  const auto r =
      qv::test::runChild("long_command_line", qv::test::withEnvironment({}, std::string(1100, 'a')));
  EXPECT_EQ(r.exitCode, 0u);
}

// The traced child starts, watches and ends helpers; it returns 0 when every step went right.
QV_CHILD_CASE(traced_processes) {
  // The parent test counts the lines these steps write, so a step added or removed here changes
  // the numbers expected there. A return value other than 0 names the step that failed.
  const Started exited = start(kTracing, quotedHelper() + " exit 0");
  if (exited.result == 0) return 1;
  if (exitCodeAfterEnd(kTracing, exited.info) != 450) return 2;
  closeHandles(kTracing, exited.info);

  const Started running = start(kTracing, quotedHelper() + " wait");
  const std::int32_t handle = resultItem(running.info.hProcess);
  std::int32_t code = 259, result = 0;
  QX_TERMINATEPROCESS(&kTracing, &handle, &code, &result);
  WaitForSingleObject(running.info.hProcess, kEndWaitMs);
  closeHandles(kTracing, running.info);

  if (start(kTracing, besideTests("no such program h14.exe")).result != 0) return 3;

  std::vector<char> failing = qv::test::textItem(besideTests("no such program h14.exe"), 1024, ' ');
  const std::int32_t show = SW_HIDE;
  QX_WINEXEC(&kTracing, failing.data(), &show, &result);
  // The item is built anew because the first form changes it, ending the command with NULs in
  // place.
  failing = qv::test::textItem(besideTests("no such program h14.exe"), 1024, ' ');
  QK_WINEXEC(failing.data(), &show, &result);

  std::int32_t id = 0;
  QX_GETCURRENTPROCESSID(&kTracing, &id);
  std::vector<char> line(1024);
  QX_GETCOMMANDLINE(&kTracing, line.data());
  return 0;
}

TEST(ProcessTrace, LinesOfStartsEndsAndTheOwnProcess) {
  // Taken before the child starts, so that newLines gives what was logged from here on.
  qv::test::EventLogCursor cursor;
  qv::test::ChildProcess child("traced_processes", qv::test::withEnvironment({{"QV", "9F"}}));
  const DWORD childId = child.processId();
  ASSERT_EQ(child.wait().exitCode, 0u);
  const auto lines = cursor.newLines();

  const auto pre = labelled(lines, "CreateProcess");
  // One line for each start the child tries: the helper with "exit 0", the helper with "wait" and
  // the missing program.
  ASSERT_EQ(pre.size(), 3u);
  EXPECT_EQ(pre[0].value(1), "Pre-Call            ");
  const auto started = labelled(lines, "CreateProcess        (CmdLine/PID)");
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].value(1), std::string(20, ' '));
  EXPECT_TRUE(qv::test::isHexShown(started[0].value(2)));
  EXPECT_NE(started[0].value(2), hexShown(0));
  const auto failed = labelled(lines, ">CreateProcess       (CmdLine/PID)");
  ASSERT_EQ(failed.size(), 2u) << "the values line, then the system text line";
  EXPECT_EQ(failed[0].value(2), hexShown(0)) << "the process record as it was";
  EXPECT_EQ(failed[1].value(5), "+0000000002(Rc)");

  const auto helperEnd = labelled(lines, "ExitProcess");
  // Only the helper that was told to exit gets to this entry. The other one is terminated from
  // outside and writes no such line.
  ASSERT_EQ(helperEnd.size(), 1u) << "the helper inherits the debug setting";
  EXPECT_EQ(helperEnd[0].caller, "QVCHILD ");
  EXPECT_EQ(labelled(lines, "GetExitCodeProcess").size(), 1u) << "a Pre-Call line and no other";
  EXPECT_EQ(labelled(lines, "TerminateProcess").size(), 1u);

  EXPECT_EQ(labelled(lines, "WinExec").size(), 1u) << "QK_WINEXEC writes no Pre-Call line";
  std::vector<qv::test::LogLine> commands;
  for (const auto& l : lines) {
    // rfind with position 0 matches only at the start of the text, so lines that merely mention
    // the command are left out.
    if (composedText(l).rfind("WinExec " + besideTests("no such"), 0) == 0) commands.push_back(l);
  }
  ASSERT_EQ(commands.size(), 2u) << "both forms write the command line";
  EXPECT_EQ(composedText(commands[0]), padded("WinExec " + besideTests("no such program h14.exe"), 115));
  const auto winExecFailed = labelled(lines, ">WinExec");
  ASSERT_EQ(winExecFailed.size(), 2u) << "one system text line per form";
  EXPECT_EQ(winExecFailed[0].value(5), "+0000000002(Rc)");

  const auto id = labelled(lines, "GetCurrentProcessId    (ProcessID)");
  ASSERT_EQ(id.size(), 1u);
  // The child's own id in hexadecimal, set to 20 characters, compared with the id the parent saw
  // when it started the child.
  EXPECT_EQ(id[0].value(1), hexShown(childId, 20));
  std::vector<qv::test::LogLine> commandLine;
  for (const auto& l : lines) {
    if (composedText(l).rfind("GetCommandLine \"", 0) == 0) commandLine.push_back(l);
  }
  ASSERT_EQ(commandLine.size(), 1u);
  EXPECT_NE(composedText(commandLine[0]).find("--qv-child=traced_processes"), std::string::npos);
}

// The QK_ form before any QX_ entry has registered the wrapper program: no line at all, though the
// environment asks for tracing, and the failure is kept all the same.
QV_CHILD_CASE(unregistered_start) {
  std::vector<char> item = qv::test::textItem(besideTests("no such program h14.exe"), 1024, ' ');
  const std::int32_t show = SW_HIDE;
  std::int32_t result = 0;
  QK_WINEXEC(item.data(), &show, &result);
  return keptError().code == ERROR_FILE_NOT_FOUND ? 0 : 1;
}

TEST(ProcessTrace, TheQkStartWritesNoLineBeforeTheWrapperProgramIsRegistered) {
  const qv::test::TracedRun traced = qv::test::runTraced("unregistered_start");
  ASSERT_EQ(traced.result.exitCode, 0u);
  // Searches the raw line, so the name would be found in the label as well as in the text.
  for (const auto& l : traced.lines) EXPECT_EQ(l.raw.find("WinExec"), std::string::npos) << l.raw;
}

}  // namespace
