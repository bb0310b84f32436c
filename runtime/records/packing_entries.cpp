// QK_PACK and QK_UNPACK: the runtime's entries over the packing of the definition image, for the
// generator and for applications that pack or unpack an image themselves.
#include <algorithm>
#include <cstdint>

#include "runtime/entries.h"
#include "runtime/records/definition_packing.h"
#include "runtime/records/panel_definition.h"

// Neither entry has a size item: the image's own lengths bound the work, against the largest image
// the system knows and the packer's bound for it. A refused image leaves the target untouched.
extern "C" void QK_PACK(void* packedArea, const void* unpackedArea) try {
  const auto* unpacked = static_cast<const std::uint8_t*>(unpackedArea);
  const std::size_t length =
      qv::headerFieldAt<std::uint32_t>(unpacked, offsetof(qv::PanelDefinitionHeader, P2_LENGTH));
  if (length > qv::kLargestImage) return;
  const std::int16_t type =
      qv::headerFieldAt<std::int16_t>(unpacked, offsetof(qv::PanelDefinitionHeader, P2_STRUCTURE_TYPE));
  qv::packDefinition({unpacked, std::max<std::size_t>(length, 12)},
                     {static_cast<std::uint8_t*>(packedArea), qv::packedLengthBound(length, type)});
} catch (...) {
}

extern "C" void QK_UNPACK(const void* packedArea, void* unpackedArea) try {
  const auto* packed = static_cast<const std::uint8_t*>(packedArea);
  const std::int16_t type =
      qv::headerFieldAt<std::int16_t>(packed, offsetof(qv::PanelDefinitionHeader, P2_STRUCTURE_TYPE));
  qv::unpackDefinition({packed, qv::packedLengthBound(qv::kLargestImage, type)},
                       {static_cast<std::uint8_t*>(unpackedArea), qv::kLargestImage});
} catch (...) {
}
