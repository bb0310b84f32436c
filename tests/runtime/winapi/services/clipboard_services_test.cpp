// The clipboard services through the calling stub and the DLL, on the desktop's clipboard: blocks
// put, got and tested for under private formats, large blocks, the room rules, a clipboard held by
// another Wine process, areas smaller than stated ending at a page that cannot be reached, and the
// services' trace lines.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/records/services/clipboard_record.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/trace_values.h"

namespace {

using qv::services::ClipboardRecord;
using qv::test::expectDone;
using qv::test::ServiceCallAreas;

constexpr std::int32_t kCallersCode = 4444;
constexpr const char* kHeldEvent = "QvClipboardServicesHeld";
constexpr const char* kReleaseEvent = "QvClipboardServicesRelease";

const std::string kPutMessage = "FUNC-CLIPBOARD-PUT source buffer is smaller than specified CLIPBOARD-BUFFER-SIZE.";
const std::string kGetMessage = "FUNC-CLIPBOARD-GET target buffer is smaller than specified CLIPBOARD-BUFFER-SIZE.";
const std::string kTestMessage = "FUNC-CLIPBOARD-TEST clipboard does not contain data of specified format.";

std::string bytes(std::size_t n, int seed = 3) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 31 + seed + i / 251) & 0xFF);
  return s;
}

// One clipboard service call under an 8-character format name, with buffer B of the test's choice.
struct ClipboardCall : ServiceCallAreas {
  ClipboardCall(std::int16_t code, std::string_view name, std::int32_t size, void* area = nullptr)
      : ServiceCallAreas(code, kCallersCode) {
    clip().CLIPBOARD_OWNER = 0;
    std::memset(clip().CLIPBOARD_FORMAT_NAME, ' ', sizeof clip().CLIPBOARD_FORMAT_NAME);
    std::memcpy(clip().CLIPBOARD_FORMAT_NAME, name.data(), std::min<std::size_t>(name.size(), 8));
    clip().CLIPBOARD_BUFFER_SIZE = size;
    clip().CLIPBOARD_DATA_SIZE = -7;
    if (area) areas[1] = area;
  }
  ClipboardRecord& clip() { return as<ClipboardRecord>(0); }
};

// What the clipboard holds under a format name, read directly.
std::string onClipboard(const char* name) {
  const UINT format = RegisterClipboardFormatA(name);
  std::string data = "(none)";
  if (!OpenClipboard(nullptr)) return "(not opened)";
  if (const HANDLE h = GetClipboardData(format)) {
    data.assign(static_cast<const char*>(GlobalLock(h)), GlobalSize(h));
    GlobalUnlock(h);
  }
  CloseClipboard();
  return data;
}

void put(std::string_view name, const std::string& data) {
  std::string area = data;
  ClipboardCall c(1001, name, static_cast<std::int32_t>(data.size()), area.data());
  c.run();
  expectDone(c);
}

TEST(ClipboardServices, PutTestAndGetABlockUnderAPrivateFormat) {
  const std::string data = bytes(100);
  put("QVSVCA1 ", data);
  EXPECT_EQ(onClipboard("QVSVCA1"), data);

  ClipboardCall test(1003, "QVSVCA1 ", 0);
  test.run();
  expectDone(test);

  // A name ended by X'00' or a control character is the same format.
  ClipboardCall get(1002, std::string("QVSVCA1\0", 8), 200);
  get.run();
  expectDone(get);
  EXPECT_EQ(get.clip().CLIPBOARD_DATA_SIZE, 100);
  EXPECT_EQ(std::string(get.buffers[1].data(), 100), data);
  EXPECT_EQ(std::string(get.buffers[1].data() + 100, 100), std::string(100, '#'));

  ClipboardCall absent(1003, "QVSVCA2\x01", 0);
  absent.run();
  expectOwnFailure(absent, kTestMessage, 0);
}

TEST(ClipboardServices, MoveBlocksLargerThanABufferInPieces) {
  for (const std::size_t size : {40000u, 64000u}) {
    SCOPED_TRACE(size);
    std::string source = bytes(size + 5000, static_cast<int>(size));
    const std::string data = source.substr(0, size);
    ClipboardCall putCall(1001, "QVSVCB1", static_cast<std::int32_t>(size), source.data());
    putCall.run();
    expectDone(putCall);
    EXPECT_EQ(onClipboard("QVSVCB1"), data);

    std::vector<char> target(size + 10, '#');
    ClipboardCall get(1002, "QVSVCB1", static_cast<std::int32_t>(size), target.data());
    get.run();
    expectDone(get);
    EXPECT_EQ(get.clip().CLIPBOARD_DATA_SIZE, static_cast<std::int32_t>(size));
    EXPECT_EQ(std::string(target.data(), size), data);
    EXPECT_EQ(std::string(target.data() + size, 10), std::string(10, '#'));
  }
}

