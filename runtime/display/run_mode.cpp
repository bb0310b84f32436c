// Run-mode choice from the command line.
#include "runtime/display/run_mode.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv {
namespace {

// Turns a command line into a run mode: the line is cut at its NUL, trimmed and put in ASCII upper
// case, then searched for the two keywords. A keyword whose number is missing or out of range
// leaves the mode at 'L'.
std::string lineInUpperCase(std::string_view commandLine) {
  std::string line(untilNul(commandLine.data(), commandLine.size()));
  line.resize(trimmed(line).size());
  for (char& c : line) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return line;
}

// The port after "QV_PORT:": the rest of the line, its last nine characters, as a number 1 to 65535.
std::int32_t portAfter(std::string_view rest) {
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  // A rest of "000000008080" is cut to "000008080" and gives port 8080; 70000 is above the range
  // and gives 0.
  if (rest.size() > 9) rest = rest.substr(rest.size() - 9);
  const auto value = digitsValue(rest);
  return value && *value >= 1 && *value <= 65535 ? static_cast<std::int32_t>(*value) : 0;
}

}  // namespace

RunModeChoice chooseRunMode(std::string_view commandLine) {
  RunModeChoice choice;
  const std::string line = lineInUpperCase(commandLine);

  if (const auto at = line.find("QV_PORT:"); at != std::string::npos) {
    choice.port = portAfter(std::string_view(line).substr(at + 8));
    if (choice.port > 0) choice.mode = 'D';
    // Returns even when the port was refused, so a "QV_SOCK:" further on is not considered.
    return choice;
  }
  if (const auto at = line.find("QV_SOCK:"); at != std::string::npos) {
    char field[14];
    setText(field, std::string_view(line).substr(at + 8));
    // Nine digits reach 999999999 at most, which fits the 32-bit ticket.
    const auto ticket = digitsValue(std::string_view(field, 9));
    if (ticket && *ticket > 0) {
      choice.mode = 'R';
      choice.ticket = static_cast<std::int32_t>(*ticket);
      std::memcpy(choice.ticketText, field, 9);
      std::memcpy(choice.statusPort, field + 9, 5);
    }
  }
  return choice;
}

}  // namespace qv
