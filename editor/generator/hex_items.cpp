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
constexpr int kPictureColumn = 54;
constexpr int kSizeColumn = 60;

void hexLine(LineWriter& out, std::span<const std::uint8_t> bytes, Continuation style, const HexLines& layout,
             bool first, bool last) {
  const std::string digits = CRHEXIFY(bytes);
  if (style == Continuation::Concatenation) {
    out.at(out.f() + layout.joinedColumn, "X'");
    out.next(digits);
    out.next(last ? "'." : "' &");
    return;
  }
  // One literal over the lines: an open line ends its digits in column 72, so that no blank of
  // the margin joins the literal; the closing line starts where its "'." still fits.
  if (!first) out.continuation();
  int opening = kRightMargin - static_cast<int>(digits.size()) - (first ? 1 : 0);
  if (last) {
    const bool full = bytes.size() == layout.bytesPerLine;
    opening = full ? (first ? layout.closeFullFirst : layout.closeFullNext)
                   : (first ? layout.closeFirst : layout.closeNext);
  }
  out.at(opening, first ? "X'" : "'");
  out.next(digits);
  if (last)
    out.next("'.");
  else
    out.keepToMargin();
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
  writeHexValue(out, style, group, kImageHexLines);
}

}  // namespace

void writeHexValue(LineWriter& out, Continuation style, std::span<const std::uint8_t> bytes,
                   const HexLines& layout) {
  if (out.column() > 0) out.write();
  if (out.format() != SourceFormat::Sequenced) style = Continuation::Concatenation;
  for (std::size_t at = 0; at < bytes.size(); at += layout.bytesPerLine) {
    const std::size_t n = std::min(layout.bytesPerLine, bytes.size() - at);
    hexLine(out, bytes.subspan(at, n), style, layout, at == 0, at + n == bytes.size());
    out.write();
  }
}

void writeHexItems(LineWriter& out, Continuation style, std::span<const std::uint8_t> bytes,
                   RunningOffset* offsets) {
  for (std::size_t chunk = 0; chunk < bytes.size(); chunk += kChunk) {
    const auto part = bytes.subspan(chunk, std::min(kChunk, bytes.size() - chunk));
    for (std::size_t at = 0; at < part.size(); at += kGroup)
      hexGroup(out, style, part.subspan(at, std::min(kGroup, part.size() - at)), offsets);
  }
}

}  // namespace qv::generator