TEST(ClipboardServices, KeepToTheRoomTheCallerStates) {
  const std::string data = bytes(120);
  put("QVSVCC1", data);

  // Too little room: the size found comes back, the area stays as it was.
  ClipboardCall small(1002, "QVSVCC1", 100);
  small.run();
  expectOwnFailure(small, kGetMessage, 0);
  EXPECT_EQ(small.clip().CLIPBOARD_DATA_SIZE, 120);
  EXPECT_EQ(small.buffers[1], std::vector<char>(qv::test::kWinapiBufferSize, '#'));

  // A format the clipboard does not hold changes nothing.
  ClipboardCall absent(1002, "QVSVCC2", 100);
  absent.run();
  expectDone(absent);
  EXPECT_EQ(absent.clip().CLIPBOARD_DATA_SIZE, -7);
  EXPECT_EQ(absent.buffers[1], std::vector<char>(qv::test::kWinapiBufferSize, '#'));

  // A put of no bytes leaves the clipboard as it is.
  for (const std::int32_t size : {0, -1}) {
    ClipboardCall none(1001, "QVSVCC3", size);
    none.run();
    expectDone(none);
    EXPECT_EQ(onClipboard("QVSVCC1"), data);
  }
}

// ---- Areas smaller than stated ----

// Two pages reserved, the first committed: an area at its end reaches the second, which cannot be read or written.
class GuardedArea {
 public:
  GuardedArea() {
    base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * kPage, MEM_RESERVE, PAGE_NOACCESS));
    VirtualAlloc(base_, kPage, MEM_COMMIT, PAGE_READWRITE);
    std::memset(base_, '#', kPage);
  }
  ~GuardedArea() { VirtualFree(base_, 0, MEM_RELEASE); }
  GuardedArea(const GuardedArea&) = delete;
  GuardedArea& operator=(const GuardedArea&) = delete;
  // The last n bytes before the unreachable page.
  char* last(std::size_t n) { return base_ + kPage - n; }
  void readOnly() {
    DWORD old = 0;
    VirtualProtect(base_, kPage, PAGE_READONLY, &old);
  }
  static constexpr std::size_t kPage = 4096;

 private:
  char* base_ = nullptr;
};

TEST(ClipboardServices, CatchAreasSmallerThanStated) {
  const std::string data = bytes(150);
  put("QVSVCD1", data);

  GuardedArea area;
  ClipboardCall putCall(1001, "QVSVCD2", 101, area.last(100));
  putCall.run();
  expectOwnFailure(putCall, kPutMessage, 0);
  EXPECT_EQ(onClipboard("QVSVCD1"), data) << "the clipboard was not emptied";

  ClipboardCall get(1002, "QVSVCD1", 150, area.last(100));
  get.run();
  expectOwnFailure(get, kGetMessage, 0);
  EXPECT_EQ(get.clip().CLIPBOARD_DATA_SIZE, -7);
  EXPECT_EQ(std::string(area.last(100), 100), std::string(100, '#'));

  // A read-only area is a source, never a target.
  area.readOnly();
  ClipboardCall readOnlyGet(1002, "QVSVCD1", 150, area.last(150));
  readOnlyGet.run();
  expectOwnFailure(readOnlyGet, kGetMessage, 0);
  ClipboardCall readOnlyPut(1001, "QVSVCD2", 100, area.last(100));
  readOnlyPut.run();
  expectDone(readOnlyPut);
  EXPECT_EQ(onClipboard("QVSVCD2"), std::string(100, '#'));
}

// ---- Another process holds the clipboard ----

QV_CHILD_CASE(hold_the_clipboard) {
  const HANDLE held = OpenEventA(EVENT_MODIFY_STATE, FALSE, kHeldEvent);
  const HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, kReleaseEvent);
  // Opened for a window of its own: the clipboard is then its window's until it closes it.
  const HWND owner = CreateWindowA("STATIC", "holder", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (!held || !release || !owner || !OpenClipboard(owner)) return 1;
  SetEvent(held);
  const DWORD waited = WaitForSingleObject(release, 20000);
  CloseClipboard();
  DestroyWindow(owner);
  return waited == WAIT_OBJECT_0 ? 0 : 2;
}

