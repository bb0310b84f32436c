// The log texts' pieces and the entries written through the server's log writer.
#include "server/log_texts.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "server/server_state.h"

namespace qv::server {

// The sign is dropped and only the last nine digits stay: -42 gives seven blanks and "42",
// 1234567890 gives "234567890".
std::string number9(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // The cut comes before the padding because 9 - digits.size() is unsigned and would wrap for ten
  // digits or more.
  if (digits.size() > 9) digits = digits.substr(digits.size() - 9);
  return std::string(9 - digits.size(), ' ') + digits;
}

// A mark that is missing yields npos, so the earlier one wins, and with neither the whole text
// comes back.
std::string_view untilBlank(std::string_view text) { return text.substr(0, std::min(text.find(' '), text.find('\0'))); }

std::string_view untilDoubleBlank(std::string_view text) {
  return text.substr(0, std::min(text.find("  "), text.find('\0')));
}

std::string_view untilNulByte(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string_view withoutTrailing(std::string_view text) { return trimmed(text); }

void logText(Server& s, std::string_view text) { s.log->write(text); }

void logPending(Server& s) {
  const auto pending = s.log->pending();
  if (!isBlank(std::string_view(pending.data(), pending.size()))) s.log->write();
}

void setPending(Server& s, std::string_view text) { setText(s.log->pending(), text); }

}  // namespace qv::server
