// The "http" type's open command, replaced and given back.
#include "tests/support/http_recorder.h"

namespace qv::test {
namespace {

// Puts the test's command into the default value of the http open command and gives the former
// value back on destruction. The constructor keeps the old bytes and their registry type; the
// destructor writes both back, or deletes the value when there was none.
constexpr const char* kHttpCommand = "http\\shell\\open\\command";

}  // namespace

HttpRecorder::HttpRecorder(const std::string& command) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kHttpCommand, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  char old[2048] = {};
  DWORD size = sizeof old - 1, kind = 0;
  hadValue_ = RegQueryValueExA(key, "", nullptr, &kind, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
  if (hadValue_) {
    oldKind_ = kind;
    // Taken by length, not as a C string, so that the stored bytes go back unchanged, with any
    // terminating null.
    old_.assign(old, size);
  }
  // REG_SZ data includes its terminating null, hence the + 1.
  made_ = RegSetValueExA(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                         static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
  RegCloseKey(key);
}

HttpRecorder::~HttpRecorder() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kHttpCommand, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  if (hadValue_)
    RegSetValueExA(key, "", 0, oldKind_, reinterpret_cast<const BYTE*>(old_.data()), static_cast<DWORD>(old_.size()));
  else
    RegDeleteValueA(key, "");
  RegCloseKey(key);
}

}  // namespace qv::test
