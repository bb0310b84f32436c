// The files of a folder whose names end in an extension, as the tools list panel copybooks and
// style sheets: the listing's pattern "<folder>*.<extension>", and then the extension checked
// again, since the system's matching also takes short names and other cases into account.
//
//   FolderListing l = listFolder("C:\\PANELS\\", "COB");
//   if (l.names.empty()) report(200 + l.error);
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::tools {

struct FolderListing {
  std::vector<std::string> names;  // in the order the listing gave them
  int error = 0;                   // the system's error code when the listing found nothing
};

// `extension` "*" takes every file; folders are never listed.
FolderListing listFolder(std::string_view folder, std::string_view extension);

// The files the system's search gives for a whole pattern (a folder and a name with "*" and
// "?"), folders left out; each name is matched against the pattern's name again by
// `matchesPattern`, without regard to case, since the search also matches short names.
FolderListing listMatching(std::string_view pattern);
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace qv::tools
