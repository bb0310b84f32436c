// The wrapper frame: nested activations inside a Windows call leave no error behind, texts are
// cut to the record, and a code without a system text gets the frame's own sentence.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <new>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/kept_error.h"
#include "tests/support/records.h"
#include "tests/support/traced_run.h"

namespace {

// Which Windows parameters get an item's value and which its address.
static_assert(qv::winapi::kPassesValue<HWND> && qv::winapi::kPassesValue<HANDLE>);
static_assert(qv::winapi::kPassesValue<HIMAGELIST> && qv::winapi::kPassesValue<HTREEITEM>);
static_assert(qv::winapi::kPassesValue<UINT> && qv::winapi::kPassesValue<LPARAM>);
static_assert(!qv::winapi::kPassesValue<LPRECT> && !qv::winapi::kPassesValue<LPCSTR>);
static_assert(!qv::winapi::kPassesValue<LPMSG> && !qv::winapi::kPassesValue<const void*>);

using qv::test::ChildOptions;
using qv::winapi::wrapperState;

const DebugBlock kCaller = qv::test::programBlock("FRAMETST", '9');

struct Seen {
  std::int32_t innerCode = -1;
};
Seen seen;

// A window procedure of an application that calls wrappers while Windows runs it.
LRESULT CALLBACK nestedProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_USER + 1) {
    const std::int32_t hwnd = 0x7FFF0000, message = WM_USER, zero = 0;
    std::int32_t result = 0;
    QX_POSTMESSAGE(&kCaller, &hwnd, &message, &zero, &zero, &result);
    seen.innerCode = qv::test::keptError().code;
    return 7;
  }
  return DefWindowProcA(w, m, wp, lp);
}

HWND nestedWindow() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = nestedProcedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "FrameTestNested";
  RegisterClassA(&wc);
  return CreateWindowA("FrameTestNested", "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

std::int32_t sendNested(HWND w) {
  const std::int32_t hwnd = qv::winapi::resultItem(w), message = WM_USER + 1, wparam = 0;
  std::int32_t lparam = 0, result = 0;
  QX_SENDMESSAGE(&kCaller, &hwnd, &message, &wparam, &lparam, &result);
  return result;
}

TEST(WrapperFrame, ANestedWindowProcedureLeavesNoKeptErrorBehind) {
  HWND w = nestedWindow();
  ASSERT_NE(w, nullptr);
  wrapperState().keptCode = 4242;
  qv::copyTerminated(wrapperState().keptText, "earlier failure");

  EXPECT_EQ(sendNested(w), 7);
  EXPECT_EQ(seen.innerCode, ERROR_INVALID_WINDOW_HANDLE) << "the procedure reads its own error while it runs";
  const qv::test::KeptError kept = qv::test::keptError();
  EXPECT_EQ(kept.code, 4242);
  EXPECT_EQ(kept.text, "earlier failure");
  EXPECT_EQ(qv::test::lastErrorCode(kCaller), ERROR_INVALID_WINDOW_HANDLE) << "QX_GETLASTERROR gives the newest code";
  DestroyWindow(w);
}

TEST(WrapperFrame, RcInfoCutsTheTextAt255) {
  const std::string longText(300, 't');
  qv::copyTerminated(wrapperState().keptText, longText);
  EXPECT_EQ(qv::test::keptError().wholeText, std::string(255, 't'));
  wrapperState().keptText[0] = '\0';
  EXPECT_EQ(qv::test::keptError().wholeText, std::string(255, ' '));
}

// A failure whose GetLastError is the given code, captured by the frame of an always-keeping entry.
void failWith(DWORD code) {
  qv::winapi::Frame f(&kCaller, qv::Entry::QX_POSTMESSAGE);
  f.callOut([code] {
    SetLastError(code);
    return 0;
  });
  f.label(">FrameTest");
  f.keepWindowsError();
}

TEST(WrapperFrame, ACodeWithoutSystemTextKeepsAnEmptyText) {
  failWith(0x2FFFFFFF);
  const qv::test::KeptError kept = qv::test::keptError();
  EXPECT_EQ(kept.code, 0x2FFFFFFF);
  EXPECT_EQ(kept.wholeText, std::string(255, ' '));
}

QV_CHILD_CASE(traced_failures) {
  failWith(0x2FFFFFFF);
  failWith(ERROR_INVALID_WINDOW_HANDLE);
  HWND w = nestedWindow();
  sendNested(w);
  return 0;
}

TEST(WrapperFrame, FailureLinesShowTheSystemTextAndTheCode) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_failures");
  ASSERT_TRUE(traced.result.finished);
  const auto lines = traced.lines;
  const auto failures = qv::test::withLabel(lines, ">FrameTest");
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].values, "FormatMessage: Unspecified Windows error." + std::string(24, ' ') +
                                    "+0805306367(Rc)");
  EXPECT_EQ(failures[1].values.substr(0, 65), "Invalid window handle. " + std::string(42, ' '))
      << "CR LF becomes one blank";
  EXPECT_EQ(failures[1].value(5), "+0000001400(Rc)");

  // The nested post's lines come between the send's pre-call line and its own result line.
  std::vector<std::string> labels;
  for (const auto& l : lines) {
    if (l.label.rfind("SendMessage", 0) == 0 || l.label.rfind("PostMessage", 0) == 0 ||
        l.label.rfind(">PostMessage", 0) == 0)
      labels.push_back(l.label);
  }
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[0], "SendMessage                        ");
  EXPECT_EQ(labels[1], "PostMessage                        ");
  EXPECT_EQ(labels[2], qv::test::labelWithTail("PostMessage     DM_GETDEFID", " hW-"));
  EXPECT_EQ(labels[3], ">PostMessage failed!               ");
  EXPECT_EQ(labels[4], qv::test::labelWithTail("SendMessage TB_ENABLE", " hW-"));
}

