// The top-level window a run waits for or closes, found by the beginning of its title, as the
// scripts name a program's main window.
#pragma once

#include <windows.h>

#include <string>

namespace shots {

struct TitleSearch {
  std::string prefix;
  HWND window = nullptr;
};

inline BOOL CALLBACK matchTitle(HWND w, LPARAM data) {
  auto* s = reinterpret_cast<TitleSearch*>(data);
  char title[512] = {};
  GetWindowTextA(w, title, sizeof title);
  if (!IsWindowVisible(w) || std::string(title).rfind(s->prefix, 0) != 0) return TRUE;
  s->window = w;
  return FALSE;
}

// The first visible top-level window whose title begins with the prefix, or null.
inline HWND titledWindow(const std::string& prefix) {
  TitleSearch search{prefix};
  EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
  return search.window;
}

inline BOOL CALLBACK matchPart(HWND w, LPARAM data) {
  auto* s = reinterpret_cast<TitleSearch*>(data);
  char title[512] = {};
  GetWindowTextA(w, title, sizeof title);
  if (!IsWindowVisible(w) || std::string(title).find(s->prefix) == std::string::npos) return TRUE;
  s->window = w;
  return FALSE;
}

// The first visible window inside the parent whose title holds the text (a document window of an
// MDI frame, say), or null.
inline HWND childHolding(HWND parent, const std::string& text) {
  TitleSearch search{text};
  EnumChildWindows(parent, matchPart, reinterpret_cast<LPARAM>(&search));
  return search.window;
}

}  // namespace shots
