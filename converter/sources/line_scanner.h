// The scanning of one source line: its layout found from headings and comment lines, comment and
// blank lines told apart, literals kept whole over their blanks (held as X'FF') and their case,
// and the scanned columns cut into at most 30 words plus the period or comma that ends the line.
#pragma once

#include "converter/sources/source_line.h"

namespace qv::sources {

// What lives from line to line while a program is scanned.
struct ScanState {
  bool literalOpen = false;  // LITERAL-OPEN, with the mark that opened it and its line
  char quote = 0;
  long literalLine = 0;
  bool procedureSeen = false;  // PROCEDURE DIVISION read: parentheses become words of their own
  bool scanComments = false;   // SCANCOMMENTS: comment lines are scanned like any other
};

enum class Scanned { Words, WriteThrough };

// Steps after the read: `line.source` holds the record; fills the upper-case copy, adjusts the
// layout, and either tells the caller to write the line through (a comment line in skip mode, a
// blank line) or leaves its words. `linesRead` is the line's number in the pass.
Scanned scanLine(SourceLine& line, ScanState& state, long linesRead);

}  // namespace qv::sources
