// The names of the server's files, built afresh on every open from CIO-DIRECTORY: the database,
// the lock file beside it and the log, with or without the farm member's two digits.
#pragma once

#include <optional>
#include <string>

#include "server/files/control_block.h"

namespace qv::files {

inline constexpr const char* kDatabaseName = "SERVER.DB";
inline constexpr const char* kLockFileName = "SERVER.LCK";
inline constexpr const char* kLogName = "SERVER.LOG";
inline constexpr std::size_t kLongestFolder = 160;

// The folder as CIO-DIRECTORY gives it, without its trailing bytes of X'20' or less; nothing when it
// is longer than 160 characters or holds a control byte, which would name another file. No
// separator is added: the folder ends with its backslash.
std::optional<std::string> folderOf(const CioControlBlock& block);

// The log's name in the folder: "SERVER.LOG", or the two digits of CIO-LOG-PREFIX before it.
std::string logNameOf(const CioControlBlock& block);

// A name in the ANSI code page, as the entries receive it, in UTF-8, as SQLite takes it.
std::string utf8Of(const std::string& ansi);

}  // namespace qv::files
