// The services call in a server job whose link to the client is down: which calls go to the client
// and end as a lost session, which run in the job, the counts taken from the caller's record that
// are refused before anything goes, and the lengths that travel with each kind of code.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/byte_order.h"
#include "runtime/records/services/file_records.h"
#include "runtime/winapi/services/forwarding.h"
#include "tests/runtime/winapi/services/handed_runtime.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/support/box_watcher.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace qv::services;
using qv::test::ServiceCallAreas;

// Each case builds the areas of a call by function code, fills the fields that matter, runs it in
// a job handed over with run mode S, and reads the outcome from the same record. A call that goes
// out shows itself by the session-lost code, so no client is needed to tell sending from running.
// The last case skips the run and asks travelLengths directly for the sizes a call would send.
constexpr std::int32_t kNoMarker = 0;

using Prepare = std::function<void(ServiceCallAreas&)>;

void expectSessionLost(const ServiceCallAreas& c) {
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, kSessionLostCode);
  EXPECT_EQ(c.message(), "session lost");
}

// STATUS carries the marker in and the outcome back. The table pairs codes with and without the
// marker, because some codes obey it and others go to the client regardless.
TEST(Forwarding, AServerJobSendsWhatBelongsToTheUsersMachineAndRunsTheRest) {
  qv::test::BoxWatcher boxes;  // a message box run here by mistake is answered, not waited on
  qv::test::ScratchDirectory dir("qv-forwarding-listing");
  dir.write("a.txt", "a");
  // The two null bytes replace the areas' own fill, so the call starts with no listing state and
  // no machine holding one.
  const Prepare listing = [&](ServiceCallAreas& c) {
    c.setField(0, kPathWidth, dir.file("*"));
    c.as<DirectoryListRecord>(0).LIST_STATE = '\0';
    c.as<DirectoryListRecord>(0).LIST_MACHINE = '\0';
  };
  // The path names no program, so the row that runs the command in the job has nothing to start
  // and ends with an error other than a lost session.
  const Prepare noProgram = [](ServiceCallAreas& c) {
    c.setField(0, kPathWidth, "Z:\\qv-none\\nothing.exe");
    c.as<std::int32_t>(1) = SW_HIDE;
  };
  // The C must be set after listing, which clears LIST_MACHINE. It outweighs the marker: the same
  // call with a null byte there runs in the job.
  const Prepare heldByClient = [&](ServiceCallAreas& c) {
    listing(c);
    c.as<DirectoryListRecord>(0).LIST_MACHINE = 'C';
  };
  const struct {
    const char* what;
    std::int16_t code;
    std::int32_t status;
    Prepare prepare;
    bool sent;
  } cases[] = {
      {"message box, even with the marker", 80, qv::kRunHereMarker, {}, true},
      {"launch, even with the marker", 1008, qv::kRunHereMarker, {}, true},
      {"command", 124, kNoMarker, {}, true},
      {"command with the marker", 124, qv::kRunHereMarker, noProgram, false},
      {"version", 58, kNoMarker, {}, true},
      {"version with the marker", 58, qv::kRunHereMarker, {}, false},
      {"registry of the job", 1004, kNoMarker, {}, false},
      {"registry under a chosen root", 1105, kNoMarker, {}, true},
      {"command line", 151, kNoMarker, {}, false},
      {"bit pack", 1016, kNoMarker, {}, false},
      {"listing", 1018, kNoMarker, listing, true},
      {"listing with the marker", 1018, qv::kRunHereMarker, listing, false},
      {"listing the client holds, with the marker", 1018, qv::kRunHereMarker, heldByClient, true},
  };
  qv::test::HandedRuntime job('S');
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ServiceCallAreas c(k.code);
    if (k.prepare) k.prepare(c);
    // Set after prepare and directly before the run, since the call overwrites STATUS with its
    // result.
    c.record.STATUS = k.status;
    c.run();
    if (k.sent) {
      expectSessionLost(c);
    } else {
      // A call run in the job may still fail for its own reasons, so the row rules out the lost
      // session and does not ask for success.
      EXPECT_NE(c.message(), "session lost");
      EXPECT_NE(c.record.ERROR_CODE, kSessionLostCode);
    }
  }
  EXPECT_TRUE(boxes.seen().empty());
}

// A count from the caller's record outside what its area may hold goes nowhere: the call ends
// with the refusal, not with a lost session.
TEST(Forwarding, CountsOutsideTheirAreaAreRefusedBeforeSending) {
  // Buffer and offset say where the count lies in the caller's areas. The counts are negative or
  // above the largest: 32001 is refused for code 141, whose limit is 32000, although the other
  // codes allow up to 32004.
  const struct {
    std::int16_t code;
    int buffer;
    int offset;
    std::int32_t count;
    std::int32_t largest;
  } cases[] = {
      {133, 1, 0, -1, 32004},   {133, 1, 0, 32005, 32004}, {137, 0, 0, 40000, 32004},
      {141, 0, 0, 32001, 32000}, {148, 0, 0, -5, 32004},   {149, 1, 0, 32005, 32004},
      {1001, 0, 12, 32005, 32004}, {1011, 0, 70, -1, 32004},
  };
  qv::test::HandedRuntime job('S');
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.code) + " " + std::to_string(k.count));
    ServiceCallAreas c(k.code);
    // Copied as bytes because an offset such as 70 is not a multiple of four, so the count may lie
    // unaligned.
    std::memcpy(c.buffer(k.buffer) + k.offset, &k.count, sizeof k.count);
    c.run();
    qv::test::expectOwnFailure(
        c, "Length not allowed: " + std::to_string(k.count) + " (0 to " + std::to_string(k.largest) + ")", 0);
  }
}

