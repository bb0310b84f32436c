// The tests' wait before input (untilLoopWaits) counts only a panel call that waits for the user.
// A program that clicks its own button before each call passes through the calls' loops, which
// take the marks on their way and return the click's event at once; only the call after them
// waits, and a click given once the wait says so is that call's event.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "tests/support/bounded_wait.h"
#include "tests/support/display_panels.h"
#include "tests/support/loop_mark.h"

namespace {

using qv::test::TestPanel;
namespace CT = qv::ControlType;
namespace DO = qv::DisplayOption;

constexpr std::int16_t kGoEvent = 500;
constexpr DWORD kPassingMs = 3000;

TestPanel basePanel() {
  qv::builder::PanelBuilder b(qv::PanelType::kBase, "PLMBASE");
  b.title({"Base PLMBASE"}).size(160, 90).style(WS_CHILD);
  const int go = b.menu({.type = '8', .id = kGoEvent, .text = {"Go"}});
  b.control(CT::kPushButton)
      .at(10, 10, 50, 14)
      .style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON)
      .menuElement(static_cast<std::uint16_t>(go));
  TestPanel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().WIDTH = 160;
  p.p1().HEIGHT = 90;
  return p;
}

// A click as the mouse gives it: the panel call's queue clearing leaves mouse messages to its loop.
void click(HWND button) {
  PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

TEST(LoopMark, OnlyACallThatWaitsCountsNotTheCallsThatReturnAtOnce) {
  std::atomic<HWND> window{nullptr}, button{nullptr};
  std::atomic<bool> waits{false}, done{false};
  std::atomic<int> passes{0}, passEvents{0};
  std::atomic<std::int16_t> waitedEvent{0};
  std::thread program([&] {
    TestPanel main = qv::test::mainPanel("PLMMAIN");
    main.call(DO::kDisplayAndReturn);
    TestPanel base = basePanel();
    base.call(DO::kDisplayAndReturn);
    const HWND go = GetDlgItem(base.window(), 101);
    SetForegroundWindow(main.window());
    qv::test::pumpUntil([&] { return GetForegroundWindow() == main.window(); }, 5000);
    button = go;
    window = base.window();
    const DWORD start = GetTickCount();
    while (go != nullptr && GetTickCount() - start < kPassingMs) {
      click(go);
      if (base.call(DO::kDisplay) == kGoEvent) ++passEvents;
      ++passes;
    }
    waits = true;
    waitedEvent = base.call(DO::kDisplay);
    done = true;
    base.call(DO::kClose);
    main.call(DO::kClose);
  });
  if (!qv::test::waitUntil([&] { return window.load() != nullptr; }, 20000) || button.load() == nullptr) {
    program.detach();
    FAIL() << "the program's panel with its button did not show";
  }
  const bool waited = qv::test::untilLoopWaits(window, 20000);
  const bool afterPassing = waits;
  EXPECT_TRUE(waited);
  EXPECT_TRUE(afterPassing) << "counted during the calls that returned at once (" << passes << " so far)";
  // The click once the wait said so; clicks again only when it was lost, and the program's
  // thread told to quit when nothing ends its call, so that a failure cannot hang the case.
  int clicks = 0;
  bool ended = false;
  while (!ended && clicks < 10) {
    click(button);
    ++clicks;
    ended = qv::test::waitUntil([&] { return done.load(); }, 2000);
  }
  if (!ended) PostThreadMessageA(GetWindowThreadProcessId(window, nullptr), WM_QUIT, 0, 0);
  program.join();
  EXPECT_EQ(clicks, 1) << "the one click given once the call waited ended it";
  EXPECT_GT(passes, 1);
  EXPECT_EQ(passEvents, passes) << "each passing call returned the program's own click";
  EXPECT_EQ(waitedEvent, kGoEvent) << "the click given once the call waited";
}

}  // namespace
