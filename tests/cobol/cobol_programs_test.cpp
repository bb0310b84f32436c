// COBOL programs translated by the 32-bit cobc and built with the cross-built libcob: arithmetic
// above 2^32 gives the right results, and every committed panel copybook, COPY'd into a program,
// has areas as long as the copybook compiler's header says.
#include <gtest/gtest.h>
#include <libcob.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "copybook_table.h"

extern "C" int ARITH64(void* results);

namespace {

// libcob starts once for the process, as a program's main does.
class CobolRuntime : public ::testing::Environment {
 public:
  void SetUp() override { cob_init(0, nullptr); }
};
const auto* const kRuntime = ::testing::AddGlobalTestEnvironment(new CobolRuntime);

#pragma pack(push, 1)
// ARITH-RESULT: the value as PIC S9(18) COMP-5 and as PIC -9(18).
struct ArithResult {
  std::int64_t value;
  char text[19];
};
#pragma pack(pop)
static_assert(sizeof(ArithResult) == 27);

struct ArithCase {
  const char* what;
  std::int64_t expected;
};

// In the order of ARITH64's cases.
constexpr ArithCase kArithCases[] = {
    {"COMP-5: 2^32 x 3 + 7", 4294967296LL * 3 + 7},
    {"COMP-5: 2^32 - 1 plus 1", 4294967296LL},
    {"COMP-5: -5 000 000 000 minus 2^32", -5000000000LL - 4294967296LL},
    {"COMP-5: 18 nines divided by 7", 999999999999999999LL / 7},
    {"COMP-3: 12345678901234567 x 5", 12345678901234567LL * 5},
    {"DISPLAY: 2 ** 40", 1LL << 40},
    {"BINARY-DOUBLE: 2^31 x 2^28", 1LL << 59},
    {"BINARY-LONG x BINARY-LONG into S9(18) BINARY", 6000000000LL},
    {"FUNCTION MOD by 2^32", 98765432109876LL % 4294967296LL},
    {"S9(16)V99: 42949672.96 x 100", 4294967296LL},
    {"comparison across 2^32", 1},
    {"DISPLAY: -922337203685477580 / 1000", -922337203685477LL},
};

std::string textOf(std::int64_t v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  return (v < 0 ? "-" : " ") + std::string(18 - digits.size(), '0') + digits;
}

TEST(CobolArithmetic, ValuesAboveTwoToThe32ComeOutRight) {
  constexpr int kCases = sizeof kArithCases / sizeof kArithCases[0];
  ArithResult results[kCases];
  std::memset(results, 0x5A, sizeof results);
  ARITH64(results);
  for (int i = 0; i < kCases; ++i) {
    EXPECT_EQ(results[i].value, kArithCases[i].expected) << kArithCases[i].what;
    EXPECT_EQ(std::string(results[i].text, sizeof results[i].text), textOf(kArithCases[i].expected))
        << kArithCases[i].what;
  }
}

TEST(CommittedCopybooks, TheCobolAreasAreAsLongAsTheCompiledHeaderSays) {
  for (const CopybookRow& row : kCopybooks) {
    std::int32_t cobol[4] = {-1, -1, -1, -1};
    row.lengths(cobol);
    for (int area = 0; area < 4; ++area)
      EXPECT_EQ(static_cast<std::uint32_t>(cobol[area]), row.compiled[area]) << row.name << "-" << area + 1;
  }
}

}  // namespace
