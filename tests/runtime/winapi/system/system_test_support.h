// What the tests of the system family share: a way to leave a known error kept before a case, the forms in which trace values
// show in the event log, and a scratch directory that a test removes again.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/kept_error.h"
#include "tests/support/records.h"
#include "tests/support/trace_values.h"

namespace qv::test {

// Leaves ERROR_PATH_NOT_FOUND kept by an entry that keeps every failure (an open in a folder that
// does not exist), so that a case can tell whether a later failure replaced it.
inline void keepPathNotFound(const DebugBlock& caller) {
  const std::int32_t access = GENERIC_READ, share = 0, disposition = OPEN_EXISTING, flags = 0, none = 0;
  std::int32_t handle = 0;
  QX_CREATEFILE(&caller, "C:\\no such folder h14\\none.txt\0", &access, &share, nullptr, &disposition, &flags,
                &none, &handle);
  ASSERT_EQ(keptError().code, ERROR_PATH_NOT_FOUND);
}

// Leaves ERROR_ALREADY_EXISTS kept (a directory made twice), for cases whose own failures may give
// ERROR_PATH_NOT_FOUND.
inline void keepAlreadyExists() {
  std::int32_t result = 0;
  QK_CREATEDIRECTORY("C:\\windows\0", nullptr, &result);
  ASSERT_EQ(keptError().code, ERROR_ALREADY_EXISTS);
}

// A value shown in hexadecimal, whatever its digits.
inline bool isHexShown(const std::string& value) {
  if (value.size() < 11 || value[0] != ' ' || value[5] != ' ' || value[10] != 'h') return false;
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
    if (!std::isxdigit(static_cast<unsigned char>(value[i])) ||
        std::islower(static_cast<unsigned char>(value[i])))
      return false;
  }
  return true;
}

// The label and the value fields of a line as the one 115-character text of a composed line.
inline std::string composedText(const LogLine& l) {
  return l.label + l.values;
}

// A fixed-width text item as a caller declares it: the text, then the filler up to its width.
inline std::vector<char> textItem(std::string_view text, std::size_t width, char filler = '\0') {
  std::vector<char> item(width, filler);
  std::memcpy(item.data(), text.data(), std::min(text.size(), width));
  return item;
}

// A fresh directory under the temporary directory, removed with all its files at the end.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& name) {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    path_ = std::string(temp) + name;
    removeAll(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~ScratchDirectory() { removeAll(path_); }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "\\" + name; }

  // Writes a file with the given bytes.
  void write(const std::string& name, const std::string& bytes) const {
    HANDLE h = CreateFileA(file(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
  }

  static std::string read(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {};
    std::string data;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(h, buffer, sizeof buffer, &n, nullptr) && n > 0) data.append(buffer, n);
    CloseHandle(h);
    return data;
  }

  static bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

 private:
  static void removeAll(const std::string& dir) {
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &d);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = d.cFileName;
        if (name == "." || name == "..") continue;
        const std::string full = dir + "\\" + name;
        if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          removeAll(full);
        } else {
          SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
          DeleteFileA(full.c_str());
        }
      } while (FindNextFileA(h, &d));
      FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
  }

  std::string path_;
};

}  // namespace qv::test
