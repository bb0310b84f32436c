// Telling from outside whether the labels of a program's window show their whole text: a hook put
// on the window's thread (label_fit.dll) measures each static text, button and group box with the
// control's own font against the room its client width leaves, in that thread.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qv::test {

inline constexpr char kLabelFitMessage[] = "QvMeasureLabels";

// The file the hook writes the misfits of a process into.
inline std::string labelFitFile(DWORD processId) {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + "QvLabelFit-" + std::to_string(processId) + ".txt";
}

// The labels below `window` whose text is wider than their room, as "text|text width|room|font face height x width"; one
// line "no measure" when the hook could not be put on the window's thread or did not answer.
std::vector<std::string> labelMisfits(HWND window);

}  // namespace qv::test
