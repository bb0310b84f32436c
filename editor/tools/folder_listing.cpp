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

// The name part of the pattern, after its last "\" or ":".
std::string_view namePart(std::string_view pattern) {
  const std::size_t cut = pattern.find_last_of("\\:");
  return cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  const std::string n = upperCase(name), p = upperCase(namePart(pattern));
  // The classic two-pointer match, going back to the last "*" on a mismatch.
  std::size_t i = 0, j = 0, star = std::string::npos, resume = 0;
  while (i < n.size()) {
    if (j < p.size() && (p[j] == '?' || p[j] == n[i])) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == '*') {
      star = j++;
      resume = i;
    } else if (star != std::string::npos) {
      j = star + 1;
      i = ++resume;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == '*') ++j;
  return j == p.size();
}

FolderListing listMatching(std::string_view pattern) {
  FolderListing l;
  if (pattern.empty() || pattern.size() >= kPatternLimit) {
    l.error = kPathNotFound;
    return l;
  }
  const std::string whole(pattern);
  _finddata_t found;
  _doserrno = 0;
  const intptr_t search = _findfirst(whole.c_str(), &found);
  if (search == -1) {
    l.error = static_cast<int>(_doserrno);
    return l;
  }
  do {
    if ((found.attrib & _A_SUBDIR) == 0 && matchesPattern(found.name, whole)) l.names.emplace_back(found.name);
  } while (_findnext(search, &found) == 0);
  _findclose(search);
  return l;
}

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
