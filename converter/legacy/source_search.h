// The application's sources that a selection names: a folder and a file pattern whose last part
// may hold wildcards, as the directory search matches them. Files only, in the order of their
// names (the order of a Windows file system), so that every run reads them alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::legacy {

struct SourceSelection {
  std::string folder;               // the selection up to its last "\" or ":", that included
  std::vector<std::string> names;   // the matching files' names
  int error = 0;                    // the search's status when nothing matched, never 0 then
};

SourceSelection searchSources(std::string_view selection);

}  // namespace qv::legacy
