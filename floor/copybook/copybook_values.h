// The VALUE of one data item, gathered over its tokens and lines as COBOL writes it: literals
// joined by "&" or continued with "-" in the indicator column and a reopening quote, hexadecimal
// literals, figurative constants and numbers. Doubled quotes inside a literal stand for one.
//
//   ItemValue v;
//   v.expectWord();                          // after "05 X PIC X(5)": VALUE may follow
//   i = v.take(line, tokens, i);             // on this line and the next ones while collecting()
//   if (v.complete() && v.kind() == ItemValue::Kind::Text) use(v.bytes());
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "floor/copybook/copybook_lines.h"
#include "floor/copybook/copybook_tokens.h"

namespace qv::copybook {

// Hexadecimal digits two by two, upper or lower case; any other character counts as the digit 0
// and is counted as strange. An unpaired last digit is dropped when the literal ends.
class HexDigits {
 public:
  void add(std::string_view digits, std::string& bytes);
  void end() { half_ = -1; }
  int strange() const { return strange_; }

 private:
  int half_ = -1;  // the first digit of a pair still waiting for its second
  int strange_ = 0;
};

class ItemValue {
 public:
  enum class Kind { None, Text, Hex, Figurative, Number };

  // Room kept for one value; what goes beyond is dropped and noted.
  static constexpr std::size_t kLongestValue = 65536;

  void reset();
  // The item has been read up to its clauses: VALUE may still come, on this line or a later one.
  void expectWord();
  // The word VALUE has been read: the value follows.
  void expectValue();

  // Takes what belongs to the value from tokens[i] on; returns the index of the first token left.
  std::size_t take(const CopybookLine& line, const std::vector<Token>& tokens, std::size_t i);
  // Whether a token on a later line may still belong to the value.
  bool collecting() const { return state_ != State::Idle && state_ != State::Done; }
  // Ends the value where it stands (the next item begins).
  void finish();
  bool complete() const { return state_ == State::Done && kind_ != Kind::None; }

  Kind kind() const { return kind_; }
  // The characters of the literals, or the bytes of the hexadecimal ones.
  const std::string& bytes() const { return bytes_; }
  // A figurative constant or a number, without its period.
  std::string_view word() const { return word_; }
  int strangeDigits() const { return hex_.strange(); }
  bool cut() const { return cut_; }

 private:
  enum class State { Idle, WantWord, WantValue, AfterPiece, Open, Done };

  std::size_t piece(const Token& t, std::size_t quote);
  void append(std::string_view text);

  State state_ = State::Idle;
  Kind kind_ = Kind::None;
  bool hexPiece_ = false;  // the piece being read is hexadecimal
  std::string bytes_;
  std::string word_;
  HexDigits hex_;
  bool cut_ = false;
  std::string piece_, decoded_;  // one piece's text and its bytes, their room kept from line to line
};

}  // namespace qv::copybook
