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

// The files of the system's search for the pattern that `take` accepts, folders left out.
template <class Take>
FolderListing search(const std::string& pattern, Take take) {
  FolderListing l;
  if (pattern.empty() || pattern.size() >= kPatternLimit) {
    l.error = kPathNotFound;
    return l;
  }
  _finddata_t found;
  _doserrno = 0;
  const intptr_t handle = _findfirst(pattern.c_str(), &found);
  if (handle == -1) {
    l.error = static_cast<int>(_doserrno);
    return l;
  }
  do {
    if ((found.attrib & _A_SUBDIR) == 0 && take(std::string_view(found.name))) l.names.emplace_back(found.name);
  } while (_findnext(handle, &found) == 0);
  _findclose(handle);
  return l;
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
  const std::string whole(pattern);
  return search(whole, [&](std::string_view name) { return matchesPattern(name, whole); });
}

FolderListing listFolder(std::string_view folder, std::string_view extension) {
  return search(std::string(folder) + "*." + std::string(extension),
                [&](std::string_view name) { return hasExtension(name, extension); });
}

}  // namespace qv::tools
