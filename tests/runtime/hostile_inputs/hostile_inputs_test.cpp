// The exports that take images, masks and texts from outside, given a few thousand hostile inputs
// each in a fixed order: none faults, hangs, writes outside its areas or answers from unwritten
// memory. hostile_inputs_run gives them as many as one likes.
#include "tests/runtime/hostile_inputs/hostile_inputs.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kInputsPerEntry = 4000;
constexpr std::size_t kShownFindings = 5;

TEST(HostileInputs, LeaveEveryEntrySound) {
  qv::hostile::Options options;
  options.inputsPerEntry = kInputsPerEntry;
  const qv::hostile::Report report = qv::hostile::run(options);
  for (int e = 0; e < qv::hostile::kEntries; ++e)
    EXPECT_EQ(report.figures[e].inputs, kInputsPerEntry) << qv::hostile::entryName(qv::hostile::Entry(e));
  for (std::size_t i = 0; i < std::min(report.findings.size(), kShownFindings); ++i) {
    const qv::hostile::Finding& f = report.findings[i];
    ADD_FAILURE() << qv::hostile::entryName(f.entry) << " input " << f.index << ": " << f.what << "\n"
                  << f.input;
  }
  EXPECT_EQ(report.findings.size(), 0u);
}

}  // namespace
