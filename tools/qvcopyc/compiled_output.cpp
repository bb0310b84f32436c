// The header, the data and the manifest of a compiled copybook. A name that the copybook uses
// twice is qualified in the header by its group ("NAME_OF_GROUP"), as a COBOL program qualifies it.
#include "tools/qvcopyc/compiled_output.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "tools/qvcopyc/area_values.h"

namespace qv::copyc {
namespace {

// Turns a laid-out copybook into three texts: a C++ header, the C source of the areas and a proof
// manifest, each built up in a string and returned to the caller. All three take their area
// numbers from the same function, so array names, the area in each item and the binary file names
// agree. The header settles its identifiers in one pass first, then looks them up by item and
// condition index. The items must already be placed and the areas filled, since indexes, offsets
// and bytes are used as they stand.
constexpr std::size_t kBytesPerLine = 64;

// The C++ names of the items and of their conditions, each used once.
struct Names {
  // Parallel to the copybook's items; an empty string stands for a FILLER.
  std::vector<std::string> items;
  // Indexed by item, then by the condition's place within that item.
  std::vector<std::vector<std::string>> conditions;
};

// Items and conditions share one set of used names because the header declares both in the same
// namespace. Names are taken in copybook order, so the first use keeps the plain form and only
// later ones are qualified.
Names namesOf(const CompiledCopybook& c) {
  Names n;
  std::set<std::string> used;
  const auto take = [&](std::string id, int parent) {
    // Only the immediate parent qualifies: a second STATUS under GROUP-B becomes
    // STATUS_OF_GROUP_B. Under a nameless parent the name goes on unchanged to the numbering
    // below.
    if (used.count(id) > 0 && parent >= 0 && !c.items[static_cast<std::size_t>(parent)].name.empty())
      id += "_OF_" + identifierOf(c.items[static_cast<std::size_t>(parent)].name);
    std::string unique = id;
    // Settles what qualifying could not: if A_OF_B is taken too, the next is A_OF_B_2, then
    // A_OF_B_3.
    for (int k = 2; used.count(unique) > 0; ++k) unique = id + "_" + std::to_string(k);
    used.insert(unique);
    return unique;
  };
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    const DataItem& item = c.items[i];
    n.items.push_back(item.name.empty() ? std::string() : take(identifierOf(item.name), item.parent));
    auto& conditions = n.conditions.emplace_back();
    // A condition's parent is the item that carries it, not that item's group.
    for (const Condition& k : item.conditions) conditions.push_back(take(identifierOf(k.name), static_cast<int>(i)));
  }
  return n;
}

// A C string literal of the bytes: printable characters as they are, the others as three octal
// digits, which no following character can extend.
std::string quoted(std::string_view bytes) {
  std::string out = "\"";
  for (char ch : bytes) {
    // Unsigned, so that bytes from 0x80 up shift to digits 0 to 3 instead of going negative.
    const auto b = static_cast<unsigned char>(ch);
    // The question mark is escaped as well, because two of them in a row could begin a trigraph in
    // C.
    if (b >= 0x20 && b < 0x7F && ch != '"' && ch != '\\' && ch != '?') {
      out += ch;
    } else {
      out += '\\';
      // For example, 0xC1 gives 3, 0 and 1, written \301.
      out += static_cast<char>('0' + (b >> 6));
      out += static_cast<char>('0' + ((b >> 3) & 7));
      out += static_cast<char>('0' + (b & 7));
    }
  }
  return out + "\"";
}

// The number of each area: the digit that ends its 01-level name ("PANEL-4" is area 4), or its
// place among the areas where names give none or give one twice.
std::vector<int> areaNumbers(const CompiledCopybook& c) {
  std::vector<int> numbers;
  std::set<int> seen;
  bool named = true;
  for (const Area& a : c.areas) {
    const std::string& n = c.items[static_cast<std::size_t>(a.item)].name;
    const int digit = n.size() > 2 && n[n.size() - 2] == '-' && n.back() >= '1' && n.back() <= '9' ? n.back() - '0' : 0;
    named = named && digit > 0 && seen.insert(digit).second;
    numbers.push_back(digit);
  }
  // One area without a usable digit, or with a repeated one, renumbers them all: PANEL-2, PANEL-4,
  // WORK become 1, 2, 3.
  if (!named)
    for (std::size_t a = 0; a < numbers.size(); ++a) numbers[a] = static_cast<int>(a + 1);
  return numbers;
}

std::string areaName(std::string_view name, int number) {
  return std::string(name) + "_P" + std::to_string(number);
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// Values are gathered completely before a declaration is begun, so one that cannot be converted
// leaves just a remark in the header, never half a constant.
void conditionLine(std::string& out, const DataItem& var, const Condition& k, const std::string& id) {
  if (var.category == Category::Numeric) {
    std::vector<std::pair<long long, long long>> ranges;
    for (const Condition::Entry& e : k.values) {
      // Constants are integers in units of the item's last decimal: with a scale of 2, 1.5 becomes
      // 150.
      const auto first = scaledNumber(e.first, var.scale);
      const auto last = e.last.kind == copybook::ItemValue::Kind::None ? first : scaledNumber(e.last, var.scale);
      if (!first || !last) {
        out += "// " + k.name + ": a value that is no number of its item\n";
        return;
      }
      ranges.emplace_back(*first, *last);
    }
    // A lone value becomes a plain constant; anything else becomes an array of ranges, so 1 THRU 3
    // and 7 give {1, 3}, {7, 7}.
    if (ranges.size() == 1 && ranges[0].first == ranges[0].second) {
      out += "inline constexpr long " + id + " = " + std::to_string(ranges[0].first) + ";\n";
      return;
    }
    out += "inline constexpr qv::copybook::ValueRange " + id + "[] = {";
    for (std::size_t r = 0; r < ranges.size(); ++r)
      out += (r > 0 ? ", {" : "{") + std::to_string(ranges[r].first) + ", " + std::to_string(ranges[r].second) + "}";
    out += "};\n";
    return;
  }
  std::vector<std::string> texts;
  for (const Condition::Entry& e : k.values) {
    // Padded to the item's full length, so the constant can be compared with all the item's bytes.
    const auto bytes = textBytes(e.first, var.length);
    if (!bytes) {
      out += "// " + k.name + ": a value that does not fit its item\n";
      return;
    }
    texts.push_back(*bytes);
  }
  // The size is that of the raw bytes, not of the escaped text, and is given explicitly because a
  // view made from the pointer alone would end at the first zero byte.
  const auto view = [](const std::string& t) { return "std::string_view{" + quoted(t) + ", " + std::to_string(t.size()) + "}"; };
  if (texts.size() == 1) {
    out += "inline constexpr std::string_view " + id + " = " + view(texts[0]) + ";\n";
    return;
  }
  out += "inline constexpr std::string_view " + id + "[] = {";
  for (std::size_t t = 0; t < texts.size(); ++t) out += (t > 0 ? ", " : "") + view(texts[t]);
  out += "};\n";
}

}  // namespace

std::string binaryName(std::string_view name, int area) {
  return std::string(name) + "." + std::to_string(area) + ".bin";
}

std::vector<int> areaNumbersOf(const CompiledCopybook& c) {
  return areaNumbers(c);
}

std::string identifierOf(std::string_view cobolName) {
  std::string id = upper(cobolName);
  for (char& ch : id)
    if (ch == '-') ch = '_';
  // A C++ identifier cannot begin with a digit: 4TH-LINE becomes P4TH_LINE.
  return !id.empty() && id[0] >= '0' && id[0] <= '9' ? "P" + id : id;
}

std::string headerText(const CompiledCopybook& c, std::string_view name, std::string_view source) {
  const Names names = namesOf(c);
  const std::vector<int> numbers = areaNumbers(c);
  std::string out = "// The panel areas of " + std::string(source) +
                    " as a COBOL program that COPYs it sees them, made by the copybook compiler\n"
                    "// at build time: change the copybook, never this file.\n"
                    "#pragma once\n\n#include <cstddef>\n#include <string_view>\n\n#include \"common/copybook_item.h\"\n\n"
                    "extern \"C\" {\n";
  for (std::size_t a = 0; a < c.areas.size(); ++a)
    out += "extern unsigned char " + areaName(name, numbers[a]) + "[" + std::to_string(c.areas[a].bytes.size()) + "];\n";
  out += "}\n\nnamespace " + std::string(name) + " {\n\n// By area number, from 1.\ninline unsigned char* const kAreas[] = {";
  const int last = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
  // Gaps are filled with nullptr so that the area number minus one stays the index: areas 2 and 4
  // give nullptr, P2, nullptr, P4.
  for (int n = 1; n <= last; ++n) {
    const auto a = std::find(numbers.begin(), numbers.end(), n);
    out += (n > 1 ? ", " : "") + (a == numbers.end() ? std::string("nullptr") : areaName(name, n));
  }
  out += "};\n// The bytes of the item (of its first occurrence).\n"
         "inline unsigned char* at(const qv::copybook::Item& item) { return kAreas[item.area - 1] + item.offset; }\n\n";
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    const DataItem& item = c.items[i];
    // A FILLER gets no Item, but its conditions are still written below.
    if (!names.items[i].empty())
      out += "inline constexpr qv::copybook::Item " + names.items[i] + "{" +
             std::to_string(numbers[static_cast<std::size_t>(item.area)]) + ", " +
             std::to_string(item.offset) + ", " + std::to_string(item.length) + ", " + std::to_string(item.occurs) + "};\n";
    for (std::size_t k = 0; k < item.conditions.size(); ++k)
      conditionLine(out, item, item.conditions[k], names.conditions[i][k]);
  }
  return out + "\n}  // namespace " + std::string(name) + "\n";
}

