// Clipboard wrappers: a round trip under a registered format, and the failures that keep the
// Windows error on every call, traced or not.
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "tests/runtime/winapi/services/services_test_support.h"

namespace {

using qv::test::TextItem;
using qv::winapi::resultItem;

// Runs the clipboard entries in the order Windows demands, through a put and get pair, then checks
// how they fail: on a clipboard held by another thread's window, on one that is not open, and for
// a format nobody placed. Window and memory handles travel as 32-bit items, made by resultItem and
// turned back by handleOf. The failure cases first plant ERROR_INVALID_HANDLE as the kept error,
// so a call that keeps nothing leaves it visible. The last test repeats the calls in a child
// process under a tracing caller and checks the lines they wrote.
const DebugBlock kCaller = qv::test::programBlock("CLIPTEST");

// A message-only window is enough as an owner, and STATIC is a system class, so nothing has to be
// registered first. Emptying the clipboard gives it to the window that opened it; opened without a
// window, it would have no owner and placing data would fail. The caller destroys the window.
std::int32_t messageWindow() {
  return resultItem(
      CreateWindowA("STATIC", "clipboard owner", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr));
}

std::int32_t registerFormat(const DebugBlock& caller, std::string_view name) {
  TextItem<255> item(name);
  std::int32_t format = 0;
  QX_REGISTERCLIPBOARDFORMAT(&caller, item, &format);
  return format;
}

// Puts the bytes on the clipboard as the services do: open, empty, place the block, close.
bool put(const DebugBlock& caller, std::int32_t owner, std::int32_t format, const std::string& bytes) {
  // All results start at 0, so a step that is skipped or writes nothing counts as failed in the
  // final check.
  std::int32_t opened = 0, emptied = 0, placed = 0, closed = 0;
  QX_OPENCLIPBOARD(&caller, &owner, &opened);
  // Leaves before the block is allocated, so there is nothing to free or close.
  if (!opened) return false;
  QX_EMPTYCLIPBOARD(&caller, &emptied);
  // SetClipboardData needs movable memory, which is why the bytes are copied under a lock.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  const std::int32_t handle = resultItem(block);
  // Once placed, the block belongs to the system, so it must not be freed or written here
  // afterwards.
  if (emptied) QX_SETCLIPBOARDDATA(&caller, &format, &handle, &placed);
  // Closes even when emptying or placing failed; otherwise the clipboard would stay open and block
  // later cases.
  QX_CLOSECLIPBOARD(&caller, &closed);
  // SetClipboardData returns the handle it was given, so success means the same number came back,
  // not just a nonzero one.
  return emptied && placed == handle && closed;
}

// Failures come back as readable text in place of the bytes, so a failed comparison names the step
// that stopped it. Availability can be asked before the clipboard is opened.
std::string get(const DebugBlock& caller, std::int32_t owner, std::int32_t format) {
  std::int32_t available = 0, opened = 0, handle = 0, closed = 0;
  QX_ISCLIPBOARDFORMATAVAILABLE(&caller, &format, &available);
  if (!available) return "(not available)";
  QX_OPENCLIPBOARD(&caller, &owner, &opened);
  if (!opened) return "(not opened)";
  QX_GETCLIPBOARDDATA(&caller, &format, &handle);
  std::string bytes;
  if (handle) {
    // The block still belongs to the clipboard: it is locked, copied and unlocked before the
    // close, and not freed.
    HGLOBAL block = qv::winapi::handleOf<HGLOBAL>(handle);
    const char* data = static_cast<const char*>(GlobalLock(block));
    // GlobalSize may exceed the size asked for, since allocations are rounded up. Callers
    // therefore compare just the first kPayload.size() bytes.
    bytes.assign(data, GlobalSize(block));
    GlobalUnlock(block);
  }
  QX_CLOSECLIPBOARD(&caller, &closed);
  return bytes;
}

// The explicit length keeps the bytes after the embedded zero: 20 characters of text, then 00, 01
// and 02, make 23. A copy that stopped at the zero would lose the last three.
const std::string kPayload("QV clipboard payload\0\x01\x02", 23);

TEST(ClipboardWrappers, DataPutUnderARegisteredFormatComesBack) {
  const std::int32_t format = registerFormat(kCaller, "QV wrapper test format");
  // Registered formats are numbered from 0xC000 to 0xFFFF.
  ASSERT_GE(format, 0xC000);
  EXPECT_EQ(registerFormat(kCaller, "QV wrapper test format"), format) << "the same name, the same number";
  EXPECT_NE(registerFormat(kCaller, "QV wrapper test format 2"), format) << "another name, another number";

  // A name Windows refuses: the error is kept, traced or not.
  qv::test::keepInvalidHandle(kCaller);
  EXPECT_EQ(registerFormat(kCaller, ""), 0);
  SetLastError(0);
  // The same refused call, made directly, supplies the expected code. It must differ from the
  // planted one, or the comparison would prove nothing.
  RegisterClipboardFormatA("");
  const auto refused = static_cast<std::int32_t>(GetLastError());
  EXPECT_NE(refused, ERROR_INVALID_HANDLE);
  EXPECT_EQ(qv::test::keptError().code, refused);

  const std::int32_t owner = messageWindow();
  ASSERT_TRUE(put(kCaller, owner, format, kPayload));
  EXPECT_EQ(get(kCaller, owner, format).substr(0, kPayload.size()), kPayload);
  DestroyWindow(qv::winapi::handleOf<HWND>(owner));
}

// Another thread's window holds the clipboard open until the case releases it.
class ClipboardHolder {
 public:
  // Waits until the thread has tried to open the clipboard, so holding_ is settled before a test
  // reads it.
  ClipboardHolder() : thread_([this] { hold(); }) { WaitForSingleObject(ready_, 5000); }
  // The order matters: the thread waits on release_, so it must be signalled and joined before
  // either event is closed.
  ~ClipboardHolder() {
    SetEvent(release_);
    thread_.join();
    CloseHandle(ready_);
    CloseHandle(release_);
  }
  bool holding() const { return holding_; }

