// Heap queries and virtual memory, internal entries: results, the error kept on every failure of
// the virtual memory entries, and the trace lines of a traced child.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "tests/runtime/winapi/system/system_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::hexShown;
using qv::test::keptError;
using qv::test::labelled;
using qv::test::numberShown;

// The caller of all calls that may be traced. The failure test below makes a separate block, since
// it looks at what is kept without tracing.
const DebugBlock kCaller = qv::test::programBlock("HEAPTEST", '9');

TEST(Heaps, TheProcessHeapIsAmongTheProcessHeaps) {
  std::int32_t heap = 0;
  QX_GETPROCESSHEAP(&kCaller, &heap);
  // Handles travel as 32-bit items, so the handle from Windows goes through the same conversion
  // before the two are compared.
  EXPECT_EQ(heap, qv::winapi::resultItem(GetProcessHeap()));

  std::int32_t heaps[256] = {};
  const std::int32_t room = 256;
  std::int32_t count = 0;
  QX_GETPROCESSHEAPS(&kCaller, &room, heaps, &count);
  ASSERT_GT(count, 0);
  ASSERT_LE(count, room);
  // The bound checked just before keeps this search inside the array: a count above the room would
  // mean that more heaps exist than handles were stored.
  EXPECT_NE(std::find(heaps, heaps + count, heap), heaps + count);

  // Room for one handle only: the count is still that of all heaps, and nothing beyond is written.
  std::int32_t one[2] = {0, 0x5A5A5A5A};
  // The second element holds a pattern that must survive, which shows that the room given is
  // respected. Equal counts also rely on no heap being created or destroyed between the two calls.
  const std::int32_t roomForOne = 1;
  std::int32_t all = 0;
  QX_GETPROCESSHEAPS(&kCaller, &roomForOne, one, &all);
  EXPECT_EQ(all, count);
  EXPECT_EQ(one[1], 0x5A5A5A5A);
}

TEST(Heaps, AWalkStepsThroughTheCallersAreaToItsEnd) {
  // A private heap with one block gives the walk something to report and keeps it apart from
  // allocations in the process heap. The maximum size of 0 makes the heap growable.
  const std::int32_t heap = qv::winapi::resultItem(HeapCreate(0, 0x10000, 0));
  HeapAlloc(qv::winapi::handleOf<HANDLE>(heap), 0, 100);
  // The zeroed start matters: a null data pointer in the entry tells Windows to begin a new walk.
  // Each call then continues from what the last one left, so the same area has to be passed
  // unchanged.
  unsigned char area[30] = {};
  std::memset(area + 28, 0xEE, 2);  // the caller's area is 2 bytes longer than a step fills
  std::int32_t result = 0;
  int steps = 0;
  // A result of 0 ends the walk without counting as a step. The limit stops a walk that never
  // advances: it would leave steps at 10000, and the check below would fail.
  do {
    QX_HEAPWALK(&kCaller, &heap, area, &result);
  } while (result != 0 && ++steps < 10000);
  EXPECT_GT(steps, 0);
  EXPECT_LT(steps, 10000);
  EXPECT_EQ(area[28], 0xEE);
  HeapDestroy(qv::winapi::handleOf<HANDLE>(heap));
}

TEST(Heaps, TheWorkingSetLimitsOfTheOwnProcess) {
  const std::int32_t self = -1;  // the pseudo-handle of the own process
  std::int32_t minimum = 0, maximum = 0, result = 0;
  QX_GETPROCESSWORKINGSETSIZE(&kCaller, &self, &minimum, &maximum, &result);
  EXPECT_NE(result, 0);
  EXPECT_GT(maximum, 0);
  EXPECT_LE(minimum, maximum);
}

TEST(VirtualMemory, AReservedAreaIsCommittedAndReleased) {
  // A null address lets Windows choose the place, so the test depends on no particular range being
  // free.
  void* const anywhere = nullptr;
  const std::int32_t size = 65536, type = MEM_RESERVE | MEM_COMMIT, protection = PAGE_READWRITE;
  void* address = nullptr;
  QX_VIRTUALALLOC(&kCaller, &anywhere, &size, &type, &protection, &address);
  ASSERT_NE(address, nullptr);
  // Touches the last byte of the 65536, which faults if the area was reserved but not wholly
  // committed.
  static_cast<char*>(address)[65535] = 'x';
  // MEM_RELEASE demands a size of 0 and the address that the allocation returned; the whole area
  // goes at once.
  const std::int32_t whole = 0, release = MEM_RELEASE;
  std::int32_t result = 0;
  QX_VIRTUALFREE(&kCaller, &address, &whole, &release, &result);
  EXPECT_NE(result, 0);
}

