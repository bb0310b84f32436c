// The desktop services on real windows: a menu item appended, key strokes typed into a focused
// edit of the test, a key held down and let go, a window moved or only placed in the z-order (the
// main window standing for handle 0), and a sound's flags, failure and, where the machine has an
// audio device, its playing.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <mmsystem.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/records/runtime_globals.h"
#include "runtime/records/services/desktop_records.h"
#include "runtime/records/services/service_list.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/box_watcher.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace qv::services;
using qv::test::ServiceCallAreas;

std::int32_t item(HANDLE h) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(h));
}

// Runs the thread's messages until the condition holds; false after the time bound.
template <class Condition>
bool pumpUntil(Condition done, DWORD timeoutMs = 5000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

TEST(MenuService, AppendsAnItemWithTheCallersFlagsIdAndText) {
  HMENU bar = CreateMenu();
  HMENU popup = CreatePopupMenu();
  struct {
    std::int32_t flags;
    std::int32_t id;
    const char* text;
  } items[] = {{MF_STRING, 42, "&Orders"}, {MF_POPUP, item(popup), "&Window"}};
  for (const auto& k : items) {
    ServiceCallAreas c(kFunctionAppendMenu);
    c.as<std::int32_t>(0) = item(bar);
    c.as<std::int32_t>(1) = k.flags;
    c.as<std::int32_t>(2) = k.id;
    c.put(3, std::string(k.text) + '\0');
    c.run();
    EXPECT_NE(c.record.STATUS, 0) << k.text;
    EXPECT_EQ(c.rawMessage(), qv::test::nulBytes(255));
  }
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  char text[32] = {};
  GetMenuStringA(bar, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Orders");
  EXPECT_EQ(GetMenuItemID(bar, 0), 42u);
  EXPECT_EQ(GetSubMenu(bar, 1), popup);

  ServiceCallAreas bad(kFunctionAppendMenu);
  bad.as<std::int32_t>(0) = 0x7FFF0000;
  bad.as<std::int32_t>(1) = MF_STRING;
  bad.put(3, std::string("x") + '\0');
  bad.run();
  EXPECT_EQ(bad.record.STATUS, 0) << "no menu";
  DestroyMenu(bar);
}

// A top-level edit of the test with the keyboard, and every key message it receives.
struct KeyMessage {
  UINT message;
  WPARAM key;
  int scanCode;
  bool operator==(const KeyMessage&) const = default;
};
std::vector<KeyMessage> received;
WNDPROC editProcedure = nullptr;

LRESULT CALLBACK noteKeys(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN || message == WM_KEYUP) {
    received.push_back({message, wparam, static_cast<int>((lparam >> 16) & 0xFF)});
  }
  return CallWindowProcA(editProcedure, w, message, wparam, lparam);
}

class TypingTarget : public testing::Test {
 protected:
  void SetUp() override {
    received.clear();
    edit_ = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_AUTOHSCROLL, 100, 100, 400,
                            80, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit_, nullptr);
    editProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&noteKeys)));
    SetForegroundWindow(edit_);
    SetFocus(edit_);
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == edit_; })) << "the edit never took the keyboard";
    ASSERT_TRUE(settleKeyboard()) << "a pressed key never stayed down";
    received.clear();
  }
  // Once the window has the display's focus, Wine brings its key states in line with the display
  // server's, which lets go of any key pressed before: press SHIFT until it stays down.
  bool settleKeyboard() {
    for (int attempt = 0; attempt < 50; ++attempt) {
      const std::size_t before = received.size();
      keybd_event(VK_SHIFT, 0, 0, 0);
      if (!pumpUntil([&] { return received.size() > before; })) return false;
      const bool held = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
      keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
      if (!pumpUntil([&] { return received.size() > before + 1; })) return false;
      if (held) return true;
    }
    return false;
  }
  void TearDown() override { DestroyWindow(edit_); }

  // Types the bytes through the service and waits until `messages` key messages arrived.
  void type(const std::string& keys, std::size_t messages, char after = '\0') {
    ServiceCallAreas c(kFunctionKeyboardEvent);
    c.refill(after);
    c.put(0, keys);
    c.run();
    EXPECT_EQ(c.record.STATUS, 1);
    EXPECT_EQ(c.rawMessage(), qv::test::nulBytes(255));
    const std::size_t expected = received.size() + messages;
    EXPECT_TRUE(pumpUntil([&] { return received.size() >= expected; })) << "keys never arrived";
  }
  std::string text() const {
    char t[1024] = {};
    GetWindowTextA(edit_, t, sizeof t);
    return t;
  }
  std::uint16_t keyState(unsigned char key) {
    ServiceCallAreas c(kFunctionGetKeyState);
    c.as<KeyStateRecord>(0).VIRTUAL_KEY = key;
    c.run();
    EXPECT_EQ(c.record.STATUS, 1);
    EXPECT_EQ(c.buffer(0)[3], '#') << "the record is 3 bytes";
    return c.as<KeyStateRecord>(0).KEY_STATE;
  }

  HWND edit_ = nullptr;
};

