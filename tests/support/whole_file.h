// Files that another test or a later step reads are written whole: the bytes go to a temporary name in
// the same folder first and are then renamed over the file, so a reader sees the old file or the new one.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace qv::test {

// The rename over the file, tried again while a reader has the file open: a file open without
// leave to delete it cannot be replaced, and a test that polls a file holds it open for a moment.
inline bool renameOver(const std::string& from, const std::string& to, DWORD timeoutMs = 10000) {
  const DWORD start = GetTickCount();
  while (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    const DWORD error = GetLastError();
    if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || GetTickCount() - start >= timeoutMs)
      return false;
    Sleep(5);
  }
  return true;
}

// False when the temporary file cannot be written or the rename fails; nothing is left half written.
inline bool writeWhole(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".part" + std::to_string(GetCurrentProcessId());
  HANDLE h = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool wrote = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                     written == bytes.size();
  CloseHandle(h);
  if (wrote && renameOver(temporary, path)) return true;
  DeleteFileA(temporary.c_str());
  return false;
}

}  // namespace qv::test
