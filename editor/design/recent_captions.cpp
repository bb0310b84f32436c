// Recent-file captions: a path that fits is shown whole; a longer one keeps its beginning and its
// file name without extension ("C:\APPS\PANELS\...\CUSTMAIN"). Nothing beyond the path's X'00' is
// looked at.
#include "editor/design/recent_captions.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/fixed_text.h"

namespace {

constexpr std::size_t kCaptionRoom = 50;
constexpr std::size_t kPathWidth = 255;
constexpr std::size_t kNameRoom = 10;  // the backslash and the file name

// From the last backslash before the path's end (or the path's start) up to a X'00', "." or space,
// at most kNameRoom characters.
std::string_view namePart(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  const std::size_t start = slash == std::string_view::npos ? 0 : slash;
  const std::string_view rest = path.substr(start);
  const std::size_t end = std::min(rest.find_first_of(". ", 1), rest.size());
  return rest.substr(0, std::min(end, kNameRoom));
}

}  // namespace

extern "C" void QVE_RECENT_LOADER(const std::int16_t* width, char* caption, const char* recentPath) {
  const std::size_t w = *width <= 0 ? 0 : std::min<std::size_t>(*width, kCaptionRoom);
  if (std::all_of(recentPath, recentPath + kPathWidth, [](char c) { return c == '\0'; })) {
    std::memset(caption, 0, w);
    return;
  }
  const std::string_view path = qv::untilNul(recentPath, kPathWidth);
  std::string text;
  if (path.size() + 1 <= w) {
    text = std::string(path) + '\0';
  } else {
    const std::string_view name = namePart(path);
    text = std::string(path.substr(0, w - std::min(w, name.size() + 3))) + "..." + std::string(name);
  }
  qv::setText(std::span<char>(caption, w), text);
}
