// The one table of the keywords, from keyword_list.inc, and its look-up by text.
#include "converter/sources/keywords.h"

#include <array>

namespace qv::sources {
namespace {

// Expands each entry of the included list into a constant table and searches it by text; the build
// stops when the table's size or a keyword's length breaks the header's constants.
#define QV_KEYWORD(text, family, target, test, inverted, action) \
  Keyword{text, Family::family, Target::target, Test::test, inverted, Action::action},
constexpr Keyword kKeywords[] = {
#include "converter/sources/keyword_list.inc"
};
#undef QV_KEYWORD
static_assert(std::size(kKeywords) == kKeywordCount);

constexpr bool lengthsFit() {
  for (const Keyword& k : kKeywords) {
    if (k.text.size() > kKeywordLength) return false;
  }
  return true;
}
static_assert(lengthsFit(), "a keyword is written in at most 15 columns");

}  // namespace

const Keyword* findKeyword(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // The comparison heeds case, and the pointer returned stays valid, since the table is static.
  for (const Keyword& k : kKeywords) {
    if (k.text == text) return &k;
  }
  return nullptr;
}

int offsetOf(Target target) {
  switch (target) {
    case Target::Next: return 1;
    case Target::Next2: return 2;
    case Target::Prior: return -1;
    case Target::Prior2: return -2;
    // Line and the save slots share 0 with Word, so an offset of 0 alone does not tell them apart.
    default: return 0;
  }
}

}  // namespace qv::sources