 private:
  void hold() {
    // Window and clipboard are tied to the thread that uses them, so opening, closing and
    // destroying all happen in this function.
    HWND w = CreateWindowA("STATIC", "holder", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    holding_ = OpenClipboard(w) != FALSE;
    SetEvent(ready_);
    // The limit ends the hold after ten seconds even if no release comes.
    WaitForSingleObject(release_, 10000);
    if (holding_) CloseClipboard();
    DestroyWindow(w);
  }
  HANDLE ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  bool holding_ = false;
  // Declared last because members are initialised in declaration order: the thread uses both
  // events and holding_ as soon as it starts.
  std::thread thread_;
};

TEST(ClipboardWrappers, OpeningAClipboardHeldByAnotherWindowFailsAndKeepsTheError) {
  ClipboardHolder holder;
  ASSERT_TRUE(holder.holding());
  qv::test::keepInvalidHandle(kCaller);
  const std::int32_t owner = messageWindow();
  // Starts at -1, so a 0 afterwards must have been written by the entry.
  std::int32_t opened = -1;
  QX_OPENCLIPBOARD(&kCaller, &owner, &opened);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(qv::test::keptError().code, ERROR_ACCESS_DENIED);
  EXPECT_EQ(qv::test::keptError().text, qv::test::systemText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(qv::test::lastErrorCode(kCaller), ERROR_ACCESS_DENIED);
  DestroyWindow(qv::winapi::handleOf<HWND>(owner));
}

// Every call that needs the clipboard open fails without it and keeps the error untraced.
TEST(ClipboardWrappers, CallsOnAClosedClipboardFailAndKeepTheirError) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, since kCaller has namespace scope, and so convert to plain
    // function pointers.
    std::int32_t (*run)();
  };
  const Case cases[] = {
      {"empty",
       [] {
         std::int32_t r = -1;
         QX_EMPTYCLIPBOARD(&kCaller, &r);
         return r;
       }},
      {"get data",
       [] {
         const std::int32_t format = CF_TEXT;
         std::int32_t r = -1;
         QX_GETCLIPBOARDDATA(&kCaller, &format, &r);
         return r;
       }},
      {"set data",
       [] {
         // A null handle asks for delayed rendering, so no block has to be allocated for a call
         // that is meant to fail.
         const std::int32_t format = CF_TEXT, none = 0;
         std::int32_t r = -1;
         QX_SETCLIPBOARDDATA(&kCaller, &format, &none, &r);
         return r;
       }},
      {"close",
       [] {
         std::int32_t r = -1;
         QX_CLOSECLIPBOARD(&kCaller, &r);
         return r;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qv::test::keepInvalidHandle(kCaller);
    EXPECT_EQ(c.run(), 0);
    EXPECT_EQ(qv::test::keptError().code, ERROR_CLIPBOARD_NOT_OPEN);
    EXPECT_EQ(qv::test::lastErrorCode(kCaller), ERROR_CLIPBOARD_NOT_OPEN);
  }
}

// A format that the clipboard does not hold is a failure like any other 0: what Windows reported
// (no error at all) replaces the kept one.
TEST(ClipboardWrappers, AnAbsentFormatIsAFailure) {
  qv::test::keepInvalidHandle(kCaller);
  const std::int32_t format = registerFormat(kCaller, "QV format that nobody puts");
  std::int32_t available = -1;
  QX_ISCLIPBOARDFORMATAVAILABLE(&kCaller, &format, &available);
  EXPECT_EQ(available, 0);
  EXPECT_NE(qv::test::keptError().code, ERROR_INVALID_HANDLE);
}

const DebugBlock kTracingCaller = qv::test::programBlock("CLIPTEST", '9');

// The exit code names the failed step: 1 for placing, 2 for reading back, 3 for the two expected
// refusals. The holder comes last, because while it lives the clipboard cannot be opened here.
QV_CHILD_CASE(traced_clipboard) {
  const std::int32_t format = registerFormat(kTracingCaller, "QV traced format");
  const std::int32_t owner = messageWindow();
  if (!put(kTracingCaller, owner, format, kPayload)) return 1;
  if (get(kTracingCaller, owner, format).substr(0, kPayload.size()) != kPayload) return 2;
  const std::int32_t absent = registerFormat(kTracingCaller, "QV traced absent format");
  std::int32_t available = -1;
  QX_ISCLIPBOARDFORMATAVAILABLE(&kTracingCaller, &absent, &available);
  ClipboardHolder holder;
  std::int32_t opened = -1;
  QX_OPENCLIPBOARD(&kTracingCaller, &owner, &opened);
  return available == 0 && opened == 0 ? 0 : 3;
}

TEST(ClipboardWrappers, TracedCallsWriteTheirLines) {
  const auto run = qv::test::runTraced("traced_clipboard");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  using qv::test::labelled;

  const auto registered = labelled(run.lines, "RegisterClipboardFormat  (Name/ID)");
  ASSERT_EQ(registered.size(), 2u);
  EXPECT_EQ(registered[0].value(1), "QV traced format    ") << "the name up to its X'00', blank-padded";
  // Registering a known name returns its existing number, also across processes, so this gives the
  // child's format.
  const std::int32_t format = static_cast<std::int32_t>(RegisterClipboardFormatA("QV traced format"));
  EXPECT_EQ(registered[0].value(2), qv::test::numberShown(format));

  const auto opened = labelled(run.lines, "OpenClipboard          (hWnd/BOOL)");
  // One open in put and one in get; the refused third is logged under the label with ">".
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].value(2), qv::test::numberShown(1));
  EXPECT_EQ(labelled(run.lines, "EmptyClipboard").size(), 2u) << "pre-call and result";
  const auto placed = labelled(run.lines, "SetClipboardData     (Format/hMem)");
  ASSERT_EQ(placed.size(), 1u);
  // The set line shows the format as a number, the get line below in hexadecimal.
  EXPECT_EQ(placed[0].value(1), qv::test::numberShown(format, 20));
  const auto got = labelled(run.lines, "GetClipboardData     (Format/hMem)");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].value(1), qv::test::hexShown(format, 20));
  EXPECT_EQ(labelled(run.lines, "CloseClipboard").size(), 4u) << "two closes, pre-call and result each";

  const auto available = labelled(run.lines, "IsClipboardFormatAvailable");
  ASSERT_EQ(available.size(), 3u) << "a pre-call line for each test, one result line";
  // Index 0 is the pre-call line of get, 1 its result, 2 the pre-call line for the absent format.
  EXPECT_EQ(available[1].value(1), "YES                 ");
  const auto absent = labelled(run.lines, ">IsClipboardFormatAvailable");
  ASSERT_EQ(absent.size(), 1u) << "no values of its own: only the system text line";

  const auto refused = labelled(run.lines, ">OpenClipboard         (hWnd/BOOL)");
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0].value(2), qv::test::numberShown(0));
  EXPECT_EQ(refused[1].value(5), qv::signedDisplay(ERROR_ACCESS_DENIED) + "(Rc)");
}

}  // namespace
