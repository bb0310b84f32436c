// The vector instructions the packing loops may use: SSE2 where the processor has it, which every
// processor that runs a current Windows does, and plain code everywhere else.
#pragma once

namespace qv {

enum class Simd { None, Sse2 };

// The attribute of a function built with SSE2; nothing where the compiler targets no x86. Such a
// function aligns its own frame: 32-bit Windows keeps a stack aligned to 4 bytes only, and a COBOL
// program may call from a thread of its own, while the vector code needs 16.
#if defined(__i386__) || defined(__x86_64__)
#define QV_SSE2_FUNCTION __attribute__((target("sse2"), force_align_arg_pointer))
#else
#define QV_SSE2_FUNCTION
#endif

// What this processor offers, found once.
inline Simd availableSimd() {
#if defined(__i386__) || defined(__x86_64__)
  static const Simd simd = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") ? Simd::Sse2 : Simd::None;
  }();
  return simd;
#else
  return Simd::None;
#endif
}

}  // namespace qv
