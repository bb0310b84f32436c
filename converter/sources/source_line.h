// The line in hand while a pass converts a program: the record as read and in upper case, its
// layout, its words, and how it is to be written. The scanner fills it, the rules change it and
// the output writes it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv::sources {

constexpr std::size_t kLineLength = 255;
constexpr int kWordSlots = 30;

// Which columns of a line are COBOL text, and where the marks of a changed line go.
enum class SourceLayout {
  Unknown,   // "001254": columns 1-254 until a heading or a comment line tells
  Columns74, // "001074": text in columns 1-74, no sequence area
  Fixed,     // "007066": sequence numbers in 1-6, text in 7-72
};
int firstColumn(SourceLayout layout);
int columnCount(SourceLayout layout);

// The word text up to its last character above X'20' (X'FF' counts).
std::string_view wordText(std::string_view word);
// The text up to its first blank.
std::string_view upToBlank(std::string_view word);
inline bool isBlankWord(std::string_view word) { return wordText(word).empty(); }
// `text` blank-padded or cut to 255.
std::string padded(std::string_view text);

struct SourceLine {
  std::string source = std::string(kLineLength, ' ');  // SOURCE-LINE: only the comment mark changes it
  std::string upper = std::string(kLineLength, ' ');   // UPPER-LINE
  SourceLayout layout = SourceLayout::Unknown;
  int indent = 1;                                       // LINE-INDENT, within the scanned columns
  std::array<std::string, kWordSlots + 1> words;        // slots 1 to 30; [0] unused
  int wordCount = 0;                                    // WORD-COUNT: words split + 1
  int wordCountAsRead = 0;                              // as the scanner left it
  bool textPastWords = false;                           // text after the 30th word was not split
  bool wordPushedOut = false;                           // a word fell off the full table
  char status = 'R';                                    // LINE-STATUS: 'R' as read, 'W' rebuilt, 'I' insert line

  std::string& word(int slot) { return words[static_cast<std::size_t>(slot)]; }
  void clearWords();
  // OPEN-WORD-SLOT: slots p to 29 move one place right and the count grows by one; slot p keeps
  // its text. On a full table the 30th word is lost, which the line remembers.
  void openWordSlot(int p);
};

}  // namespace qv::sources
