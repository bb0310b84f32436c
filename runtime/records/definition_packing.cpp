// QK_PACK and QK_UNPACK: the packed form of the definition image that copybooks keep and the
// network carries; the header and the areas are checked here, the body goes through packed_body.
#include "runtime/records/definition_packing.h"

#include <algorithm>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/records/packed_body.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

std::int16_t structureTypeOf(const std::uint8_t* image) {
  std::int16_t v;
  std::memcpy(&v, image + offsetof(PanelDefinitionHeader, P2_STRUCTURE_TYPE), sizeof v);
  return v;
}

std::uint32_t word32At(const std::uint8_t* image, std::size_t offset) {
  std::uint32_t v;
  std::memcpy(&v, image + offset, sizeof v);
  return v;
}

void setWord32At(std::uint8_t* image, std::size_t offset, std::uint32_t v) {
  std::memcpy(image + offset, &v, sizeof v);
}

}  // namespace

PackingOutcome packDefinition(std::span<const std::uint8_t> unpacked, std::span<std::uint8_t> packed) {
  if (unpacked.size() < 12) return PackingOutcome::AreaTooSmall;
  const std::int16_t type = structureTypeOf(unpacked.data());
  const std::size_t h = copiedHeaderLength(type);
  const std::size_t length = word32At(unpacked.data(), offsetof(PanelDefinitionHeader, P2_LENGTH));
  if (length < h || length > kLargestImage) return PackingOutcome::LengthOutOfRange;
  if (length > unpacked.size() || packed.size() < packedLengthBound(length, type))
    return PackingOutcome::AreaTooSmall;

  std::memcpy(packed.data(), unpacked.data(), h);
  const std::size_t written = packBody(unpacked.data() + h, length - h, packed.data() + h);
  setWord32At(packed.data(), offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH),
              static_cast<std::uint32_t>(h + written));
  return PackingOutcome::Done;
}

PackingOutcome unpackDefinition(std::span<const std::uint8_t> packed, std::span<std::uint8_t> unpacked) {
  if (packed.size() < 12) return PackingOutcome::AreaTooSmall;
  const std::int16_t type = structureTypeOf(packed.data());
  const std::size_t h = copiedHeaderLength(type);
  const std::size_t length = word32At(packed.data(), offsetof(PanelDefinitionHeader, P2_LENGTH));
  const std::size_t packedLength = word32At(packed.data(), offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH));
  if (length < h || length > kLargestImage) return PackingOutcome::LengthOutOfRange;
  if (packedLength < h || packedLength > packedLengthBound(length, type))
    return PackingOutcome::PackedLengthOutOfRange;
  if (length > unpacked.size() || packedLength > packed.size()) return PackingOutcome::AreaTooSmall;

  // The body is unpacked before the header is copied, so that a refused one leaves the target as it was.
  const PackingOutcome outcome =
      unpackBody(packed.data() + h, packedLength - h, unpacked.data() + h, length - h);
  if (outcome != PackingOutcome::Done) return outcome;
  std::memcpy(unpacked.data(), packed.data(), h);
  setWord32At(unpacked.data(), offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), 0);
  return PackingOutcome::Done;
}

}  // namespace qv

// Neither entry has a size item: the image's own lengths bound the work, against the largest image
// the system knows and the packer's bound for it. A refused image leaves the target untouched.
extern "C" void QK_PACK(void* packedArea, const void* unpackedArea) try {
  const auto* unpacked = static_cast<const std::uint8_t*>(unpackedArea);
  const std::size_t length = qv::word32At(unpacked, offsetof(qv::PanelDefinitionHeader, P2_LENGTH));
  if (length > qv::kLargestImage) return;
  const std::int16_t type = qv::structureTypeOf(unpacked);
  qv::packDefinition({unpacked, std::max<std::size_t>(length, 12)},
                     {static_cast<std::uint8_t*>(packedArea), qv::packedLengthBound(length, type)});
} catch (...) {
}

extern "C" void QK_UNPACK(const void* packedArea, void* unpackedArea) try {
  const auto* packed = static_cast<const std::uint8_t*>(packedArea);
  const std::int16_t type = qv::structureTypeOf(packed);
  qv::unpackDefinition({packed, qv::packedLengthBound(qv::kLargestImage, type)},
                       {static_cast<std::uint8_t*>(unpackedArea), qv::kLargestImage});
} catch (...) {
}
