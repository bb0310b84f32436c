// The vector instructions the packing loops may use: SSE2 where the processor has it, which every
// processor that runs a current Windows does, and plain 32-bit code everywhere else.
#pragma once

namespace qv {

enum class Simd { None, Sse2 };

// What this processor offers, found once.
Simd availableSimd();

}  // namespace qv
