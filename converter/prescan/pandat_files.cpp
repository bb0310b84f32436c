// The listing through the C library's file search; a write that fails forgets what was known of
// the file, so that the next reader looks at the disk again.
#include "converter/prescan/pandat_files.h"

#include <io.h>

#include <fstream>
#include <iterator>

#include "common/fixed_text.h"
#include "floor/file_replace.h"

namespace qv::prescan {

PandatFiles::PandatFiles(std::string folder) : folder_(std::move(folder)) {
  _finddata_t found;
  const intptr_t search = _findfirst((folder_ + "*").c_str(), &found);
  if (search == -1) return;
  do {
    if ((found.attrib & _A_SUBDIR) == 0) listed_.insert(upperCase(found.name));
  } while (_findnext(search, &found) == 0);
  _findclose(search);
}

const std::optional<std::string>& PandatFiles::text(const std::string& name) {
  const auto found = known_.find(name);
  if (found != known_.end()) return found->second;
  std::optional<std::string> text;
  if (listed_.count(upperCase(name)) != 0) {
    std::ifstream in(path(name), std::ios::binary);
    if (in) text.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return known_.emplace(name, std::move(text)).first->second;
}

bool PandatFiles::keep(const std::string& name, const std::string& contents) {
  const std::optional<std::string>& now = text(name);
  if (now && *now == contents) return true;
  if (replaceFile(path(name), contents) != ReplaceResult::Done) {
    known_.erase(name);
    listed_.insert(upperCase(name));  // whatever stands there now is read again
    return false;
  }
  known_[name] = contents;
  return true;
}

}  // namespace qv::prescan
