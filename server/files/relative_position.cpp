// Key numbers and relative positions, with products of 128 bits: (K - first) x 100000000 does not
// fit in 64 bits for keys of text, and the 32-bit target has no 128-bit integer.
#include "server/files/relative_position.h"

#include "server/files/control_block.h"

namespace qv::files {
namespace {

struct Wide {
  std::uint64_t high, low;
};

Wide product(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return Wide{p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (p00 & 0xFFFFFFFFu) | (middle << 32)};
}

// floor(n / d) for a quotient that fits in 64 bits (n.high < d), by shifting and subtracting.
std::uint64_t quotient(Wide n, std::uint64_t d) {
  if (n.high == 0) return n.low / d;
  std::uint64_t remainder = n.high, q = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (remainder >> 63) != 0;
    remainder = (remainder << 1) | ((n.low >> bit) & 1);
    q <<= 1;
    if (carry || remainder >= d) {
      remainder -= d;
      q |= 1;
    }
  }
  return q;
}

// floor(a x b / d); the callers keep the quotient within 64 bits.
std::uint64_t scaled(std::uint64_t a, std::uint64_t b, std::uint64_t d) {
  return quotient(product(a, b), d);
}

}  // namespace

std::uint64_t keyNumberOf(std::string_view key, std::size_t from) {
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::size_t at = from + i;
    const unsigned char c = at < key.size() ? static_cast<unsigned char>(key[at]) : ' ';
    n = (n << 8) | c;
  }
  return n;
}

std::int64_t positionOf(std::uint64_t number, const KeyRange& range) {
  if (range.range() == 0 || number <= range.first) return 0;
  if (number >= range.last) return kLastPosition;
  return static_cast<std::int64_t>(scaled(number - range.first, kLastPosition, range.range()));
}

std::string keyAtPosition(std::int64_t position, const KeyRange& range, std::size_t size, std::size_t from,
                          char letter) {
  const std::uint64_t number =
      range.first + scaled(static_cast<std::uint64_t>(position), range.range(), kLastPosition);
  std::string key;
  if (from == 1) key += letter;
  for (int i = 7; i >= 0; --i) key += static_cast<char>((number >> (8 * i)) & 0xFF);
  key.resize(size, ' ');
  return key;
}

}  // namespace qv::files
