// Asking the processor once whether it has SSE2.
#include "runtime/records/simd.h"

namespace qv {

Simd availableSimd() {
  static const Simd simd = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") ? Simd::Sse2 : Simd::None;
  }();
  return simd;
}

}  // namespace qv
