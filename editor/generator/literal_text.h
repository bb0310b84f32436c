// The small text routines of the copybook: hexadecimal digits of bytes (CRHEXIFY), upper-casing
// (CRUPCASE), complete literals (CRQUOTER) and long literals continued over lines (CRQUOTFX).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editor/generator/line_writer.h"

namespace qv::generator {

// Two upper-case hexadecimal digits per byte, high nibble first.
std::string CRHEXIFY(std::span<const std::uint8_t> bytes);
inline std::string CRHEXIFY(std::string_view bytes) {
  return CRHEXIFY(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Upper-cases the text in place with the Windows rules of the current locale.
void CRUPCASE(std::span<char> text);

// The delimiter of every literal made of the text: an apostrophe, or a quotation mark when the
// text holds an apostrophe and no quotation mark. It is chosen once for the whole text, so that
// the pieces of a continued literal all use the same one.
char literalDelimiter(std::string_view text);

// A closed literal of the text: the delimiter, the text with each delimiter in it doubled, the
// delimiter. A text holding both kinds of quote keeps both; the compiler undoes the doubling.
std::string closedLiteral(std::string_view text, char delimiter);

// CRQUOTER: the closed literal of the text without its trailing blanks (one character is kept).
std::string CRQUOTER(std::string_view text);

// Where the lines of a long literal go: style 'O' pieces start at `column` and hold at most
// `pieceLimit` characters of the text; style 'A' pieces start at column 18 (fixed format). The
// last line ends with `ending` right after the literal.
struct LiteralLines {
  int column = 15;
  int pieceLimit = 160;
  std::string_view ending = ".";
};

// CRQUOTFX over a whole text: writes it as one value on lines of its own, beginning on a new line,
// as closed pieces joined by " &" (style 'O') or as one literal continued with "-" in column 7
// (style 'A'). Every line ends by column 72 and the pieces together hold exactly the text's bytes.
// The text must not be empty.
void writeLiteralLines(LineWriter& out, std::string_view text, Continuation style,
                       const LiteralLines& layout);

}  // namespace qv::generator
