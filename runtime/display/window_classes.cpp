// The class table of the display manager and the registration of its classes.
#include "runtime/display/window_classes.h"

#include <windows.h>

#include <cstring>

#include "runtime/display/runtime_boxes.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"

namespace qv {
namespace {

// Holds the table of window classes and registers or unregisters them by slot number.
// registerClass looks up the slot, builds the class from its row and sets the slot's flag in
// classRegistered; unregisterClasses goes by those flags. It does not test the flag itself, so a
// caller checks it first, as createWindow does. A slot without a row or a procedure ends the
// program.
enum class IconSource { None, Application, ExecutableName, Named };

struct ClassEntry {
  int slot;
  const char* name;
  WNDPROC procedure;  // nullptr: the runtime has no procedure for the class
  IconSource icon;
  const char* iconName;
  std::int32_t background;  // the hbrBackground value itself; 0 takes the stock object below
  std::int32_t stockObject;
};

const ClassEntry kClasses[] = {
    {ClassSlot::kMdiFrame, "QV_01P", QV_01P, IconSource::Named, "qv2002", 12, 0},
    {ClassSlot::kMainWindow, "QV_02P", QV_02P, IconSource::ExecutableName, nullptr, 12, 0},
    {ClassSlot::kScrollingClient, "QV_03P", QV_03P, IconSource::Application, nullptr, 12, 0},
    {ClassSlot::kImageHost, "QV_04P", QV_04P, IconSource::Application, nullptr, 12, 0},
    {ClassSlot::kDesignWindow, "QV_11P", nullptr, IconSource::None, nullptr, 5, 0},
    {ClassSlot::kPanelWindow, "QV_20P", QV_20P, IconSource::Application, nullptr, 5, 0},
};

const ClassEntry* entryOf(int slot) {
  for (const ClassEntry& e : kClasses) {
    if (e.slot == slot) return &e;
  }
  return nullptr;
}

// The name is a 32-bit item that holds either the address of a text or the small integer of a
// predefined icon. An executable name that is empty falls back to the application icon.
std::int32_t iconOf(DisplayState& s, const ClassEntry& e) {
  std::int32_t name = 0;
  switch (e.icon) {
    case IconSource::None:
      return 0;
    case IconSource::Application:
      name = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(IDI_APPLICATION));
      break;
    case IconSource::ExecutableName:
      name = s.executableBaseName[0] != '\0'
                 ? addressItem(s.executableBaseName)
                 : static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(IDI_APPLICATION));
      break;
    case IconSource::Named:
      name = addressItem(e.iconName);
      break;
  }
  return win::item(win::loadIcon(s.block(), s.globals.INSTANCE_HANDLE, name));
}

[[noreturn]] void internalError(DisplayState& s, std::string_view line) {
  fatalBox(s, "GUI Quorvel (QV32) Internal Error!", {line, "Cannot continue..."});
}

}  // namespace

const char* className(int slot) {
  const ClassEntry* e = entryOf(slot);
  return e ? e->name : "";
}

void registerClass(DisplayState& s, int slot) {
  const ClassEntry* e = entryOf(slot);
  s.trace.line("Register Class", TraceValue::text(e ? e->name : ""), TraceValue::number(slot));
  // internalError does not return, so the entry and its procedure are known to be present from
  // here on.
  if (e == nullptr || e->procedure == nullptr) internalError(s, "GetWinProcPtr failed on RegisterClass!");
  // The design class has no procedure in the table, and registering it here would be fatal.
  // Marking it along with the MDI frame makes createWindow skip that step and lets
  // unregisterClasses include it.
  if (slot == ClassSlot::kMdiFrame) s.classRegistered[ClassSlot::kDesignWindow] = true;

  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.cbWndExtra = 4;
  wc.lpfnWndProc = e->procedure;
  wc.lpszClassName = e->name;
  wc.hIcon = reinterpret_cast<HICON>(static_cast<std::intptr_t>(iconOf(s, *e)));
  wc.hIconSm = wc.hIcon;
  // classData counts from 0 and classRegistered is indexed by the slot itself: slot 2 uses
  // classData[1] but classRegistered[2].
  std::memset(s.classData[static_cast<std::size_t>(slot - 1)].REGISTRATION_WORD, 0, 4);
  std::int32_t background = e->background;
  if (background == 0) background = win::item(win::getStockObject(s.block(), e->stockObject));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(background));

  if (win::registerClassEx(s.block(), &wc) == 0) internalError(s, "RegisterClass failed!");
  // Set only after Windows accepted the class, so the flag never promises a class that failed
  // here.
  s.classRegistered[slot] = true;
}

void unregisterClasses(DisplayState& s) {
  for (int slot = kWindowClassSlots; slot >= 1; --slot) {
    if (!s.classRegistered[slot]) continue;
    win::unregisterClass(s.block(), className(slot), s.globals.INSTANCE_HANDLE);
    // With the flag cleared, a second run skips the slot and a later window can register the class
    // again.
    s.classRegistered[slot] = false;
  }
}

}  // namespace qv
