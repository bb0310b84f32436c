// Reading the event log's lines.
#include "tests/support/event_log_reader.h"

#include <windows.h>

namespace qv::test {
namespace {

// Loads the whole event log, cuts it at CR LF and slices each line into fixed columns. A cursor
// keeps the log's size from when it was made; newLines() reads the file again and parses only from
// that mark. The label filters and lastLines() then work on the parsed lines, without going back
// to the file.
std::string readAll() {
  // Sharing for writing lets the log be read while a program still holds it open to append.
  HANDLE f = CreateFileA(eventLogPath().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return {};
  std::string data;
  char buffer[65536];
  DWORD n = 0;
  while (ReadFile(f, buffer, sizeof buffer, &n, nullptr) && n > 0) data.append(buffer, n);
  CloseHandle(f);
  return data;
}

// The test on the size matters for short lines: substr throws when it starts past the end, while
// here such a column is empty.
std::string column(const std::string& line, std::size_t from, std::size_t width) {
  return from < line.size() ? line.substr(from, width) : std::string();
}

}  // namespace

std::vector<LogLine> linesFrom(const std::string& data, std::size_t at);

std::string LogLine::value(int n) const {
  // The first field is 20 wide and the others 15, so value(3) is the 15 characters from offset 35.
  static const std::size_t starts[] = {0, 20, 35, 50, 65};
  return column(values, starts[n - 1], n == 1 ? 20 : 15);
}

std::string eventLogPath() {
  char dir[MAX_PATH];
  GetWindowsDirectoryA(dir, sizeof dir);
  return std::string(dir) + "\\EVENT.LOG";
}

EventLogCursor::EventLogCursor() : mark_(readAll().size()) {}

std::vector<LogLine> EventLogCursor::newLinesFromStart() { return linesFrom(readAll(), 0); }

std::vector<LogLine> EventLogCursor::newLines() const {
  const std::string data = readAll();
  // A log now shorter than the mark was replaced, so the old mark means nothing and parsing starts
  // at 0.
  return linesFrom(data, data.size() >= mark_ ? mark_ : 0);
}

std::vector<LogLine> linesFrom(const std::string& data, std::size_t at) {
  std::vector<LogLine> lines;
  while (at < data.size()) {
    std::size_t end = data.find("\r\n", at);
    // A last line without its CR LF runs to the end of the data; `at` then becomes size + 2, which
    // ends the loop.
    if (end == std::string::npos) end = data.size();
    LogLine l;
    l.raw = data.substr(at, end - at);
    l.number = column(l.raw, 0, 5);
    l.caller = column(l.raw, 6, 8);
    l.routine = column(l.raw, 15, 8);
    l.label = column(l.raw, 24, 35);
    l.values = column(l.raw, 59, 80);
    l.version = column(l.raw, 139, 27);
    lines.push_back(l);
    at = end + 2;
  }
  return lines;
}

std::string labelWithTail(const std::string& text, const std::string& tail) {
  // With a four-character tail the text is cut or blank-filled to 31. The tail may be at most 35
  // long, as the subtraction is unsigned.
  std::string label = text.substr(0, 35 - tail.size());
  label.resize(35 - tail.size(), ' ');
  return label + tail;
}

std::vector<LogLine> withLabel(const std::vector<LogLine>& lines, const std::string& label) {
  std::vector<LogLine> found;
  for (const LogLine& l : lines) {
    if (l.label.compare(0, label.size(), label) == 0) found.push_back(l);
  }
  return found;
}

std::vector<LogLine> labelled(const std::vector<LogLine>& lines, std::string_view label) {
  std::string padded(label);
  // resize also cuts, so a longer text is matched by its first 35 characters.
  padded.resize(35, ' ');
  std::vector<LogLine> found;
  for (const LogLine& l : lines) {
    if (l.label == padded) found.push_back(l);
  }
  return found;
}

std::string lastLines(const std::vector<LogLine>& lines, std::size_t count) {
  std::string text;
  for (std::size_t k = lines.size() > count ? lines.size() - count : 0; k < lines.size(); ++k) text += lines[k].raw + "\n";
  return text;
}

}  // namespace qv::test
