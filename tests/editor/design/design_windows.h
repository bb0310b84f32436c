// The editing session's tests' look at QVEDIT.exe: the design windows inside its main window, by
// their class, and the profile of the tests' folder that the editor starts with.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/whole_file.h"

namespace qv::test {

inline std::string titleOf(HWND w) {
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

inline BOOL CALLBACK collectDesignWindow(HWND w, LPARAM found) {
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  if (std::string(name) == "QV_11P") reinterpret_cast<std::vector<HWND>*>(found)->push_back(w);
  return TRUE;
}

// The design windows inside the main window's client, by their class.
inline std::vector<HWND> designWindows(HWND main) {
  std::vector<HWND> found;
  EnumChildWindows(main, collectDesignWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The main window once it waits with one design window in it; null when that does not come.
inline HWND withOneDesignWindow(EditorRun& editor) {
  HWND main = nullptr;
  const bool shown = waitUntil(
      [&] {
        main = editor.main(500);
        return main != nullptr && designWindows(main).size() == 1;
      },
      kEditorWait);
  return shown ? main : nullptr;
}

// The editor's key emptied and its profile list holding one profile, SESSION.INI of the folder,
// whose panels lie in the folder (or in `panels`) with the extension COB.
inline std::string useSessionProfile(const std::string& folder, const std::string& panels = {},
                                     const std::string& more = {}) {
  clearEditorKey();
  const std::string profile = folder + "SESSION.INI";
  writeWhole(profile, "[FILELOCATIONS]\r\nPanelSource=" + (panels.empty() ? folder : panels) +
                          "\r\n[FILES]\r\nExtension=COB\r\n" + more);
  setEditorValue("ProfileSettings", "ProfileName01", profile);
  setEditorValue("ProfileSettings", "ProfileShow", "L" + today());
  return profile;
}

// A drag on the design surface from one point to another with the drawing tool chosen, as the
// mouse gives it: the press, the preview the design window makes for it, the move with the button
// held and the release.
inline bool drawOn(HWND design, POINT from, POINT to) {
  constexpr int kPreviewId = 999999999;
  PostMessageA(design, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  if (!waitUntil([&] { return GetDlgItem(design, kPreviewId) != nullptr; }, kEditorWait)) return false;
  PostMessageA(design, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  PostMessageA(design, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  return waitUntil([&] { return GetDlgItem(design, kPreviewId) == nullptr; }, kEditorWait);
}

}  // namespace qv::test
