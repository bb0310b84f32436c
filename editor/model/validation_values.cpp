// The values of a validated edit, a list box or a combo box: the list segment's entries read into the
// dialog's block and the block's values written back, every read and write held within the segment
// and the block.
#include "editor/model/validation_values.h"

#include <algorithm>
#include <cstring>

#include "editor/model/control_types.h"
#include "editor/model/list_data.h"

namespace qv::model {
namespace {

constexpr std::uint8_t kEnd = 0xFF;

// The segment's first entry and its shape, or false when the control has none in the heap.
bool entriesOf(const HeapRecords& r, const ControlRecord& record, std::uint8_t*& first, int& count, int& size) {
  const ControlTypeCapabilities caps = capabilitiesOf(record.P2_C_CONTROL_TYPE);
  ListDefinition d;
  if (!hasValueList(record.P2_C_CONTROL_TYPE) || !storedDefinition(r, record, caps.EDITOR_BLOCK_LENGTH, d))
    return false;
  ListSizes s;
  QVE_LSSZ(record, d, s);
  count = std::max<int>(s.MAX_ITEMS, 0);
  size = std::max<int>(s.ITEM_SIZE, 0);
  const long long end = static_cast<long long>(d.HEAD.LIST_OFFSET) + s.TOTAL_LENGTH;
  if (d.HEAD.LIST_OFFSET < 0 || end > r.header.HEAP_USED || end > kControlHeapSize) return false;
  first = r.heap.BYTES + d.HEAD.LIST_OFFSET + s.HEADER_LENGTH;
  return true;
}

}  // namespace

bool hasValueList(int type) { return type == kTypeValidatedEdit || type == kTypeListBox || type == kTypeComboBox; }

std::vector<std::uint8_t> valueBlock(const HeapRecords& r, const ControlRecord& record, std::size_t room) {
  std::vector<std::uint8_t> block;
  std::uint8_t* entry = nullptr;
  int count = 0, size = 0;
  const bool validated = record.P2_C_CONTROL_TYPE == kTypeValidatedEdit;
  if (entriesOf(r, record, entry, count, size)) {
    for (int k = 0; k < count; ++k, entry += size) {
      if (validated) {
        int n = size;
        while (n > 0 && entry[n - 1] <= ' ') --n;
        block.insert(block.end(), entry, entry + std::max(n, std::min(size, 1)));
      } else {
        // A list's entry of X'00' holds no value; the others go at their full size.
        if (std::all_of(entry, entry + size, [](std::uint8_t b) { return b == 0; })) continue;
        block.insert(block.end(), entry, entry + size);
      }
      block.push_back(kEnd);
    }
  }
  block.resize(block.size() + room, 0);
  return block;
}

void storeValues(HeapRecords& r, std::int16_t n, const std::uint8_t* block, std::size_t size) {
  if (!isControl(r.header, n)) return;
  std::uint8_t* entry = nullptr;
  int count = 0, entrySize = 0;
  if (!entriesOf(r, control(r.controls, n), entry, count, entrySize)) return;
  const char fill = control(r.controls, n).P2_C_CONTROL_TYPE == kTypeValidatedEdit ? ' ' : '\0';
  std::size_t at = 0;
  for (int k = 0; k < count; ++k, entry += entrySize) {
    std::memset(entry, fill, static_cast<std::size_t>(entrySize));
    if (at >= size) continue;
    std::size_t end = at;
    while (end < size && block[end] != kEnd) ++end;
    std::memcpy(entry, block + at, std::min<std::size_t>(end - at, static_cast<std::size_t>(entrySize)));
    at = end + 1;
  }
}

}  // namespace qv::model
