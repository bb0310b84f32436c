// The word rules read in the code, and the one table of the words COBOL reserves.
#include "editor/generator/cobol_words.h"

#include <algorithm>
#include <array>

#include "common/fixed_text.h"

namespace qv::generator {
namespace {

bool letter(char c) {
  return c >= 'A' && c <= 'Z';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}

// The included list must stay in ascending order without regard to length, since the lookup is a
// binary search and would miss words that are out of place.
constexpr std::string_view kReservedWords[] = {
#define QV_RESERVED(word) word,
#include "editor/generator/reserved_words.inc"
#undef QV_RESERVED
};

bool reserved(std::string_view word) {
  return std::binary_search(std::begin(kReservedWords), std::end(kReservedWords), word);
}

}  // namespace

// The first rule broken is the one reported. The empty test must stay ahead of front() and back(),
// which need a character. Each result views a string literal, so it stays valid after the call.
std::string_view cobolWordProblem(std::string_view word) {
  if (word.empty()) return "the name is blank";
  if (static_cast<int>(word.size()) > kWordLimit) return "the name is longer than 30 characters";
  if (!std::all_of(word.begin(), word.end(), [](char c) { return letter(c) || digit(c) || c == '-'; }))
    return "the name holds a character other than A to Z, 0 to 9 and the hyphen";
  if (word.front() == '-' || word.back() == '-') return "the name begins or ends with a hyphen";
  // Digits and inner hyphens alone, such as "12-3", pass the tests above and are refused here.
  if (!std::any_of(word.begin(), word.end(), letter)) return "the name holds no letter";
  if (reserved(word)) return "the name is a word COBOL reserves";
  return {};
}

bool validPanelName(std::string_view name) {
  name = trimmed(name);
  // The length is taken after trimming, and the empty test guards front().
  return !name.empty() && name.size() <= 8 && letter(name.front()) &&
         std::all_of(name.begin(), name.end(), [](char c) { return letter(c) || digit(c) || c == '-'; });
}

}  // namespace qv::generator
