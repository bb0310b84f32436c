// Loading a function of a system library from the system directory.
#include "runtime/winapi/system_library.h"

#include <string>

namespace qv::winapi {

HMODULE loadSystemLibrary(const char* library) {
  char directory[MAX_PATH];
  const UINT length = GetSystemDirectoryA(directory, sizeof directory);
  // A value of the array's size or more is the room needed, not a length written.
  if (length == 0 || length >= sizeof directory) return nullptr;
  const std::string path = std::string(directory, length) + "\\" + library;
  // Given a full path, the flag starts the search for the library's own dependencies in its
  // folder, not the program's.
  return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

LoadedProcedure loadSystemProcedure(const char* library, const char* name) {
  HMODULE module = loadSystemLibrary(library);
  if (!module) return {nullptr, GetLastError()};
  // The module is never freed here, so the address stays callable after return.
  FARPROC address = GetProcAddress(module, name);
  if (!address) return {nullptr, GetLastError()};
  return {address, 0};
}

}  // namespace qv::winapi
