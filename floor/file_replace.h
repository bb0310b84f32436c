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

// A backup of a file about to be replaced, kept without copying its bytes: a second link to the
// file is made beside the backup's name before the replacement and takes that name after it.
// A link not settled is removed when the object goes.
class LinkedBackup {
 public:
  LinkedBackup() = default;
  LinkedBackup(const LinkedBackup&) = delete;
  LinkedBackup& operator=(const LinkedBackup&) = delete;
  ~LinkedBackup();

  // False when no link can be made (a file system without links, another volume, a read-only
  // backup): the caller copies the bytes instead.
  bool make(const std::string& file, const std::string& backup);
  // The link takes the backup's name; false when it cannot, and then it is removed.
  bool settle();

 private:
  std::string fresh_, backup_;
};

}  // namespace qv
