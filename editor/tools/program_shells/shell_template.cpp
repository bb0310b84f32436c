// Template lines as the line buffer holds them: a tab moves to the next column after a multiple
// of eight, as COBOL compilers read tabs, a line is cut at column 80 and filled with blanks.
#include "editor/tools/program_shells/shell_template.h"

#include <fstream>
#include <iterator>

namespace qv::shells {
namespace {

constexpr std::size_t kTabStop = 8;
constexpr std::size_t kWidth = kLineWidth;

std::string bufferLine(std::string_view text) {
  std::string line;
  line.reserve(kWidth);
  for (char c : text) {
    if (line.size() >= kWidth) break;
    if (c == '\t')
      line.append(kTabStop - line.size() % kTabStop, ' ');
    else
      line.push_back(c);
  }
  line.resize(kWidth, ' ');
  return line;
}

}  // namespace

ShellTemplate ShellTemplate::read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ShellTemplate t;
    t.problem_ = TemplateProblem::Unreadable;
    return t;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    ShellTemplate t;
    t.problem_ = TemplateProblem::Unreadable;
    return t;
  }
  return fromText(text);
}

ShellTemplate ShellTemplate::fromText(std::string_view text) {
  ShellTemplate t;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (t.lines_.size() == kTemplateLineLimit) {
      t.lines_.clear();
      t.problem_ = TemplateProblem::TooLong;
      return t;
    }
    t.lines_.push_back(bufferLine(line));
    at = end + 1;
  }
  return t;
}

bool TemplateReader::readRecord() {
  if (counter_ >= t_.lineCount()) {
    end_ = true;
    return false;
  }
  ++counter_;
  line_ = t_.line(counter_);
  end_ = false;
  return true;
}

void TemplateReader::nextLine() {
  while (readRecord())
    if (line_[0] != '#') return;
}

void TemplateReader::positionTo(int n) {
  if (n < 1 || n > t_.lineCount()) {
    counter_ = t_.lineCount();
    end_ = true;
    return;
  }
  counter_ = n;
  line_ = t_.line(n);
  end_ = false;
}

}  // namespace qv::shells
