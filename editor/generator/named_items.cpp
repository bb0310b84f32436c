// Names are the prefix and the item text, cut to 30 characters where a long panel name would take
// a fixed text past the word limit; every value is read from the image at its offset.
#include "editor/generator/named_items.h"

#include <algorithm>
#include <cstdlib>

#include "editor/generator/cobol_words.h"
#include "editor/generator/literal_text.h"

namespace qv::generator {
namespace {

constexpr int kContinuation = 47;

// The digits of "PIC S9(9) COMP-5": 9.
int pictureDigits(std::string_view picture) {
  // The count is read from the parentheses: "PIC S9(4) COMP-5" leaves "4) COMP-5", and atoi stops
  // at the parenthesis with 4. A PICTURE without them is counted by its nines, so "PIC 99" gives
  // 2.
  const std::size_t open = picture.find('(');
  if (open == std::string_view::npos)
    return static_cast<int>(std::count(picture.begin(), picture.end(), '9'));
  return std::atoi(std::string(picture.substr(open + 1)).c_str());
}

// The limit is ten to the power of the digits, so with 4 digits 9999 and -9999 fit and 10000 does
// not. More than 18 digits would overflow the 64-bit limit.
bool fits(std::int64_t value, int digits, bool signedPicture) {
  if (value < 0 && !signedPicture) return false;
  std::int64_t limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  return (value < 0 ? -value : value) < limit;
}

}  // namespace

NamedItems::NamedItems(CopybookContext& ctx) : ctx_(ctx), out_(ctx.out), f_(ctx.out.f()) {}

int NamedItems::levelColumn(std::string_view level) const {
  if (level == "05") return f_ + 6;
  if (level == "10" || level == "88") return f_ + 8;
  return f_ + 10;
}

// A range that is not wholly inside the image gives an empty span, which read turns into 0 and
// CRHEXIFY into no digits.
std::span<const std::uint8_t> NamedItems::bytes(std::int64_t offset, int n) const {
  if (offset < 0 || n <= 0 ||
      static_cast<std::size_t>(offset) + static_cast<std::size_t>(n) > ctx_.image.size())
    return {};
  return ctx_.image.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(n));
}

std::int64_t NamedItems::read(std::int64_t offset, int n, bool signedValue) const {
  const auto b = bytes(offset, n);
  std::uint64_t v = 0;
  // The image is little-endian, so the last byte goes in first as the highest: bytes FE FF give
  // 65534, and signed 65534 - 65536 = -2.
  for (std::size_t i = b.size(); i > 0; --i) v = (v << 8) | b[i - 1];
  if (signedValue && !b.empty() && (b.back() & 0x80) != 0)
    return static_cast<std::int64_t>(v) - (std::int64_t{1} << (8 * b.size()));
  return static_cast<std::int64_t>(v);
}

void NamedItems::head(std::string_view level, std::string_view text, std::size_t width, bool prefixed,
                      int bytes) {
  if (bytes > 0) itemOffset(ctx_, ctx_.counters.panel2, bytes);
  std::string name(prefixed ? ctx_.settings.prefix + std::string(text) : std::string(text));
  const std::size_t end = name.find_last_not_of(' ');
  name.resize(end == std::string::npos ? 0 : end + 1);
  // The padding is measured before the name is cut and added after word has seen the bare name.
  // With prefix "P-", text "ABC" and width 10, the 5 characters get 7 blanks.
  const std::string trailing =
      padded(name, width + (prefixed ? ctx_.settings.prefix.size() : 0)).substr(name.size());
  if (name.size() > static_cast<std::size_t>(kWordLimit)) name = cutName(name, kWordLimit, "");
  out_.at(levelColumn(level), level);
  out_.next(word(ctx_, name) + trailing, 2);
}

void NamedItems::group(std::string_view level, std::string_view text, bool prefixed) {
  head(level, text, 0, prefixed, 0);
  out_.next(".");
  out_.write();
}

// The value goes out as given, so the caller must end it with the period that closes the item, as
// hex does.
void NamedItems::valued(std::string_view level, std::string_view text, std::size_t width,
                        std::string_view picture, std::string_view value, int bytes, int continuation) {
  head(level, text, width, true, bytes);
  out_.wrapNext(picture, 1, kContinuation);
  out_.wrapNext("VALUE", 1, kContinuation);
  out_.wrapNext(value, 1, continuation);
  out_.write();
}

void NamedItems::number(std::string_view level, std::string_view text, std::size_t width,
                        std::string_view picture, std::int64_t offset, int n, ValueForm form, bool prefixed) {
  const bool signedPicture = picture.find("S9") != std::string_view::npos;
  const std::int64_t v = read(offset, n, signedPicture);
  // The fallback keeps the length n, so later items stay at their offsets: bytes 10 27 are 10000,
  // too large for S9(4), and become PIC X(2) VALUE X'1027'.
  if (!fits(v, pictureDigits(picture), signedPicture)) {
    head(level, text, width, prefixed, n);
    out_.wrapNext("PIC X(" + std::to_string(n) + ")", 1, kContinuation);
    out_.wrapNext("VALUE X'" + CRHEXIFY(bytes(offset, n)) + "'.", 1, kContinuation);
    out_.write();
    return;
  }
  std::string value;
  // Signed puts a blank where a minus would stand, so 5 and -5 take the same width; the other
  // forms use the plain number, with a minus only when it is negative.
  if (form == ValueForm::Signed)
    value = (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v);
  else
    value = std::to_string(v);
  head(level, text, width, prefixed, n);
  out_.wrapNext(picture, 1, kContinuation);
  out_.wrapNext("VALUE " + value + ".", 1, kContinuation);
  out_.write();
}

void NamedItems::hex(std::string_view level, std::string_view text, std::size_t width,
                     std::string_view picture, std::int64_t offset, int n, int continuation) {
  valued(level, text, width, picture, "X'" + CRHEXIFY(bytes(offset, n)) + "'.", n, continuation);
}

void NamedItems::comment(std::string_view text, int column) {
  out_.comment(text, column);
  out_.write();
}

}  // namespace qv::generator