// Drive list and device targets: the answer area goes out cleared for the bytes the count says.
TEST(Forwarding, TheAnswerAreasOfDrivesAndDevicesGoOutCleared) {
  qv::test::HandedRuntime job('S');
  // Code 148 has its count in the first area and its answer in the second; code 149 has them one
  // area further on.
  for (const auto& [code, countBuffer, answerBuffer] : {std::tuple{148, 0, 1}, std::tuple{149, 1, 2}}) {
    ServiceCallAreas c(static_cast<std::int16_t>(code));
    c.as<std::int32_t>(countBuffer) = 300;
    c.run();
    expectSessionLost(c);
    // No answer comes back over the lost link, so the 300 null bytes come from the clearing before
    // the send. The byte at offset 300 still holds the fill, which shows that clearing stops at
    // the count.
    EXPECT_EQ(c.bytes(answerBuffer, 300), std::string(300, '\0')) << code;
    EXPECT_EQ(c.bytes(answerBuffer, 1, 300), "#") << code;
  }
}

// Returns seven numbers: the record's length, then those of the six areas. They are stored
// big-endian for the wire, so big32 turns them into host order. The code must have a service row,
// as the result of serviceRowFor is dereferenced unchecked, and setup must run before
// travelLengths reads the counts.
std::vector<std::uint32_t> lengthsOf(std::int16_t code, const std::function<void(ServiceCallAreas&)>& setup = {}) {
  ServiceCallAreas c(code);
  if (setup) setup(c);
  qv::ProgramTrace trace{"QVWTEST", "1", QV_BUILD_STAMP};
  ServiceCall call{c.record, {c.areas[0], c.areas[1], c.areas[2], c.areas[3], c.areas[4], c.areas[5]}, trace,
                   nullptr, 1};
  qv::WinapiLengths lengths;
  EXPECT_TRUE(travelLengths(*serviceRowFor(code), call, lengths));
  std::vector<std::uint32_t> values;
  values.push_back(qv::big32(lengths.RECORD_LENGTH));
  for (const auto& length : lengths.BUFFER_LENGTH) values.push_back(qv::big32(length));
  return values;
}

// The first group has lengths fixed by the code; the second takes one from a count in the caller's
// record. An area with nothing to send is listed as 1, so the 0 for code 133 is a real count of no
// bytes.
TEST(Forwarding, TheLengthsThatTravelAreTheRecordsSizesOrTheCallersCounts) {
  using L = std::vector<std::uint32_t>;
  EXPECT_EQ(lengthsOf(1), (L{265, 1, 1, 1, 1, 1, 1})) << "a local code sends nothing but the record";
  EXPECT_EQ(lengthsOf(3), (L{265, 1024, 1024, 4, 1, 1, 1}));
  EXPECT_EQ(lengthsOf(8), (L{265, 80, 4, 4, 23600, 1, 1}));
  EXPECT_EQ(lengthsOf(53), (L{265, 313, 1024, 1024, 1024, 1024, 1024}));
  EXPECT_EQ(lengthsOf(124), (L{265, 1024, 4, 1, 1, 1, 1}));
  EXPECT_EQ(lengthsOf(1009), (L{265, 21666, 1, 1, 1, 1, 1}));
  // Builds a setup that plants n at the given place. It captures by value because lengthsOf calls
  // it after count has returned. With code 1011, 32004 at offset 70 of the first area becomes the
  // length of the second.
  const auto count = [](int buffer, int offset, std::int32_t n) {
    return [=](ServiceCallAreas& c) { std::memcpy(c.buffer(buffer) + offset, &n, sizeof n); };
  };
  EXPECT_EQ(lengthsOf(133, count(1, 0, 0)), (L{265, 4, 8, 0, 1, 1, 1})) << "no bytes to write: C travels empty";
  EXPECT_EQ(lengthsOf(137, count(0, 0, 700)), (L{265, 4, 512, 700, 1, 1, 1}));
  EXPECT_EQ(lengthsOf(141, count(0, 0, 32000)), (L{265, 4, 32000, 1, 1, 1, 1}));
  EXPECT_EQ(lengthsOf(149, count(1, 0, 90)), (L{265, 10, 4, 90, 4, 1, 1}));
  EXPECT_EQ(lengthsOf(1002, count(0, 12, 772)), (L{265, 20, 772, 1, 1, 1, 1}));
  EXPECT_EQ(lengthsOf(1011, count(0, 70, 32004)), (L{265, 1078, 32004, 1, 1, 1, 1}));
}

}  // namespace
