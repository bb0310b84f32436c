// The job program of the remote-session tests: an application that calls QV32 as any does, run in
// a process of its own with " QV_SOCK:" or "QV_PORT:" on its command line. Its environment gives
// the steps (JOB_SCRIPT: 'M' the main panel, packed; 'P' a popup, stored unpacked; 'O' the popup in
// the older layout of format 7; 'A' a forwarded call through QV32_API itself; 'W' the next call of
// the services table below through QVWAPI; 'R'/'r' a registry put on the client (1104) and in the
// job (1004), 'G'/'g' the get of each, 'E' the client's variable QV_PLAYER_ONLY, 'X' a command
// started and waited for in the job itself (124 with the run-here marker)), where each
// step's outcome goes (JOB_RESULTS, one line a step), the file through which the test moves its
// clock (JOB_CLOCK_FILE) and the registry keys of the job's main panel (JOB_COMPANY_KEY,
// JOB_APPLICATION_KEY) with the key below them that the registry steps use (JOB_REGISTRY_SUBKEY).
#pragma once

#include <windows.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "tests/support/display_panels.h"
#include "tests/support/older_layout.h"

namespace qv::test {

inline TestPanel jobMainPanel() {
  TestPanel p = mainPanel("JOBMAIN");
  std::memcpy(p.p1().MESSAGE_TEXT, "SECRET42", 8);  // field data that no trace may show
  return p;
}

inline builder::BuiltPanel jobPopup() {
  builder::PanelBuilder b(PanelType::kPopup, "JOBPOP");
  b.title({"Popup"}).size(160, 90);
  b.control(ControlType::kEdit).at(10, 10, 80, 12).field(20, 'A');
  return b.build();
}

inline TestPanel jobPopupPanel() { return TestPanel(jobPopup(), false); }

// The popup as an application compiled against format 7 keeps it.
inline TestPanel jobOlderPanel() {
  TestPanel p(jobPopup(), false);
  p.panel2 = builder::olderLayout(p.panel2, 7);
  return p;
}

// The forwarded call of step 'A': the lengths of a service in server mode, a record of 300 bytes
// filled with 'r' and buffers of 2 bytes filled with 'a' to 'f'.
inline constexpr std::uint32_t kForwardedLengths[7] = {265, 1, 1, 1, 1, 1, 1};
inline constexpr std::size_t kForwardedRecordArea = 300;

// One services call of step 'W': its function code, the run-here marker or not, and a count put
// into the caller's buffer `countBuffer` (0 for A; -1 none) at `countOffset`.
struct WireCase {
  std::int16_t code;
  bool runHere = false;
  int countBuffer = -1;
  int countOffset = 0;
  std::int32_t count = 0;
};

// The calls in the order the job makes them: forwarded ones, ones that run in the job (1004, 58
// with the marker) and a count beyond the caller's area, which is refused before anything goes.
inline constexpr WireCase kWireCases[] = {
    {3},
    {8},
    {53, true},
    {58},
    {58, true},
    {124},
    {80, true},
    {133, false, 1, 0, 10},
    {133, false, 1, 0, 0},
    {137, false, 0, 0, 100},
    {148, false, 0, 0, 26},
    {1001, false, 0, 12, 50},
    {1004},
    {1009},
    {1011, false, 0, 70, 300},
    {1104},
    {133, false, 1, 0, 32005},
};

// The program that step 'X' starts in the job: the test program again, as a case that ends with
// this exit code.
inline constexpr int kStartedInJobExit = 3;

// The room of each area the job passes, as large as any services call may use.
inline constexpr std::size_t kServiceArea = 32004;

// What the registry steps write: one value name, with data that tells the machines apart.
inline constexpr char kRegistryValueName[] = "Value";
inline constexpr char kClientData[] = "written on the client";
inline constexpr char kJobData[] = "written in the job";

// The variable through which the job's clock is moved.
inline constexpr char kClockVariable[] = "QV_JOB_CLOCK";

// The two events of a clock move, named after the clock file: the test sets "written" once the
// file holds the new clock, and the job sets "taken" once it has applied it and written it back in
// "<file>.ack". Both sides create them, so neither has to start first.
inline HANDLE clockEvent(const std::string& clockFile, const char* which) {
  std::string name = std::string("QvJobClock_") + which + "_";
  for (char c : clockFile) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return CreateEventA(nullptr, FALSE, FALSE, name.c_str());
}

}  // namespace qv::test
