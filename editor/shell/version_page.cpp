// The reading of the version page, with the positions counted as the check counts them: p is the
// 1-based place of the byte behind a marker, n the number of bytes received.
#include "editor/shell/version_page.h"

#include <cctype>

namespace qv::shell {
namespace {

constexpr std::string_view kDateMarker = "guiquorvel-updated: ";
constexpr std::string_view kImportanceMarker = "importance: ";
constexpr std::size_t kDateLength = 8;
constexpr std::size_t kClassificationLength = 10;

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string classificationOf(std::string_view reply) {
  const std::size_t n = reply.size();
  const std::size_t marker = reply.find(kImportanceMarker);
  std::string word = "Upgrade";
  if (marker != std::string_view::npos && marker + kImportanceMarker.size() + 1 < n) {
    const std::size_t from = marker + kImportanceMarker.size();
    const std::size_t end = reply.find_first_of(" <", from);
    word = std::string(reply.substr(from, (end == std::string_view::npos ? n : end) - from));
  }
  word.resize(kClassificationLength, ' ');
  return word;
}

}  // namespace

std::optional<VersionPage> readVersionPage(std::string_view reply) {
  const std::size_t n = reply.size();
  const std::size_t marker = reply.find(kDateMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  std::size_t p = marker + kDateMarker.size() + 1;  // 1-based
  if (p >= n) return std::nullopt;
  const auto at = [&](std::size_t q) { return reply[q - 1]; };
  if (at(p) == '<') {
    while (p <= n && at(p) != '>') ++p;
  }
  while (p <= n && !digit(at(p))) ++p;
  if (p > n || p + kDateLength - 1 > n) return std::nullopt;
  VersionPage page;
  page.dateAt = p - 1;
  page.date = std::string(reply.substr(p - 1, kDateLength));
  page.classification = classificationOf(reply);
  return page;
}

}  // namespace qv::shell
