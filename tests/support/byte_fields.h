// Little-endian number fields of a byte image read and written by offset, as far as the bytes go:
// a field that reaches past the end reads as 0 and is written only where it lies inside.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace qv::test {

template <class T>
T at(std::span<const std::uint8_t> b, std::size_t offset) {
  T v{};
  if (offset <= b.size() && sizeof v <= b.size() - offset) std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

template <class T>
void put(std::vector<std::uint8_t>& b, std::size_t offset, T v) {
  const std::size_t n = offset < b.size() ? std::min(sizeof v, b.size() - offset) : 0;
  std::memcpy(b.data() + offset, &v, n);
}

}  // namespace qv::test
