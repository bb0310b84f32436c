// The stub passes the caller's items on unchanged, in their order, to the runtime's exports.
#include <gtest/gtest.h>

#include "floor/qv_stub.h"
#include "tests/support/recording/recording_runtime.h"

namespace {

using qv::test::recordedCalls;

TEST(StubForwarding, ThePanelCallPassesItsFourAreas) {
  char p1[1], p2[1], p3[1], p4[1];
  // Starts from an empty record, so the size of one below counts this call alone.
  qv::test::clearRecordedCalls();
  QV(p1, p2, p3, p4);
  ASSERT_EQ(recordedCalls().size(), 1u);
  const qv::test::RecordedCall& r = recordedCalls().front();
  EXPECT_EQ(r.entry, qv::Entry::QV32);
  // The four arrays are distinct objects, so comparing addresses shows an area swapped or copied
  // on the way; their contents are left unset and don't matter here.
  const void* const expected[4] = {p1, p2, p3, p4};
  ASSERT_EQ(r.items.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.items[i].address, expected[i]) << "area " << i + 1;
}

TEST(StubForwarding, BothServicesEntriesPassTheSevenItems) {
  char record[265], a[1], b[1], spare[1];
  for (auto entry : {QVWINAPI, QV_WINAPI}) {
    // Cleared on each pass, so the second entry's call is not counted with the first's.
    qv::test::clearRecordedCalls();
    entry(record, a, b, spare, spare, spare, spare);
    ASSERT_EQ(recordedCalls().size(), 1u);
    const qv::test::RecordedCall& r = recordedCalls().front();
    // Both caller-side names must arrive at the same runtime entry.
    EXPECT_EQ(r.entry, qv::Entry::QVWAPI);
    // The last four items share one address, so order shows only among record, a, b and the spare
    // group.
    const void* const expected[7] = {record, a, b, spare, spare, spare, spare};
    ASSERT_EQ(r.items.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.items[i].address, expected[i]) << "item " << i + 1;
  }
}

}  // namespace
