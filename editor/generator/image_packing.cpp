// QK_PACK takes no sizes: the buffer is the bound the packer promises for the image's length, and
// the zone behind it proves that the promise was kept before the packed bytes are used.
#include "editor/generator/image_packing.h"

#include <algorithm>
#include <cstring>

#include "editor/generator/generator_trace.h"
#include "runtime/records/definition_packing.h"
#include "runtime/records/panel_definition.h"
#include "runtime/entries.h"

namespace qv::generator {

std::optional<std::vector<std::uint8_t>> packImage(const std::vector<std::uint8_t>& image,
                                                   std::string& problem) {
  ProgramTrace& trace = generatorTrace();
  if (image.size() < sizeof(PanelDefinitionHeader)) {
    problem = "the image is shorter than its header";
    return std::nullopt;
  }
  const std::size_t bound = packedLengthBound(image.size(), kCurrentStructureType);
  trace.line("GET PANEL-2 packing area",
             TraceValue::number(static_cast<std::int64_t>(bound + kPackingGuardZone)));
  std::vector<std::uint8_t> buffer(bound + kPackingGuardZone, 0);
  QK_PACK(buffer.data(), image.data());
  std::uint32_t packed = 0;
  std::memcpy(&packed, buffer.data() + offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), sizeof packed);
  const bool guardClean = std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(bound), buffer.end(),
                                      [](std::uint8_t b) { return b == 0; });
  trace.line("FREE PANEL-2 packing area", TraceValue::number(packed));
  if (!guardClean) {
    trace.line("Exceeded Packbuf:", TraceValue::number(packed));
    problem = "the packer wrote past its bound";
    return std::nullopt;
  }
  if (packed < copiedHeaderLength(kCurrentStructureType) || packed > bound) {
    problem = "the packer refused the image";
    return std::nullopt;
  }
  buffer.resize(packed);
  return buffer;
}

}  // namespace qv::generator
