// Guarded areas: room pages between two no-access pages, the area placed against the upper one.
#include "tests/support/guarded_area.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace qv::test {

// Takes room and both guard pages in one allocation, then closes the first and last page; place()
// sets the area against the upper guard and fills the room below it with the canary, which
// canaryIntact() checks up to the area's start.
GuardedArea::GuardedArea(std::size_t pages) : pages_(pages) {
  auto* all = static_cast<std::uint8_t*>(
      VirtualAlloc(nullptr, (pages + 2) * kPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  DWORD old = 0;
  VirtualProtect(all, kPage, PAGE_NOACCESS, &old);
  VirtualProtect(all + (pages + 1) * kPage, kPage, PAGE_NOACCESS, &old);
  base_ = all + kPage;
  area_ = base_ + room();
}

GuardedArea::~GuardedArea() {
  // MEM_RELEASE wants the address that VirtualAlloc returned, which is the lower guard page, and a
  // size of 0.
  VirtualFree(base_ - kPage, 0, MEM_RELEASE);
}

std::uint8_t* GuardedArea::place(std::size_t n) {
  area_ = base_ + room() - std::min(n, room());
  std::memset(base_, kCanary, static_cast<std::size_t>(area_ - base_));
  return area_;
}

bool GuardedArea::canaryIntact() const {
  return std::all_of(base_, area_, [](std::uint8_t b) { return b == kCanary; });
}

}  // namespace qv::test
