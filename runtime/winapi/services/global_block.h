// Global memory blocks of a service, through the wrapper entries: a block the service allocates
// and frees before it returns, and the memory of any block, locked while the service reads it; and
// the handle a service holds until it is done, which such a block is.
#pragma once

#include <cstdint>

#include "runtime/entries.h"

namespace qv::services {

// A handle a service holds until it is done with it, let go through the wrapper entry `Release`
// unless that was done before. 0 and -1 hold nothing.
template <auto Release>
class HeldHandle {
 public:
  explicit HeldHandle(const DebugBlock* caller) : caller_(caller) {}
  ~HeldHandle() { release(); }
  HeldHandle(const HeldHandle&) = delete;
  HeldHandle& operator=(const HeldHandle&) = delete;

  bool held() const { return handle_ != 0 && handle_ != -1; }
  const std::int32_t* handle() const { return &handle_; }
  void release() {
    if (!held()) return;
    std::int32_t result = 0;
    Release(caller_, &handle_, &result);
    handle_ = 0;
  }

 protected:
  const DebugBlock* caller_;
  std::int32_t handle_ = 0;
};

// Freed when the service is done with it, unless it was handed on.
class GlobalBlock : public HeldHandle<QX_GLOBALFREE> {
 public:
  GlobalBlock(const DebugBlock* caller, std::int32_t flags, std::int32_t size) : HeldHandle(caller) {
    QX_GLOBALALLOC(caller_, &flags, &size, &handle_);
  }
  bool allocated() const { return held(); }
  void free() { release(); }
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
