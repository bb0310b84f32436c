// The message-loop wrappers that only the runtime's programs call: getting, peeking, dispatching,
// translating and waiting for messages, dialog messages, the quit message and window timers. Their
// result lines name the message from the message-name table.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <thread>

#include "runtime/entries.h"
#include "tests/runtime/winapi/ui/test_windows.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/wrapper_cases.h"

namespace {

using namespace qv::test::cases;
using qv::test::labelWithTail;

// A value field whose last three characters carry the caption of the next value.
std::string captioned(const std::string& value, int field, const std::string& caption) {
  std::string text = value;
  // Field 1 is 20 characters wide and the others 15, caption included. With a three-character
  // caption the value gets 17 or 12 characters, the same widths as on the send and post lines.
  text.resize((field == 1 ? 20 : 15) - caption.size(), ' ');
  return text + caption;
}

// Values 1 to 4 of a message line: the MSG's first four fields, each followed by its caption.
std::vector<std::string> messageValues(const MSG& m, const std::vector<std::string>& captions) {
  std::vector<std::string> v;
  // The fields are narrowed to 32 bits, the width in which the trace shows them.
  const std::int32_t fields[] = {itemOf(m.hwnd), static_cast<std::int32_t>(m.message),
                                 static_cast<std::int32_t>(m.wParam), static_cast<std::int32_t>(m.lParam)};
  for (std::size_t n = 0; n < 4; ++n) {
    // Fields count from 1 for captioned, hence n + 1. A field without a caption stays plain hex:
    // with three captions the lParam ends the line, while with four the caller appends the result
    // that "Rc:" announces.
    v.push_back(n < captions.size() ? captioned(hex(fields[n]), static_cast<int>(n + 1), captions[n])
                                    : hex(fields[n]));
  }
  return v;
}

// The timer case needs only the address of a valid timer procedure, so the body is empty.
VOID CALLBACK ignoreTimer(HWND, UINT, UINT_PTR, DWORD) {}

// The message queue belongs to the thread and outlasts a case. Cases that read from it empty it
// first, and those that leave a message behind on purpose pump again after the call.
std::vector<Case> loopCases() {
  return {
      {"GetMessage of the quit message writes the message line and the QUIT line",
       [](Run& r) {
         // Windows hands out the quit message only when no posted message is waiting, so a
         // leftover would be returned in its place.
         pumpMessages();
         const std::int32_t exitCode = 3, none = 0;
         QX_POSTQUITMESSAGE(r.caller(), &exitCode);
         MSG m{};
         std::int32_t result = -1;
         // Three zeros mean any window and no range. GetMessage returns 0 for WM_QUIT, and the
         // exit code 3 arrives as wParam.
         QX_GETMESSAGE(r.caller(), &m, &none, &none, &none, &result);
         r.check(result == 0 && m.message == WM_QUIT && m.wParam == 3, "the quit message");
         std::vector<std::string> values = messageValues(m, {"Ms_", "wP_", "lP_", "Rc:"});
         values.push_back(dec(0));
         // PostQuitMessage has just its pre-call line. GetMessage has no pre-call line, but adds a
         // second line for the quit message.
         r.lines({pre("PostQuitMessage"), line(labelWithTail("GetMessage     WM_QUIT", " hW_"), values),
                  line(">GetMessage    0 (QUIT)")});
         r.keepsNothing();
       }},
      {"GetMessage for no window returns -1 and keeps the error only while tracing",
       [](Run& r) {
         const std::int32_t bad = kNoHandle, none = 0;
         // The zeroed MSG matters because the expected line shows its fields after the failed
         // call: message 0 is what gives the name WM_NULL.
         MSG m{};
         std::int32_t result = 0;
         QX_GETMESSAGE(r.caller(), &m, &bad, &none, &none, &result);
         r.equal(result, -1, "result");
         // The expected code comes from making the same failing call directly, so the case does
         // not fix a number that may depend on the system it runs on.
         const std::int32_t code = windowsErrorOf([] {
           MSG q;
           GetMessageA(&q, reinterpret_cast<HWND>(kNoHandle), 0, 0);
         });
         std::vector<std::string> values = messageValues(m, {"Ms_", "wP_", "lP_", "Rc:"});
         values.push_back(dec(-1));
         r.lines({line(labelWithTail("GetMessage     WM_NULL", " hW_"), values),
                  errorLine(">GetMessage   -1 (ERROR)", code)});
         r.keepsWhileTracing(code);
       }},
      {"GetMessage and PeekMessage write no line for a frequent message",
       [](Run& r) {
         TestWindow w;
         pumpMessages();
         // The two mouse messages differ only in x, 0x28 against 0x29, so lParam tells which of
         // them a call took.
         PostMessageA(w.handle(), WM_MOUSEMOVE, 0, 0x00140028);
         // A message outside the range comes before the second: a range whose ends changed places
         // takes it, or nothing.
         PostMessageA(w.handle(), WM_USER, 0, 0);
         PostMessageA(w.handle(), WM_MOUSEMOVE, 0, 0x00140029);
         const std::int32_t hwnd = w.item(), none = 0, remove = PM_REMOVE, first = WM_MOUSEFIRST,
                            last = WM_MOUSELAST;
         MSG m{};
         std::int32_t got = 0, peeked = 0;
         // Without a range this takes the oldest message, the one with x 0x28. That leaves WM_USER
         // in front of the second mouse message for the ranged peek.
         QX_GETMESSAGE(r.caller(), &m, &hwnd, &none, &none, &got);
         QX_PEEKMESSAGE(r.caller(), &m, &hwnd, &first, &last, &remove, &peeked);
         // The WM_USER message that the range skipped is still queued and is removed here.
         pumpMessages();
         r.check(got == 1 && peeked != 0 && m.message == WM_MOUSEMOVE && m.lParam == 0x00140029,
                 "both taken");
         // The empty list means that neither call may write anything, not even a pre-call line.
         r.lines({});
         r.keepsNothing();
       }},
      {"GetMessage takes a message of the range it is given",
       [](Run& r) {
         // On a thread of its own: a range whose ends changed places takes nothing and would wait for
         // ever. A message outside the range comes first, so that a range left out takes that one.
         struct Taken {
           // The thread sets this after the entry has filled m and got. Whoever reads true may
           // read those two; until then they belong to the thread.
           std::atomic<bool> returned{false};
           MSG m{};
           std::int32_t got = 0;
         };
         const auto taken = std::make_shared<Taken>();  // shared with a thread that may outlive the case
         // The thread gets copies of this pointer and of the shared pointer, so it holds no
         // reference to the locals of a case that may have ended.
         const DebugBlock* caller = r.caller();
         std::thread taker([taken, caller] {
           MSG q;
           // PostThreadMessageA fails for a thread without a message queue, and this peek makes
           // Windows create one.
           PeekMessageA(&q, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue
           PostThreadMessageA(GetCurrentThreadId(), WM_USER, 0, 0);
           PostThreadMessageA(GetCurrentThreadId(), WM_MOUSEMOVE, 0, 0x00140028);
           const std::int32_t none = 0, first = WM_MOUSEFIRST, last = WM_MOUSELAST;
           // Messages posted to a thread carry no window, so the window filter must be zero for
           // them to be found.
           QX_GETMESSAGE(caller, &taken->m, &none, &first, &last, &taken->got);
           taken->returned = true;
         });
         // The wait is bounded, so a call that never returns fails the case and does not hang the
         // run. One of the two branches must run, because destroying a std::thread that is still
         // joinable ends the process.
         if (qv::test::waitUntil([&] { return taken->returned.load(); })) {
           taker.join();
         } else {
           taker.detach();  // still waiting: the process ends it
         }
         // The flag is tested first, so got and m are not read while the thread may still be
         // writing them.
         r.check(taken->returned && taken->got == 1 && taken->m.message == WM_MOUSEMOVE &&
                     taken->m.lParam == 0x00140028,
                 "the mouse message taken");
         r.lines({});
         r.keepsNothing();
       }},
      {"GetMessage names a registered message WM_OTHER",
       [](Run& r) {
         TestWindow w;
         pumpMessages();
         // The same string gives the same number for the whole session, so this is the number the
         // send cases use as well.
         const UINT registered = RegisterWindowMessageA("QvUiCaseMessage");
         PostMessageA(w.handle(), registered, 1, 2);
         const std::int32_t hwnd = w.item(), none = 0;
         MSG m{};
         std::int32_t got = 0;
         QX_GETMESSAGE(r.caller(), &m, &hwnd, &none, &none, &got);
         r.check(got == 1 && m.message == registered, "the message");
         std::vector<std::string> values = messageValues(m, {"Ms_", "wP_", "lP_", "Rc:"});
         values.push_back(dec(1));
         r.lines({line(labelWithTail("GetMessage     WM_OTHER", " hW_"), values)});
         r.keepsNothing();
       }},
      {"PeekMessage with nothing waiting writes no line; a message gets four values",
       [](Run& r) {
         TestWindow w;
         pumpMessages();
         // The range covers 0x0111 to 0x0113, which holds WM_COMMAND and leaves out WM_USER at
         // 0x0400.
         const std::int32_t hwnd = w.item(), none = 0, remove = PM_REMOVE, first = WM_COMMAND,
                            last = WM_TIMER;
         MSG m{};
         // Starting at -1 shows that the 0 for an empty queue was written by the call.
         std::int32_t nothing = -1, peeked = 0;
         QX_PEEKMESSAGE(r.caller(), &m, &hwnd, &none, &none, &remove, &nothing);
         // The message before the command lies outside the range, so ends that changed places take it.
         PostMessageA(w.handle(), WM_USER, 0, 0);
         PostMessageA(w.handle(), WM_COMMAND, 5, 6);
         QX_PEEKMESSAGE(r.caller(), &m, &hwnd, &first, &last, &remove, &peeked);
         // WM_USER lay outside the range and still waits; this clears it.
         pumpMessages();
         r.check(nothing == 0 && peeked != 0 && m.message == WM_COMMAND, "none, then the command");
         // Three captions and no appended result: the line ends with lParam as value 4. The first
         // peek, which found nothing, adds no line.
         r.lines({line(labelWithTail("PeekMessage WM_COMMAND", " hW_"),
                       messageValues(m, {"Ms_", "wP_", "lP_"}))});
         r.keepsNothing();
       }},
      {"IsDialogMessage handles the dialog's keystroke",
       [](Run& r) {
         TestDialog d;
         // The message is built by hand and never queued. It is a Tab key for the edit control,
         // which IsDialogMessage handles itself by moving the focus to the next tab stop, the
         // combo box.
         const MSG m{d.control(104), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
         const std::int32_t dialog = d.item();
         std::int32_t result = 0;
         QX_ISDIALOGMESSAGE(r.caller(), &dialog, const_cast<MSG*>(&m), &result);
         // Moving the focus can leave messages for the controls in the queue, and they must not
         // reach the next case.
         pumpMessages();
         r.check(result != 0, "a dialog message");
         std::vector<std::string> values = messageValues(m, {"Ms-", "wP-", "lP-", "Rc:"});
         values.push_back(dec(result));
         // The pre-call line carries two values of its own: the dialog and the window the message
         // is for, here the edit control.
         r.lines({pre("IsDialogMessage     (hDlg/hWndMsg)", {hex(dialog), hexOf(m.hwnd)}),
                  line(labelWithTail("IsDialogMessage WM_KEYDOWN", " hW-"), values)});
         r.keepsNothing();
       }},
      {"DispatchMessage traces WM_PAINT and cuts a long name",
       [](Run& r) {
         TestWindow w;
         const MSG paint{w.handle(), WM_PAINT, 0, 0, 0, {0, 0}};
         // 0x0660 is in the private range, so the procedure returns 99. WM_PAINT goes to
         // DefWindowProcA, which returns 0.
         const MSG event{w.handle(), 0x0660, 0, 0, 0, {0, 0}};
         std::int32_t painted = -1, returned = -1;
         QX_DISPATCHMESSAGE(r.caller(), &paint, &painted);
         QX_DISPATCHMESSAGE(r.caller(), &event, &returned);
         r.check(painted == 0 && returned == 99, "the procedure's results");
         // The mark in the captions differs by entry: "!" for dispatching, "_" for getting and
         // peeking, "-" for dialog messages as for sending and posting.
         std::vector<std::string> paintValues = messageValues(paint, {"Ms!", "wP!", "lP!", "RC!"});
         paintValues.push_back(dec(0));
         std::vector<std::string> eventValues = messageValues(event, {"Ms!", "wP!", "lP!", "RC!"});
         eventValues.push_back(dec(99));
         r.lines({pre("DispatchMessage"),
                  line(labelWithTail("DispatchMessage WM_PAINT", " hW!"), paintValues),
                  pre("DispatchMessage"),
                  line(labelWithTail("DispatchMessage WM_USER_RETURN_EVENT", " hW!"), eventValues)});
         r.keepsNothing();
       }},
      {"DispatchMessage writes only the pre-call line for frequent and timer messages",
       [](Run& r) {
         TestWindow w;
         std::vector<Line> expected;
         // These messages all lie below WM_USER and so end in DefWindowProcA. For WM_TIMER the
         // zero lParam matters, since a nonzero one would be called as a timer procedure.
         for (const UINT message :
              {UINT{WM_TIMER}, UINT{0x0118}, UINT{WM_MOUSEMOVE}, UINT{WM_SETCURSOR}, UINT{WM_NCHITTEST},
               UINT{WM_NCMOUSEMOVE}, UINT{WM_ENTERIDLE}, UINT{BM_GETCHECK}, UINT{BM_SETIMAGE}}) {
           const MSG m{w.handle(), message, 0, 0, 0, {0, 0}};
           std::int32_t result = 0;
           QX_DISPATCHMESSAGE(r.caller(), &m, &result);
           // One line is expected per call, so a result line for any of the nine messages would
           // fail the comparison.
           expected.push_back(pre("DispatchMessage"));
         }
         r.lines(expected);
         r.keepsNothing();
       }},
      {"DispatchMessage names a registered message WM_OTHER",
       [](Run& r) {
         TestWindow w;
         // The MSG is passed straight to the entry, so the queue plays no part and needs no
         // pumping.
         const MSG m{w.handle(), RegisterWindowMessageA("QvUiCaseMessage"), 7, 8, 0, {0, 0}};
         std::int32_t result = -1;
         QX_DISPATCHMESSAGE(r.caller(), &m, &result);
         std::vector<std::string> values = messageValues(m, {"Ms!", "wP!", "lP!", "RC!"});
         values.push_back(dec(result));
         r.lines({pre("DispatchMessage"), line(labelWithTail("DispatchMessage WM_OTHER", " hW!"), values)});
         r.keepsNothing();
       }},
      {"TranslateMessage and TranslateMDISysAccel write no line",
       [](Run& r) {
         TestWindow w;
         pumpMessages();
         // The lParam holds a repeat count of 1 in the low word and scan code 0x1E above it.
         const MSG key{w.handle(), WM_KEYDOWN, 'A', 0x001E0001, 0, {0, 0}};
         const std::int32_t client = w.item();
         std::int32_t translated = 0, accelerator = -1;
         // TranslateMessage leaves the MSG as it is and posts a WM_CHAR to the queue, which the
         // peek below finds and removes.
         QX_TRANSLATEMESSAGE(r.caller(), &key, &translated);
         QX_TRANSLATEMDISYSACCEL(r.caller(), &client, &key, &accelerator);
         MSG character{};
         r.check(translated != 0 && PeekMessageA(&character, w.handle(), WM_CHAR, WM_CHAR, PM_REMOVE),
                 "a WM_CHAR");
         r.equal(accelerator, 0, "no system accelerator");
         r.lines({});
         r.keepsNothing();
       }},
      {"WaitMessage returns when a message is waiting",
       [](Run& r) {
         TestWindow w;
         pumpMessages();
         // The order matters: WaitMessage blocks until new input arrives and does not count
         // messages that an earlier peek has already seen. Posting after the pump, with no peek
         // between, lets it return at once.
         PostMessageA(w.handle(), WM_USER, 0, 0);
         std::int32_t result = 0;
         QX_WAITMESSAGE(r.caller(), &result);
         pumpMessages();
         r.check(result != 0, "returned");
         // Waiting has a pre-call line and no result line.
         r.lines({pre("WaitMessage")});
         r.keepsNothing();
       }},
  };
}
QV_WRAPPER_CASE_TABLE(MessageLoop, loopCases)

std::vector<Case> timerCases() {
  return {
      {"SetTimer arms a window timer and KillTimer stops it",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), id = 7, interval = 100;
         std::int32_t armed = 0, killed = 0;
         // Without a timer procedure the timer would deliver WM_TIMER to the window. It is killed
         // at once and nothing is pumped in between, so no tick is dispatched.
         QX_SETTIMER(r.caller(), &hwnd, &id, &interval, nullptr, &armed);
         QX_KILLTIMER(r.caller(), &hwnd, &id, &killed);
         r.check(armed == 7 && killed != 0, "armed and stopped");
         r.lines({pre("SetTimer"),
                  line("SetTimer (hWnd/idEvent/Ms/TimerID)", {hex(hwnd), dec(7), dec(100), dec(7)}),
                  pre("KillTimer"),
                  line("KillTimer  (hWnd/TimerID/TimerID)", {hex(hwnd), "", dec(7), dec(7)})});
         r.keepsNothing();
       }},
      {"SetTimer passes the timer procedure's address itself",
       [](Run& r) {
         // For a timer without a window Windows ignores the requested id and picks one, so the
         // expected line shows the returned id beside the requested 0.
         const std::int32_t none = 0, id = 0, interval = 1000;
         std::int32_t armed = 0;
         // The procedure goes in as a plain address, unlike the window, id and interval, which are
         // passed as pointers to items.
         QX_SETTIMER(r.caller(), &none, &id, &interval, reinterpret_cast<void*>(&ignoreTimer), &armed);
         // Windows' own KillTimer is used because it writes no trace line. Its success proves that
         // the returned id names a live timer, and it stops that timer before the case ends.
         r.check(armed != 0 && KillTimer(nullptr, static_cast<UINT_PTR>(armed)), "a thread timer");
         r.lines({pre("SetTimer"),
                  line("SetTimer (hWnd/idEvent/Ms/TimerID)", {hex(0), dec(0), dec(1000), dec(armed)})});
         r.keepsNothing();
       }},
      {"KillTimer of an unknown timer shows the id in value 3",
       [](Run& r) {
         TestWindow w;
         // The window is new and has no timers, so killing id 77 must fail.
         const std::int32_t hwnd = w.item(), id = 77;
         std::int32_t killed = -1;
         QX_KILLTIMER(r.caller(), &hwnd, &id, &killed);
         r.equal(killed, 0, "result");
         const std::int32_t code = windowsErrorOf([&] { KillTimer(w.handle(), 77); });
         // Two empty values push the id into value 3, the place it also has on the line of a
         // successful call.
         r.lines({pre("KillTimer"), line(">KillTimer", {"", "", dec(77)}), errorLine(">KillTimer", code)});
         r.keepsWhileTracing(code);
       }},
      {"SetTimer for no window fails",
       [](Run& r) {
         const std::int32_t bad = kNoHandle, id = 1, interval = 10;
         std::int32_t armed = -1;
         QX_SETTIMER(r.caller(), &bad, &id, &interval, nullptr, &armed);
         r.equal(armed, 0, "result");
         // The same call made directly supplies the error code to expect.
         const std::int32_t code =
             windowsErrorOf([] { SetTimer(reinterpret_cast<HWND>(kNoHandle), 1, 10, nullptr); });
         // A failed call writes its values on one line and the error on the next, both under the
         // same label.
         r.lines({pre("SetTimer"), line(">SetTimer           (hWnd/idEvent)", {hex(bad), dec(1)}),
                  errorLine(">SetTimer           (hWnd/idEvent)", code)});
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowTimer, timerCases)

}  // namespace
