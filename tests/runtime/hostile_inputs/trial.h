// One input of one entry: its random source, its guarded areas and the checks on what the entry
// did with them. Each entry's trial builds an input, gives it to the entry twice and checks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tests/runtime/hostile_inputs/hostile_inputs.h"
#include "tests/support/guarded_area.h"

namespace qv::hostile {

using Bytes = std::vector<std::uint8_t>;

// SplitMix64: cheap to seed for every input, so that any input can be made again by its number.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1; 0 when n is 0.
  std::uint32_t below(std::uint64_t n) { return n == 0 ? 0 : static_cast<std::uint32_t>(next() % n); }
  std::uint32_t between(std::uint32_t from, std::uint32_t to) {
    return from + below(std::uint64_t{to} - from + 1);
  }
  bool percent(int p) { return below(100) < static_cast<std::uint32_t>(p); }
  std::uint8_t byte() { return static_cast<std::uint8_t>(next()); }
  template <class T>
  T pick(std::initializer_list<T> values) {
    return values.begin()[below(values.size())];
  }

 private:
  std::uint64_t state_;
};

// What one call left behind: its result and the bytes of its output areas.
struct Outcome {
  std::int32_t status = 0;
  Bytes bytes;
};

// The two stack patterns; a result that differs between them was read from unwritten memory.
constexpr std::uint8_t kStackPatternA = 0xA5;
constexpr std::uint8_t kStackPatternB = 0x5A;

// Fills the stack below the caller with the pattern; call the entry right after it.
void fillStack(std::uint8_t pattern);

class Trial {
 public:
  Trial(Entry entry, std::uint64_t index, std::uint64_t seed, bool dump, std::vector<Finding>& findings);

  Random random;

  // Notes an input area by name for the report of a finding.
  void input(std::string_view name, std::span<const std::uint8_t> bytes);
  std::string inputText() const;

  // An area of n bytes in slot `slot` that ends at a no-access page, holding `bytes` and then
  // `fill` up to n.
  std::uint8_t* place(int slot, std::span<const std::uint8_t> bytes, std::size_t n, std::uint8_t fill = 0);
  std::uint8_t* place(int slot, std::span<const std::uint8_t> bytes) {
    return place(slot, bytes, bytes.size());
  }

  // Gives the input to the entry twice, one call per stack pattern: the calls must leave the same.
  Outcome twice(const std::function<Outcome(std::uint8_t pattern)>& call);

  void expect(bool condition, const std::string& what);
  // The area still holds what was placed in it.
  void expectUnchanged(const std::uint8_t* area, std::span<const std::uint8_t> placed, const char* what);

 private:
  void checkCanaries();

  Entry entry_;
  std::uint64_t index_;
  bool dump_;
  std::vector<Finding>& findings_;
  std::vector<std::pair<std::string, Bytes>> inputs_;
  std::vector<test::GuardedArea*> placed_;
};

// The trial of each entry.
void refmtSizeTrial(Trial& t);
void refmtTrial(Trial& t);
void unpackTrial(Trial& t);
void packTrial(Trial& t);
void getStringTrial(Trial& t);
void getStringExtentTrial(Trial& t);
void maskTrial(Trial& t);
void demaskTrial(Trial& t);

}  // namespace qv::hostile
