// Writing a whole file so that a failure never costs the previous contents: the new text goes to a
// file beside it first, which then takes the old file's place.
#pragma once

#include <string>
#include <string_view>

namespace qv {

enum class ReplaceResult {
  Done,
  NotCreated,   // no new file could be made, or the old file cannot be written (read-only, a folder)
  NotWritten,   // the new file could not be written completely
  NotReplaced,  // the new file could not take the old one's place
};

// The path is in the system's ANSI code page, as every path of the editor.
ReplaceResult replaceFile(const std::string& path, std::string_view contents);

}  // namespace qv
