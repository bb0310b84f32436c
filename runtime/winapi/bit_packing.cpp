// Packing a row of one-byte flags into bits, eight to a byte with the first flag in the most
// significant bit, and back: the definition image and Base64 keep bit sets this way.
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// Converts between one-byte flags and bits, in two pairs of entries around pack and unpack. The
// QK_ entries do nothing for a count of zero or less, while the QX_ entries open a frame and
// report such a count as fatal. Any flag byte but NUL sets its bit, a blank or '0' included, and a
// set bit comes back as 'X'.
void pack(int count, const char* flags, char* packed) {
  // Rounds up to whole bytes: 10 flags take 2, and with only flags 0 and 9 set they become 0x80
  // 0x40.
  const int bytes = count / 8 + (count % 8 != 0 ? 1 : 0);
  std::memset(packed, 0, static_cast<std::size_t>(bytes));
  for (int i = 0; i < count; ++i) {
    if (flags[i] != '\0') packed[i / 8] = static_cast<char>(packed[i / 8] | (0x80 >> (i % 8)));
  }
}

void unpack(int count, char* flags, const char* packed) {
  // Clears exactly count flags, so unused bits in the last packed byte are never looked at.
  std::memset(flags, 0, static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (packed[i / 8] & (0x80 >> (i % 8))) flags[i] = 'X';
  }
}

}  // namespace

extern "C" void QK_BITPACK(const std::int16_t* count, const char* flags, char* packed) try {
  if (*count > 0) pack(*count, flags, packed);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_BITPACK);
}

extern "C" void QX_BITPACK(const DebugBlock* caller, const std::int16_t* count, const char* flags,
                           char* packed) try {
  Frame f(caller, Entry::QX_BITPACK);
  // A negative count ends up here too, with the same text.
  if (*count <= 0) f.fatal("QX_BITPACK", "BIT-COUNT was zero!");
  f.preCall("QX_BITPACK");
  pack(*count, flags, packed);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_BITPACK);
}

extern "C" void QK_BITUNPACK(const std::int16_t* count, char* flags, const char* packed) try {
  if (*count > 0) unpack(*count, flags, packed);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_BITUNPACK);
}

extern "C" void QX_BITUNPACK(const DebugBlock* caller, const std::int16_t* count, char* flags,
                             const char* packed) try {
  Frame f(caller, Entry::QX_BITUNPACK);
  if (*count <= 0) f.fatal("QX_BITUNPACK", "BIT-COUNT was zero!");
  f.preCall("QX_BITUNPACK");
  unpack(*count, flags, packed);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_BITUNPACK);
}
