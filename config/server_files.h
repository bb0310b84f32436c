// The server files as the tool names them: the typed calls of the file program with the three
// settings records in memory and the edit lock (`files::ServerFiles`), and the dialogs' test of a
// record of low-values, their "nothing to write".
#pragma once

#include <cstddef>

#include "server/files/server_files.h"

namespace qv::config {

using files::FileStatus;
using files::kLongestFolder;
using files::Operation;
using files::ServerFiles;

template <class Record>
bool allLowValues(const Record& r) {
  const auto* b = reinterpret_cast<const unsigned char*>(&r);
  for (std::size_t i = 0; i < sizeof r; ++i)
    if (b[i] != 0) return false;
  return true;
}
template <class Record>
void clearToLowValues(Record& r) {
  auto* b = reinterpret_cast<unsigned char*>(&r);
  for (std::size_t i = 0; i < sizeof r; ++i) b[i] = 0;
}

}  // namespace qv::config
