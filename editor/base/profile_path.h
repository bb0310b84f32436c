// The path item of the profile entries: the text it names, its full path as the file system gives
// it, and whether that full path fits back into the 255-character item.
#pragma once

#include <string>

namespace qv::profile {

struct ProfilePath {
  std::string given;  // up to the first X'00' (or all 255 characters), trailing spaces dropped
  std::string full;   // the full path name; the given text when the file system gave none
  bool fits = true;   // false: the full path is longer than the item, and the file must not be used
};

ProfilePath resolveProfilePath(const char* pathItem);

// Replaces the caller's item by the full path, ended by X'00' when shorter than the item.
void keepFullPath(char* pathItem, const ProfilePath& path);

}  // namespace qv::profile
