// The listing through the C library's file search.
#include "editor/tools/folder_listing.h"

#include <io.h>

#include <cstdlib>

#include "common/fixed_text.h"

namespace qv::tools {
namespace {

constexpr std::size_t kPatternLimit = 260;
constexpr int kPathNotFound = 3;

bool hasExtension(std::string_view name, std::string_view extension) {
  if (extension == "*") return true;
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && upperCase(name.substr(dot + 1)) == upperCase(extension);
}

}  // namespace

FolderListing listFolder(std::string_view folder, std::string_view extension) {
  FolderListing l;
  const std::string pattern = std::string(folder) + "*." + std::string(extension);
  if (pattern.size() >= kPatternLimit) {
    l.error = kPathNotFound;
    return l;
  }
  _finddata_t found;
  _doserrno = 0;
  const intptr_t search = _findfirst(pattern.c_str(), &found);
  if (search == -1) {
    l.error = static_cast<int>(_doserrno);
    return l;
  }
  do {
    if ((found.attrib & _A_SUBDIR) == 0 && hasExtension(found.name, extension)) l.names.emplace_back(found.name);
  } while (_findnext(search, &found) == 0);
  _findclose(search);
  return l;
}

}  // namespace qv::tools
