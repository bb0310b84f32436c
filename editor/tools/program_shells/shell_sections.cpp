// Header lines split at single ":" characters into name, kind and parameter; text after a third
// ":" is ignored, a missing part is blank.
#include "editor/tools/program_shells/shell_sections.h"

#include "common/fixed_text.h"

namespace qv::shells {
namespace {

// The part before the next ":" from `at` on, cut to the width; `at` moves past that ":".
std::string part(std::string_view text, std::size_t& at, std::size_t width) {
  if (at > text.size()) return {};
  std::size_t end = text.find(':', at);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view p = text.substr(at, end - at).substr(0, width);
  at = end + 1;
  return std::string(trimmed(p));
}

}  // namespace

Section headerSection(std::string_view line, int headerLine) {
  const std::string_view text = line.substr(1);
  std::size_t at = 0;
  Section s;
  s.name = part(text, at, kSectionNameLength);
  s.kind = part(text, at, kSectionKindLength);
  s.parameter = part(text, at, kSectionParameterLength);
  s.headerLine = headerLine;
  return s;
}

std::vector<Section> readSections(const ShellTemplate& t) {
  std::vector<Section> table;
  for (int n = 1; n <= t.lineCount() && table.size() < kSectionLimit; ++n)
    if (t.line(n)[0] == '%') table.push_back(headerSection(t.line(n), n));
  return table;
}

const Section* findSection(const std::vector<Section>& table, std::string_view name) {
  const std::string_view wanted = trimmed(name.substr(0, kSectionNameLength));
  for (const Section& s : table)
    if (s.name == wanted) return &s;
  return nullptr;
}

}  // namespace qv::shells
