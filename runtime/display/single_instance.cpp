// The mutex is named after the main panel, the atom after the panel and the executable; the
// atom is the question the first instance's main window answers with its handle.
#include "runtime/display/single_instance.h"

#include <windows.h>

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv {
namespace {

constexpr std::size_t kLongestAtomName = 255;

void closeMutex(DisplayState& s) {
  if (s.globals.INSTANCE_MUTEX == 0) return;
  std::int32_t closed = 0;
  QX_CLOSEHANDLE(&s.block(), &s.globals.INSTANCE_MUTEX, &closed);
  s.globals.INSTANCE_MUTEX = 0;
}

std::int32_t firstInstanceWindow(DisplayState& s, std::uint16_t atom) {
  const std::int32_t callback = addressItem(reinterpret_cast<const void*>(&QV_00P_GETMUTEXHWND));
  std::int32_t item = atom;
  std::int32_t result = 0;
  QX_ENUMWINDOWS(&s.block(), &callback, &item, &result);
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

  const std::int32_t notOwned = FALSE;
  QX_CREATEMUTEX(&s.block(), nullptr, &notOwned, mutexName.c_str(), &g.INSTANCE_MUTEX);
  if (g.INSTANCE_MUTEX == 0) return false;
  std::int32_t error = 0;
  QX_GETLASTERROR(&s.block(), &error);
  if (error != ERROR_ALREADY_EXISTS) {
    QX_GLOBALADDATOM(&s.block(), atomName.c_str(), &g.INSTANCE_ATOM);
    return false;
  }
  QX_GLOBALFINDATOM(&s.block(), atomName.c_str(), &g.INSTANCE_ATOM);
  if (g.INSTANCE_ATOM == 0) {
    // The other instance left no atom: this one takes its place.
    QX_GLOBALADDATOM(&s.block(), atomName.c_str(), &g.INSTANCE_ATOM);
    return false;
  }

  std::int32_t window = firstInstanceWindow(s, g.INSTANCE_ATOM);
  if (window != 0) {
    std::int32_t result = 0;
    const std::int32_t restore = SW_RESTORE;
    QX_SETFOREGROUNDWINDOW(&s.block(), &window, &result);
    QX_SHOWWINDOW(&s.block(), &window, &restore, &result);
  }
  // The refused instance needs the mutex no longer.
  closeMutex(s);
  return true;
}

void releaseInstance(DisplayState& s) {
  if (!s.instanceRefused && s.globals.INSTANCE_ATOM != 0) {
    std::uint16_t result = 0;
    QX_GLOBALDELETEATOM(&s.block(), &s.globals.INSTANCE_ATOM, &result);
    s.globals.INSTANCE_ATOM = 0;
  }
  closeMutex(s);
}

}  // namespace qv
