// Literals are measured in source columns, in which a doubled delimiter takes two: a piece is cut
// only between characters, so no doubled pair is ever split over two lines.
#include "editor/generator/literal_text.h"

#include <algorithm>

#include "editor/generator/generator_trace.h"
#include "runtime/entries.h"

namespace qv::generator {
namespace {

constexpr int kHyphenQuoteColumn = 18;

int sourceWidth(char c, char delimiter) {
  return c == delimiter ? 2 : 1;
}

int sourceWidth(std::string_view text, char delimiter) {
  int w = 0;
  for (char c : text) w += sourceWidth(c, delimiter);
  return w;
}

// The most characters from the start of `rest` whose source width is at most `width`, and at
// most `limit` characters.
std::size_t fitting(std::string_view rest, char delimiter, int width, std::size_t limit) {
  std::size_t k = 0;
  int w = 0;
  while (k < rest.size() && k < limit && w + sourceWidth(rest[k], delimiter) <= width)
    w += sourceWidth(rest[k++], delimiter);
  return k;
}

void concatenated(LineWriter& out, std::string_view text, char d, const LiteralLines& layout) {
  const int available = kRightMargin - layout.column + 1 - 2;  // two columns for the delimiters
  const int ending = static_cast<int>(layout.ending.size());
  const auto limit = static_cast<std::size_t>(std::max(layout.pieceLimit, 1));
  while (!text.empty()) {
    const bool last = text.size() <= limit && sourceWidth(text, d) <= available - ending;
    const std::size_t k = last ? text.size() : fitting(text, d, available - 2, limit);
    if (k == 0) {
      out.fault("no room for a literal piece");
      return;
    }
    out.at(layout.column, closedLiteral(text.substr(0, k), d));
    if (last)
      out.next(layout.ending);
    else
      out.next("&", 1);
    out.write();
    text.remove_prefix(k);
  }
}

void hyphenated(LineWriter& out, std::string_view text, char d, const LiteralLines& layout) {
  const std::string dq(1, d);
  // The last line: delimiter at 18, the text, the delimiter and the ending by column 72.
  const int lastRoom = kRightMargin - kHyphenQuoteColumn - 1 - static_cast<int>(layout.ending.size());
  bool first = true;
  while (true) {
    if (!first) out.continuation();
    if (sourceWidth(text, d) <= lastRoom) {
      out.at(kHyphenQuoteColumn, closedLiteral(text, d));
      out.next(layout.ending);
      out.write();
      return;
    }
    // An open line fills its columns up to 72 exactly; it starts its delimiter later when the
    // next character is a doubled one that would not fit, and always leaves text for the last.
    const std::size_t k = fitting(text, d, kRightMargin - kHyphenQuoteColumn, text.size() - 1);
    std::string piece = dq;
    for (char c : text.substr(0, k)) piece.append(static_cast<std::size_t>(sourceWidth(c, d)), c);
    out.at(kRightMargin - static_cast<int>(piece.size()) + 1, piece);
    out.keepToMargin();
    out.write();
    text.remove_prefix(k);
    first = false;
  }
}

}  // namespace

std::string CRHEXIFY(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    s += kDigits[b >> 4];
    s += kDigits[b & 0x0F];
  }
  return s;
}

void CRUPCASE(std::span<char> text) {
  if (text.empty()) return;
  const auto count = static_cast<std::int32_t>(text.size());
  std::int32_t result = 0;
  QX_CHARUPPERBUFF(&generatorTrace().block(), text.data(), &count, &result);
}

char literalDelimiter(std::string_view text) {
  const bool apostrophe = text.find('\'') != std::string_view::npos;
  const bool quotation = text.find('"') != std::string_view::npos;
  return apostrophe && !quotation ? '"' : '\'';
}

std::string closedLiteral(std::string_view text, char delimiter) {
  std::string s(1, delimiter);
  for (char c : text) {
    s += c;
    if (c == delimiter) s += c;
  }
  s += delimiter;
  return s;
}

std::string CRQUOTER(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  text = text.substr(0, end == std::string_view::npos ? std::min<std::size_t>(text.size(), 1) : end + 1);
  return closedLiteral(text, literalDelimiter(text));
}

void writeLiteralLines(LineWriter& out, std::string_view text, Continuation style,
                       const LiteralLines& layout) {
  if (out.column() > 0) out.write();
  if (text.empty()) {
    out.fault("empty literal");
    return;
  }
  const char d = literalDelimiter(text);
  if (style == Continuation::Hyphen && out.format() == SourceFormat::Sequenced)
    hyphenated(out, text, d, layout);
  else
    concatenated(out, text, d, layout);
}

}  // namespace qv::generator
