// The table of kept procedures; window procedures run on the thread of their window, but the
// table serves every thread of the process.
#include "runtime/panel/subclass/kept_procedures.h"

#include <mutex>
#include <unordered_map>

namespace qv::subclass {
namespace {

std::mutex& tableLock() {
  static std::mutex m;
  return m;
}

std::unordered_map<HWND, std::int32_t>& table() {
  static std::unordered_map<HWND, std::int32_t> t;
  return t;
}

}  // namespace

void keepProcedure(HWND window, std::int32_t procedure) {
  const std::lock_guard<std::mutex> lock(tableLock());
  table()[window] = procedure;
}

std::int32_t keptProcedure(HWND window) {
  const std::lock_guard<std::mutex> lock(tableLock());
  const auto found = table().find(window);
  return found == table().end() ? 0 : found->second;
}

void forgetProcedure(HWND window) {
  const std::lock_guard<std::mutex> lock(tableLock());
  table().erase(window);
}

}  // namespace qv::subclass
