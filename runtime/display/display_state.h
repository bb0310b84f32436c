// The display manager's own storage: RUNTIME-GLOBAL-DATA, the open-window table, the class data,
// the flags kept between calls and the areas of the call in progress.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/records/panel_areas.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/records/trace_line.h"
#include "runtime/records/window_cell.h"

namespace qv {

constexpr int kWindowCells = 200;

// The panel the current call is about.
struct ActivePanel {
  char name[8];
  std::int16_t workingSet = 0;
  std::int16_t cell = 0;  // 0 while the panel has no cell
  std::int32_t window = 0;
  std::int16_t disablingCell = 0;
  std::int16_t panelType = 0;
};

// The panel of the previous call, whose cell a window created now re-activates when it closes.
struct PreviousPanel {
  char name[8];
  std::int16_t workingSet = 0;
  std::int16_t cell = 0;
  std::int32_t window = 0;
};

struct DisplayState {
  DisplayState();

  ProgramTrace trace{"QV32L", "101", QV_BUILD_STAMP};
  RuntimeGlobalData globals{};
  std::array<WindowCell, kWindowCells> table{};  // cell n is table[n - 1]
  std::int16_t highestCell = 0;
  std::array<WindowClassData, kWindowClassSlots> classData{};

  bool firstCall = true;         // the next call starts the runtime (again)
  bool instanceRefused = false;  // a second instance was refused: every call answers 8010
  bool registered = false;       // QV32L's DEBUG-BLOCK is registered for this run
  char logSwitch[2] = {'0', 'N'};
  char mdiMode = 'N';  // 'M' MDI main panel, 'N' single-document main panel
  std::int16_t attributeEntryLength = 5;
  std::int32_t currentShowCommand = 0;
  bool classRegistered[kWindowClassSlots + 1] = {};  // by class slot
  char executableBaseName[260] = {};                 // the executable's file name up to its first "."

  ActivePanel active;
  PreviousPanel previous;
  bool found = false;
  bool createdThisCall = false;
  const char* eventLabel = "";  // the kind of the event returned, for the trace
  // The id SetTimer returned for the panel's time-out; 0 while none runs.
  std::int32_t timeoutTimer = 0;
  // The id SetTimer returned for the network client's keep-alive; 0 while none runs.
  std::int32_t keepAliveTimer = 0;
  // The 4-byte item whose address a window gets at its creation: it holds the cell's address.
  std::int32_t cellAddressItem = 0;

  // The call in progress.
  Panel1Fixed* p1 = nullptr;
  char* panel1 = nullptr;
  std::uint8_t* applicationImage = nullptr;  // the application's panel-2 area
  std::uint8_t* image = nullptr;             // the panel-2 image in use
  char* panel3 = nullptr;
  char* panel4 = nullptr;

  WindowCell& cell(int number) { return table[static_cast<std::size_t>(number - 1)]; }
  const DebugBlock& block() { return trace.block(); }
  const PanelDefinitionHeader& header() const {
    return *reinterpret_cast<const PanelDefinitionHeader*>(image);
  }
  std::int16_t panelType() const { return header().P2_TYPE; }
};

DisplayState& displayState();

// The cell whose number a window procedure or a pending event names; nullptr outside 1 to 200.
WindowCell* cellNumbered(DisplayState& s, int number);

// A panel name as a trace value.
inline TraceValue nameValue(const char (&field)[8]) {
  return TraceValue::text(std::string_view(field, 8));
}

// A window handle as the wrappers' 4-byte item, and an address as the cells keep it.
std::int32_t addressItem(const void* p);
template <class T>
T* addressIn(std::uint32_t item) {
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(item));
}

}  // namespace qv
