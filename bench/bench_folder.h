// The folder a benchmark keeps its files in: one of its own name in the temporary folder, made
// when it is not there yet.
#pragma once

#include <windows.h>

#include <string>

namespace qv::bench {

// The folder's path, ending in "\".
inline std::string benchFolder(const std::string& name) {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + name + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

}  // namespace qv::bench
