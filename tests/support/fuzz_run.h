// What the fuzz tests share: how long they run (QV_FUZZ_SECONDS, a few seconds by default) and
// the numbers they draw, in an order fixed by their seed.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>

namespace qv::test {

inline double fuzzSeconds() {
  const char* s = std::getenv("QV_FUZZ_SECONDS");
  return s != nullptr && std::atof(s) > 0 ? std::atof(s) : 3.0;
}

class SeededDraws {
 public:
  explicit SeededDraws(std::uint32_t seed) : rng_(seed) {}
  // A number from 0 to n - 1; 0 when n is not positive.
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

 private:
  std::mt19937 rng_;
};

}  // namespace qv::test
