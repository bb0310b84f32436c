// The stub passes the caller's items on unchanged, in their order, to the runtime's exports.
#include <gtest/gtest.h>

#include "editor/shell/qv_stub.h"

namespace {

// Calls the stub's entries with the addresses of local arrays and reads back, through
// recordedAddresses(), what reached the recording runtime. The struct repeats that file's
// declaration and must keep its layout, since the two meet only through the extern "C" pointer.
struct Recorded {
  int calls;
  void* items[7];
};

extern "C" const Recorded* recordedAddresses();

TEST(StubForwarding, ThePanelCallPassesItsFourAreas) {
  char p1[1], p2[1], p3[1], p4[1];
  // The count is copied before the call because the pointer leads to the one live record, which
  // each call overwrites.
  const int before = recordedAddresses()->calls;
  QV(p1, p2, p3, p4);
  const Recorded& r = *recordedAddresses();
  EXPECT_EQ(r.calls, before + 1);
  EXPECT_EQ(r.items[0], p1);
  EXPECT_EQ(r.items[1], p2);
  EXPECT_EQ(r.items[2], p3);
  EXPECT_EQ(r.items[3], p4);
}

TEST(StubForwarding, BothServicesEntriesPassTheSevenItems) {
  char record[265], a[1], b[1], spare[1];
  for (auto entry : {QVWINAPI, QV_WINAPI}) {
    entry(record, a, b, spare, spare, spare, spare);
    const Recorded& r = *recordedAddresses();
    void* const expected[7] = {record, a, b, spare, spare, spare, spare};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.items[i], expected[i]) << "item " << i + 1;
  }
}

}  // namespace
