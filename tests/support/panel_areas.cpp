// Guarded pages for area checks.
#include "tests/support/panel_areas.h"

#include <windows.h>

namespace qv::test {

// Two pages: the second is never accessible, so an area at the end of the first ends in it.
GuardedPage::GuardedPage()
    : data_(static_cast<char*>(VirtualAlloc(nullptr, 2 * kSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))) {
  DWORD old = 0;
  VirtualProtect(data_ + kSize, kSize, PAGE_NOACCESS, &old);
}

GuardedPage::~GuardedPage() { VirtualFree(data_, 0, MEM_RELEASE); }

void GuardedPage::makeReadOnly() {
  DWORD old = 0;
  VirtualProtect(data_, kSize, PAGE_READONLY, &old);
}

}  // namespace qv::test
