// The runtime inside the network client, hooked to a loopback link whose other end the test plays:
// "KA" records while a client display call waits and none once it returned, and image controls
// whose pictures are fetched from the job into the local cache, or show none when the fetch fails.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "runtime/records/session_records.h"
#include "tests/runtime/net/frame_peer.h"
#include "tests/support/canvas.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/loop_mark.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/trace_values.h"
#include "tests/support/traced_run.h"

namespace {

using qv::NioCode;
using qv::test::EventLogCursor;
using qv::test::FramedLink;
using qv::test::labelled;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

constexpr char kTimerRequested[] = "KA-Timer Requested (sec/Type/id";
constexpr char kTimerFired[] = "K-A Timer fired";
constexpr char kNotFetched[] = "Remote picture not fetched (Status)";
constexpr int kPictureField = 120;

// Request 40: the runtime runs inside the network client from now on, on the link's record.
void hookTo(TestPanel& panel, NioConnectionRecord& link) {
  char hook[64] = {};
  panel.p1().DISPLAY_OPTION = DO::kClientHook;
  QV32(panel.panel1.data(), hook, &link, panel.panel4.data());
}

std::string takeRecord(const FramedLink& link) {
  return qv::test::takeRecordFrom(link.peer);
}

void sendRecord(const FramedLink& link, const std::string& record) {
  qv::test::sendRecordOn(link.peer, record);
}

// The id that the waiting call's keep-alive timer got, from its trace line; 0 when none came.
std::int32_t keepAliveTimer(const EventLogCursor& cursor) {
  std::int32_t id = 0;
  qv::test::waitUntil([&] {
    const auto lines = labelled(cursor.newLines(), kTimerRequested);
    if (lines.empty()) return false;
    std::string digits;
    for (char c : lines.back().value(3))
      if (std::isxdigit(static_cast<unsigned char>(c)) != 0) digits += c;
    id = static_cast<std::int32_t>(std::strtoul(digits.c_str(), nullptr, 16));
    return true;
  });
  return id;
}

HWND mainWindow(const char* title) {
  return FindWindowA("QV_02P", title);
}

// The event that ends a waiting call of the main panel, posted once its loop takes messages.
void endWait() {
  const HWND w = mainWindow("Main PKEEP");
  qv::test::untilLoopWaits(w);
  PostMessageA(w, 0x660, MAKEWPARAM(101, 2), MAKELPARAM(1, 0));
}

// A waiting client display call of the main panel: the loop gets `ticks` messages of the timer it
// armed, each of which must bring one "KA" record, and then the event that ends the call.
struct KeptWait {
  std::int32_t timer = 0;
  int keepAlives = 0;
};
KeptWait waitWithTicks(TestPanel& main, FramedLink& link, int ticks) {
  const EventLogCursor cursor;
  const DWORD thread = GetCurrentThreadId();
  KeptWait kept;
  auto tick = [&] {
    kept.timer = keepAliveTimer(cursor);
    for (int i = 0; i < ticks && kept.timer != 0; ++i) {
      PostThreadMessageA(thread, WM_TIMER, static_cast<WPARAM>(kept.timer), 0);
      if (takeRecord(link).substr(0, 7) == "KA     ") ++kept.keepAlives;
    }
    endWait();
  };
  EXPECT_EQ(qv::test::callWhileActing(main, DO::kClientDisplay, {{0, tick}}), 101);
  return kept;
}

QV_CHILD_CASE(keep_alive_while_client_waits) {
  FramedLink link;
  TestPanel main = qv::test::mainPanel("PKEEP");
  hookTo(main, link.record);

  // The first call of the hooked runtime shows the job's main panel; a later one shows it again.
  const KeptWait first = waitWithTicks(main, link, 2);
  if (first.timer == 0 || first.keepAlives != 2) return 1;
  if (KillTimer(nullptr, static_cast<UINT_PTR>(first.timer))) return 2;  // the return stopped it
  const KeptWait again = waitWithTicks(main, link, 1);
  if (again.timer == 0 || again.keepAlives != 1) return 3;
  if (KillTimer(nullptr, static_cast<UINT_PTR>(again.timer))) return 4;

  // A plain display arms no keep-alive: the old timer's message is one like any other.
  const DWORD thread = GetCurrentThreadId();
  auto stray = [&] {
    PostThreadMessageA(thread, WM_TIMER, static_cast<WPARAM>(again.timer), 0);
    endWait();
  };
  if (qv::test::callWhileActing(main, DO::kDisplay, {{0, stray}}) != 101) return 5;
  char marker[] = "ZZ     ";
  link.record.NIO_LENGTH = 7;
  qv::test::nio(link.record, NioCode::SendRecord, marker);
  if (takeRecord(link).substr(0, 2) != "ZZ") return 6;  // no "KA" went out before the marker
  return 0;
}

TEST(ClientKeepAlive, SendsKeepAlivesOnlyWhileAClientDisplayCallWaits) {
  const qv::test::TracedRun run = qv::test::runTraced("keep_alive_while_client_waits");
  ASSERT_TRUE(run.result.finished);
  EXPECT_EQ(run.result.exitCode, 0u);
  const auto requested = labelled(run.lines, kTimerRequested);
  ASSERT_EQ(requested.size(), 2u) << "one timer for each client display call";
  for (const auto& line : requested) {
    EXPECT_EQ(qv::trimmed(line.value(1)), "+0000000180") << "every 180000 ms";
    EXPECT_EQ(qv::trimmed(line.value(2)), "KA");
  }
  EXPECT_EQ(labelled(run.lines, kTimerFired).size(), 3u);
}

// The cached copy of a file the job names.
std::string cachedCopy(const std::string& base) {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
  return std::string(path) + "\\Temp_GUI_Quorvel_Cache\\" + base;
}

std::string bitmapBytes(const std::string& name, COLORREF colour) {
  const std::string path = qv::test::graphics::tempFile(name);
  qv::test::graphics::writeBitmapFile(path, 40, 20, std::vector<COLORREF>(40 * 20, colour));
  return qv::test::ScratchDirectory::read(path);
}

void setPicture(TestPanel& p, const std::string& name) {
  std::string field = name;
  field.resize(kPictureField, ' ');
  std::memcpy(p.panel4.data(), field.data(), field.size());
}

BOOL CALLBACK findPicture(HWND w, LPARAM found) {
  if (GetDlgCtrlID(w) != 101) return TRUE;
  *reinterpret_cast<HWND*>(found) = w;
  return FALSE;
}

bool closeTo(COLORREF c, COLORREF wanted) {
  auto close = [](int a, int b) { return a > b - 40 && a < b + 40; };
  return close(GetRValue(c), GetRValue(wanted)) && close(GetGValue(c), GetGValue(wanted)) &&
         close(GetBValue(c), GetBValue(wanted));
}

COLORREF shownPixel(HWND main, int x, int y) {
  HWND picture = nullptr;
  EnumChildWindows(main, findPicture, reinterpret_cast<LPARAM>(&picture));
  if (picture == nullptr) return CLR_INVALID;
  RedrawWindow(picture, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(picture);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(picture, dc);
  return c;
}

// The job's side of one fetch: the request, then the file's one block and the end, or the end of
// the link when `bytes` is empty.
std::string answerFetch(FramedLink& link, const std::string& bytes) {
  const std::string request = takeRecord(link);
  if (request.size() < 2 + sizeof(qv::FileTransferRecord) || request.compare(0, 2, "FI") != 0) return {};
  qv::FileTransferRecord r;
  std::memcpy(&r, request.data() + 2, sizeof r);
  if (bytes.empty()) {
    shutdown(link.peer, SD_BOTH);
  } else {
    sendRecord(link, "FD" + bytes);
    r.FT_STATUS = '?';
    sendRecord(link, "FE" + std::string(reinterpret_cast<const char*>(&r), sizeof r));
  }
  return std::string(r.FT_FILE_NAME, strnlen(r.FT_FILE_NAME, sizeof r.FT_FILE_NAME));
}

std::string pid() {
  return std::to_string(GetCurrentProcessId());
}

QV_CHILD_CASE(picture_fetched_from_job) {
  FramedLink link;
  TestPanel main = qv::test::mainPanel("PREMOTE");
  hookTo(main, link.record);
  main.call(DO::kDisplayAndReturn);
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PPICTURE");
  b.title({"Picture"}).size(200, 120).style(WS_POPUP | WS_CAPTION | WS_VISIBLE);
  b.control(qv::ControlType::kStaticImage)
      .at(5, 5, 50, 25)
      .style(WS_CHILD | WS_VISIBLE | SS_BITMAP)
      .field(kPictureField);
  TestPanel popup(b.build());
  popup.p1().WORKING_SET = 1;

  // A picture of the job's machine only: no such file exists here.
  const std::string red = "C:\\qvjob\\" + pid() + "_remote.bmp";
  setPicture(popup, red);
  std::string asked;
  std::thread job([&] { asked = answerFetch(link, bitmapBytes(pid() + "_red.bmp", RGB(255, 0, 0))); });
  popup.call(DO::kDisplayAndReturn);
  job.join();
  const HWND w = popup.window();
  if (asked != "C:\\QVJOB\\" + pid() + "_REMOTE.BMP") return 1;  // the name as the field gives it
  if (!qv::test::ScratchDirectory::exists(cachedCopy(pid() + "_REMOTE.BMP"))) return 2;
  if (!closeTo(shownPixel(w, 10, 10), RGB(255, 0, 0))) return 3;

  // A copy an earlier session left in the cache is not shown when its fetch fails.
  const std::string stale = pid() + "_STALE.BMP";
  {
    const std::string green = bitmapBytes(pid() + "_green.bmp", RGB(0, 255, 0));
    HANDLE h = CreateFileA(cachedCopy(stale).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    WriteFile(h, green.data(), static_cast<DWORD>(green.size()), &n, nullptr);
    CloseHandle(h);
  }
  setPicture(popup, "C:\\qvjob\\" + stale);
  std::thread lost([&] { asked = answerFetch(link, {}); });
  popup.call(DO::kDisplayAndReturn);
  lost.join();
  DeleteFileA(cachedCopy(stale).c_str());
  DeleteFileA(cachedCopy(pid() + "_REMOTE.BMP").c_str());
  if (asked.empty()) return 4;
  // The runtime's "not found" picture: white above its red cross, nothing of the stale green.
  if (!closeTo(shownPixel(w, 15, 4), RGB(255, 255, 255))) return 5;
  return 0;
}

TEST(ClientPictures, AreFetchedFromTheJobAndAFailedFetchShowsNone) {
  const qv::test::TracedRun run = qv::test::runTraced("picture_fetched_from_job");
  ASSERT_TRUE(run.result.finished);
  EXPECT_EQ(run.result.exitCode, 0u);
  const auto failed = labelled(run.lines, kNotFetched);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(qv::trimmed(failed[0].value(1)), "+0000000005") << "the link broke";
}

}  // namespace