constexpr int kScan = 0x45;

TEST_F(TypingTarget, AKeyBetweenAHeldControlAndItsReleaseArrivesDownDownUpUp) {
  const std::string controlC = {'\x11', 'C', '\xD9'};
  type(controlC, 4);
  const std::vector<KeyMessage> expected = {{WM_KEYDOWN, VK_CONTROL, kScan},
                                            {WM_KEYDOWN, 'C', kScan},
                                            {WM_KEYUP, 'C', kScan},
                                            {WM_KEYUP, VK_CONTROL, kScan}};
  EXPECT_EQ(received, expected);
  const std::string shiftedA = {'\x10', 'A', '\xD8', 'B'};
  type(shiftedA, 6);
  EXPECT_EQ(text(), "Ab") << "SHIFT held for the key between";
}

TEST_F(TypingTarget, AHeldShiftStaysDownUntilItsReleaseCode) {
  EXPECT_EQ(keyState(VK_SHIFT) & 0x8000, 0);
  type("\x10", 1);
  EXPECT_EQ(received.back(), (KeyMessage{WM_KEYDOWN, VK_SHIFT, kScan}));
  EXPECT_TRUE(pumpUntil([&] { return (keyState(VK_SHIFT) & 0x8000) != 0; })) << "down after the call";
  type("\xD8", 1);
  EXPECT_EQ(received.back(), (KeyMessage{WM_KEYUP, VK_SHIFT, kScan}));
  EXPECT_TRUE(pumpUntil([&] { return (keyState(VK_SHIFT) & 0x8000) == 0; })) << "up after the release";
}

TEST_F(TypingTarget, AFullSequenceSendsAll258KeysAndAnEmptyOneNothing) {
  type(std::string(258, 'A'), 516, 'B');  // a 259th byte would type a B
  EXPECT_EQ(text(), std::string(258, 'a'));
  type("", 0);
  type("Z", 2);
  EXPECT_EQ(text(), std::string(258, 'a') + "z") << "nothing between the two sequences";
}

