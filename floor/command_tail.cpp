// The profile mentions of a command tail and the path it names.
#include "floor/command_tail.h"

#include "common/fixed_text.h"

namespace qv {
namespace {

// Counts without overlap. `of` must not be empty: the search would then find the same place for
// ever.
int occurrences(std::string_view text, std::string_view of) {
  int n = 0;
  for (std::size_t at = text.find(of); at != std::string_view::npos; at = text.find(of, at + of.size())) ++n;
  return n;
}

std::string_view withoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Only the two spellings count; ".Ini" does not.
int profileMentions(std::string_view tail) {
  const std::string_view text = untilNul(tail.data(), tail.size());
  return occurrences(text, ".INI") + occurrences(text, ".ini");
}

std::string tailPath(std::string_view tail) {
  std::string_view path = withoutBlanks(untilNul(tail.data(), tail.size()));
  // The size test keeps a lone quote from serving as both ends. Blanks are removed again inside
  // the quotes, so `" A.TXT "` gives `A.TXT`.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
    path = withoutBlanks(path.substr(1, path.size() - 2));
  return std::string(path);
}

}  // namespace qv
