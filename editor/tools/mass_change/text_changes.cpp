// The string replacements: every string of every language read by its slot, each pair's
// occurrences found in an upper-cased copy and replaced, the text stored again only when a pair
// hit it. The length is taken afresh after each pair and matches never overlap, so a shortened
// text is not scanned past its end and a rebuild never copies backwards.
#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "editor/model/string_layout.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "editor/tools/mass_change/change_sets.h"
#include "runtime/entries.h"

namespace qv::masschange {
namespace {

constexpr std::size_t kOccurrenceLimit = 100;
constexpr std::size_t kTextLimit = 6000;

std::string upper(std::string text) {
  if (text.empty()) return text;
  const auto count = static_cast<std::int32_t>(text.size());
  std::int32_t result = 0;
  QK_CHARUPPERBUFF(text.data(), &count, &result);
  return text;
}

// The text up to its last character above a space.
std::string significant(const std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= ' ') --n;
  return text.substr(0, n);
}

model::StringKey slotKey(int language, std::int32_t slot) {
  model::StringKey key{};
  key.LANGUAGE = static_cast<std::uint16_t>(language);
  std::memcpy(reinterpret_cast<char*>(&key) + offsetof(model::StringKey, NUMBER), &slot, sizeof slot);
  return key;
}

}  // namespace

std::string replacedText(const std::string& original, const std::array<StringPair, 4>& pairs) {
  std::string text = original;
  if (text.size() <= 1) return text;
  for (const StringPair& pair : pairs) {
    const std::string search = upper(significant(pair.search));
    if (search.empty()) continue;
    const std::string replacement = significant(pair.replacement);
    const std::string copy = upper(text);
    std::vector<std::size_t> at;
    for (std::size_t p = 0; p + search.size() <= copy.size() && at.size() < kOccurrenceLimit;) {
      if (copy.compare(p, search.size(), search) == 0) {
        at.push_back(p);
        p += search.size();
      } else {
        ++p;
      }
    }
    if (at.empty()) continue;
    std::string rebuilt;
    std::size_t from = 0;
    for (std::size_t p : at) {
      rebuilt.append(text, from, p - from);
      rebuilt += replacement;
      from = p + search.size();
    }
    rebuilt.append(text, from, std::string::npos);
    if (rebuilt.size() > kTextLimit) rebuilt.resize(kTextLimit);
    text = std::move(rebuilt);
  }
  return text;
}

bool replaceStrings(model::PanelModel& m, const std::array<StringPair, 4>& pairs) {
  bool any = false;
  for (const StringPair& p : pairs) any = any || !significant(p.search).empty();
  if (!any) return false;
  bool changed = false;
  std::vector<char> area(32768);
  model::PanelHeaderRecord counted = m.header;
  const model::StringLayout layout = model::recount(counted);
  for (int language = 1; language <= layout.languages; ++language) {
    for (std::int32_t slot = 1; slot <= layout.perLanguage; ++slot) {
      model::StringKey key = slotKey(language, slot);
      std::fill(area.begin(), area.end(), '\0');
      if (model::QVE_STRING_GET_NTH(m.header, m.strings, m.pool, key, std::span<char>(area.data(), area.size() - 1)) !=
          model::kDone)
        continue;
      const std::string text(area.data(), strnlen(area.data(), area.size()));
      const std::string now = replacedText(text, pairs);
      if (now == text) continue;
      key.CELL = 0;
      if (model::QVE_STRING_PUT(m.header, m.strings, m.pool, key, now) == model::kDone) changed = true;
    }
  }
  return changed;
}

}  // namespace qv::masschange
