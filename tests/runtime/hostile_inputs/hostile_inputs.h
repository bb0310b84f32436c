// Hostile inputs for the exports that take definition images, masks, locale blocks and texts from
// outside: mutated images of formats 6, 7 and 9, packed and plain, and mutated masks, locale blocks
// and texts, each given to the DLL twice in areas that end at a no-access page, over a stack filled
// with two different patterns, so that a result built from unwritten memory shows as a difference.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::hostile {

enum class Entry { RefmtSize, Refmt, Unpack, Pack, GetString, GetStringExtent, Mask, Demask };
constexpr int kEntries = 8;

const char* entryName(Entry e);
std::optional<Entry> entryNamed(std::string_view name);

struct Options {
  std::uint32_t seed = 20260421;
  std::uint64_t inputsPerEntry = 1000;
  std::optional<Entry> only;  // one entry alone
  std::uint64_t first = 0;    // the number of the first input of each entry
  bool dump = false;          // print every input as it is given, to reproduce one
};

struct Finding {
  Entry entry;
  std::uint64_t index;
  std::string what;
  std::string input;  // the input's areas in hexadecimal
};

struct Figures {
  std::uint64_t inputs = 0;
  double seconds = 0;
};

struct Report {
  std::array<Figures, kEntries> figures{};
  std::vector<Finding> findings;
};

// Runs the inputs and collects what went wrong. A fault or a hang inside an entry ends the process
// at once, with the entry, the input's number and the seed on stderr.
Report run(const Options& options);

}  // namespace qv::hostile