std::string dataText(const CompiledCopybook& c, std::string_view name, std::string_view source) {
  const std::vector<int> numbers = areaNumbers(c);
  std::string out = "/* The initial panel areas of " + std::string(source) +
                    ", made by the copybook compiler at build time.\n"
                    "   Writable on purpose: the runtime and the program write into them. */\n";
  for (std::size_t a = 0; a < c.areas.size(); ++a) {
    const std::string& bytes = c.areas[a].bytes;
    out += "\nunsigned char " + areaName(name, numbers[a]) + "[" + std::to_string(bytes.size()) + "] =";
    // Cut before escaping, so no octal escape is split; the C compiler joins the pieces again. 130
    // bytes make lines of 64, 64 and 2. The declared size leaves no room for the literal's closing
    // zero, which C permits and C++ does not.
    for (std::size_t at = 0; at < bytes.size(); at += kBytesPerLine)
      out += "\n    " + quoted(std::string_view(bytes).substr(at, kBytesPerLine));
    out += ";\n";
  }
  return out;
}

std::string proofManifest(const CompiledCopybook& c, std::string_view name, std::string_view file, char format) {
  // Counted in upper case, since COBOL names ignore case, and with conditions included, as they
  // too make a name ambiguous.
  std::map<std::string, int> uses;
  for (const DataItem& item : c.items) {
    if (!item.name.empty()) ++uses[upper(item.name)];
    for (const Condition& k : item.conditions) ++uses[upper(k.name)];
  }
  const std::vector<int> numbers = areaNumbers(c);
  const std::string f(file);
  std::string out = "compile " + f + " " + format + "\n";
  for (std::size_t a = 0; a < c.areas.size(); ++a) {
    const DataItem& top = c.items[static_cast<std::size_t>(c.areas[a].item)];
    if (!top.name.empty())
      out += "bytes " + f + " " + top.name + " " + binaryName(name, numbers[a]) + "\n";
  }
  for (const DataItem& item : c.items) {
    const DataItem& top = c.items[static_cast<std::size_t>(c.areas[static_cast<std::size_t>(item.area)].item)];
    // The 01-level item is left out here because its bytes line already covers it.
    if (item.name.empty() || top.name.empty() || &item == &top || uses[upper(item.name)] != 1) continue;
    std::string subscripts;
    // One subscript for each table from the item upwards: an item in a table within a table gets
    // (1,1), the first occurrence, which is where its offset points. An OCCURS of 1 still counts,
    // hence the flag rather than the number.
    for (const DataItem* p = &item; p != nullptr; p = p->parent >= 0 ? &c.items[static_cast<std::size_t>(p->parent)] : nullptr)
      if (p->table) subscripts += subscripts.empty() ? "1" : ",1";
    out += "layout " + f + " " + item.name + (subscripts.empty() ? "" : "(" + subscripts + ")") + " " + top.name + " " +
           std::to_string(item.offset) + " " + std::to_string(item.length) + "\n";
  }
  return out;
}

}  // namespace qv::copyc
