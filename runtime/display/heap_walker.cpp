// QK_HEAPWALKER: a diagnostic that lists the busy blocks of the process's heaps into the event log
// at its first call and, at every later call, the blocks that are new since that snapshot.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/display/utility_program.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/utility_records.h"
#include "runtime/winapi/items.h"

namespace {

using qv::TraceValue;

// The most blocks a snapshot lists; it bounds both the writing and the searching of LISTED.
constexpr int kMaxListed = 1000;
constexpr int kMaxHeaps = 64;

struct BusyBlock {
  std::uint32_t address;
  std::int32_t size;
  std::uint16_t flags;
};

// Collects the busy blocks of each heap in walking order. The count returned is the number of
// heaps in the process and may exceed the room given, so the loop stops at the array's end.
std::vector<BusyBlock> busyBlocks(const DebugBlock& program) {
  std::int32_t heaps[kMaxHeaps];
  const std::int32_t room = kMaxHeaps;
  const std::int32_t count = qv::win::getProcessHeaps(program, room, heaps);
  std::vector<BusyBlock> blocks;
  for (int h = 0; h < std::min(count, room); ++h) {
    // A zeroed entry tells HeapWalk to begin at the heap's first block, and each call then
    // continues from what the previous one left in it. It must therefore be fresh for every heap.
    PROCESS_HEAP_ENTRY entry{};
    while (qv::win::heapWalk(program, heaps[h], &entry)) {
      // The walk also returns free blocks and region entries, which are not allocations.
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
        blocks.push_back({static_cast<std::uint32_t>(qv::winapi::resultItem(entry.lpData)),
                          static_cast<std::int32_t>(entry.cbData), entry.wFlags});
      }
    }
  }
  return blocks;
}

// Compares addresses only: a block freed and replaced by another at the same address counts as
// known, whatever its size. The clamp keeps the search inside LISTED when the record's count is
// out of range.
bool listed(const qv::HeapRecord& record, std::uint32_t address) {
  const int n = std::clamp<int>(record.LISTED_COUNT, 0, kMaxListed);
  return std::any_of(record.LISTED, record.LISTED + n, [&](const qv::HeapBlock& b) { return b.ADDRESS == address; });
}

}  // namespace

extern "C" void QK_HEAPWALKER(qv::HeapRecord* record) {
  qv::ProgramTrace& trace = qv::utilityProgram();
  const DebugBlock& program = trace.block();
  const HANDLE process = qv::win::getCurrentProcess(program);
  if (process == nullptr) return;
  for (std::int32_t kind : {0, 1}) qv::win::getGuiResources(program, process, kind);

  const std::vector<BusyBlock> blocks = busyBlocks(program);
  std::int64_t total = 0;
  for (const BusyBlock& b : blocks) total += b.size;

  // Any mode other than 'D' takes a snapshot. Comparing leaves the snapshot as it was, so a new
  // block is reported again at each later call while it lives.
  if (record->MODE == 'D') {
    bool changed = false;
    for (const BusyBlock& b : blocks) {
      if (listed(*record, b.address)) continue;
      changed = true;
      trace.line("Memory change:   (hMem/Size/Flags) ", TraceValue::hex(static_cast<std::int32_t>(b.address)),
                 TraceValue::number(b.size), TraceValue::hex(b.flags));
    }
    // Only a new address sets the flag. The change is the net difference of the totals: 520000
    // bytes now against 500000 in the snapshot gives 20000, with blocks freed since then already
    // subtracted.
    if (changed) {
      trace.line(">>Memory change:    (Total/Change) ", TraceValue::number(total),
                 TraceValue::number(total - record->SNAPSHOT_TOTAL));
    } else {
      trace.line("No Memory change:   (Total/Change) ", TraceValue::number(total), TraceValue::number(0));
    }
  } else {
    // Blocks beyond the first 1000 are not listed, though the total includes them; a later
    // comparison reports those still alive as new.
    const int n = std::min<int>(static_cast<int>(blocks.size()), kMaxListed);
    for (int i = 0; i < n; ++i) record->LISTED[i] = {blocks[i].address, blocks[i].size};
    record->LISTED_COUNT = static_cast<std::int16_t>(n);
    record->SNAPSHOT_TOTAL = static_cast<std::int32_t>(total);
    trace.line("Memory snapshot:   (Initial Total) ", TraceValue::number(total));
  }
  // Turns the caller's record to comparing, so the same record must be passed again at the next
  // call.
  record->MODE = 'D';
}
