// The kept Windows error through the DLL: entries that always keep it, entries that keep it only
// while tracing, and what QK_GET_RC_INFO and QX_GETLASTERROR hand out.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/display_number.h"
#include "runtime/entries.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/kept_error.h"
#include "tests/support/records.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::ChildOptions;

using qv::test::keptError;
using qv::test::KeptError;

// The handle names no window, so the post fails and the tests expect 0 back. The result starts at
// -1, so a 0 shows that the entry wrote it.
std::int32_t postToNoWindow(const DebugBlock& caller) {
  const std::int32_t hwnd = 0x7FFF0000, message = WM_USER, wparam = 0, lparam = 0;
  std::int32_t result = -1;
  QX_POSTMESSAGE(&caller, &hwnd, &message, &wparam, &lparam, &result);
  return result;
}

// The menu counterpart of postToNoWindow: it fails in the same way, but its error is kept only
// under tracing. The id 10042 is 273A in hex, which is how the trace test finds it again in the
// values line.
std::int32_t appendToNoMenu(const DebugBlock& caller) {
  const std::int32_t menu = 0x7FFF0000, flags = MF_STRING, id = 10042;
  std::int32_t result = -1;
  QX_APPENDMENU(&caller, &menu, &flags, &id, "&Open\0", &result);
  return result;
}

// Runs in a child process, so failures that other tests caused in this one cannot show. An empty
// kept error means code 0 and a text area of 255 blanks, not X'00'.
QV_CHILD_CASE(nothing_kept_yet) {
  const DebugBlock caller = qv::test::programBlock("KEPTTEST");
  const KeptError kept = keptError();
  return kept.code == 0 && kept.wholeText == std::string(255, ' ') && qv::test::lastErrorCode(caller) == 0 ? 0 : 1;
}

TEST(KeptError, IsEmptyBeforeAnyFailure) {
  EXPECT_EQ(qv::test::runChild("nothing_kept_yet", qv::test::withEnvironment({{"QV", ""}})).exitCode, 0u);
}

TEST(KeptError, AnAlwaysKeepingEntryKeepsCodeAndTextWithoutTracing) {
  const DebugBlock caller = qv::test::programBlock("KEPTTEST");
  EXPECT_EQ(postToNoWindow(caller), 0);
  const KeptError kept = keptError();
  EXPECT_EQ(kept.code, ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(kept.text, "Invalid window handle.\r\n") << "the system's line ends stay";
  EXPECT_EQ(qv::test::lastErrorCode(caller), ERROR_INVALID_WINDOW_HANDLE);

  // An entry that keeps its error only while tracing leaves the earlier one in place.
  EXPECT_EQ(appendToNoMenu(caller), 0);
  // The menu failure has a different Windows code, so finding the window code here proves that the
  // second failure did not replace the first.
  EXPECT_EQ(keptError().code, ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(qv::test::lastErrorCode(caller), ERROR_INVALID_WINDOW_HANDLE);
}

// What Windows itself reports for the failing AppendMenu.
DWORD appendMenuError() {
  // Cleared first, so that an error left by an earlier call cannot pass for the one AppendMenuA
  // sets.
  SetLastError(0);
  AppendMenuA(reinterpret_cast<HMENU>(0x7FFF0000), MF_STRING, 10042, "&Open");
  return GetLastError();
}

// Exit code 0: after a failing AppendMenu while tracing, the kept code is what Windows reported.
QV_CHILD_CASE(traced_append_failure) {
  const DebugBlock caller = qv::test::programBlock("KEPTTEST", '9');
  // Keeps the window error first. Should the traced AppendMenu then keep nothing, that code would
  // remain and the comparison below would fail.
  postToNoWindow(caller);
  const auto expected = static_cast<std::int32_t>(appendMenuError());
  appendToNoMenu(caller);
  // The second condition guards the first: if both failures gave the same code, a match would not
  // show which of them was kept.
  return keptError().code == expected && expected != ERROR_INVALID_WINDOW_HANDLE ? 0 : 1;
}

TEST(KeptError, WhileTracingTheFailureIsKeptAndTraced) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_append_failure");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  const auto pre = qv::test::withLabel(lines, "AppendMenu                         ");
  // Stops the test here on a wrong count, because the next check indexes the vector.
  ASSERT_EQ(pre.size(), 1u);
  EXPECT_EQ(pre[0].value(1), "Pre-Call            ");
  const auto failure = qv::test::withLabel(lines, ">AppendMenu  (Text/hMenu/Flags/ID)");
  ASSERT_EQ(failure.size(), 2u) << "the values line, then the system text line";
  // The values appear as the text, then menu, flags and id in hex halves: 0x7FFF0000 as 7FFF
  // 0000h, MF_STRING as zeros, 10042 as 0000 273Ah.
  EXPECT_EQ(failure[0].values.substr(0, 65),
            "&Open                7FFF 0000h     0000 0000h     0000 273Ah    ");
  // The expected code comes from making the same failing call directly in this process, so no
  // error number is fixed in the test.
  EXPECT_EQ(failure[1].value(5), qv::signedDisplay(static_cast<std::int32_t>(appendMenuError())) + "(Rc)");
  EXPECT_EQ(failure[0].caller, "KEPTTEST");
}

QV_CHILD_CASE(traced_failure_quiet_caller) {
  // The block differs from the traced case in its '0' instead of '9', which makes this a caller
  // that does not trace.
  const DebugBlock caller = qv::test::programBlock("QUIETPGM", '0');
  const auto expected = static_cast<std::int32_t>(appendMenuError());
  appendToNoMenu(caller);
  return keptError().code == expected ? 0 : 1;
}

TEST(KeptError, TheSystemTextLineNeedsACallerThatTraces) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_failure_quiet_caller");
  const qv::test::ChildResult& r = traced.result;
  EXPECT_EQ(r.exitCode, 0u) << "the error is kept all the same";
  const auto failure = qv::test::withLabel(traced.lines, ">AppendMenu");
  // The tracing caller above gets two such lines; here the system text line is the one that is
  // absent.
  ASSERT_EQ(failure.size(), 1u) << "only the wrapper's own values line";
  EXPECT_EQ(failure[0].value(1), "&Open               ");
}

}  // namespace