// Two windows of the test side by side; B is the active one.
class TwoWindows : public testing::Test {
 protected:
  void SetUp() override {
    a_ = make(100, 100);
    b_ = make(400, 100);
    SetForegroundWindow(b_);
    ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == b_; }));
  }
  void TearDown() override {
    QX_WINAPI_INIT(nullptr);
    DestroyWindow(a_);
    DestroyWindow(b_);
  }
  static HWND make(int x, int y) {
    return CreateWindowExA(0, "STATIC", "place", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 200, 150, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  static bool above(HWND upper, HWND lower) {
    for (HWND w = GetWindow(upper, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (w == lower) return true;
    }
    return false;
  }
  static RECT rectOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
  }
  static std::int32_t place(std::int32_t window, HWND after, std::int32_t x, std::int32_t y) {
    ServiceCallAreas c(kFunctionSetWindowPos);
    c.as<WindowPositionRecord>(0) = {window, item(after), x, y};
    c.run();
    pumpUntil([] { return true; });
    return c.record.STATUS;
  }

  HWND a_ = nullptr;
  HWND b_ = nullptr;
};

TEST_F(TwoWindows, AtZeroZeroOnlyTheZOrderChanges) {
  SetWindowPos(a_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ASSERT_TRUE(above(a_, b_));
  const RECT before = rectOf(a_);
  EXPECT_NE(place(item(a_), HWND_BOTTOM, 0, 0), 0);
  EXPECT_TRUE(above(b_, a_));
  const RECT after = rectOf(a_);
  EXPECT_TRUE(EqualRect(&before, &after)) << "not moved";
  EXPECT_EQ(GetForegroundWindow(), b_);
}

TEST_F(TwoWindows, ElsewhereTheWindowMovesWithoutResizingOrActivating) {
  const RECT before = rectOf(a_);
  EXPECT_NE(place(item(a_), HWND_TOP, 50, 60), 0);
  const RECT after = rectOf(a_);
  EXPECT_EQ(after.left, 50);
  EXPECT_EQ(after.top, 60);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  EXPECT_TRUE(above(a_, b_));
  EXPECT_EQ(GetForegroundWindow(), b_) << "not activated";
}

TEST_F(TwoWindows, HandleZeroPlacesTheMainWindowAndNoWindowFails) {
  qv::RuntimeGlobalData globals{};
  globals.MAIN_HWND = item(b_);
  QX_WINAPI_INIT(&globals);
  SetWindowPos(b_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ASSERT_TRUE(above(b_, a_));
  EXPECT_NE(place(0, HWND_BOTTOM, 0, 0), 0);
  EXPECT_TRUE(above(a_, b_)) << "the main window went to the bottom";
  EXPECT_EQ(place(0x7FFF0000, HWND_BOTTOM, 0, 0), 0);
}

// The window stays hidden: activating it would wait on the parent, which waits on the child. At
// debug state 1 the event log greets its first line with boxes, which the watcher answers.
QV_CHILD_CASE(traced_window_position) {
  qv::test::BoxWatcher watcher;
  HWND w = CreateWindowExA(0, "STATIC", "traced", WS_OVERLAPPEDWINDOW, 10, 10, 100, 100, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  ServiceCallAreas c(kFunctionSetWindowPos);
  c.as<WindowPositionRecord>(0) = {item(w), item(HWND_BOTTOM), 30, -40};
  c.run();
  const int status = c.record.STATUS;
  DestroyWindow(w);
  return status != 0 ? 0 : 1;
}

// The services program traces from debug state 1, while the wrappers stay quiet below 2.
TEST(WindowPositionService, WritesItsTraceLineFromDebugStateOne) {
  qv::test::EventLogCursor cursor;
  const auto result =
      qv::test::runChild("traced_window_position", qv::test::withEnvironment({{"QVWAPI", "1F"}}));
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.exitCode, 0u);
  const auto lines = cursor.newLines();
  const auto traced = qv::test::labelled(lines, "API-WINDOWS-POSITION HWND/HOTHE/X/Y");
  ASSERT_EQ(traced.size(), 1u);
  EXPECT_EQ(traced[0].routine, "QVWAPI  ");
  EXPECT_NE(traced[0].value(1), qv::test::padded(qv::signedDisplay(0), 20)) << "the window used";
  EXPECT_EQ(traced[0].value(2), qv::test::numberShown(1));
  EXPECT_EQ(traced[0].value(3), qv::test::numberShown(30));
  EXPECT_EQ(traced[0].value(4), qv::test::numberShown(-40));
  EXPECT_TRUE(qv::test::labelled(lines, "SetWindowPos").empty()) << "no wrapper lines";
}

// Plays the named file through the service with a play mode and a default-sound choice; runs in a
// child that traces every program, so the wrapper's line shows the flags passed.
std::int32_t playSound(const std::string& file, char mode, char noDefault) {
  ServiceCallAreas c(kFunctionPlaySound);
  auto& sound = c.as<SoundRecord>(0);
  std::memset(sound.SOUND_FILE, ' ', sizeof sound.SOUND_FILE);
  std::memcpy(sound.SOUND_FILE, file.data(), file.size());
  sound.PLAY_MODE = mode;
  sound.NO_DEFAULT = noDefault;
  c.run();
  return c.record.STATUS;
}

constexpr const char* kNoSound = "C:\\windows\\temp\\qv-no-such-sound.wav";

QV_CHILD_CASE(traced_sounds) {
  playSound(kNoSound, 'S', 'N');
  playSound(kNoSound, '\0', 'N');
  playSound(kNoSound, '\0', ' ');
  return 0;
}

TEST(SoundService, TheFlagsFollowThePlayModeAndTheDefaultChoice) {
  const auto run = qv::test::runTraced("traced_sounds");
  ASSERT_TRUE(run.result.finished);
  std::vector<std::string> flags;
  for (const auto& l : run.lines) {
    // The line with the call's values; a failure adds one with the error text.
    const bool values = l.label.starts_with("PlaySound    (") || l.label.starts_with(">PlaySound   (");
    if (values && l.value(2) == qv::test::hexShown(0)) flags.push_back(l.value(3));
  }
  const std::vector<std::string> expected = {qv::test::hexShown(SND_FILENAME | SND_NODEFAULT),
                                             qv::test::hexShown(SND_FILENAME | SND_NODEFAULT | SND_ASYNC),
                                             qv::test::hexShown(SND_FILENAME | SND_ASYNC)};
  EXPECT_EQ(flags, expected);
}

TEST(SoundService, AFileThatCannotBePlayedWithoutItsDefaultFails) {
  EXPECT_EQ(playSound(kNoSound, 'S', 'N'), 0);
}

// A tenth of a second of silence: 8-bit mono PCM at 8000 samples a second.
std::string silentWave() {
  const std::uint32_t samples = 800;
  std::string w = "RIFF";
  auto put32 = [&](std::uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
  put32(36 + samples);
  w += "WAVEfmt ";
  put32(16);
  put16(WAVE_FORMAT_PCM);
  put16(1);
  put32(8000);
  put32(8000);
  put16(1);
  put16(8);
  w += "data";
  put32(samples);
  w.append(samples, '\x80');
  return w;
}

TEST(SoundService, AWaveFilePlaysToItsEndWhereThereIsAnAudioDevice) {
  if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "this machine has no audio device to play a sound on";
  qv::test::ScratchDirectory dir("qv-sound-service");
  dir.write("silence.wav", silentWave());
  EXPECT_NE(playSound(dir.file("silence.wav"), 'S', 'N'), 0);
}

}  // namespace
