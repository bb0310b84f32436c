// The lines of a COBOL copybook as the editor's programs read them: the file cut into lines of
// 132 columns, the source format found from its first comment line, each line's kind and the
// spans of its literals, so that a literal with blanks stays one token without marking its bytes.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "floor/copybook/source_format.h"

namespace qv::copybook {

struct CopybookLine {
  std::string text;  // kLineWidth columns, blank-filled
  int number = 0;    // from 1
  int indicator = 1;
  int last = kLineWidth;
  LineKind kind = LineKind::Data;
  bool continuation = false;  // kContinuationIndicator in the indicator column
  // A literal left open over more than four lines was given up at the start of this line.
  bool literalLost = false;
  std::bitset<kLineWidth> literal;  // column c (1-based) at bit c - 1 lies inside a literal

  bool comment() const { return kind != LineKind::Data; }
  // The character of a 1-based column; a blank outside the line.
  char at(int column) const {
    return column >= 1 && column <= kLineWidth ? text[static_cast<std::size_t>(column - 1)] : ' ';
  }
  bool inLiteral(int column) const { return column >= 1 && column <= kLineWidth && literal[column - 1]; }
  // Columns from..to (1-based, both included), cut to the line.
  std::string_view columns(int from, int to) const;
};

// Reads the lines of a copybook held in memory; the source format is settled by the first line
// that shows it, and the literal state runs from line to line.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes);

  // The next line, false at the end of the text.
  bool next(CopybookLine& line);
  SourceFormat format() const { return format_; }

 private:
  void cut(CopybookLine& line, std::string_view raw);
  void settleFormat(const CopybookLine& line);
  void classify(CopybookLine& line) const;
  void trackLiterals(CopybookLine& line);

  std::string_view bytes_;
  std::size_t at_ = 0;
  int number_ = 0;
  bool tabStops_ = false;  // the lines end with LF alone
  SourceFormat format_ = SourceFormat::Unknown;
  char openQuote_ = 0;  // the quote of the literal open at the end of the last data line, or 0
  int openLines_ = 0;
  bool quoted_ = false;  // the last line cut holds a quote
};

}  // namespace qv::copybook
