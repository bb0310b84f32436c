// Template lines as the line buffer holds them: a tab moves to the next column after a multiple
// of eight, as COBOL compilers read tabs, a line is cut at column 80 and filled with blanks.
#include "editor/tools/program_shells/shell_template.h"

#include <algorithm>
#include <cstdio>

#include "common/text_lines.h"

namespace qv::shells {
namespace {

constexpr std::size_t kTabStop = 8;
constexpr std::size_t kWidth = kLineWidth;

std::string bufferLine(std::string_view text) {
  std::string line;
  line.reserve(kWidth);
  while (!text.empty() && line.size() < kWidth) {
    const std::size_t tab = text.find('\t');
    // Without a tab, `tab` is npos and the minimum takes the rest of the text, though no more than
    // the room left on the line.
    line.append(text.substr(0, std::min(tab, kWidth - line.size())));
    if (tab == std::string_view::npos) break;
    text.remove_prefix(tab + 1);
    // With "AB" before the tab, 8 - 2 % 8 = 6 blanks bring the next character to column 9; at a
    // length of 8 a full 8 are added. The width is a multiple of the stop, so the fill cannot pass
    // it.
    if (line.size() < kWidth) line.append(kTabStop - line.size() % kTabStop, ' ');
  }
  line.resize(kWidth, ' ');
  return line;
}

// The first "@@" at or after `from`.
std::size_t pairAt(std::string_view line, std::size_t from) {
  for (std::size_t i = from; i + 1 < line.size(); ++i)
    if (line[i] == '@' && line[i + 1] == '@') return i;
  return std::string_view::npos;
}

LineShape shapeOf(std::string_view line) {
  LineShape shape;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '?' || line[i] == '!') shape.directives = true;
    if (line[i] != ' ') shape.end = static_cast<std::uint8_t>(i + 1);
  }
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = pairAt(line, from);
    if (open == std::string_view::npos) break;
    // The search starts behind the opening pair so that this pair cannot close itself. In
    // "@@PANEL@@" open is 0, close is 7 and the next search begins at 9.
    const std::size_t close = pairAt(line, open + 2);
    if (close == std::string_view::npos) break;
    shape.placeholders.push_back({static_cast<std::uint8_t>(open), static_cast<std::uint8_t>(close)});
    from = close + 2;
  }
  return shape;
}

}  // namespace

// Rebuilds shapes_ index for index with lines_, which line(n) and shape(n) rely on, so it has to
// run after the last line is stored.
void ShellTemplate::shapeLines() {
  shapes_.clear();
  shapes_.reserve(lines_.size());
  for (const std::string& l : lines_) shapes_.push_back(shapeOf(l));
}

ShellTemplate ShellTemplate::read(const std::string& path) {
  std::string text;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  bool read = in != nullptr;
  if (read) {
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    // fread gives 0 at the end and on an error alike; ferror tells them apart, so a partly read
    // file becomes Unreadable and not a shorter template.
    read = std::ferror(in) == 0;
    std::fclose(in);
  }
  if (!read) {
    ShellTemplate t;
    t.problem_ = TemplateProblem::Unreadable;
    return t;
  }
  return fromText(text);
}

ShellTemplate ShellTemplate::fromText(std::string_view text) {
  ShellTemplate t;
  for (const std::string_view line : textLines(text)) {
    // Tested before the line is added: 9999 lines pass, a 10000th empties the template.
    if (t.lines_.size() == kTemplateLineLimit) {
      t.lines_.clear();
      t.problem_ = TemplateProblem::TooLong;
      return t;
    }
    t.lines_.push_back(bufferLine(line));
  }
  t.shapeLines();
  return t;
}

const std::string& TemplateReader::blankLine() {
  static const std::string blank(kWidth, ' ');
  return blank;
}

bool TemplateReader::readRecord() {
  // At the end the counter stays on the last line, so further calls keep returning false.
  if (counter_ >= t_.lineCount()) {
    end_ = true;
    line_ = &blankLine();
    return false;
  }
  ++counter_;
  line_ = &t_.line(counter_);
  end_ = false;
  return true;
}

void TemplateReader::nextLine() {
  while (readRecord())
    if ((*line_)[0] != '#') return;
}

void TemplateReader::positionTo(int n) {
  // A number outside the file leaves the same state as reading past its last line.
  if (n < 1 || n > t_.lineCount()) {
    counter_ = t_.lineCount();
    end_ = true;
    line_ = &blankLine();
    return;
  }
  counter_ = n;
  line_ = &t_.line(n);
  end_ = false;
}

}  // namespace qv::shells
