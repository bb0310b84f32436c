// The search for the mark, with the places counted as the update checks count them: p is the
// 1-based place of the byte behind the marker, n the number of bytes received.
#include "common/update_mark.h"

#include <cctype>

namespace qv {
namespace {

constexpr std::size_t kMarkLength = 8;

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<UpdateMark> findUpdateMark(std::string_view reply, std::string_view marker) {
  const std::size_t n = reply.size();
  const std::size_t found = reply.find(marker);
  if (found == std::string_view::npos) return std::nullopt;
  std::size_t p = found + marker.size() + 1;
  if (p >= n) return std::nullopt;
  const auto at = [&](std::size_t q) { return reply[q - 1]; };
  if (at(p) == '<') {
    while (p <= n && at(p) != '>') ++p;
  }
  while (p <= n && !digit(at(p))) ++p;
  if (p > n || p + kMarkLength - 1 > n) return std::nullopt;
  return UpdateMark{p - 1, reply.substr(p - 1, kMarkLength)};
}

}  // namespace qv
