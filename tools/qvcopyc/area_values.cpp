// Values written in the storage form of their items: display digits with the sign in the last
// digit's zone, binary numbers little-endian in two's complement, text padded or figuratives repeated.
#include "tools/qvcopyc/area_values.h"

#include "floor/copybook/copybook_tokens.h"

namespace qv::copyc {
namespace {

using copybook::Figurative;
using Kind = copybook::ItemValue::Kind;

// The byte a figurative constant repeats, or nothing for a word that is none.
std::optional<char> figurativeByte(std::string_view word) {
  // Zero gives the digit character '0', not a zero byte; that is what the low values give. There
  // is no default label: None leaves the switch and ends in nullopt.
  switch (copybook::figurativeOf(word)) {
    case Figurative::Zero:
      return '0';
    case Figurative::Space:
      return ' ';
    case Figurative::LowValue:
    case Figurative::LowValues:
      return '\0';
    case Figurative::HighValues:
      return '\xFF';
    case Figurative::Quote:
      return '"';
    case Figurative::None:
      break;
  }
  return std::nullopt;
}

// Gives 1 for zero or a negative n. The result fits a long long up to n = 18.
long long powerOfTen(int n) {
  long long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Walks the item tree of each area and writes into the string bytes_ points to, which run sets
// before each walk. The first error ends the work, and errors present beforehand count as well.
class AreaFiller {
 public:
  explicit AreaFiller(CompiledCopybook& c) : c_(c) {}

  void run() {
    for (Area& area : c_.areas) {
      const DataItem& top = c_.items[static_cast<std::size_t>(area.item)];
      bytes_ = &area.bytes;
      // Sizes the area first, since the later writes only overwrite bytes in place. Bytes that no
      // item fills stay zero.
      bytes_->assign(top.length * top.occurs, '\0');
      fill(area.item, 0);
      if (failed()) return;
    }
  }

 private:
  bool failed() const { return !c_.errors.empty(); }
  void fail(const DataItem& item, std::string message) {
    if (!failed()) c_.errors.push_back({item.line, std::move(message)});
  }

  // The item's occurrences `shift` bytes behind its first place (its tables above moved it there).
  void fill(int index, std::uint32_t shift) {
    const DataItem& item = c_.items[static_cast<std::size_t>(index)];
    // A redefining item shares bytes with the item it redefines, so it is skipped with its whole
    // subtree to keep the values written there.
    if (!item.redefines.empty()) return;
    for (std::uint32_t k = 0; k < item.occurs && !failed(); ++k) {
      const std::uint32_t at = item.offset + shift + k * item.length;
      // Tested before the group case: a group with its own value is written as one text and its
      // children are not visited.
      if (item.hasValue) {
        value(item, at);
      } else if (item.category == Category::Group) {
        // A child's offset is its place in the first occurrence. With a group of length 10 and a
        // child at offset 2, the third occurrence passes shift 20 and the child lands at 22.
        for (const int child : item.children) fill(child, shift + k * item.length);
      } else {
        // Binary is tested before the category, because a binary item may be numeric too and needs
        // zero bytes, not '0' digits.
        const char start = item.usage == Usage::Binary ? '\0' : item.category == Category::Numeric ? '0' : ' ';
        bytes_->replace(at, item.length, item.length, start);
      }
    }
  }

  void value(const DataItem& item, std::uint32_t at) {
    if (item.category != Category::Numeric) {
      const auto text = textBytes(item.value, item.length);
      if (!text) return fail(item, "the value does not fit the " + std::to_string(item.length) + " bytes of " + name(item));
      bytes_->replace(at, item.length, *text);
      return;
    }
    const auto number = scaledNumber(item.value, item.scale);
    if (!number) return fail(item, "the value of " + name(item) + " is no number it can hold");
    // The limit applies to the scaled number: three digits with scale 1 take 12.5 as 125, but 100
    // becomes 1000 and is refused. Binary items are held to it too.
    const long long limit = powerOfTen(item.digits);
    if (*number >= limit || *number <= -limit) return fail(item, "the value of " + name(item) + " has too many digits");
    if (*number < 0 && !item.signedNumber) return fail(item, "the unsigned item " + name(item) + " cannot hold a negative value");
    if (item.usage == Usage::Binary) {
      // The cast gives two's complement, so -2 in two bytes is stored as FE FF.
      auto v = static_cast<unsigned long long>(*number);
      for (std::uint32_t b = 0; b < item.length; ++b, v >>= 8) (*bytes_)[at + b] = static_cast<char>(v & 0xFF);
      return;
    }
    std::string digits = std::to_string(*number < 0 ? -*number : *number);
    // Needs item.length to be at least the number of digits, or the unsigned subtraction wraps
    // round.
    digits.insert(0, item.length - digits.size(), '0');
    // A negative display number carries its sign in the zone of its last digit.
    if (*number < 0) digits.back() = static_cast<char>(digits.back() + 0x40);
    // With length 5, -125 arrives here as 0012u: '5' is 0x35, and 0x75 is 'u'.
    bytes_->replace(at, item.length, digits);
  }

  static std::string name(const DataItem& item) { return item.name.empty() ? "FILLER" : item.name; }

  CompiledCopybook& c_;
  std::string* bytes_ = nullptr;
};

}  // namespace

bool fillAreas(CompiledCopybook& c) {
  AreaFiller(c).run();
  return c.errors.empty();
}

// Text that is too long is refused, not cut, and shorter text or hex is padded with spaces. A
// plain number gives nothing, so a non-numeric item cannot take one.
std::optional<std::string> textBytes(const LiteralValue& v, std::size_t length) {
  if (v.kind == Kind::Text || v.kind == Kind::Hex) {
    if (v.bytes.size() > length) return std::nullopt;
    std::string out = v.bytes;
    out.resize(length, ' ');
    return out;
  }
  if (v.kind != Kind::Figurative) return std::nullopt;
  const auto b = figurativeByte(v.word);
  if (!b) return std::nullopt;
  return std::string(length, *b);
}

// Returns the number as an integer counted in units of 10 to the power -scale: 12.5 with scale 2
// gives 1250. Of the figuratives only zero is accepted.
std::optional<long long> scaledNumber(const LiteralValue& v, int scale) {
  if (v.kind == Kind::Figurative) {
    if (copybook::figurativeOf(v.word) == Figurative::Zero) return 0;
    return std::nullopt;
  }
  if (v.kind != Kind::Number) return std::nullopt;
  std::string_view w = v.word;
  bool negative = false;
  if (!w.empty() && (w[0] == '+' || w[0] == '-')) {
    negative = w[0] == '-';
    w.remove_prefix(1);
  }
  long long value = 0;
  int decimals = 0;  // kept after the point, at most `scale`
  bool point = false, any = false;
  for (char ch : w) {
    if (ch == '.' && !point) {
      point = true;
      continue;
    }
    if (ch < '0' || ch > '9') return std::nullopt;
    any = true;
    // Digits beyond the scale have to be zero, so that nothing is lost: with scale 1, 12.50 gives
    // 125 and 12.55 is refused.
    if (point && decimals == scale) {
      if (ch != '0') return std::nullopt;
      continue;
    }
    if (point) ++decimals;
    // Checked before the multiplication, so value holds at most 18 digits here and cannot
    // overflow; leading zeros do not count.
    if (value > 99999999999999999LL) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  // Refuses a sign or a point without digits.
  if (!any) return std::nullopt;
  // Supplies the decimals that were not written: 12 with scale 2 is multiplied by 100.
  value *= powerOfTen(scale - decimals);
  return negative ? -value : value;
}

}  // namespace qv::copyc
