// Q_BASE64: the Base64 text of a byte string, standard alphabet with "=" padding and no line
// breaks. It only encodes; the mail client sends its login with it.
#include <cstdint>

#include "runtime/entries.h"
#include "runtime/records/transport_records.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

// Nothing is written unless the whole encoding fits: the caller sees -1 and its area as it was.
extern "C" void Q_BASE64(Base64ControlRecord* record, const void* input, char* output) {
  const std::int32_t length = record->INPUT_LENGTH;
  const std::int32_t room = record->OUTPUT_SIZE;
  if (length <= 0 || room <= 0) {
    record->OUTPUT_COUNT = -1;
    return;
  }
  const std::int64_t needed = (static_cast<std::int64_t>(length) + 2) / 3 * 4;
  if (room < needed) {
    record->OUTPUT_COUNT = -1;
    return;
  }
  const auto* in = static_cast<const std::uint8_t*>(input);
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < length; i += 3) {
    const std::int32_t taken = length - i < 3 ? length - i : 3;
    std::uint32_t bits = static_cast<std::uint32_t>(in[i]) << 16;
    if (taken > 1) bits |= static_cast<std::uint32_t>(in[i + 1]) << 8;
    if (taken > 2) bits |= in[i + 2];
    output[count++] = kAlphabet[(bits >> 18) & 63];
    output[count++] = kAlphabet[(bits >> 12) & 63];
    output[count++] = taken > 1 ? kAlphabet[(bits >> 6) & 63] : '=';
    output[count++] = taken > 2 ? kAlphabet[bits & 63] : '=';
  }
  record->OUTPUT_COUNT = count;
}
