// A window's text and its class name, as the tests' box watchers read them.
#pragma once

#include <windows.h>

#include <string>

namespace qv::test {

inline std::string windowText(HWND w) {
  char text[2048];
  const int n = GetWindowTextA(w, text, sizeof text);
  return std::string(text, n > 0 ? n : 0);
}

inline std::string className(HWND w) {
  char name[64];
  const int n = GetClassNameA(w, name, sizeof name);
  return std::string(name, n > 0 ? n : 0);
}

}  // namespace qv::test
