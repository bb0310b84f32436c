// The cache folder of the remote file fetch and the checked local path of each fetched file.
#include "runtime/net/cache_folder.h"

#include <windows.h>
// The headers below need the types of windows.h.
#include <shlobj.h>

#include "runtime/entries.h"
#include "runtime/winapi/services/safe_file_name.h"

namespace qv::net {
namespace {

// Finds or makes the per-user cache directory once, then maps each remote name to a path directly
// inside it. The folder's status must be 0 before its path is used; fetch checks that first.
constexpr char kCacheSuffix[] = "\\Temp_GUI_Quorvel_Cache";
constexpr std::size_t kPathWidth = 1024;

}  // namespace

CacheFolder prepareCacheFolder(ProgramTrace& trace) {
  CacheFolder folder;
  char path[MAX_PATH + 1] = {};
  const std::int32_t noWindow = 0, id = CSIDL_APPDATA, noToken = 0, flags = 0;
  std::int32_t result = -1;
  QX_SHGETFOLDERPATH(&trace.block(), &noWindow, &id, &noToken, &flags, path, &result);
  // A failed lookup returns the initial status 999999999, which fetch takes as no cache folder.
  if (result != 0) return folder;
  folder.path = path;
  if (folder.path.size() + sizeof kCacheSuffix <= kPathWidth) folder.path += kCacheSuffix;
  std::int32_t created = 0, error = 0;
  QK_CREATEDIRECTORYERR(folder.path.c_str(), nullptr, &created, &error);
  if (error == 0 || error == ERROR_ALREADY_EXISTS) {
    folder.status = 0;
  } else {
    folder.status = error;
    // The start is clamped because substr throws past the end: a path of 20 characters gives
    // pieces of 15, 5 and 0.
    trace.line("CreatDir-failed (Reason/path/path) ", TraceValue::number(error),
               TraceValue::text(std::string_view(folder.path).substr(0, 15)),
               TraceValue::text(std::string_view(folder.path).substr(std::min<std::size_t>(15, folder.path.size()), 15)),
               TraceValue::text(std::string_view(folder.path).substr(std::min<std::size_t>(30, folder.path.size()), 15)));
  }
  return folder;
}

std::optional<std::string> cachePath(const CacheFolder& folder, std::string_view remoteName) {
  // Either separator ends the directory part, so "a\b/c.txt" becomes "c.txt".
  const std::size_t cut = remoteName.find_last_of("\\/");
  const std::string_view base = cut == std::string_view::npos ? remoteName : remoteName.substr(cut + 1);
  if (!services::isPlainFileName(base)) return std::nullopt;
  std::string path = folder.path + "\\" + std::string(base);
  // At most 1023 characters pass, so the zeroed 1024-byte name area in fetch keeps its terminator.
  if (path.size() >= kPathWidth) return std::nullopt;
  return path;
}

}  // namespace qv::net
