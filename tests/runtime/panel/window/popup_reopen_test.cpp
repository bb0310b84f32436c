// A popup of many edits opened, updated and closed again and again, as an application does, while
// input keeps arriving at its window and a second process keeps the machine busy: no box appears.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/display_panels.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"

namespace {

using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

constexpr int kEdits = 50;
constexpr int kRounds = 100;
constexpr int kUpdatesPerRound = 3;

// Keeps one processor busy until the parent's test ends it.
QV_CHILD_CASE(spin_for_load) {
  const DWORD end = GetTickCount() + 120000;
  volatile unsigned turns = 0;
  while (GetTickCount() < end) turns = turns + 1;
  return 0;
}

// Half of the entries carry the child style as the editor writes it; half carry none, as a
// definition made elsewhere may, which the runtime must still place inside its panel.
TestPanel editsPanel() {
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PREOPEN");
  b.title({"Reopened edits"}).size(260, 380).style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  for (int i = 0; i < kEdits; ++i) {
    auto& edit = b.control(qv::ControlType::kEdit)
                     .at(static_cast<std::uint32_t>(5 + (i % 2) * 120),
                         static_cast<std::uint32_t>(5 + (i / 2) * 14), 110, 12)
                     .field(20);
    if (i % 2 == 0) edit.style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER);
  }
  TestPanel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().X_POSITION = 10;
  p.p1().Y_POSITION = 10;
  p.p1().WIDTH = 260;
  p.p1().HEIGHT = 380;
  return p;
}

BOOL CALLBACK collectChild(HWND w, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(w);
  return TRUE;
}

// Posts keys, characters, clicks and moves to the panel window and its controls, whichever
// popup is open at the moment, until stopped.
class InputPoster {
 public:
  InputPoster() : thread_([this] { run(); }) {}
  ~InputPoster() {
    stop_ = true;
    thread_.join();
  }
  InputPoster(const InputPoster&) = delete;
  InputPoster& operator=(const InputPoster&) = delete;
  void aimAt(HWND panel) { target_ = panel; }
  int posted() const { return posted_; }

 private:
  void run() {
    unsigned turn = 0;
    while (!stop_) {
      const HWND panel = target_;
      if (panel != nullptr && IsWindow(panel)) {
        std::vector<HWND> controls;
        EnumChildWindows(panel, collectChild, reinterpret_cast<LPARAM>(&controls));
        const HWND control = controls.empty() ? panel : controls[turn % controls.size()];
        PostMessageA(control, WM_KEYDOWN, 'A', 1);
        PostMessageA(control, WM_CHAR, 'a' + turn % 26, 1);
        PostMessageA(control, WM_KEYUP, 'A', 0xC0000001);
        PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        PostMessageA(panel, WM_MOUSEMOVE, 0, MAKELPARAM(turn % 200, turn % 300));
        posted_ += 6;
        ++turn;
      }
      Sleep(5);
    }
  }

  std::atomic<HWND> target_{nullptr};
  std::atomic<bool> stop_{false};
  std::atomic<int> posted_{0};
  std::thread thread_;
};

// What an application's own windows would do between two panel calls: the messages waiting now,
// not those that keep arriving.
void dispatchWaitingMessages() {
  MSG m;
  for (int n = 0; n < 200 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++n) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

TEST(PopupReopen, ManyRoundsUnderInputAndLoadShowNoBox) {
  qv::test::BoxWatcher boxes;
  qv::test::ChildOptions options;
  options.timeoutMs = 5000;
  qv::test::ChildProcess spinner("spin_for_load", options);
  ASSERT_TRUE(spinner.started());

  TestPanel main = qv::test::mainPanel("PREMAIN");
  ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  {
    InputPoster input;
    for (int round = 0; round < kRounds && boxes.seen().empty(); ++round) {
      TestPanel edits = editsPanel();
      ASSERT_EQ(edits.call(DO::kDisplayAndReturn), 0) << "round " << round;
      input.aimAt(edits.window());
      for (int update = 0; update < kUpdatesPerRound; ++update) {
        dispatchWaitingMessages();
        const std::string text = "round " + std::to_string(round) + "/" + std::to_string(update);
        edits.panel4.assign(edits.panel4.size(), ' ');
        for (std::size_t at = 0; at + 20 <= edits.panel4.size(); at += 40) text.copy(&edits.panel4[at], 20);
        edits.call(DO::kDisplayAndReturn);
      }
      dispatchWaitingMessages();
      edits.call(DO::kClose);
      input.aimAt(nullptr);
      dispatchWaitingMessages();
    }
    EXPECT_GT(input.posted(), 0);
  }
  main.call(DO::kClose);
  for (const qv::test::SeenBox& box : boxes.seen())
    ADD_FAILURE() << "box \"" << box.title << "\": " << box.text;
}

}  // namespace
