// Reading EVENT.LOG as the tests see it: a cursor marks the end of the file, and the lines
// appended after it come back split into their columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

struct LogLine {
  std::string raw;      // the whole line without its line end
  std::string number;   // columns 0-4
  std::string caller;   // 6-13
  std::string routine;  // 15-22
  std::string label;    // 24-58
  std::string values;   // 59-138: the five value fields
  std::string value(int n) const;  // value field n, 1 to 5
  std::string version;  // 139-165
};

std::string eventLogPath();

class EventLogCursor {
 public:
  EventLogCursor();  // marks the present end of the log
  // The lines written since the mark (all lines when the file was created anew).
  std::vector<LogLine> newLines() const;
  // Every line of the log as it stands.
  static std::vector<LogLine> newLinesFromStart();

 private:
  unsigned long long mark_;
};

// A 35-character label: the text, blanks, and a four-character caption at its end.
std::string labelWithTail(const std::string& text, const std::string& tail);

// Lines whose label begins with the given text.
std::vector<LogLine> withLabel(const std::vector<LogLine>& lines, const std::string& label);
// Lines whose label is exactly the given text (blank-padded to 35).
std::vector<LogLine> labelled(const std::vector<LogLine>& lines, std::string_view label);

// The last lines, one to a line: what a failure reports of what a program did last.
std::string lastLines(const std::vector<LogLine>& lines, std::size_t count);

}  // namespace qv::test
