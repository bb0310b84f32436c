// QVE-DIRM: a folder made with the folders above it, and the check that a step can write there.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

constexpr int kFolderPathLength = 255;
constexpr std::int32_t kFolderExists = 183;

// Creates the folder (255 characters, space- or NUL-padded; trailing backslashes are dropped)
// and the missing folders above it. The result is the Windows error code of the last creation:
// 0 created, 183 already there, anything else failed.
void QVE_DIRM(const char (&path)[kFolderPathLength], std::int32_t& result);

// Makes the folder as QVE_DIRM does, then creates and removes a file in it: false when the folder
// is too long for QVE_DIRM, could not be made (a file stands in its place) or takes no file (it
// is read-only). A step asks this before it writes anything there.
bool makeWritableFolder(const std::string& folder);

}  // namespace qv
