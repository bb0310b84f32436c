// The line image of a copybook and its one write-line step: items are placed by column, after the
// previous item or wrapped to a continuation column, and nothing is ever written past column 72.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "floor/copybook/source_format.h"

namespace qv::generator {

// The generator writes in the terms of the copybook format.
using copybook::Continuation;
using copybook::kRightMargin;
using copybook::SourceFormat;

constexpr int kLineImageWidth = 202;
constexpr int kCommentColumn = 33;  // where the text of most comment lines begins

class LineWriter {
 public:
  LineWriter(SourceFormat format, bool runningOffsets);

  SourceFormat format() const { return format_; }
  int f() const { return copybook::formatBase(format_); }
  bool runningOffsets() const { return runningOffsets_; }

  // A literal at a column (1-based); an item that would pass the image is cut and marked faulty.
  void at(int column, std::string_view text);
  // Right after the previous item, `gap` columns further.
  void next(std::string_view text, int gap = 0);
  // As at() and next(), but an item that would pass column 72 goes whole to a new line at the
  // continuation column.
  void wrapAt(int column, std::string_view text, int continuation);
  void wrapNext(std::string_view text, int gap, int continuation);
  // "*" at F+1 and a text at the column.
  void comment(std::string_view text = {}, int column = kCommentColumn);
  // The mark of a kind of comment line at F+1 ("*:- ") and the text where its texts begin.
  void comment(copybook::LineKind kind, std::string_view text = {});
  // The continuation indicator "-" at F+1.
  void continuation();
  // The item's offset in its area, in columns 1 to 5 without leading zeros.
  void offset(int value);
  // The line ends inside an open literal: its blanks up to column 72 belong to the literal and
  // are written, not dropped.
  void keepToMargin() { keep_ = true; }
  // Raises the count of empty lines written before the next line.
  void blankLinesBefore(int count) { pendingBlank_ += count; }
  // Writes the line image as one record and clears it.
  void write();

  // The column of the last character placed on this line; 0 on an empty line.
  int column() const { return column_; }
  int lineCount() const { return lines_; }
  // The copybook as written so far: CR LF records, trailing blanks dropped.
  const std::string& text() const { return text_; }
  // Why lines were marked faulty, each with its line number.
  const std::vector<std::string>& faults() const { return faults_; }
  void fault(std::string_view reason);

 private:
  void place(int column, std::string_view text);

  SourceFormat format_;
  bool runningOffsets_;
  std::array<char, kLineImageWidth> image_;
  int column_ = 0;
  int used_ = 0;  // the last column that holds a character
  bool keep_ = false;
  int pendingBlank_ = 0;
  int lines_ = 0;
  std::string text_;
  std::vector<std::string> faults_;
};

}  // namespace qv::generator
