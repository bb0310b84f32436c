// Message wrappers: what reaches Windows, and the result lines that name the message.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/records.h"

namespace {

using qv::test::ChildOptions;
using qv::test::labelWithTail;
using qv::winapi::resultItem;

const DebugBlock kCaller = qv::test::programBlock("MSGTEST", '9');

LPARAM lastLParam = 0;

LRESULT CALLBACK recordingProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m >= WM_USER) {
    lastLParam = lp;
    return 99;
  }
  return DefWindowProcA(w, m, wp, lp);
}

HWND testWindow() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = recordingProcedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "MessageWrapperTest";
  RegisterClassA(&wc);
  return CreateWindowA("MessageWrapperTest", "Hello", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                       nullptr);
}

TEST(MessageWrappers, SendMessagePassesTheItemsAddressAndByContentItsValue) {
  HWND w = testWindow();
  const std::int32_t hwnd = resultItem(w), getText = WM_GETTEXT, size = 32, user = WM_USER + 5;
  char text[32] = {};
  std::int32_t result = 0;
  QX_SENDMESSAGE(&kCaller, &hwnd, &getText, &size, text, &result);
  EXPECT_STREQ(text, "Hello");
  EXPECT_EQ(result, 5);

  const std::int32_t five = 5;
  QX_SENDMESSAGEBYCONTENT(&kCaller, &hwnd, &user, &size, &five, &result);
  EXPECT_EQ(lastLParam, 5);
  EXPECT_EQ(result, 99);
  DestroyWindow(w);
}

TEST(MessageWrappers, PostMessageToNoWindowFailsAndKeepsTheError) {
  const std::int32_t hwnd = 0x7FFF0000, message = WM_USER, zero = 0;
  std::int32_t result = -1;
  QX_POSTMESSAGE(&kCaller, &hwnd, &message, &zero, &zero, &result);
  EXPECT_EQ(result, 0);
  std::int32_t code = 0;
  QX_GETLASTERROR(&kCaller, &code);
  EXPECT_EQ(code, ERROR_INVALID_WINDOW_HANDLE);
}

QV_CHILD_CASE(traced_messages) {
  HWND w = testWindow();
  const std::int32_t hwnd = resultItem(w), zero = 0, all = 0, noRemove = PM_NOREMOVE, remove = PM_REMOVE;
  MSG m{};
  std::int32_t result = 0;
  QX_PEEKMESSAGE(&kCaller, &m, &zero, &zero, &zero, &noRemove, &result);  // nothing waiting: no line
  if (result != 0) return 1;

  const std::int32_t mouseMove = WM_MOUSEMOVE, lparam = 0x00140028;
  QX_POSTMESSAGE(&kCaller, &hwnd, &mouseMove, &zero, &lparam, &result);
  QX_PEEKMESSAGE(&kCaller, &m, &zero, &zero, &zero, &remove, &result);  // a frequent message: no line
  if (result == 0 || m.message != WM_MOUSEMOVE) return 2;

  const std::int32_t registered = static_cast<std::int32_t>(RegisterWindowMessageA("QV test message"));
  QX_SENDMESSAGEBYCONTENT(&kCaller, &hwnd, &registered, &zero, &zero, &result);

  const std::int32_t exitCode = 0;
  QX_POSTQUITMESSAGE(&kCaller, &exitCode);
  QX_GETMESSAGE(&kCaller, &m, &zero, &all, &all, &result);
  return result == 0 ? 0 : 3;
}

TEST(MessageWrappers, ResultLinesNameTheMessage) {
  qv::test::EventLogCursor cursor;
  ASSERT_EQ(qv::test::runChild("traced_messages", qv::test::withEnvironment({{"QV", "9F"}})).exitCode, 0u);
  const auto lines = cursor.newLines();
  EXPECT_TRUE(qv::test::withLabel(lines, "PeekMessage").empty());

  const auto posted = qv::test::withLabel(lines, labelWithTail("PostMessage     WM_MOUSEMOVE", " hW-"));
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].value(2), " 0000 0200h wP-") << "each caption stands before the value it names";
  EXPECT_EQ(posted[0].value(4), " 0014 0028h Rc:");
  EXPECT_EQ(posted[0].value(5), "+0000000001    ");

  EXPECT_EQ(qv::test::withLabel(lines, labelWithTail("SendMessageByC WM_OTHER", " hW-")).size(), 1u);

  const auto got = qv::test::withLabel(lines, labelWithTail("GetMessage     WM_QUIT", " hW_"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].value(5), "+0000000000    ");
  const auto quit = qv::test::withLabel(lines, ">GetMessage    0 (QUIT)");
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_EQ(quit[0].values, std::string(80, ' '));
}

}  // namespace
