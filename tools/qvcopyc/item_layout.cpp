// Pictures and places: each elementary item's category, digits and length from its PICTURE and
// USAGE, each group as long as its subordinates, a REDEFINES over the item it names; every 01-level
// item an area of its own, held to the largest area the runtime takes.
#include <algorithm>
#include <cctype>
#include <optional>

#include "floor/copybook/copybook_tokens.h"
#include "tools/qvcopyc/area_values.h"
#include "tools/qvcopyc/copybook_items.h"

namespace qv::copyc {
namespace {

struct AreaLimit {
  char suffix;
  std::uint32_t bytes;
};

// The largest panel areas the runtime takes, by the digit that ends the area's name; a plain
// (unpacked) image is held to the runtime's largest image.
constexpr AreaLimit kAreaLimits[] = {{'1', 32174}, {'2', 32767}, {'3', 32006}, {'4', 32388}};
constexpr std::uint32_t kLargestPlainImage = 32306;
constexpr std::size_t kPackedLengthAt = 6;  // of the image's header: 0 in a plain image

constexpr int kLargestDigits = 18;

// The bytes of a binary item of so many digits, as the compilers the copybooks serve store them.
std::uint32_t binaryLength(int digits) {
  return digits <= 2 ? 1 : digits <= 4 ? 2 : digits <= 9 ? 4 : 8;
}

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

class Layout {
 public:
  explicit Layout(CompiledCopybook& c) : c_(c) {}

  void run() {
    for (DataItem& item : c_.items)
      if (!failed() && !item.picture.empty()) picture(item);
    for (std::size_t i = 0; i < c_.items.size() && !failed(); ++i) {
      if (c_.items[i].parent >= 0) continue;
      const int area = static_cast<int>(c_.areas.size());
      c_.areas.push_back({static_cast<int>(i), {}});
      place(static_cast<int>(i), area, 0);
    }
  }

  // After the areas hold their bytes, which say whether an image is packed.
  void limits() {
    for (const Area& a : c_.areas)
      if (!failed()) limit(c_.items[static_cast<std::size_t>(a.item)], a.bytes);
  }

 private:
  bool failed() const { return !c_.errors.empty(); }
  void fail(int line, std::string message) {
    if (!failed()) c_.errors.push_back({line, std::move(message)});
  }

  void picture(DataItem& item) {
    int alphanumeric = 0, digits = 0, scale = 0;
    bool point = false;
    const std::string& p = item.picture;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(p[i])));
      long long count = 1;
      if (i + 1 < p.size() && p[i + 1] == '(') {
        const std::size_t close = p.find(')', i + 2);
        const auto n = close == std::string::npos ? std::nullopt : copybook::numberOf(p.substr(i + 2, close - i - 2));
        if (!n || *n < 1 || *n > 65535) return fail(item.line, "the PICTURE " + p + " has a bad repeat count");
        count = *n;
        i = close;
      }
      if (ch == 'X' || ch == 'A') {
        alphanumeric += static_cast<int>(count);
      } else if (ch == '9') {
        digits += static_cast<int>(count);
        if (point) scale += static_cast<int>(count);
      } else if (ch == 'S' && i == 0 && count == 1) {
        item.signedNumber = true;
      } else if (ch == 'V' && !point && count == 1) {
        point = true;
      } else {
        return fail(item.line, "the PICTURE " + p + " is not one the compiler lays out");
      }
    }
    if (alphanumeric > 0 && (digits > 0 || item.signedNumber || point))
      return fail(item.line, "the PICTURE " + p + " mixes characters and digits");
    if (alphanumeric > 0) {
      if (item.usage == Usage::Binary) return fail(item.line, "a binary item needs a numeric PICTURE");
      item.category = Category::Alphanumeric;
      item.length = static_cast<std::uint32_t>(alphanumeric);
      return;
    }
    if (digits == 0 || digits > kLargestDigits) return fail(item.line, "the PICTURE " + p + " holds no or too many digits");
    item.category = Category::Numeric;
    item.digits = digits;
    item.scale = scale;
    item.length = item.usage == Usage::Binary ? binaryLength(digits) : static_cast<std::uint32_t>(digits);
  }

  void place(int index, int area, std::uint32_t offset) {
    DataItem& item = c_.items[static_cast<std::size_t>(index)];
    item.area = area;
    item.offset = offset;
    if (!item.picture.empty()) return;
    if (item.children.empty()) return fail(item.line, "the group " + label(item) + " holds no items");
    std::uint32_t at = offset;
    for (const int child : item.children) {
      const DataItem& ch = c_.items[static_cast<std::size_t>(child)];
      if (ch.redefines.empty()) {
        place(child, area, at);
        at += span(child);
      } else {
        redefinition(item, child);
      }
      if (failed()) return;
      if (at > 0xFFFFFF) return fail(ch.line, "the group " + label(item) + " grows too large");
    }
    item.length = at - offset;
  }

  // A REDEFINES lies over the nearest sibling before it that has the name and is no redefinition
  // itself, and may not be longer than that item.
  void redefinition(const DataItem& group, int child) {
    const DataItem& ch = c_.items[static_cast<std::size_t>(child)];
    const DataItem* target = nullptr;
    for (const int sibling : group.children) {
      if (sibling == child) break;
      const DataItem& s = c_.items[static_cast<std::size_t>(sibling)];
      if (s.redefines.empty() && sameName(s.name, ch.redefines)) target = &s;
    }
    if (target == nullptr) return fail(ch.line, "REDEFINES names " + ch.redefines + ", which is no item before it");
    place(child, target->area, target->offset);
    if (!failed() && span(child) > target->length * target->occurs)
      fail(ch.line, "the redefinition is larger than " + ch.redefines);
  }

  std::uint32_t span(int index) const {
    const DataItem& item = c_.items[static_cast<std::size_t>(index)];
    return item.length * item.occurs;
  }

  void limit(const DataItem& area, const std::string& bytes) {
    const char suffix = area.name.size() > 2 && area.name[area.name.size() - 2] == '-' ? area.name.back() : ' ';
    for (const AreaLimit& l : kAreaLimits) {
      if (l.suffix != suffix) continue;
      const bool plain = suffix == '2' && bytes.size() >= kPackedLengthAt + 4 &&
                         bytes.compare(kPackedLengthAt, 4, std::string(4, '\0')) == 0;
      const std::uint32_t most = plain ? kLargestPlainImage : l.bytes;
      if (area.length > most)
        fail(area.line, "the area " + area.name + " is " + std::to_string(area.length) + " bytes long, more than the " +
                            std::to_string(most) + " the runtime takes");
    }
  }

  static std::string label(const DataItem& item) { return item.name.empty() ? "FILLER" : item.name; }

  CompiledCopybook& c_;
};

}  // namespace

bool layOutItems(CompiledCopybook& c) {
  Layout layout(c);
  layout.run();
  if (!c.errors.empty() || !fillAreas(c)) return false;
  layout.limits();
  return c.errors.empty();
}

}  // namespace qv::copyc
