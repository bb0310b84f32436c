// QX_DB: the registry of tracing programs. Each program registers its DEBUG-BLOCK once and gets
// its debug state from the environment (its own variable, then "QV"); window procedures that run
// in several instances share one slot.
#include <windows.h>

#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/debug_records.h"
#include "runtime/trace/log_switch.h"

namespace qv::debuglog {
namespace {

constexpr int kSlots = 100;
constexpr int kMaxPrograms = 99;

struct Slot {
  char key[8];
  char version[4];
  char revision[3];
  char buildDate[12];
  char buildTime[5];
  char state;
};

struct Registry {
  int count = 0;
  std::array<Slot, kSlots + 1> slots{};  // numbered 1 to 99; 0 unused
};

Registry& registry() {
  static Registry r;
  return r;
}

// "QV_20P00" and "QV_20P01" are instances of one window procedure: they share the key "QV_20P".
void keyOf(const DebugBlock& block, char (&key)[8]) {
  std::memcpy(key, block.PROGRAM_ID, 8);
  const bool windowProcedure = std::memcmp(key, "QV_", 3) == 0 && std::isdigit(key[3] & 0xFF) &&
                               std::isdigit(key[4] & 0xFF) && key[5] == 'P';
  if (windowProcedure) key[6] = key[7] = ' ';
}

void copyRegisteredStamp(const Slot& slot, DebugBlock& block) {
  std::memcpy(block.REGISTERED_DATE, slot.buildDate, sizeof block.REGISTERED_DATE);
  std::memcpy(block.REGISTERED_TIME, slot.buildTime, sizeof block.REGISTERED_TIME);
}

// Reads one debug variable; a set, non-blank value gives the state and the log switch.
void applyVariable(const std::string& name, char& state) {
  char value[64];
  const DWORD n = GetEnvironmentVariableA(name.c_str(), value, sizeof value);
  if (n == 0 || n >= sizeof value) return;
  const std::string_view v(value, n);
  if (isBlank(v)) return;
  state = v[0];
  logSwitch().digit = v[0];
  logSwitch().mode = (v.size() > 1 && (v[1] == 'F' || v[1] == 'f')) ? v[1] : ' ';
}

void showTableFull() {
  if (boxesSuppressed()) return;
  MessageBoxA(nullptr, "Program name table limit exceeded!\rOver 100 program entries.", "QV_DB Fatal error",
              MB_OK | MB_ICONHAND);
}

}  // namespace

LogSwitch& logSwitch() {
  static LogSwitch s;
  return s;
}

char& lastRegisteredState() {
  static char state = '0';
  return state;
}

}  // namespace qv::debuglog

using namespace qv::debuglog;

extern "C" void QX_DB(DebugBlock* block) try {
  Registry& reg = registry();
  char key[8];
  keyOf(*block, key);
  lastRegisteredState() = block->DEBUG_STATE;

  const int number = block->REGISTRATION_NUMBER;
  if (number >= 1 && number <= reg.count) {
    block->DEBUG_STATE = reg.slots[number].state;
    lastRegisteredState() = block->DEBUG_STATE;
    return;
  }
  for (int i = 1; i <= reg.count; ++i) {
    const Slot& slot = reg.slots[i];
    if (std::memcmp(slot.key, key, 8) != 0) continue;
    // Another instance of a registered program: served by its number from its next call on.
    block->DEBUG_STATE = slot.state;
    block->REGISTRATION_NUMBER = static_cast<std::int16_t>(i);
    if (slot.state != '0') copyRegisteredStamp(slot, *block);
    lastRegisteredState() = block->DEBUG_STATE;
    return;
  }
  if (reg.count >= kMaxPrograms) {
    // The table is full: the program stays unregistered and asks again at its next call.
    showTableFull();
    return;
  }

  const int slotNumber = ++reg.count;
  block->REGISTRATION_NUMBER = static_cast<std::int16_t>(slotNumber);
  block->REGISTRATION_FLAG = 'N';

  // The program's own variable first; "QV", when set, decides.
  char state = '0';
  applyVariable(std::string(qv::trimmed(block->PROGRAM_ID)), state);
  applyVariable("QV", state);
  block->DEBUG_STATE = state;
  lastRegisteredState() = state;

  Slot& slot = reg.slots[slotNumber];
  std::memcpy(slot.key, key, 8);
  std::memcpy(slot.version, block->VERSION, sizeof slot.version);
  std::memcpy(slot.revision, block->REVISION, sizeof slot.revision);
  std::memcpy(slot.buildDate, block->BUILD_DATE, sizeof slot.buildDate);
  std::memcpy(slot.buildTime, block->BUILD_TIME, sizeof slot.buildTime);
  slot.state = state;
  copyRegisteredStamp(slot, *block);
} catch (...) {
}

extern "C" void QX_DB_GET_LOG_SWITCH(char* out) try {
  out[0] = logSwitch().digit;
  out[1] = logSwitch().mode;
} catch (...) {
}

extern "C" void QX_DB_SET_LOG_SWITCH(const char* in) try {
  logSwitch().digit = in[0];
  logSwitch().mode = in[1];
  writeSwitchMarker(fileLoggingOn());
} catch (...) {
}
