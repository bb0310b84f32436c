// The mutex is named after the main panel, the atom after the panel and the executable; the
// atom is the question the first instance's main window answers with its handle.
#include "runtime/display/single_instance.h"

#include <windows.h>

#include <string>

#include "common/fixed_text.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"

namespace qv {
namespace {

constexpr std::size_t kLongestAtomName = 255;

void closeMutex(DisplayState& s) {
  if (s.globals.INSTANCE_MUTEX == 0) return;
  win::closeHandle(s.block(), s.globals.INSTANCE_MUTEX);
  s.globals.INSTANCE_MUTEX = 0;
}

std::int32_t firstInstanceWindow(DisplayState& s, std::uint16_t atom) {
  const std::int32_t callback = addressItem(reinterpret_cast<const void*>(&QV_00P_GETMUTEXHWND));
  std::int32_t item = atom;
  win::enumWindows(s.block(), callback, &item);
  return item != atom ? item : 0;
}

}  // namespace

std::string instanceAtomName(std::string_view mutexName, std::string_view executableFile) {
  std::string name =
      "GUI Quorvel MAIN: " + std::string(mutexName) + " ExeFile: " + std::string(executableFile);
  if (name.size() > kLongestAtomName) name.resize(kLongestAtomName);
  return name;
}

bool anotherInstanceRuns(DisplayState& s, std::string_view executableFile) {
  RuntimeGlobalData& g = s.globals;
  const std::string mutexName(firstWord(textOf(s.p1->PANEL_NAME)));
  const std::string atomName = instanceAtomName(mutexName, executableFile);

  g.INSTANCE_MUTEX = win::item(win::createMutex(s.block(), nullptr, FALSE, mutexName.c_str()));
  if (g.INSTANCE_MUTEX == 0) return false;
  if (win::getLastError(s.block()) != ERROR_ALREADY_EXISTS) {
    g.INSTANCE_ATOM = win::globalAddAtom(s.block(), atomName.c_str());
    return false;
  }
  g.INSTANCE_ATOM = win::globalFindAtom(s.block(), atomName.c_str());
  if (g.INSTANCE_ATOM == 0) {
    // The other instance left no atom: this one takes its place.
    g.INSTANCE_ATOM = win::globalAddAtom(s.block(), atomName.c_str());
    return false;
  }

  const std::int32_t window = firstInstanceWindow(s, g.INSTANCE_ATOM);
  if (window != 0) {
    win::setForegroundWindow(s.block(), window);
    win::showWindow(s.block(), window, SW_RESTORE);
  } else {
    // Nothing comes forward: without a word the user would see the program end for no reason.
    const std::string running = std::string(executableFile) + " is already running, without a window.";
    warningBox(s, "Program already running", {running, "End that copy of it, then start it again."});
  }
  // The refused instance needs the mutex no longer.
  closeMutex(s);
  return true;
}

void releaseInstance(DisplayState& s) {
  if (!s.instanceRefused && s.globals.INSTANCE_ATOM != 0) {
    win::globalDeleteAtom(s.block(), s.globals.INSTANCE_ATOM);
    s.globals.INSTANCE_ATOM = 0;
  }
  closeMutex(s);
}

}  // namespace qv
