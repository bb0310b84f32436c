// The wizard's own cuts: a closing backslash goes where three blanks (four for the sources'
// folder) follow it, and the sources' folder ends at its first run of three blanks, so that a
// path may hold one or two blanks together.
#include "converter/wizard/step_arguments.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/fixed_text.h"

namespace qv::wizard {
namespace {

template <std::size_t N>
std::string_view view(const char (&field)[N]) {
  return std::string_view(field, N);
}

// The field cut at the first backslash that `blanks` blanks follow.
std::string_view withoutClosingBackslash(std::string_view field, std::size_t blanks) {
  const std::size_t at = field.find("\\" + std::string(blanks, ' '));
  return at == std::string_view::npos ? field : field.substr(0, at);
}

// The folder, a backslash and as much of the pattern as the 255 characters hold.
void sources(char (&out)[kPathLength], std::string_view folder, std::string_view pattern) {
  std::string text(folder);
  if (text.size() < sizeof out) {
    text += '\\';
    text += pattern.substr(0, std::min(pattern.size(), sizeof out - text.size()));
  }
  setText(out, text);
}

}  // namespace

StepArguments stepArguments(const DirectoriesPage& d, const ExecutionPage& e) {
  StepArguments a;
  setText(a.OUTPUT_DIRECTORY, withoutClosingBackslash(view(d.OUTPUT_DIRECTORY), 3));
  std::memcpy(a.PANEL_LIBRARY, d.PANEL_LIBRARY, sizeof a.PANEL_LIBRARY);
  std::memcpy(a.PANEL_PATTERN, e.PANEL_PATTERN, sizeof a.PANEL_PATTERN);
  std::string_view folder = withoutClosingBackslash(view(d.SOURCE_DIRECTORY), 4);
  folder = folder.substr(0, folder.find("   "));
  sources(a.SCAN_SOURCES, folder, view(d.SOURCE_PATTERN));
  sources(a.PROGRAM_SOURCES, folder, view(e.PROGRAM_PATTERN));
  std::memcpy(a.SCRIPT_FILE, d.SCRIPT_FILE, sizeof a.SCRIPT_FILE);
  return a;
}

}  // namespace qv::wizard
