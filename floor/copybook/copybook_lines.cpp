// Lines are cut at LF (a CR before it belongs to the line end); whether TABs jump to the stops
// 9, 17, 25, ... is decided once for the file by its first line end, since only files with LF
// alone were written by hand with TABs. A TAB in a CR LF file is one blank.
#include "floor/copybook/copybook_lines.h"

#include <algorithm>

namespace qv::copybook {
namespace {

constexpr int kOpenLineLimit = 4;

bool allOf(std::string_view text, bool (*test)(char)) {
  return std::all_of(text.begin(), text.end(), test);
}

// Marks `count` columns from the 0-based column `from` on, a word at a time.
void markColumns(std::bitset<kLineWidth>& bits, std::size_t from, std::size_t count) {
  if (count == 0) return;
  std::bitset<kLineWidth> span;
  span.set();
  span >>= kLineWidth - count;
  bits |= span << from;
}

}  // namespace

std::string_view CopybookLine::columns(int from, int to) const {
  from = std::max(from, 1);
  to = std::min(to, kLineWidth);
  if (to < from) return {};
  return std::string_view(text).substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

LineReader::LineReader(std::string_view bytes) : bytes_(bytes) {
  const std::size_t end = bytes.find('\n');
  tabStops_ = end != std::string_view::npos && (end == 0 || bytes[end - 1] != '\r');
}

bool LineReader::next(CopybookLine& line) {
  if (at_ >= bytes_.size()) return false;
  std::size_t end = bytes_.find('\n', at_);
  if (end == std::string_view::npos) end = bytes_.size();
  std::string_view raw = bytes_.substr(at_, end - at_);
  at_ = end + 1;
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  line.number = ++number_;
  cut(line, raw);
  if (format_ == SourceFormat::Unknown) settleFormat(line);
  classify(line);
  line.literalLost = false;
  line.literal.reset();
  if (!line.comment()) trackLiterals(line);
  return true;
}

void LineReader::cut(CopybookLine& line, std::string_view raw) {
  line.text.assign(kLineWidth, ' ');
  char* const text = line.text.data();
  int column = 1;  // the next free column
  // Whether a quote was placed: a line without one opens no literal, and its search is spared.
  bool quote = false;
  for (char c : raw) {
    if (column > kLineWidth) break;
    if (c == '\t') {
      column = tabStops_ ? 8 * (column / 8 + 1) + 1 : column + 1;
      continue;
    }
    quote |= c == '\'' || c == '"';
    text[column - 1] = c;
    ++column;
  }
  quoted_ = quote;
}

void LineReader::settleFormat(const CopybookLine& line) {
  const auto blank = [](char c) { return c == ' '; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const int sequenced = columnsOf(SourceFormat::Sequenced).indicator;
  const std::string_view sequence = line.columns(1, sequenced - 1);
  if (line.at(sequenced) == kCommentIndicator && (allOf(sequence, blank) || allOf(sequence, digit))) {
    format_ = SourceFormat::Sequenced;
  } else if (line.at(columnsOf(SourceFormat::Short).indicator) == kCommentIndicator) {
    // Text beyond column 80 shows the long lines of format '3'.
    const std::string_view wide = line.columns(81, kLineWidth);
    const bool text = std::any_of(wide.begin(), wide.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
    format_ = text ? SourceFormat::Long : SourceFormat::Short;
  }
}

void LineReader::classify(CopybookLine& line) const {
  const FormatColumns columns = columnsOf(format_);
  line.indicator = columns.indicator;
  line.last = columns.last;
  const char indicator = line.at(line.indicator);
  line.continuation = indicator == kContinuationIndicator;
  line.kind = LineKind::Data;
  if (indicator != kCommentIndicator) return;
  line.kind = commentKindOf(line.at(line.indicator + 1), line.at(line.indicator + 2), line.at(line.indicator + 3));
}

void LineReader::trackLiterals(CopybookLine& line) {
  if (line.continuation) {
    openQuote_ = 0;
    openLines_ = 0;
  }
  if (openQuote_ != 0 && ++openLines_ > kOpenLineLimit) {
    line.literalLost = true;
    openQuote_ = 0;
    openLines_ = 0;
  }
  // The columns from the indicator to the last, searched quote by quote: most lines hold none.
  if (openQuote_ == 0 && !quoted_) return;
  const int first = std::max(line.indicator, 1), last = std::min(line.last, kLineWidth);
  if (first > last) return;
  const std::string_view columns(line.text.data() + first - 1, static_cast<std::size_t>(last - first + 1));
  std::size_t at = 0;
  while (at < columns.size()) {
    std::size_t end;
    if (openQuote_ == 0) {
      std::size_t open = at;
      while (open < columns.size() && columns[open] != '\'' && columns[open] != '"') ++open;
      if (open == columns.size()) return;
      openQuote_ = columns[open];
      openLines_ = 1;
      at = open;
      end = columns.find(openQuote_, open + 1);
    } else {
      end = columns.find(openQuote_, at);
    }
    const std::size_t stop = end == std::string_view::npos ? columns.size() : end + 1;
    markColumns(line.literal, static_cast<std::size_t>(first - 1) + at, stop - at);
    if (end == std::string_view::npos) return;
    openQuote_ = 0;
    openLines_ = 0;
    at = stop;
  }
}

}  // namespace qv::copybook
