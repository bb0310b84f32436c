// The title's text from the session block's profile path.
#include "editor/base/editor_title.h"

#include "common/fixed_text.h"

namespace qv {
namespace {

constexpr std::size_t kLongestTitlePath = 68;

}  // namespace

std::string editorTitle(const EditorSessionBlock& session) {
  // The length serves only as a flag that a profile is in use; the path's end comes from its
  // X'00'.
  if (session.SESSION_PROFILE_LENGTH <= 0 || !holdsText(session.SESSION_PROFILE_PATH)) return std::string(kEditorName);
  std::string name(kEditorName);
  name.resize(kEditorNameField, ' ');
  const std::string_view path = untilNul(session.SESSION_PROFILE_PATH, sizeof session.SESSION_PROFILE_PATH);
  std::string title = name + " (using profile " + std::string(path.substr(0, kLongestTitlePath));
  // 68 characters fit whole with the ")"; 69 show the first 68 without it.
  if (path.size() <= kLongestTitlePath) title += ")";
  return title;
}

}  // namespace qv
