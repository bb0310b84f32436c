// Items land in a 202-column image; write() refuses to let anything past column 72 reach the
// file: such text would be silently ignored by a compiler, so it is cut and the line marked faulty.
#include "editor/generator/line_writer.h"

#include <algorithm>
#include <cstdio>

namespace qv::generator {

LineWriter::LineWriter(SourceFormat format, bool runningOffsets)
    : format_(format), runningOffsets_(runningOffsets) {
  image_.fill(' ');
}

void LineWriter::fault(std::string_view reason) {
  faults_.push_back("line " + std::to_string(lines_ + pendingBlank_ + 1) + ": " + std::string(reason));
}

void LineWriter::place(int column, std::string_view text) {
  if (column < 1) column = 1;
  // An empty text only moves the position for next(); used_ stays, so it adds nothing to the line.
  if (text.empty()) {
    column_ = std::max(column_, column - 1);
    return;
  }
  const int room = kLineImageWidth - column + 1;
  if (room <= 0 || static_cast<int>(text.size()) > room) {
    fault("item past column 202 cut");
    if (room <= 0) return;
    text = text.substr(0, static_cast<std::size_t>(room));
  }
  std::copy(text.begin(), text.end(), image_.begin() + (column - 1));
  // column_ follows the latest item, even back to the left, while used_ keeps the furthest column
  // for write().
  column_ = column + static_cast<int>(text.size()) - 1;
  used_ = std::max(used_, column_);
}

void LineWriter::at(int column, std::string_view text) {
  place(column, text);
}

void LineWriter::next(std::string_view text, int gap) {
  place(column_ + 1 + gap, text);
}

void LineWriter::wrapAt(int column, std::string_view text, int continuation) {
  // An item of 20 characters at column 54 would end in column 73, so it wraps. On a line without
  // text it stays where it is, so that no empty record is written.
  if (column + static_cast<int>(text.size()) - 1 > kRightMargin && used_ > 0) {
    write();
    column = continuation;
  }
  place(column, text);
}

void LineWriter::wrapNext(std::string_view text, int gap, int continuation) {
  wrapAt(column_ + 1 + gap, text, continuation);
}

void LineWriter::comment(std::string_view text, int column) {
  place(f() + 1, std::string_view(&copybook::kCommentIndicator, 1));
  if (!text.empty()) place(column, text);
}

void LineWriter::comment(copybook::LineKind kind, std::string_view text) {
  place(f() + 1, copybook::commentMarkOf(kind));
  place(f() + 1 + copybook::kMarkedTextOffset, text);
}

void LineWriter::continuation() {
  place(f() + 1, std::string_view(&copybook::kContinuationIndicator, 1));
}

void LineWriter::offset(int value) {
  char digits[8];
  // Five digits at most: 123456 shows as 23456. column_ is not moved, so column() and next()
  // ignore the offset.
  std::snprintf(digits, sizeof digits, "%5d", value % 100000);
  std::copy(digits, digits + 5, image_.begin());
  used_ = std::max(used_, 5);
}

void LineWriter::write() {
  for (; pendingBlank_ > 0; --pendingBlank_) {
    text_ += "\r\n";
    ++lines_;
  }
  int end = std::min(used_, kRightMargin);
  if (used_ > kRightMargin) {
    // Blanks past the margin are dropped silently; only another character there is a fault.
    if (std::any_of(image_.begin() + kRightMargin, image_.begin() + used_, [](char c) { return c != ' '; }))
      fault("text past column 72 cut");
  }
  // An open literal gets its full 72 columns, even where used_ ends earlier; keep_ holds for this
  // one line.
  if (!keep_)
    while (end > 0 && image_[static_cast<std::size_t>(end - 1)] == ' ') --end;
  else
    end = kRightMargin;
  text_.append(image_.data(), static_cast<std::size_t>(end));
  text_ += "\r\n";
  ++lines_;
  image_.fill(' ');
  column_ = 0;
  used_ = 0;
  keep_ = false;
}

}  // namespace qv::generator
