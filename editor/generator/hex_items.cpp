// Groups of 80 bytes in chunks of 32720 (the largest multiple of 80 not above 32767); a group's
// lines hold 27 bytes, so an 80-byte group has lines of 27, 27 and 26.
#include "editor/generator/hex_items.h"

#include <algorithm>
#include <string>

#include "editor/generator/literal_text.h"

namespace qv::generator {
namespace {

constexpr std::size_t kChunk = 32720;  // the largest multiple of 80 not above 32767
constexpr std::size_t kGroup = 80;
constexpr std::size_t kBytesPerLine = 27;
constexpr int kPictureColumn = 54;
constexpr int kSizeColumn = 60;

void hexLine(LineWriter& out, std::span<const std::uint8_t> bytes, Continuation style, bool first,
             bool last) {
  const std::string digits = CRHEXIFY(bytes);
  if (style == Continuation::Concatenation) {
    out.at(out.f() + 7, "X'");
    out.next(digits);
    out.next(last ? "'." : "' &");
    return;
  }
  // One literal over the group's lines: an open line ends its digits in column 72; a full last
  // line starts three columns further left so that its "'." still fits.
  if (!first) out.at(7, "-");
  const bool fullLast = last && bytes.size() == kBytesPerLine;
  const int opening = fullLast ? 14 : 17;
  if (first)
    out.at(opening, "X'");
  else
    out.at(opening + 1, "'");
  out.next(digits);
  if (last) out.next("'.");
}

void hexGroup(LineWriter& out, Continuation style, std::span<const std::uint8_t> group,
              RunningOffset* offsets) {
  if (offsets != nullptr) {
    const int at = offsets->take(static_cast<int>(group.size()));
    if (out.runningOffsets()) out.offset(at);
  }
  out.at(out.f() + 6, "05  FILLER");
  out.at(kPictureColumn, "PIC X(");
  out.at(kSizeColumn, std::to_string(group.size()));
  out.next(") VALUE");
  out.write();
  for (std::size_t at = 0; at < group.size(); at += kBytesPerLine) {
    const std::size_t n = std::min(kBytesPerLine, group.size() - at);
    hexLine(out, group.subspan(at, n), style, at == 0, at + n == group.size());
    out.write();
  }
}

}  // namespace

void writeHexItems(LineWriter& out, Continuation style, std::span<const std::uint8_t> bytes,
                   RunningOffset* offsets) {
  if (out.format() != SourceFormat::Fixed) style = Continuation::Concatenation;
  for (std::size_t chunk = 0; chunk < bytes.size(); chunk += kChunk) {
    const auto part = bytes.subspan(chunk, std::min(kChunk, bytes.size() - chunk));
    for (std::size_t at = 0; at < part.size(); at += kGroup)
      hexGroup(out, style, part.subspan(at, std::min(kGroup, part.size() - at)), offsets);
  }
}

}  // namespace qv::generator
