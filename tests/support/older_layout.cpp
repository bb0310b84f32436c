// Cutting a current definition image back to the header of format 6 or 7.
#include "tests/support/older_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "runtime/records/panel_definition.h"
#include "tests/support/byte_fields.h"

namespace qv::builder {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kOffsets2 =
    offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE);
constexpr std::size_t kOffsets2End = offsetof(PanelDefinitionHeader, P2_VERSION);

using test::at;
using test::put;

struct Cut {
  std::size_t from, to;
};

}  // namespace

Bytes olderLayout(const Bytes& current, int format, std::int16_t firstWord, std::string* problem) {
  // The cuts run from the back to the front, so each erase leaves the positions of the next ones
  // valid. Their sizes add up to g: 12 for format 7, and 42 + 44 + 24 + 12 = 122 otherwise.
  const std::vector<Cut> cuts =
      format == 7 ? std::vector<Cut>{{12, 24}} : std::vector<Cut>{{264, 306}, {144, 188}, {52, 76}, {12, 24}};
  const std::uint32_t g = format == 7 ? 12 : 122;
  Bytes old = current;
  for (std::size_t f = kOffsets2; f < kOffsets2End; f += 4) {
    // Only positive offsets move down; a zero stays zero.
    if (at<std::int32_t>(old, f) > 0)
      put<std::int32_t>(old, f, at<std::int32_t>(old, f) - static_cast<std::int32_t>(g));
  }
  // The count and the table's offset come from the untouched image, because the loop above has
  // already lowered them in `old`. The table itself still lies at its current place there until
  // the cuts are made.
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(current.data());
  for (int k = 0; k < h.P2_MASK_COUNT; ++k) {
    const std::size_t field =
        h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE + std::size_t(k) * sizeof(MaskPointerEntry);
    put<std::int32_t>(old, field, at<std::int32_t>(old, field) - static_cast<std::int32_t>(g));
  }
  put<std::uint32_t>(old, offsetof(PanelDefinitionHeader, P2_LENGTH), h.P2_LENGTH - g);
  for (const Cut& c : cuts) {
    const bool zeros =
        std::all_of(old.begin() + c.from, old.begin() + c.to, [](std::uint8_t x) { return x == 0; });
    // A used field is reported but cut all the same, so callers must look at `problem`.
    if (c.from != 12 && !zeros && problem)
      *problem += "the panel uses +" + std::to_string(c.from) + "..+" + std::to_string(c.to) + "; ";
    old.erase(old.begin() + c.from, old.begin() + c.to);
  }
  // Format 7 has its own first word, and `firstWord` counts only for the other format.
  put<std::int16_t>(old, 0, format == 7 ? std::int16_t{-7} : firstWord);
  return old;
}

}  // namespace qv::builder
