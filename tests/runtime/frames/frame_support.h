// Helpers of the frame and sheet tests: a message pump with a time bound, the windows of this
// thread by class, and the registry values of "Saved State".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qv::test {

// Dispatches this thread's messages for about `ms` milliseconds.
inline void pump(DWORD ms = 100) {
  const DWORD end = GetTickCount() + ms;
  MSG m;
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) continue;
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(5);
  }
}

// Takes the queued messages of `window` with number `message` without dispatching them.
inline std::vector<MSG> takeQueued(HWND window, UINT message) {
  std::vector<MSG> taken;
  MSG m;
  while (PeekMessageA(&m, window, message, message, PM_REMOVE)) taken.push_back(m);
  return taken;
}

inline std::string className(HWND w) {
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  return name;
}

inline std::string windowText(HWND w) {
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

// The direct children of `parent` with the class.
inline std::vector<HWND> childrenOfClass(HWND parent, const std::string& cls) {
  std::vector<HWND> found;
  for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
    if (className(c) == cls) found.push_back(c);
  return found;
}

inline std::string savedStateKey(const std::string& company, const std::string& application) {
  return "Software\\" + company + "\\" + application + "\\GUI Quorvel\\Saved State";
}

// The bytes of a value under HKEY_CURRENT_USER; empty when it is missing.
inline std::vector<unsigned char> registryValue(const std::string& key, const std::string& name) {
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &k) != ERROR_SUCCESS) return {};
  std::vector<unsigned char> data(256);
  DWORD size = static_cast<DWORD>(data.size()), type = 0;
  const LONG r = RegQueryValueExA(k, name.c_str(), nullptr, &type, data.data(), &size);
  RegCloseKey(k);
  if (r != ERROR_SUCCESS) return {};
  data.resize(size);
  return data;
}

inline void setRegistryValue(const std::string& key, const std::string& name, const void* data, DWORD size) {
  HKEY k = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr) !=
      ERROR_SUCCESS)
    return;
  RegSetValueExA(k, name.c_str(), 0, REG_BINARY, static_cast<const BYTE*>(data), size);
  RegCloseKey(k);
}

inline void deleteRegistryValue(const std::string& key, const std::string& name) {
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_SET_VALUE, &k) != ERROR_SUCCESS) return;
  RegDeleteValueA(k, name.c_str());
  RegCloseKey(k);
}

}  // namespace qv::test
