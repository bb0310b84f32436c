// Keeps a benchmark from hanging on a loaded machine: every box the process shows is answered and
// reported, and a run that outlasts its bound is ended with a report instead of waiting forever.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "tests/support/box_watcher.h"

namespace qv::bench {

class Watchdog {
 public:
  explicit Watchdog(DWORD limitMs = 300000)
      : limitMs_(limitMs), stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), thread_([this] { run(); }) {}
  ~Watchdog() {
    SetEvent(stop_);
    thread_.join();
    CloseHandle(stop_);
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Writes the boxes that had to be answered; 0 when there were none, else 3 (the exit code).
  int report() const {
    const auto seen = boxes_.seen();
    for (const auto& box : seen)
      std::fprintf(stderr, "watchdog: a box was answered: \"%s\": %s\n", box.title.c_str(), box.text.c_str());
    return seen.empty() ? 0 : 3;
  }

 private:
  void run() {
    if (WaitForSingleObject(stop_, limitMs_) == WAIT_OBJECT_0) return;
    std::fprintf(stderr, "watchdog: the run took longer than %lu s and is ended\n",
                 static_cast<unsigned long>(limitMs_ / 1000));
    report();
    std::fflush(stderr);
    std::fflush(stdout);
    ExitProcess(2);
  }

  qv::test::BoxWatcher boxes_{0, IDOK};
  DWORD limitMs_;
  HANDLE stop_;
  std::thread thread_;
};

}  // namespace qv::bench
