// The reading of the version page: the release by the shared mark search, the classification
// behind its own marker.
#include "editor/shell/version_page.h"

#include "common/update_mark.h"

namespace qv::shell {
namespace {

constexpr std::string_view kDateMarker = "guiquorvel-updated: ";
constexpr std::string_view kImportanceMarker = "importance: ";
constexpr std::size_t kClassificationLength = 10;

std::string classificationOf(std::string_view reply) {
  const std::size_t n = reply.size();
  const std::size_t marker = reply.find(kImportanceMarker);
  std::string word = "Upgrade";
  // At least two bytes must follow the marker. With the marker at 100 the word starts at 112, so
  // the reply needs 114 bytes or more; otherwise "Upgrade" stands.
  if (marker != std::string_view::npos && marker + kImportanceMarker.size() + 1 < n) {
    const std::size_t from = marker + kImportanceMarker.size();
    // The word ends at a blank or at the next tag, or else at the reply's end: "importance:
    // Critical<br>" gives "Critical".
    const std::size_t end = reply.find_first_of(" <", from);
    word = std::string(reply.substr(from, (end == std::string_view::npos ? n : end) - from));
  }
  // Pads or cuts to the fixed width: "Critical" gains two blanks, and an eleven-letter word loses
  // its last letter.
  word.resize(kClassificationLength, ' ');
  return word;
}

}  // namespace

std::optional<VersionPage> readVersionPage(std::string_view reply) {
  const std::optional<UpdateMark> mark = findUpdateMark(reply, kDateMarker);
  // Without a date there is no page at all, whereas a missing classification only falls back to
  // its default.
  if (!mark) return std::nullopt;
  VersionPage page;
  page.dateAt = mark->at;
  page.date = std::string(mark->mark);
  page.classification = classificationOf(reply);
  return page;
}

}  // namespace qv::shell
