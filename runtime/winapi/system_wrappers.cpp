// The shared steps of the system family's wrappers.
#include "runtime/winapi/system_wrappers.h"

#include <windows.h>

#include <cstring>
#include <span>

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv::winapi {
namespace {

constexpr std::size_t kEndingScanFrom = 255;  // position, counted from 1
constexpr std::size_t kComposedWidth = 115;   // label and value area together
constexpr std::size_t kRcMarkAt = 61;         // offset of " Rc:" in the value area
constexpr std::size_t kNumberAt = 65;         // offset of the number after it

bool isProgramFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Windows adds ".exe" to a program name whose last part has no extension.
bool namesProgram(std::string_view candidate) {
  const std::string path(candidate);
  if (isProgramFile(path)) return true;
  const std::size_t lastPart = candidate.find_last_of("\\/");
  const std::string_view name =
      lastPart == std::string_view::npos ? candidate : candidate.substr(lastPart + 1);
  return name.find('.') == std::string_view::npos && isProgramFile(path + ".exe");
}

bool isSeparator(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

void endTrailingBlanks(char* text) {
  for (std::size_t i = kEndingScanFrom - 1; i >= 1; --i) {
    if (text[i] == ' ') {
      text[i] = '\0';
    } else if (text[i] != '\0') {
      break;
    }
  }
}

std::string_view itemText(const char* item, std::size_t max) {
  return item ? untilNul(item, max) : std::string_view();
}

void setComposedText(Frame& f, std::string_view text) {
  setText(std::span<char>(f.record().LABEL, kComposedWidth), text);
}

void setPathValues(Frame& f, std::string_view path) {
  setText(std::span<char>(valueArea(f.record()), kValueAreaWidth), path);
}

void setRcMark(Frame& f) {
  std::memcpy(valueArea(f.record()) + kRcMarkAt, " Rc:", 4);
}

void setNumberOverPath(Frame& f, std::int64_t number) {
  const std::string digits = signedDisplay(number);
  std::memcpy(valueArea(f.record()) + kNumberAt, digits.data(), digits.size());
}

std::string starredBytes(const void* area, std::size_t max) {
  if (!area) return {};
  std::string shown(static_cast<const char*>(area), max);
  for (char& c : shown) {
    if (c == '\0') c = '*';
  }
  return shown;
}

std::string withQuotedProgram(std::string_view commandLine) {
  std::size_t start = 0;
  while (start < commandLine.size() && isSeparator(commandLine[start])) ++start;
  const std::string_view line = commandLine.substr(start);
  const std::size_t firstBlank = line.find_first_of(" \t");
  if (line.empty() || line[0] == '"' || firstBlank == std::string_view::npos) return std::string(commandLine);

  // Longest first: a shorter part that names a program is what an unquoted line would risk.
  for (std::size_t end = line.size(); end > firstBlank; --end) {
    if (end < line.size() && !isSeparator(line[end])) continue;
    if (isSeparator(line[end - 1])) continue;
    const std::string_view program = line.substr(0, end);
    if (!namesProgram(program)) continue;
    std::string quoted(commandLine.substr(0, start));
    quoted += '"';
    quoted += program;
    quoted += '"';
    quoted += line.substr(end);
    return quoted;
  }
  return std::string(commandLine);
}

}  // namespace qv::winapi
