// Global memory, atoms and memory access tests through the DLL: what reaches Windows and comes
// back, which failures keep the Windows error untraced, and the trace lines of a traced child.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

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
using qv::test::padded;

const DebugBlock kCaller = qv::test::programBlock("MEMTEST", '9');
// A value that is no handle of a global block, for calls meant to fail.
const std::int32_t kNoBlock = 0x7FFF0000;

// The helpers from here to sizeOf set their output to a value that the tests do not expect, so a 0
// or null that comes back was written by the entry and is not a leftover.
std::int32_t allocate(std::int32_t flags, std::int32_t size) {
  std::int32_t handle = -1;
  QX_GLOBALALLOC(&kCaller, &flags, &size, &handle);
  return handle;
}

void* lock(std::int32_t handle) {
  void* address = reinterpret_cast<void*>(1);
  QX_GLOBALLOCK(&kCaller, &handle, &address);
  return address;
}

std::int32_t unlock(std::int32_t handle) {
  std::int32_t result = -1;
  QX_GLOBALUNLOCK(&kCaller, &handle, &result);
  return result;
}

// The starting value can be chosen because it decides the outcome for handle 0, where the entry
// judges the item as it finds it; for other handles the default of -1 does.
std::int32_t freeBlock(std::int32_t handle, std::int32_t resultBefore = -1) {
  std::int32_t result = resultBefore;
  QX_GLOBALFREE(&kCaller, &handle, &result);
  return result;
}

std::int32_t sizeOf(std::int32_t handle) {
  std::int32_t size = -1;
  QX_GLOBALSIZE(&kCaller, &handle, &size);
  return size;
}

// A name item of 255 bytes, the name ended by a NUL and what follows it as given.
std::vector<char> atomName(std::string_view text) {
  // Callers have to include the NUL in the text through an explicit length: std::string("#0", 3)
  // gives '#', '0' and the NUL, followed by 252 x. Without the NUL the x characters would run on
  // as part of the name.
  return qv::test::textItem(text, 255, 'x');
}

