// The mail texts: fields as used, the Date line, the body lines and the offered login.
#include "runtime/winapi/services/mail_text.h"

#include <cstdio>

namespace qv::services {
namespace {

constexpr std::size_t kLineLimit = 998;
constexpr std::size_t kDomainLimit = 100;
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// One source line cut into pieces of the line limit; a piece that begins with a period leaves
// room for the period that transparency adds.
void addLine(std::vector<std::string>& lines, std::string_view line) {
  // Runs at least once, so an empty line still yields a blank with CR LF; 1000 letters yield
  // pieces of 998 and 2.
  do {
    // Tested anew for each piece, so a period that a cut moves to the front is doubled too; 997
    // plus the added one makes 998.
    const std::size_t limit = !line.empty() && line.front() == '.' ? kLineLimit - 1 : kLineLimit;
    const std::size_t n = std::min(line.size(), limit);
    std::string out = n > 0 && line.front() == '.' ? "." : "";
    out.append(line.substr(0, n));
    out += n < limit ? " \r\n" : "\r\n";
    lines.push_back(std::move(out));
    line.remove_prefix(n);
  } while (!line.empty());
}

}  // namespace

std::string_view usedText(const char* field, std::size_t width, std::size_t spaces) {
  std::string_view text(field, width);
  text = text.substr(0, text.find('\0'));
  // With no match the text stays whole. The count must be at least 1, as an empty pattern matches
  // at 0 and would empty the text. The view still points into the caller's field.
  return text.substr(0, text.find(std::string(spaces, ' ')));
}

bool holdsControl(std::string_view text) {
  for (const char c : text) {
    // As a signed char, a byte from 0x80 up would be negative and pass for a control.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return true;
  }
  return false;
}

std::string sendingDomain(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos) return {};
  std::string_view domain = address.substr(at + 1);
  domain = domain.substr(0, domain.find('@'));
  return std::string(domain.substr(0, kDomainLimit));
}

std::string dateLine(const LocalStamp& s) {
  // The sign is printed apart, so the division needs the bare amount: -90 becomes 90, then 1 and
  // 30, shown as -0130.
  const int offset = s.offsetMinutes < 0 ? -s.offsetMinutes : s.offsetMinutes;
  const char* month = s.month >= 1 && s.month <= 12 ? kMonths[s.month - 1] : "Jan";
  char text[64];
  std::snprintf(text, sizeof text, "Date: %02d %s %04d %02d:%02d:%02d %c%02d%02d", s.day, month, s.year, s.hour,
                s.minute, s.second, s.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

std::vector<std::string> bodyLines(const char* body, std::size_t width) {
  // The first byte is kept even when the whole body is blank, so one byte must be readable
  // whatever the width.
  std::size_t length = 1;
  for (std::size_t i = width; i > 1; --i) {
    if (static_cast<unsigned char>(body[i - 1]) > 0x20) {
      length = i;
      break;
    }
  }
  std::vector<std::string> lines;
  std::string_view rest(body, length);
  for (;;) {
    const std::size_t end = rest.find_first_of("\r\n");
    addLine(lines, rest.substr(0, end));
    if (end == std::string_view::npos) break;
    // Taken as two ends, CR LF would add an empty line.
    const bool pair = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (pair ? 2 : 1));
  }
  return lines;
}

LoginMethod offeredLogin(std::string_view reply) {
  const std::size_t at = reply.find("AUTH");
  if (at == std::string_view::npos) return LoginMethod::None;
  // Skips the word and one character behind it, blank or equals sign alike; the minimum keeps
  // substr from throwing when the reply ends at AUTH.
  std::string_view rest = reply.substr(std::min(reply.size(), at + 5));
  bool plain = false;
  for (int word = 0; word < 4 && !rest.empty(); ++word) {
    const std::size_t start = rest.find_first_not_of(" \r\n");
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const std::size_t end = rest.find_first_of(" \r\n");
    const std::string_view w = rest.substr(0, std::min<std::size_t>(end, 10));
    if (w == "LOGIN") return LoginMethod::Login;
    // Only remembered, because a later LOGIN still wins.
    plain = plain || w == "PLAIN";
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end);
  }
  return plain ? LoginMethod::Plain : LoginMethod::None;
}

std::string replyCode(std::string_view reply) {
  reply = reply.substr(0, 3);
  return std::string(reply.substr(0, reply.find(' ')));
}

}  // namespace qv::services
