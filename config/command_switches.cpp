// The switch's two letters come from the tail's fields of 1, 2, 1 and 1 characters split at "/":
// the second field is the switch and the third lies over its second letter, so "/D/T" reads as
// "/DT" and "/DX/" as "D" and a blank. The first row of the table that matches wins.
#include "config/command_switches.h"

#include <cctype>
#include <vector>

#include "common/fixed_text.h"
#include "config/tool_trace.h"
#include "runtime/entries/win.h"

namespace qv::config {
namespace {

struct SwitchRow {
  const char* firstLetters;   // any of these, either case
  const char* secondLetters;  // any of these; nullptr for any
  char runMode;
};

constexpr SwitchRow kSwitches[] = {
    {"CD", "T", '4'},
    {"CD", nullptr, '2'},
    {"K", "T", '5'},
    {"K", nullptr, '1'},
};

bool among(char c, const char* letters) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* l = letters; *l; ++l)
    if (*l == upper) return true;
  return false;
}

// The text between the n-th "/" and the next, padded with blanks to the width; nullopt when the
// tail has fewer fields.
std::optional<std::string> field(std::string_view tail, std::size_t n, std::size_t width) {
  std::size_t start = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t slash = tail.find('/', start);
    if (slash == std::string_view::npos) return std::nullopt;
    start = slash + 1;
  }
  std::string text(tail.substr(start, tail.find('/', start) - start).substr(0, width));
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string commandTail(std::string_view line) {
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) return {};
  if (line[at] == '"') {
    const std::size_t close = line.find('"', at + 1);
    at = close == std::string_view::npos ? line.size() : close + 1;
  } else {
    at = line.find(' ', at);
    if (at == std::string_view::npos) at = line.size();
  }
  return std::string(line.substr(at));
}

CommandSwitch commandSwitch(std::string_view tail) {
  std::optional<std::string> letters = field(tail, 1, 2);
  if (!letters) return {};
  if (const std::optional<std::string> over = field(tail, 2, 1)) (*letters)[1] = (*over)[0];
  const char first = (*letters)[0], second = (*letters)[1];
  if (first == '?') return {SwitchRun::kHelp};
  for (const SwitchRow& row : kSwitches)
    if (among(first, row.firstLetters) && (row.secondLetters == nullptr || among(second, row.secondLetters)))
      return {SwitchRun::kRunMode, row.runMode};
  if (among(first, "O") || among(second, "O")) return {SwitchRun::kRunMode, '3'};
  return {};
}

std::string ownCommandTail() {
  char line[1024] = {};
  win::getCommandLine(toolTrace().block(), line);
  // The runtime's command line holds no NUL when it was cut: 1025 characters of tail at most.
  return commandTail(untilNul(line, sizeof line)).substr(0, 1025);
}

}  // namespace qv::config