TEST(VirtualMemory, FailuresKeepTheErrorUntraced) {
  const DebugBlock quiet = qv::test::programBlock("QUIET");
  qv::test::keepPathNotFound(quiet);
  void* const anywhere = nullptr;
  const std::int32_t tooMuch = 0x7FFFFFFF, type = MEM_COMMIT, protection = PAGE_READWRITE;
  // Starts as a non-null value, so that the null expected below must have been written by the
  // entry.
  void* address = reinterpret_cast<void*>(1);
  QX_VIRTUALALLOC(&quiet, &anywhere, &tooMuch, &type, &protection, &address);
  EXPECT_EQ(address, nullptr);
  // The exact code is left open; it is enough that the planted one was replaced.
  EXPECT_NE(keptError().code, ERROR_PATH_NOT_FOUND);

  // Planted again so that the error left by the failed allocation cannot satisfy the next check.
  qv::test::keepPathNotFound(quiet);
  void* const notReserved = reinterpret_cast<void*>(0x10000);
  const std::int32_t whole = 0, release = MEM_RELEASE;
  std::int32_t result = -1;
  QX_VIRTUALFREE(&quiet, &notReserved, &whole, &release, &result);
  EXPECT_EQ(result, 0);
  EXPECT_NE(keptError().code, ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(qv::test::lastErrorCode(quiet), keptError().code);
}

QV_CHILD_CASE(traced_heaps) {
  std::int32_t heap = 0, count = 0, heaps[64];
  QX_GETPROCESSHEAP(&kCaller, &heap);
  const std::int32_t room = 64;
  QX_GETPROCESSHEAPS(&kCaller, &room, heaps, &count);
  const std::int32_t self = -1;
  std::int32_t minimum = 0, maximum = 0, result = 0;
  QX_GETPROCESSWORKINGSETSIZE(&kCaller, &self, &minimum, &maximum, &result);
  unsigned char area[30] = {};
  // One step of the walk, made so that the parent can check that this entry writes no Pre-Call
  // line.
  QX_HEAPWALK(&kCaller, &heap, area, &result);

  void* const anywhere = nullptr;
  const std::int32_t size = 8192, type = MEM_RESERVE | MEM_COMMIT, protection = PAGE_READWRITE;
  void* address = nullptr;
  QX_VIRTUALALLOC(&kCaller, &anywhere, &size, &type, &protection, &address);
  const std::int32_t whole = 0, release = MEM_RELEASE;
  QX_VIRTUALFREE(&kCaller, &address, &whole, &release, &result);
  // The second release of the same address has to fail. Its result overwrites the first one, and
  // the return below demands that it is 0.
  QX_VIRTUALFREE(&kCaller, &address, &whole, &release, &result);  // freed already
  // The values of the lines, for the parent to compare.
  return heap == qv::winapi::resultItem(GetProcessHeap()) && result == 0 ? 0 : 1;
}

TEST(HeapTrace, LinesOfTheQueriesAndOfVirtualMemory) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_heaps");
  ASSERT_EQ(traced.result.exitCode, 0u);
  const auto lines = traced.lines;
  // Labels are matched whole, so this counts the Pre-Call line and neither the values line nor the
  // lines of GetProcessHeaps.
  EXPECT_EQ(labelled(lines, "GetProcessHeap").size(), 1u);
  const auto heap = labelled(lines, "GetProcessHeap             (hHeap)");
  ASSERT_EQ(heap.size(), 1u);
  EXPECT_TRUE(qv::test::isHexShown(heap[0].value(1))) << heap[0].value(1);
  const auto heaps = labelled(lines, "GetProcessHeaps        (HeapCount)");
  ASSERT_EQ(heaps.size(), 1u);
  EXPECT_EQ(heaps[0].value(1).substr(0, 1), "+");
  const auto workingSet = labelled(lines, "GetProcessWorkingSetSize (h/Mn/Mx)");
  ASSERT_EQ(workingSet.size(), 1u);
  EXPECT_EQ(workingSet[0].value(1), hexShown(-1, 20));
  EXPECT_EQ(workingSet[0].value(4), hexShown(1));
  EXPECT_TRUE(labelled(lines, "HeapWalk").empty());

  const auto allocated = labelled(lines, "VirtualAlloc (Size/Alloc/Prot/Adr)");
  ASSERT_EQ(allocated.size(), 1u);
  // A sign and 10 digits make 11 characters, filled with blanks to the 20 of the first field.
  EXPECT_EQ(allocated[0].value(1), "+0000008192         ");
  EXPECT_EQ(allocated[0].value(2), hexShown(MEM_RESERVE | MEM_COMMIT));
  EXPECT_EQ(allocated[0].value(3), hexShown(PAGE_READWRITE));
  const auto freeing = labelled(lines, "VirtualFree      (Size/Flags/Addr)");
  ASSERT_EQ(freeing.size(), 2u) << "a line before each call";
  EXPECT_EQ(freeing[0].value(1), "+0000000000         ");
  EXPECT_EQ(freeing[0].value(2), hexShown(MEM_RELEASE));
  // Ties the two calls together: the address released is the one that the allocation line showed.
  EXPECT_EQ(freeing[0].value(3), allocated[0].value(4));
  const auto failed = labelled(lines, ">VirtualFree");
  ASSERT_EQ(failed.size(), 1u) << "no values of its own: only the system text line";
  EXPECT_EQ(failed[0].value(5).substr(11, 4), "(Rc)");
  // The system text line must carry a real error code, so anything but 0 is accepted.
  EXPECT_NE(failed[0].value(5).substr(0, 11), numberShown(0, 11));
}

}  // namespace
