// The run mode as the command line gives it.
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/run_mode.h"

namespace {

// One command line and the choice expected from it. For mode 'D' the number is compared with the
// port, for the other modes with the ticket.
struct ModeCase {
  std::string line;
  char mode;
  int number;  // port or ticket
  const char* statusPort;
};

class RunMode : public testing::TestWithParam<ModeCase> {};

TEST_P(RunMode, IsChosenFromTheKeywords) {
  const ModeCase& c = GetParam();
  const qv::RunModeChoice choice = qv::chooseRunMode(c.line);
  EXPECT_EQ(choice.mode, c.mode) << c.line;
  EXPECT_EQ(c.mode == 'D' ? choice.port : choice.ticket, c.number);
  // The length of five is given explicitly, so the comparison does not rely on a terminator after
  // the digits.
  EXPECT_EQ(std::string(choice.statusPort, 5), c.statusPort);
}

// The NULs are appended as a counted string, so they are part of the line; inside a plain literal
// they would end it early.
const std::string kNulPadded = std::string("app.exe QV_PORT:4711") + std::string(10, '\0');
const std::string kBlankPadded = std::string("app.exe QV_PORT:4711") + std::string(1004, ' ');

// Of fourteen digits the first nine are the ticket and the last five the status port:
// 12345678900042 gives 123456789 and "00042". A zero ticket, a non-digit, or a port of 0 or above
// 65535 falls back to 'L'. With both keywords present the port wins.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunMode,
    testing::Values(ModeCase{"app.exe", 'L', 0, "00000"},
                    ModeCase{"app.exe qv_sock:12345678900042", 'R', 123456789, "00042"},
                    ModeCase{"app.exe QV_SOCK:00000000100001", 'R', 1, "00001"},
                    ModeCase{"app.exe QV_SOCK:00000000000042", 'L', 0, "00000"},
                    ModeCase{"app.exe QV_SOCK:12345X78900042", 'L', 0, "00000"},
                    ModeCase{"app.exe QV_PORT:8080", 'D', 8080, "00000"},
                    ModeCase{"app.exe Qv_Port:65535", 'D', 65535, "00000"},  // above a signed 2-byte number
                    ModeCase{"app.exe QV_PORT:0", 'L', 0, "00000"}, ModeCase{"app.exe QV_PORT:", 'L', 0, "00000"},
                    ModeCase{"app.exe QV_PORT:65536", 'L', 0, "00000"},
                    ModeCase{"app.exe QV_PORT:1000000000080", 'D', 80, "00000"},  // the last nine digits
                    ModeCase{"app.exe QV_SOCK:12345678900042 QV_PORT:81", 'D', 81, "00000"},
                    ModeCase{kNulPadded, 'D', 4711, "00000"}, ModeCase{kBlankPadded, 'D', 4711, "00000"}));

}  // namespace