TEST(GlobalMemory, ABlockIsAllocatedLockedFoundGrownAndFreed) {
  // A moveable block has a handle that is not its address, so it has to be locked before use and
  // can be resized to another place later.
  const std::int32_t handle = allocate(GMEM_MOVEABLE | GMEM_ZEROINIT, 100);
  ASSERT_NE(handle, 0);
  EXPECT_GE(sizeOf(handle), 100);

  void* address = lock(handle);
  ASSERT_NE(address, nullptr);
  std::memcpy(address, "panel data", 10);
  std::int32_t found = 0;
  QX_GLOBALHANDLE(&kCaller, &address, &found);
  EXPECT_EQ(found, handle) << "the address inside a block gives the block's handle";
  // For GlobalUnlock 0 is the good answer: the lock count has dropped to zero. A non-zero result
  // means that locks remain.
  EXPECT_EQ(unlock(handle), 0) << "locked once: unlocked";

  const std::int32_t size = 5000, flags = GMEM_MOVEABLE;
  std::int32_t grown = 0;
  // Done after the unlock, so that the block is free to move. From here on the returned handle is
  // used, because resizing may give a different one.
  QX_GLOBALREALLOC(&kCaller, &handle, &size, &flags, &grown);
  ASSERT_NE(grown, 0);
  EXPECT_GE(sizeOf(grown), 5000);
  EXPECT_EQ(std::memcmp(lock(grown), "panel data", 10), 0) << "the contents move with the block";
  unlock(grown);

  // A size no block can take fails, keeps its error and leaves the block as it was.
  qv::test::keepPathNotFound(kCaller);
  // Close to the limit of a signed 32-bit number, so the request reaches Windows as a positive
  // size and still cannot be met.
  const std::int32_t huge = 0x7FFFFFF0;
  std::int32_t refused = -1;
  QX_GLOBALREALLOC(&kCaller, &grown, &huge, &flags, &refused);
  EXPECT_EQ(refused, 0);
  // The expected code is not written down but taken from Windows by making the same call directly.
  // Clearing the last error first rules out an old value, and as this call fails too, the block
  // stays as it was.
  SetLastError(0);
  GlobalReAlloc(reinterpret_cast<HGLOBAL>(static_cast<std::intptr_t>(grown)), huge, GMEM_MOVEABLE);
  const auto expected = static_cast<std::int32_t>(GetLastError());
  EXPECT_NE(expected, ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(qv::test::keptError().code, expected);
  EXPECT_GE(sizeOf(grown), 5000) << "the block keeps its size";
  EXPECT_EQ(freeBlock(grown), 0);
}

TEST(GlobalMemory, ABlockLockedTwiceStaysLockedAndTakesTheFailurePath) {
  const std::int32_t handle = allocate(GMEM_MOVEABLE, 64);
  // Two locks put the count at 2. The first unlock leaves 1 and returns non-zero, which the entry
  // treats as a failure; the second brings it to 0 and returns 0.
  lock(handle);
  lock(handle);
  qv::test::keepPathNotFound(kCaller);
  EXPECT_NE(unlock(handle), 0);
  // Windows sets no error when a block merely stays locked, so the planted code is replaced by 0
  // and does not remain.
  EXPECT_EQ(keptError().code, 0) << "the failure kept what Windows gave after the unlock: no error";
  EXPECT_EQ(unlock(handle), 0);
  freeBlock(handle);
}

// A handle of 0 makes no Windows call: the result item is judged as the caller left it.
TEST(GlobalMemory, FreeingHandleZeroJudgesTheResultItemAsItStands) {
  qv::test::keepPathNotFound(kCaller);
  // The item goes in as 0, counts as success, and the planted error stays.
  EXPECT_EQ(freeBlock(0, 0), 0);
  EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << "a success keeps nothing";
  // The item goes in as 5 and comes back as 5, but being non-zero it counts as a failure, so the
  // kept error is overwritten even though nothing was called.
  EXPECT_EQ(freeBlock(0, 5), 5);
  EXPECT_EQ(keptError().code, 0) << "the failure path keeps the code of no Windows call";
}

// One row of the table below: a call that has to fail, the value its result item must have, and
// whether the error kept before it is replaced.
struct UntracedFailure {
  const char* name;
  std::function<std::int32_t()> call;  // the result item
  std::int32_t failedResult;           // the result of the failure
  bool keeps;                          // keeps the error without tracing
};

// Each case fails with an error kept before it; only the entries that keep every failure replace it.
TEST(GlobalMemory, UntracedFailuresKeepTheErrorByTheEntrysClass) {
  const UntracedFailure cases[] = {
      {"GlobalAlloc of too much", [] { return allocate(GMEM_FIXED, 0x7FFFFFFF); }, 0, true},
      {"GlobalLock of a freed block",
       [] {
         // Allocated and freed inside the case, so the lock meets a handle that was valid a moment
         // ago.
         const std::int32_t handle = allocate(GMEM_MOVEABLE, 8);
         freeBlock(handle);
         return qv::winapi::resultItem(lock(handle));
       },
       0, true},
      {"GlobalSize of no block", [] { return sizeOf(kNoBlock); }, 0, false},
      {"GlobalFindAtom of a missing name",
       [] {
         std::uint16_t atom = 7;
         // The name item is a temporary that lives until the end of this statement, so its pointer
         // is good for the call but must not be kept.
         QX_GLOBALFINDATOM(&kCaller, atomName(std::string("QV NO SUCH ATOM", 16)).data(), &atom);
         return static_cast<std::int32_t>(atom);
       },
       0, false},
      {"GlobalAddAtom of the integer atom 0",
       [] {
         std::uint16_t atom = 7;
         QX_GLOBALADDATOM(&kCaller, atomName(std::string("#0", 3)).data(), &atom);
         return static_cast<std::int32_t>(atom);
       },
       0, false},
      {"GlobalDeleteAtom of an atom not in the table",
       [] {
         // Lies in the range 0xC000 to 0xFFFF that Windows uses for string atoms; the case relies
         // on no such atom being in the table.
         const std::uint16_t atom = 0xC123;
         std::uint16_t result = 0;
         QX_GLOBALDELETEATOM(&kCaller, &atom, &result);
         // Reduced to 0 or 1, so that the table can expect 1 for whatever non-zero value marks the
         // failure.
         return static_cast<std::int32_t>(result != 0);
       },
       1, false},
  };
  for (const UntracedFailure& c : cases) {
    // The calls in the table pass kCaller, while the error is planted and asked for with this
    // block, so the kept error is expected to be the same whichever block asks.
    const DebugBlock quiet = qv::test::programBlock("MEMTEST");
    qv::test::keepPathNotFound(quiet);
    // Taken after the planting and before the call, so that code and text can be compared even
    // where nothing may change.
    const qv::test::KeptError before = keptError();
    EXPECT_EQ(c.call(), c.failedResult) << c.name;
    const qv::test::KeptError after = keptError();
    if (c.keeps) {
      EXPECT_NE(after.code, before.code) << c.name << " keeps its own failure";
      EXPECT_EQ(qv::test::lastErrorCode(quiet), after.code) << c.name;
    } else {
      EXPECT_EQ(after.code, before.code) << c.name << " leaves the earlier error";
      EXPECT_EQ(after.text, before.text) << c.name;
      EXPECT_EQ(qv::test::lastErrorCode(quiet), before.code) << c.name;
    }
  }
}

TEST(Atoms, AnAtomIsAddedFoundAndDeleted) {
  const std::vector<char> name = atomName(std::string("QV MEMTEST ATOM", 16));
  // A deletion reports success as 0, so this item starts at 1 while the two atoms start at 0.
  std::uint16_t added = 0, found = 0, deleted = 1;
  QX_GLOBALADDATOM(&kCaller, name.data(), &added);
  ASSERT_NE(added, 0);
  QX_GLOBALFINDATOM(&kCaller, name.data(), &found);
  EXPECT_EQ(found, added);
  QX_GLOBALDELETEATOM(&kCaller, &added, &deleted);
  EXPECT_EQ(deleted, 0);
  // Global atoms are counted and shared by the session. The name is gone after one deletion just
  // because it was added once; a use of the same name elsewhere would keep it and fail this check.
  QX_GLOBALFINDATOM(&kCaller, name.data(), &found);
  EXPECT_EQ(found, 0);
}

// One page protection and the answers expected for it; an answer other than 0 means that the
// access is not possible.
struct AccessCase {
  const char* name;
  DWORD protection;
  std::int32_t readAnswer;   // 0: readable
  std::int32_t writeAnswer;  // 0: writable
};

// The area tested is the caller's item itself, for the byte count given.
TEST(PointerChecks, AnswerForTheCallersAreaWithoutKeepingAnError) {
  const AccessCase cases[] = {{"read-write", PAGE_READWRITE, 0, 0},
                              {"read-only", PAGE_READONLY, 0, 1},
                              {"no access", PAGE_NOACCESS, 1, 1}};
  for (const AccessCase& c : cases) {
    char* area = static_cast<char*>(VirtualAlloc(nullptr, 4096, MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    // The page is committed as writable and restricted afterwards, and the tested 140 bytes lie
    // wholly inside it.
    VirtualProtect(area, 4096, c.protection, &old);
    const DebugBlock quiet = qv::test::programBlock("QUIET");
    qv::test::keepPathNotFound(quiet);
    const std::int32_t length = 140;
    std::int32_t readAnswer = -1, writeAnswer = -1;
    QX_ISBADREADPTR(&quiet, area, &length, &readAnswer);
    QX_ISBADWRITEPTR(&quiet, area, &length, &writeAnswer);
    // Both sides are reduced to zero or non-zero, since Windows promises no particular value for a
    // failed check.
    EXPECT_EQ(readAnswer != 0, c.readAnswer != 0) << c.name;
    EXPECT_EQ(writeAnswer != 0, c.writeAnswer != 0) << c.name;
    EXPECT_EQ(keptError().code, ERROR_PATH_NOT_FOUND) << c.name << ": no error kept untraced";
    VirtualFree(area, 0, MEM_RELEASE);
  }
}

TEST(PointerChecks, APartlyAccessibleAreaIsNotAccessible) {
  char* pages = static_cast<char*>(VirtualAlloc(nullptr, 8192, MEM_COMMIT, PAGE_READWRITE));
  DWORD old = 0;
  VirtualProtect(pages + 4096, 4096, PAGE_NOACCESS, &old);
  // The first page of 4096 bytes is accessible and the second is not. 4096 bytes end exactly at
  // the border, while 4097 reach one byte across it and must turn the answer.
  const std::int32_t within = 4096, across = 4097;
  std::int32_t answer = -1;
  QX_ISBADREADPTR(&kCaller, pages, &within, &answer);
  EXPECT_EQ(answer, 0);
  QX_ISBADREADPTR(&kCaller, pages, &across, &answer);
  EXPECT_NE(answer, 0);
  VirtualFree(pages, 0, MEM_RELEASE);
}

// Traced: exit code 0 when every step gave the expected result.
QV_CHILD_CASE(traced_memory) {
  // As in the other children, each checked step has its own exit code, and the number of calls per
  // entry matters, since the parent counts the lines they leave.
  const std::int32_t handle = allocate(GMEM_MOVEABLE | GMEM_ZEROINIT, 100);
  if (handle == 0) return 1;
  void* address = lock(handle);
  std::int32_t found = 0;
  QX_GLOBALHANDLE(&kCaller, &address, &found);
  // The second lock exists to make the first unlock report a block that is still locked. The
  // unlock after that brings the count to 0, before the block is resized.
  lock(handle);
  if (unlock(handle) == 0) return 2;
  unlock(handle);
  const std::int32_t size = 300, flags = GMEM_MOVEABLE;
  std::int32_t grown = 0;
  QX_GLOBALREALLOC(&kCaller, &handle, &size, &flags, &grown);
  if (sizeOf(grown) < 300) return 10;
  if (freeBlock(grown) != 0) return 3;
  // Handle 0 with a result of 0 takes the success path, which gives the parent a second GlobalFree
  // line.
  if (freeBlock(0, 0) != 0) return 4;
  if (allocate(GMEM_FIXED, 0x7FFFFFFF) != 0) return 5;
  std::uint16_t atom = 9;
  // The name ends at the NUL after 15 characters. The four letters behind it are no part of the
  // search, but the parent expects them in the trace, where the first 20 bytes are shown raw.
  QX_GLOBALFINDATOM(&kCaller, atomName(std::string("NOSUCH ATOM H14\0ABCD", 20)).data(), &atom);
  if (atom != 0) return 6;
  const std::vector<char> name = atomName(std::string("QV TRACED ATOM", 15));
  QX_GLOBALADDATOM(&kCaller, name.data(), &atom);
  std::uint16_t deleted = 1;
  QX_GLOBALDELETEATOM(&kCaller, &atom, &deleted);
  if (deleted != 0) return 7;
  std::uint16_t none = 9;
  QX_GLOBALADDATOM(&kCaller, atomName(std::string("#0", 3)).data(), &none);
  if (none != 0) return 11;
  char item[140];
  const std::int32_t length = sizeof item;
  std::int32_t answer = -1;
  QX_ISBADREADPTR(&kCaller, item, &length, &answer);
  // Overwrites the answer of the read check, so just the write check is judged here; the parent
  // covers the other by expecting a single failure line for IsBadReadPtr.
  QX_ISBADWRITEPTR(&kCaller, item, &length, &answer);
  if (answer != 0) return 8;
  const std::int32_t readOnly = 4;
  // An address this low lies in the part of the address space that Windows keeps unmapped, so it
  // cannot be read.
  QX_ISBADREADPTR(&kCaller, reinterpret_cast<void*>(0x10), &readOnly, &answer);
  // The address of a function lies in code, which can be read and run but not written, so here the
  // write check alone has to fail.
  QX_ISBADWRITEPTR(&kCaller, reinterpret_cast<void*>(&GetTickCount), &readOnly, &answer);
  return answer != 0 ? 0 : 9;
}

TEST(GlobalMemoryTrace, LinesOfSuccessesAndFailures) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_memory");
  ASSERT_EQ(traced.result.exitCode, 0u);
  const auto lines = traced.lines;

  const auto pre = labelled(lines, "GlobalAlloc");
  // The child allocates twice, once with success and once far too much, and the Pre-Call line is
  // written before the outcome is known.
  ASSERT_EQ(pre.size(), 2u) << "one Pre-Call line per GlobalAlloc call";
  EXPECT_EQ(pre[0].value(1), "Pre-Call            ");
  EXPECT_EQ(pre[0].caller, "MEMTEST ");
  EXPECT_EQ(pre[0].routine, "QV_API  ");
  const auto allocated = labelled(lines, "GlobalAlloc   (Size/Flags/hGlobal)");
  ASSERT_EQ(allocated.size(), 1u);
  EXPECT_EQ(allocated[0].value(1), "+0000000100         ");
  EXPECT_EQ(allocated[0].value(2), hexShown(GMEM_MOVEABLE | GMEM_ZEROINIT));

  const auto locked = labelled(lines, "GlobalLock         (hGlobal/lpMem)");
  ASSERT_EQ(locked.size(), 2u);
  // The handle is shown 15 characters wide in the allocation line; five blanks bring it to the 20
  // of a first field. The comparisons below cut the first field back to 15 for the same reason.
  EXPECT_EQ(locked[0].value(1), allocated[0].value(3) + std::string(5, ' '))
      << "the handle in a 20-wide field";
  const auto found = labelled(lines, "GlobalHandle       (lpMem/hGlobal)");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].value(1).substr(0, 15), locked[0].value(2)) << "the address first";
  EXPECT_EQ(found[0].value(2), allocated[0].value(3)) << "then the handle";
  const auto grown = labelled(lines, "GlobalReAlloc (Size/Flags/hGlobal)");
  ASSERT_EQ(grown.size(), 1u);
  EXPECT_EQ(grown[0].value(1), "+0000000300         ");
  EXPECT_EQ(grown[0].value(2), hexShown(GMEM_MOVEABLE));
  const auto size = labelled(lines, "GlobalSize          (hGlobal/Size)");
  ASSERT_EQ(size.size(), 1u);
  // The size was asked for after the block had grown, so its handle must match the one that the
  // resize returned.
  EXPECT_EQ(size[0].value(1).substr(0, 15), grown[0].value(3));

  const auto tooMuch = labelled(lines, ">GlobalAlloc  (Size/Flags/hGlobal)");
  ASSERT_EQ(tooMuch.size(), 2u) << "the values line, then the system text line";
  EXPECT_EQ(tooMuch[0].value(1), "+2147483647         ");
  EXPECT_EQ(tooMuch[0].value(3), hexShown(0));
  EXPECT_EQ(tooMuch[1].value(5).substr(11, 4), "(Rc)");

  const auto stillLocked = labelled(lines, ">GlobalUnlock       (hGlobal/BOOL)");
  ASSERT_GE(stillLocked.size(), 1u);
  EXPECT_EQ(stillLocked[0].value(2), numberShown(1));
  EXPECT_EQ(labelled(lines, "GlobalUnlock        (hGlobal/BOOL)").size(), 1u);

  const auto freed = labelled(lines, "GlobalFree            (hGlobal/RC)");
  // One line for the resized block and one for handle 0, in the order of the calls.
  ASSERT_EQ(freed.size(), 2u);
  EXPECT_EQ(freed[1].value(1), hexShown(0, 20)) << "handle 0, no Windows call";
  EXPECT_EQ(freed[1].value(2), hexShown(0));

  const auto missing = labelled(lines, ">GlobalFindAtom        (Name/Atom)");
  ASSERT_GE(missing.size(), 1u);
  EXPECT_EQ(missing[0].value(1), std::string("NOSUCH ATOM H14\0ABCD", 20)) << "20 bytes as they stand";
  EXPECT_EQ(missing[0].value(2), hexShown(0));
  const auto notAdded = labelled(lines, ">GlobalAddAtom         (Name/Atom)");
  ASSERT_EQ(notAdded.size(), 2u) << "the values line, then the system text line";
  EXPECT_EQ(notAdded[0].value(1).substr(0, 3), std::string("#0\0", 3));
  EXPECT_EQ(notAdded[0].value(2), hexShown(0));
  // Just the 11 characters of sign and digits are compared, as the text after them differs from
  // the usual filling.
  EXPECT_EQ(notAdded[1].value(5).substr(0, 11), numberShown(ERROR_INVALID_PARAMETER).substr(0, 11));
  const auto deleted = labelled(lines, "GlobalDeleteAtom            (Atom)");
  ASSERT_EQ(deleted.size(), 1u);
  // The line shows the 0 that stands for a successful deletion, not the atom that was deleted.
  EXPECT_EQ(deleted[0].value(1), hexShown(0, 20));

  EXPECT_TRUE(labelled(lines, "IsBadReadPtr").empty()) << "IsBadReadPtr writes no Pre-Call line";
  const auto unreadable = labelled(lines, ">IsBadReadPtr          (Size/Bool)");
  ASSERT_EQ(unreadable.size(), 1u) << "only the unreadable area leaves a line";
  EXPECT_EQ(unreadable[0].value(1), "+0000000004         ");
  // Unlike the read check, the write check leaves a Pre-Call line for both calls, and then a
  // result line for the success and for the failure.
  EXPECT_EQ(labelled(lines, "IsBadWritePtr").size(), 2u);
  EXPECT_EQ(labelled(lines, "IsBadWritePtr               (Bool)").size(), 1u);
  EXPECT_GE(labelled(lines, ">IsBadWritePtr              (Bool)").size(), 1u);
}

}  // namespace