// A window procedure that traces through a wrapper and then refuses its window: the trace's file
// work must not become the failed creation's error.
bool traceInside = false;

LRESULT CALLBACK refusingProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_NCCREATE) {
    std::int32_t code = 0;
    if (traceInside) QX_GETLASTERROR(&kCaller, &code);
    return FALSE;
  }
  return DefWindowProcA(w, m, wp, lp);
}

QV_CHILD_CASE(nested_trace_keeps_thread_error) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = refusingProcedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "FrameTestRefusing";
  RegisterClassA(&wc);
  SetLastError(0);
  const HWND direct = CreateWindowA("FrameTestRefusing", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    wc.hInstance, nullptr);
  const DWORD expected = GetLastError();  // what Windows itself reports for the refusal
  traceInside = true;
  const std::int32_t zero = 0, style = WS_POPUP, size = 10;
  std::int32_t window = -1, code = -1;
  QX_CREATEWINDOWEX(&kCaller, &zero, "FrameTestRefusing", "", &style, &zero, &zero, &size, &size, &zero, &zero,
                    &zero, nullptr, &window);
  QX_GETLASTERROR(&kCaller, &code);
  return direct == nullptr && window == 0 && static_cast<DWORD>(code) == expected ? 0 : 1;
}

TEST(WrapperFrame, NestedTracingLeavesTheOuterCallsErrorAlone) {
  const auto r = qv::test::runChild("nested_trace_keeps_thread_error", qv::test::withEnvironment({{"QV", "9F"}}));
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

// A failure inside an entry's body, thrown where the entry would leave for Windows.
void failInside(qv::Entry) { throw std::bad_alloc(); }

struct FailingBodies {
  FailingBodies() { qv::winapi::callFault() = failInside; }
  ~FailingBodies() { qv::winapi::callFault() = nullptr; }
};

// A regular wrapper made from its row and a wrapper written out: each ends there, its result item
// as it stood, with the failure kept.
void callFailingBodies(std::int32_t& closed, std::int32_t& posted) {
  const FailingBodies failing;
  const std::int32_t handle = 0, hwnd = 0, message = WM_USER, zero = 0;
  QX_CLOSEHANDLE(&kCaller, &handle, &closed);
  QX_POSTMESSAGE(&kCaller, &hwnd, &message, &zero, &zero, &posted);
}

TEST(WrapperFrame, AFailureInsideABodyEndsTheEntryWithTheErrorKept) {
  std::int32_t closed = -7, posted = -7;
  callFailingBodies(closed, posted);
  EXPECT_EQ(closed, -7);
  EXPECT_EQ(posted, -7);
  EXPECT_EQ(qv::test::keptError().code, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(qv::test::lastErrorCode(kCaller), ERROR_NOT_ENOUGH_MEMORY);
  // The entries work again once nothing fails.
  const std::int32_t handle = 0;
  QX_CLOSEHANDLE(&kCaller, &handle, &closed);
  EXPECT_EQ(closed, 0);
}

QV_CHILD_CASE(traced_failing_bodies) {
  std::int32_t closed = -7, posted = -7;
  callFailingBodies(closed, posted);
  return closed == -7 && posted == -7 ? 0 : 1;
}

TEST(WrapperFrame, AFailureInsideABodyWritesALineNamingTheEntry) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_failing_bodies");
  ASSERT_TRUE(traced.result.finished);
  EXPECT_EQ(traced.result.exitCode, 0u);
  EXPECT_EQ(qv::test::labelled(traced.lines, ">QX_CLOSEHANDLE failed: out of memory").size(), 1u);
  EXPECT_EQ(qv::test::labelled(traced.lines, ">QX_POSTMESSAGE failed: out of memory").size(), 1u);
}

}  // namespace
