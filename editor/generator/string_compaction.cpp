// The new pool is built beside the old one and copied over it whole.
#include "editor/generator/string_compaction.h"

#include <cstring>
#include <vector>

#include "editor/generator/generator_trace.h"

namespace qv::generator {

// Gathers the non-empty strings in a zeroed scratch pool at their prepared offsets, then points
// the cells there, replaces the pool and records its new used length.
void compactStringPool(SaveRecords& r, const PreparedPanel& p) {
  if (p.stringsLength > model::kStringPoolSize) {
    generatorTrace().line("Exceeded buffer:", TraceValue::number(p.stringsLength),
                          TraceValue::number(model::kStringPoolSize));
    return;
  }
  std::vector<char> pool(model::kStringPoolSize, '\0');
  for (std::size_t c = 0; c < p.strings.size(); ++c) {
    const StringPlace& s = p.strings[c];
    if (s.length <= 0) continue;
    // Offsets count from 1, hence the - 1 on both sides; the cell still holds its old offset here.
    std::memcpy(pool.data() + s.offset - 1, r.pool.TEXT + r.strings.CELLS[c].OFFSET - 1,
                static_cast<std::size_t>(s.length));
  }
  for (std::size_t c = 0; c < p.strings.size(); ++c)
    if (p.strings[c].length > 0) r.strings.CELLS[c].OFFSET = p.strings[c].offset;
  // Copying the full pool size also zeroes whatever lay behind the compacted texts.
  std::memcpy(r.pool.TEXT, pool.data(), pool.size());
  r.header.STRING_POOL_USED = p.stringsLength;
}

}  // namespace qv::generator
