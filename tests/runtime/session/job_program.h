// The job program of the remote-session tests: an application that calls QV32 as any does, run in
// a process of its own with " QV_SOCK:" or "QV_PORT:" on its command line. Its environment gives
// the steps (JOB_SCRIPT: 'M' the main panel, packed; 'P' a popup, stored unpacked; 'O' the popup in
// the older layout of format 7; 'A' a forwarded services call), where each step's outcome goes (JOB_RESULTS, one line a step) and the file
// through which the test moves its clock (JOB_CLOCK_FILE).
#pragma once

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

// The variable through which the job's clock is moved.
inline constexpr char kClockVariable[] = "QV_JOB_CLOCK";

}  // namespace qv::test
