// A single-instance application started twice: the second process finds the first one's main
// window through the mutex, the atom and the window's answer, restores it and stops with 8010; an
// application that allows several instances simply runs again.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "tests/support/display_panels.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"

namespace {

using qv::test::mainPanel;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

constexpr char kPanel[] = "PSINGLE";
constexpr char kTitle[] = "Main PSINGLE";
constexpr char kStopVariable[] = "QV_TEST_STOP_EVENT";

std::string stopEventName() {
  return "QvSingleInstanceStop" + std::to_string(GetCurrentProcessId());
}

bool ownsMainWindow() {
  DWORD pid = 0;
  const HWND w = FindWindowA("QV_02P", kTitle);
  return w != nullptr && GetWindowThreadProcessId(w, &pid) && pid == GetCurrentProcessId();
}

// The first instance keeps its main window alive, answering messages, until it is told to stop.
QV_CHILD_CASE(first_instance) {
  char name[128] = {};
  GetEnvironmentVariableA(kStopVariable, name, sizeof name);
  const HANDLE stop = OpenEventA(SYNCHRONIZE, FALSE, name);
  if (stop == nullptr) return 2;
  TestPanel main = mainPanel(kPanel, true);
  if (main.call(DO::kDisplayAndReturn) != 0 || !IsWindow(main.window())) return 3;
  const DWORD deadline = GetTickCount() + 30000;
  while (GetTickCount() < deadline) {
    if (MsgWaitForMultipleObjects(1, &stop, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0) break;
    main.call(DO::kDisplayAndReturn);  // the call's queue clearing answers the second instance
  }
  const bool alive = IsWindow(main.window());
  main.call(DO::kClose);
  CloseHandle(stop);
  return alive ? 0 : 4;
}

// The second instance shows nothing; every call answers 8010.
QV_CHILD_CASE(second_instance) {
  TestPanel main = mainPanel(kPanel, true);
  if (main.call(DO::kDisplayAndReturn) != qv::EventId::kCloseAndStop) return 1;
  if (main.p1().HWND != 0 || ownsMainWindow()) return 2;
  if (main.call(DO::kDisplay) != qv::EventId::kCloseAndStop) return 3;
  return 0;
}

// An instance that runs alone, or one of an application that allows several, shows its window.
int showsItsWindow(bool singleInstance) {
  TestPanel main = mainPanel(kPanel, singleInstance);
  const bool shown = main.call(DO::kDisplayAndReturn) == 0 && IsWindow(main.window());
  main.call(DO::kClose);
  return shown ? 0 : 1;
}

QV_CHILD_CASE(another_instance_allowed) {
  return showsItsWindow(false);
}

QV_CHILD_CASE(single_instance_alone) {
  return showsItsWindow(true);
}

bool waitUntil(const std::function<bool()>& test) {
  return qv::test::waitUntil(test, 10000);
}

TEST(SingleInstance, SecondStartBringsTheFirstToTheFrontAndStops) {
  const std::string stopName = stopEventName();
  const HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, stopName.c_str());
  ASSERT_NE(stop, nullptr);
  qv::test::ChildOptions options = qv::test::withEnvironment({{kStopVariable, stopName}});
  qv::test::ChildProcess first("first_instance", options);
  ASSERT_TRUE(first.started());
  HWND w = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (w = FindWindowA("QV_02P", kTitle)) != nullptr; }))
      << "the first instance shows no main window";
  ShowWindow(w, SW_MINIMIZE);
  ASSERT_TRUE(waitUntil([&] { return IsIconic(w) != FALSE; }));

  const auto second = qv::test::runChild("second_instance");
  EXPECT_TRUE(second.finished) << "the second instance hung";
  EXPECT_EQ(second.exitCode, 0u);
  EXPECT_TRUE(waitUntil([&] { return IsIconic(w) == FALSE; }))
      << "the first instance's window was not restored";

  const auto allowed = qv::test::runChild("another_instance_allowed");
  EXPECT_TRUE(allowed.finished);
  EXPECT_EQ(allowed.exitCode, 0u) << "an application that allows several instances runs again";

  SetEvent(stop);
  const auto r = first.wait();
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  CloseHandle(stop);

  // With the first instance gone (its mutex and atom released), a new start runs as the first.
  const auto again = qv::test::runChild("single_instance_alone");
  EXPECT_EQ(again.exitCode, 0u);
}

}  // namespace
