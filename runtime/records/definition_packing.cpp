// The packed form of the definition image that copybooks keep and the network carries. Code bytes
// 3..127 stand for zero runs, 129..255 for 1..127 literal bytes. Free of Windows, so that the
// copybook compiler of the build machine reads packed images with the runtime's own unpacker.
#include "runtime/records/definition_packing.h"

#include <algorithm>
#include <cstring>

#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

constexpr std::size_t kWindow = kLongestPackedItem;
constexpr std::size_t kShortestRun = 3;  // fewer zeros stay inside a literal
constexpr std::uint8_t kLiteralBase = 128;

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

// Items are at most 127 bytes: a call of the C library's memcpy costs more than such a copy.
void copyShort(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
}

bool threeZerosAt(const std::uint8_t* p) {
  return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

// One item from a window of n bytes (n > 3): a zero run when the window begins with three zeros,
// else a literal up to the first three zeros that lie wholly inside the window.
std::size_t packItem(const std::uint8_t* in, std::size_t n, std::uint8_t* out, std::size_t& written) {
  if (threeZerosAt(in)) {
    std::size_t run = kShortestRun;
    while (run < n && in[run] == 0) ++run;
    out[written++] = static_cast<std::uint8_t>(run);
    return run;
  }
  std::size_t literal = n;
  for (std::size_t p = 1; p + kShortestRun <= n; ++p) {
    if (threeZerosAt(in + p)) {
      literal = p;
      break;
    }
  }
  out[written++] = static_cast<std::uint8_t>(kLiteralBase + literal);
  copyShort(out + written, in, literal);
  written += literal;
  return literal;
}

// The bytes an item writes and how far it moves the output; false when the item runs past the end.
struct Item {
  std::size_t codeAndLiteral;  // packed bytes the item takes
  std::size_t output;          // unpacked bytes it stands for
  bool literal;
};
bool readItem(const std::uint8_t* body, std::size_t at, std::size_t bodyLength, Item& item) {
  const std::uint8_t code = body[at];
  item.literal = code > kLiteralBase;
  item.output = item.literal ? code - kLiteralBase : code;
  item.codeAndLiteral = 1 + (item.literal ? item.output : 0);
  return at + item.codeAndLiteral <= bodyLength;
}

// Walks the packed body without writing: every item must end inside it and the output inside 2-LENGTH.
PackingOutcome checkBody(const std::uint8_t* body, std::size_t bodyLength, std::size_t outputRoom) {
  std::size_t at = 0, out = 0;
  while (at < bodyLength) {
    Item item;
    if (!readItem(body, at, bodyLength, item)) return PackingOutcome::ItemCrossesEnd;
    at += item.codeAndLiteral;
    out += item.output;
    // A zero run that merely reaches past 2-LENGTH writes nothing there, but it still claims bytes
    // the image does not have: the body is corrupt either way.
    if (out > outputRoom) return PackingOutcome::BodyTooLong;
  }
  return PackingOutcome::Done;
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
  const std::uint8_t* in = unpacked.data() + h;
  std::uint8_t* out = packed.data() + h;
  const std::size_t body = length - h;
  std::size_t consumed = 0, written = 0;
  while (body - consumed > kShortestRun) {
    consumed += packItem(in + consumed, std::min(body - consumed, kWindow), out, written);
  }
  if (const std::size_t rest = body - consumed; rest > 0) {
    out[written++] = static_cast<std::uint8_t>(kLiteralBase + rest);
    std::memcpy(out + written, in + consumed, rest);
    written += rest;
  }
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

  const std::uint8_t* body = packed.data() + h;
  const std::size_t bodyLength = packedLength - h;
  if (const PackingOutcome o = checkBody(body, bodyLength, length - h); o != PackingOutcome::Done) return o;

  std::memcpy(unpacked.data(), packed.data(), h);
  std::uint8_t* out = unpacked.data() + h;
  for (std::size_t at = 0; at < bodyLength;) {
    const std::uint8_t code = body[at++];
    if (code > kLiteralBase) {
      const std::size_t n = code - kLiteralBase;
      copyShort(out, body + at, n);
      at += n;
      out += n;
    } else {
      out += code;  // the area is zero-filled by the caller
    }
  }
  setWord32At(unpacked.data(), offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), 0);
  return PackingOutcome::Done;
}

}  // namespace qv
