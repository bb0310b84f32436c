// A fixed work area for a login text or its encoded form, cleared when it goes out of use, so that
// no password outlives the call in memory that a later call or a dump could show.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv::services {

template <std::size_t N>
class SecretArea {
 public:
  SecretArea() { wipe(); }
  ~SecretArea() { wipe(); }
  SecretArea(const SecretArea&) = delete;
  SecretArea& operator=(const SecretArea&) = delete;

  char* data() { return bytes_; }
  static constexpr std::size_t capacity() { return N; }
  std::size_t size() const { return size_; }
  void setSize(std::size_t n) { size_ = n < N ? n : N; }
  // Appends what fits.
  void append(std::string_view text) {
    for (const char c : text) {
      if (size_ == N) return;
      bytes_[size_++] = c;
    }
  }
  std::string_view text() const { return std::string_view(bytes_, size_); }

 private:
  // Volatile writes, which the compiler may not drop as dead stores.
  void wipe() {
    volatile char* p = bytes_;
    for (std::size_t i = 0; i < N; ++i) p[i] = 0;
    size_ = 0;
  }
  char bytes_[N];
  std::size_t size_ = 0;
};

}  // namespace qv::services