// The handle the next moveable block gets: a block left behind moves it on.
HGLOBAL nextBlock() {
  const HGLOBAL probe = GlobalAlloc(GMEM_MOVEABLE, 16);
  GlobalFree(probe);
  return probe;
}

TEST(ClipboardServices, FailWithTheWindowsErrorWhileAnotherProcessHoldsTheClipboard) {
  const std::string data = bytes(80);
  put("QVSVCE1", data);
  const HANDLE held = CreateEventA(nullptr, TRUE, FALSE, kHeldEvent);
  const HANDLE release = CreateEventA(nullptr, TRUE, FALSE, kReleaseEvent);
  qv::test::ChildProcess holder("hold_the_clipboard");
  ASSERT_TRUE(holder.started());
  ASSERT_EQ(WaitForSingleObject(held, 20000), WAIT_OBJECT_0) << "the other process holds the clipboard";

  const HGLOBAL before = nextBlock();
  std::string source = bytes(5000);
  const std::string denied = qv::test::systemText(ERROR_ACCESS_DENIED);
  for (int i = 0; i < 3; ++i) {
    ClipboardCall putCall(1001, "QVSVCE2", 5000, source.data());
    putCall.run();
    EXPECT_EQ(putCall.record.STATUS, 0);
    EXPECT_EQ(putCall.record.ERROR_CODE, ERROR_ACCESS_DENIED);
    EXPECT_EQ(putCall.message().substr(0, denied.size()), denied);
  }
  EXPECT_EQ(nextBlock(), before) << "a put that failed frees its block";

  ClipboardCall get(1002, "QVSVCE1", 100);
  get.run();
  EXPECT_EQ(get.record.STATUS, 0);
  EXPECT_NE(get.record.ERROR_CODE, 0);
  EXPECT_EQ(get.buffers[1], std::vector<char>(qv::test::kWinapiBufferSize, '#'));

  SetEvent(release);
  const qv::test::ChildResult r = holder.wait();
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  CloseHandle(held);
  CloseHandle(release);
  EXPECT_EQ(onClipboard("QVSVCE1"), data) << "nothing was put while the clipboard was held";
}

// ---- Trace lines ----

using qv::test::padded;

QV_CHILD_CASE(clipboard_traced) {
  qv::test::BoxWatcher boxes;  // the event log tells where it writes below debug state 9
  GuardedArea area;
  ClipboardCall putCall(1001, "QVSVCF1", 200, area.last(100));
  putCall.run();
  ClipboardCall test(1003, "QVSVCF2", 0);
  test.run();
  return putCall.record.STATUS == 0 && test.record.STATUS == 0 ? 0 : 1;
}

TEST(ClipboardServices, TraceEachCallAndEachOwnFailure) {
  qv::test::EventLogCursor cursor;
  const qv::test::ChildResult r =
      qv::test::runChild("clipboard_traced", qv::test::withEnvironment({{"QVWAPI", "1F"}, {"QV", ""}}));
  ASSERT_TRUE(r.finished);
  ASSERT_EQ(r.exitCode, 0u);
  std::vector<std::string> labels;
  std::vector<qv::test::LogLine> ours;
  for (const qv::test::LogLine& l : cursor.newLines()) {
    if (l.routine.rfind("QVWAPI", 0) == 0) ours.push_back(l);
  }
  ASSERT_EQ(ours.size(), 4u) << "the services trace from debug state 1; the wrappers stay quiet";
  EXPECT_EQ(ours[0].label, padded("FUNC-CLIPBOARD-PUT  (Type/Size/ID)", 35));
  EXPECT_EQ(ours[0].value(1), padded("QVSVCF1", 20));
  EXPECT_EQ(ours[0].value(2), qv::test::numberShown(200));
  EXPECT_EQ(ours[0].value(3), qv::test::numberShown(RegisterClipboardFormatA("QVSVCF1")));
  EXPECT_EQ(ours[1].label, padded("Copy to Clipboard failed:", 35));
  EXPECT_EQ(ours[1].values, kPutMessage.substr(0, 80));  // the message fills all 80
  EXPECT_EQ(ours[2].label, padded("FUNC-CLIPBOARD-TEST (Type/Size/ID)", 35));
  EXPECT_EQ(ours[3].label, padded("Clipboard format not available:", 35));
  EXPECT_EQ(ours[3].values, padded(kTestMessage, 80));
}

}  // namespace
