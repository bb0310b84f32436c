// Areas that end where a no-access page begins, with a canary before them: a call that reads or
// writes one byte past the end faults, and one that writes before the start shows in the canary.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv::test {

class GuardedArea {
 public:
  // Room for areas of up to `pages` pages, between two no-access pages.
  explicit GuardedArea(std::size_t pages);
  ~GuardedArea();
  GuardedArea(const GuardedArea&) = delete;
  GuardedArea& operator=(const GuardedArea&) = delete;

  static constexpr std::size_t kPage = 4096;
  std::size_t room() const { return pages_ * kPage; }
  // An area of n bytes (at most room()) ending at the no-access page; the bytes before it are set
  // to the canary. The area's own bytes are left as they were.
  std::uint8_t* place(std::size_t n);
  // False when something wrote before the area placed last.
  bool canaryIntact() const;

 private:
  static constexpr std::uint8_t kCanary = 0xC3;
  std::uint8_t* base_;  // the first page of room
  std::size_t pages_;
  std::uint8_t* area_;
};

}  // namespace qv::test
