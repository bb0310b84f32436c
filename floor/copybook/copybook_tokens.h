// The tokens of a copybook line and the words among them: tokens are cut at blanks outside the
// line's literal spans, so a literal keeps its blanks and its bytes stay as the file has them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "floor/copybook/copybook_lines.h"

namespace qv::copybook {

struct Token {
  std::string text;
  int column = 0;        // of its first character
  bool literal = false;  // it holds a literal span
};

// The tokens of the text after the indicator column up to the last column; none for a blank
// line. `out` is reused, so that reading a long copybook does not allocate a vector per line.
void tokensOf(const CopybookLine& line, std::vector<Token>& out);
std::vector<Token> tokensOf(const CopybookLine& line);

// A reserved word compared without regard to case, a period after it allowed.
bool isWord(std::string_view token, std::string_view word);
// The token without one period at its end.
std::string_view withoutPeriod(std::string_view token);

// A level number: one or two digits.
std::optional<int> levelOf(std::string_view token);

enum class Figurative { None, Zero, Space, LowValue, LowValues, HighValues, Quote };
// ZERO, ZEROS, ZEROES, SPACE, SPACES, LOW-VALUE, LOW-VALUES, HIGH-VALUE(S), QUOTE(S).
Figurative figurativeOf(std::string_view token);

// The signed value of a number token ("-12.", "0030"), its digits up to its first point; nothing
// when it does not begin with a sign or a digit. Digits beyond the ninth are dropped from the left.
std::optional<long long> numberOf(std::string_view token);

// The bytes a PICTURE describes in display form: X(20) 20, XX 2, S9(4)V99 6.
int pictureLength(std::string_view picture);

}  // namespace qv::copybook
