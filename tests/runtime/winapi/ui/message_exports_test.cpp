// The message wrappers that the DLL exports, called through it as applications call them: posting
// and sending. Their result lines name the message from the message-name table.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "runtime/entries.h"
#include "tests/runtime/winapi/ui/test_windows.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/wrapper_cases.h"

namespace {

using namespace qv::test::cases;
using qv::test::labelWithTail;

// Values 1 to 5 of a posted or sent message's line, captions "Ms-", "wP-", "lP-" and "Rc:" in the
// last three characters of values 1 to 4.
std::vector<std::string> sentValues(std::int32_t hwnd, std::int32_t message, std::int32_t wparam,
                                    std::int32_t lparam, const std::string& result) {
  // The order here is the order of the values on the line: window, message, wParam, lParam.
  const std::int32_t fields[] = {hwnd, message, wparam, lparam};
  // Each caption announces the value after it. The window's own caption is therefore the " hW-" at
  // the end of the label, and "Rc:" closes the lParam field ahead of the result.
  const char* captions[] = {"Ms-", "wP-", "lP-", "Rc:"};
  std::vector<std::string> v;
  for (int n = 0; n < 4; ++n) {
    std::string text = hex(fields[n]);
    // With its caption, value 1 takes 17 + 3 = 20 characters and values 2 to 4 take 12 + 3 = 15.
    // The resize pads short hex text with spaces and would cut longer text.
    text.resize(n == 0 ? 17 : 12, ' ');
    v.push_back(text + captions[n]);
  }
  // The result comes ready formatted, since the send lines show it in hex and the post lines in
  // decimal.
  v.push_back(result);
  return v;
}

// The lambdas capture nothing, so each case makes its own window and items. A case calls the entry
// with pointers to 4-byte items, then compares the result, the trace lines in order and the error
// that is kept.
std::vector<Case> messageCases() {
  return {
      {"SendMessage passes the address of the caller's item as lParam",
       [](Run& r) {
         // WM_GETTEXT lies below WM_USER, so the test procedure leaves it to DefWindowProcA, which
         // copies this title.
         TestWindow w(WS_CHILD, 0, 0, 5, 5, stage(), 1, nullptr, "Hello");
         const std::int32_t hwnd = w.item(), message = WM_GETTEXT, size = 32;
         char text[32];
         // The filler has no zero byte, so the terminator that strcmp needs has to come from the
         // call.
         std::memset(text, '#', sizeof text);
         std::int32_t result = 0;
         QX_SENDMESSAGE(r.caller(), &hwnd, &message, &size, text, &result);
         // WM_GETTEXT returns the characters copied without the terminator: 5 for "Hello",
         // although wParam offers room for 32.
         r.check(result == 5 && std::strcmp(text, "Hello") == 0, "the window text in the caller's item");
         r.lines({pre("SendMessage"), line(labelWithTail("SendMessage WM_GETTEXT", " hW-"),
                                           sentValues(hwnd, WM_GETTEXT, 32, itemOf(text), hex(5)))});
         r.keepsNothing();
       }},
      {"SendMessageByContent passes the item's value; the name is cut to 16",
       [](Run& r) {
         TestWindow w;
         // WM_USER + 5 is in the range that the test procedure answers with 99 while noting
         // lParam. This shows that the value 5 arrived and not the address of the variable.
         const std::int32_t hwnd = w.item(), message = WM_USER + 5, zero = 0, five = 5;
         std::int32_t result = 0;
         QX_SENDMESSAGEBYCONTENT(r.caller(), &hwnd, &message, &zero, &five, &result);
         r.check(result == 99 && lastUserLParam() == 5, "lParam 5");
         r.lines({pre("SendMessageByContent"), line(labelWithTail("SendMessageByC TB_INDETERMINATE", " hW-"),
                                                    sentValues(hwnd, WM_USER + 5, 0, 5, hex(99)))});
         r.keepsNothing();
       }},
      {"SendMessage of a registered message names it WM_OTHER",
       [](Run& r) {
         TestWindow w;
         // Registered messages get numbers from 0xC000 up, which differ between sessions, so the
         // number is asked for at run time. The test procedure hands it to DefWindowProcA.
         const std::int32_t hwnd = w.item(), zero = 0,
                            message = static_cast<std::int32_t>(RegisterWindowMessageA("QvUiCaseMessage"));
         std::int32_t lparam = 0, result = -1;
         QX_SENDMESSAGE(r.caller(), &hwnd, &message, &zero, &lparam, &result);
         r.lines({pre("SendMessage"), line(labelWithTail("SendMessage WM_OTHER", " hW-"),
                                           sentValues(hwnd, message, 0, itemOf(&lparam), hex(result)))});
         r.keepsNothing();
       }},
      {"The send line names each message from the table, or WM_OTHER",
       [](Run& r) {
         TestWindow w;
         struct Named {
           std::int32_t message;
           std::string name;
         };
         // 0x00C5 has two names in the table; either may be found.
         const Named table[] = {
             {0x0618, "WM_USER_MENU_UPDATE"},  {0x1100, "TVM_INSERTITEM"}, {0x108A, "LVM_SETBKIMAGEW"},
             {0x0163, "CB_MULTIPLEADDSTRING"}, {0x0004, "WM_OTHER"},       {0x00C5, "EM_LIMITTEXT"}};
         // Two lines are added per message in calling order, so the six entries give twelve lines.
         std::vector<Line> expected;
         const std::int32_t hwnd = w.item(), zero = 0;
         for (const Named& n : table) {
           std::int32_t result = -1;
           // The results differ by message: 0x0618, 0x108A and 0x1100 are in the private range and
           // return 99, while the rest go to DefWindowProcA. The expected line therefore takes the
           // result the call gave.
           QX_SENDMESSAGEBYCONTENT(r.caller(), &hwnd, &n.message, &zero, &zero, &result);
           expected.push_back(pre("SendMessageByContent"));
           expected.push_back(line(labelWithTail("SendMessageByC " + n.name, " hW-"),
                                   sentValues(hwnd, n.message, 0, 0, hex(result))));
         }
         r.lines(expected);
         r.keepsNothing();
       }},
      {"PostMessage traces even a frequent message",
       [](Run& r) {
         TestWindow w;
         // The PeekMessageA below takes the first message of the window whatever its number, so
         // older ones must be gone.
         pumpMessages();
         const std::int32_t hwnd = w.item(), message = WM_MOUSEMOVE, zero = 0, lparam = 0x00140028;
         std::int32_t result = 0;
         QX_POSTMESSAGE(r.caller(), &hwnd, &message, &zero, &lparam, &result);
         MSG m{};
         // PM_REMOVE also takes the posted message off the queue, so it is not left for a later
         // case.
         r.check(result == 1 && PeekMessageA(&m, w.handle(), 0, 0, PM_REMOVE) && m.lParam == lparam,
                 "posted");
         r.lines({pre("PostMessage"), line(labelWithTail("PostMessage     WM_MOUSEMOVE", " hW-"),
                                           sentValues(hwnd, WM_MOUSEMOVE, 0, lparam, dec(1)))});
         r.keepsNothing();
       }},
      {"PostMessage to no window keeps the error even untraced",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle, message = WM_COMMAND, zero = 0;
         std::int32_t result = -1;
         // The result starts at -1, so the 0 compared below must have been written by the call.
         QX_POSTMESSAGE(r.caller(), &hwnd, &message, &zero, &zero, &result);
         r.equal(result, 0, "result");
         r.lines({pre("PostMessage"),
                  line(labelWithTail("PostMessage     WM_COMMAND", " hW-"),
                       sentValues(hwnd, WM_COMMAND, 0, 0, dec(0))),
                  errorLine(">PostMessage failed!", ERROR_INVALID_WINDOW_HANDLE)});
         r.keepsAlways(ERROR_INVALID_WINDOW_HANDLE);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(MessageExports, messageCases)

}  // namespace
