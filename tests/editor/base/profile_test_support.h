// What the profile tests share: path items as callers declare them, reading and writing through
// the entries, the profile of the default settings, and a record with a guard region behind it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {

// A 255-character path item: the text, then X'00' when it is shorter.
inline std::array<char, kPathWidth> pathItem(const std::string& text, char filler = '\0') {
  std::array<char, kPathWidth> item;
  item.fill(filler);
  std::memcpy(item.data(), text.data(), std::min(text.size(), item.size()));
  if (text.size() < item.size()) item[text.size()] = '\0';
  return item;
}

inline std::string itemText(const std::array<char, kPathWidth>& item) {
  return std::string(item.data(), strnlen(item.data(), item.size()));
}

// The defaults as the editor's storage starts: all X'00', then QVE-PROF-INIT.
inline ApplicationProfile defaultProfile() {
  ApplicationProfile p;
  std::memset(&p, 0, sizeof p);
  QVE_PROF_INIT(&p);
  return p;
}

inline ApplicationProfile readProfile(const std::string& path) {
  ApplicationProfile p;
  std::memset(&p, 0, sizeof p);
  auto item = pathItem(path);
  QVE_PROF_READ(item.data(), &p);
  return p;
}

inline void writeProfile(const std::string& path, ApplicationProfile p) {
  auto item = pathItem(path);
  QVE_PROF_WRITE(item.data(), &p);
}

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void putFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline bool sameRecord(const ApplicationProfile& a, const ApplicationProfile& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The first byte where two records differ, for a message that says where to look.
inline std::string firstDifference(const ApplicationProfile& a, const ApplicationProfile& b) {
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t i = 0; i < sizeof a; ++i) {
    if (x[i] != y[i]) return "first difference at +" + std::to_string(i);
  }
  return "records are equal";
}

// A record or item followed by a guard region whose bytes must survive every call.
template <std::size_t Size>
class Guarded {
 public:
  static constexpr std::size_t kGuard = 64;
  static constexpr unsigned char kMark = 0xA5;

  Guarded() { std::memset(bytes_.data() + Size, kMark, kGuard); }
  void* data() { return bytes_.data(); }
  bool guardIntact() const {
    for (std::size_t i = Size; i < Size + kGuard; ++i) {
      if (bytes_[i] != kMark) return false;
    }
    return true;
  }

 private:
  alignas(8) std::array<unsigned char, Size + kGuard> bytes_{};
};

}  // namespace qv::test
