// The line's layouts and word helpers.
#include "converter/sources/source_line.h"

#include <algorithm>

namespace qv::sources {

// Counted from 1. Together with columnCount, the fixed layout covers columns 7 to 72 (7 + 66 - 1).
int firstColumn(SourceLayout layout) { return layout == SourceLayout::Fixed ? 7 : 1; }

int columnCount(SourceLayout layout) {
  switch (layout) {
    case SourceLayout::Fixed: return 66;
    case SourceLayout::Columns74: return 74;
    default: return 254;
  }
}

std::string_view wordText(std::string_view word) {
  std::size_t n = word.size();
  while (n > 0 && static_cast<unsigned char>(word[n - 1]) <= 0x20) --n;
  return word.substr(0, n);
}

std::string_view upToBlank(std::string_view word) { return word.substr(0, std::min(word.find(' '), word.size())); }

std::string padded(std::string_view text) {
  std::string s(text.substr(0, std::min(text.size(), kLineLength)));
  s.resize(kLineLength, ' ');
  return s;
}

void SourceLine::clearWords() {
  // Every slot gets the full 255 blanks, the unused slot 0 included, so words can be compared at
  // full length.
  for (std::string& w : words) w.assign(kLineLength, ' ');
  wordCount = 0;
  wordCountAsRead = 0;
  textPastWords = false;
  wordPushedOut = false;
}

// Example: with A, B, C and p = 2 the slots become A, B, B, C, and the caller then writes the new
// word into slot 2.
void SourceLine::openWordSlot(int p) {
  if (p < 1 || p > kWordSlots) return;
  if (!isBlankWord(word(kWordSlots)) && p <= kWordSlots) wordPushedOut = true;
  // Runs from the top down, so that each word is copied before its slot is overwritten.
  for (int k = kWordSlots - 1; k >= p; --k) word(k + 1) = word(k);
  wordCount = std::min(wordCount + 1, kWordSlots);
}

}  // namespace qv::sources
