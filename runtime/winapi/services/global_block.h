// Global memory blocks of a service, through the wrapper entries: a block the service allocates
// and frees before it returns, and the memory of any block, locked while the service reads it.
#pragma once

#include <cstdint>

#include "runtime/entries.h"

namespace qv::services {

// Freed when the service is done with it, unless it was handed on.
class GlobalBlock {
 public:
  GlobalBlock(const DebugBlock* caller, std::int32_t flags, std::int32_t size) : caller_(caller) {
    QX_GLOBALALLOC(caller_, &flags, &size, &handle_);
  }
  ~GlobalBlock() { free(); }
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;

  bool allocated() const { return handle_ != 0; }
  const std::int32_t* handle() const { return &handle_; }
  void free() {
    if (handle_ == 0) return;
    std::int32_t result = 0;
    QX_GLOBALFREE(caller_, &handle_, &result);
    handle_ = 0;
  }

 private:
  const DebugBlock* caller_;
  std::int32_t handle_ = 0;
};

// The memory behind a block's handle, nullptr when it cannot be locked; unlocked at the end.
class LockedGlobal {
 public:
  LockedGlobal(const DebugBlock* caller, std::int32_t handle) : caller_(caller), handle_(handle) {
    if (handle_ != 0) QX_GLOBALLOCK(caller_, &handle_, &address_);
  }
  ~LockedGlobal() {
    if (!address_) return;
    std::int32_t result = 0;
    QX_GLOBALUNLOCK(caller_, &handle_, &result);
  }
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;

  template <class T = unsigned char>
  T* as() const {
    return static_cast<T*>(address_);
  }

 private:
  const DebugBlock* caller_;
  std::int32_t handle_;
  void* address_ = nullptr;
};

}  // namespace qv::services
