// Folder and file names of the server's files.
#include "server/files/file_names.h"

#include <windows.h>

#include <string_view>
#include <vector>

namespace qv::files {

// Builds the folder and log names from the control block's fixed-width fields, and turns ANSI
// names into UTF-8 by way of UTF-16. Each function returns a fresh string and keeps no state, so
// calls may come in any order.
std::optional<std::string> folderOf(const CioControlBlock& block) {
  std::string_view folder(block.CIO_DIRECTORY, sizeof block.CIO_DIRECTORY);
  while (!folder.empty() && static_cast<unsigned char>(folder.back()) <= 0x20) folder.remove_suffix(1);
  // Measured after the trim, so padding does not count; an all-blank field gives an empty folder,
  // not nullopt.
  if (folder.size() > kLongestFolder) return std::nullopt;
  for (const char c : folder)
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  return std::string(folder);
}

std::string logNameOf(const CioControlBlock& block) {
  const char* p = block.CIO_LOG_PREFIX;
  // Both bytes must be digits: "07" gives "07SERVER.LOG", "7 " the plain name.
  const bool digits = p[0] >= '0' && p[0] <= '9' && p[1] >= '0' && p[1] <= '9';
  return digits ? std::string(p, 2) + kLogName : std::string(kLogName);
}

std::string utf8Of(const std::string& ansi) {
  // MultiByteToWideChar fails on a length of zero.
  if (ansi.empty()) return ansi;
  const int wide = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  std::vector<wchar_t> w(static_cast<std::size_t>(wide));
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), w.data(), wide);
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace qv::files
