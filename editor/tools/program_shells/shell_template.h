// A program shell template held in memory as the engine reads it: lines of 80 characters, tabs
// expanded, longer lines cut, read once at "Generate" and positioned on without reading again.
//
//   ShellTemplate t = ShellTemplate::read("C:\\APPS\\TEMPLATE\\MAIN.QTM");
//   if (t.problem() != TemplateProblem::None) ...;
//   TemplateReader r(t); r.nextLine(); ... r.positionTo(12);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::shells {

constexpr int kLineWidth = 80;
constexpr int kTemplateLineLimit = 9999;  // the line counter has four digits

enum class TemplateProblem { None, Unreadable, TooLong };

// A placeholder of a line: where its opening and closing "@@" stand; its name lies between them.
// The placeholders of a line are found in the template's own text, from left to right, each
// search going on after the closing pair, as a replacement goes on after the value it inserts.
struct Placeholder {
  std::uint8_t open;
  std::uint8_t close;
  mutable int row = -2;  // the vocabulary's row of the name, found at its first use; -2 not yet
};

// What a line holds of the markers, found once when the template is read.
struct LineShape {
  std::vector<Placeholder> placeholders;
  bool directives = false;  // a "?" or "!" that may begin "??IF:", "!!" and the like
  std::uint8_t end = 0;     // the column after the last one that is not blank
};

class ShellTemplate {
 public:
  // The file's lines; an unreadable file or one of more than 9999 lines holds none.
  static ShellTemplate read(const std::string& path);
  // The text's lines, separated by LF or CR LF.
  static ShellTemplate fromText(std::string_view text);

  TemplateProblem problem() const { return problem_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // Line n (1-based), 80 characters, and its markers.
  const std::string& line(int n) const { return lines_[static_cast<std::size_t>(n - 1)]; }
  const LineShape& shape(int n) const { return shapes_[static_cast<std::size_t>(n - 1)]; }

 private:
  void shapeLines();

  std::vector<std::string> lines_;
  std::vector<LineShape> shapes_;
  TemplateProblem problem_ = TemplateProblem::None;
};

// The template as a file read from its start: the line counter, the line in hand and the end mark.
class TemplateReader {
 public:
  explicit TemplateReader(const ShellTemplate& t) : t_(t) {}

  // The next record, every one counted; false and the end mark at the end of the file.
  bool readRecord();
  // The next record that is not a comment ("#" in column 1).
  void nextLine();
  // Line n in hand, the counter at n, as when the file is read again from its start up to it.
  void positionTo(int n);

  int counter() const { return counter_; }
  bool atEnd() const { return end_; }
  bool atHeader() const { return !end_ && (*line_)[0] == '%'; }
  // The line in hand; blanks at the end mark.
  const std::string& line() const { return *line_; }
  const LineShape& shape() const { return t_.shape(counter_); }

 private:
  const ShellTemplate& t_;
  int counter_ = 0;
  bool end_ = false;
  const std::string* line_ = &blankLine();
  static const std::string& blankLine();
};

}  // namespace qv::shells
