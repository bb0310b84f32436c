// The files of PANDAT as one run knows them: the folder listed once, each file read at most once,
// then as the run wrote it, and written whole only when its text changes. The programs that
// reference one panel so read and rewrite its file in memory, a first run opens no file that is
// not there, and a run that finds nothing new leaves every file as it was.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace qv::prescan {

class PandatFiles {
 public:
  // `folder` ends in "\".
  explicit PandatFiles(std::string folder);

  // The text of the file of that name; nothing when it is not there or cannot be read.
  const std::optional<std::string>& text(const std::string& name);
  // Gives the file the text, replacing it whole; false when it could not be written.
  bool keep(const std::string& name, const std::string& text);
  std::string path(const std::string& name) const { return folder_ + name; }

 private:
  std::string folder_;
  std::set<std::string> listed_;  // upper case, as the file system compares names
  std::map<std::string, std::optional<std::string>> known_;
};

}  // namespace qv::prescan
