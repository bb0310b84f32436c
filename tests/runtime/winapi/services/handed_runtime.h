// A runtime record handed to the services program as the display manager hands it, for cases
// that need a run mode, a main window or an instance; taken back when the fixture ends.
#pragma once

#include <windows.h>

#include <cstring>
#include <memory>

#include "runtime/records/runtime_globals.h"
#include "runtime/entries.h"
#include "runtime/winapi/items.h"

namespace qv::test {

class HandedRuntime {
 public:
  explicit HandedRuntime(char runMode, HWND mainWindow = nullptr, HINSTANCE instance = nullptr)
      : globals_(std::make_unique<RuntimeGlobalData>()) {
    std::memset(globals_.get(), 0, sizeof *globals_);
    globals_->RUN_MODE = runMode;
    globals_->MAIN_HWND = winapi::resultItem(mainWindow);
    globals_->INSTANCE_HANDLE = winapi::resultItem(instance);
    QX_WINAPI_INIT(globals_.get());
  }
  ~HandedRuntime() { QX_WINAPI_INIT(nullptr); }
  HandedRuntime(const HandedRuntime&) = delete;
  HandedRuntime& operator=(const HandedRuntime&) = delete;

 private:
  std::unique_ptr<RuntimeGlobalData> globals_;
};

}  // namespace qv::test
