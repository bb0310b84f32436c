// The section table of a template: each header line ("%" name ":" kind ":" parameter) in file
// order, at most 100, with the line that holds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/tools/program_shells/shell_template.h"

namespace qv::shells {

constexpr int kSectionLimit = 100;
constexpr std::size_t kSectionNameLength = 40, kSectionKindLength = 15, kSectionParameterLength = 12;

// The parts of a header, each cut to its width and without its trailing blanks, which no
// comparison counts.
struct Section {
  std::string name;
  std::string kind;
  std::string parameter;
  int headerLine = 0;
};

// The parts of the header line in hand (its "%" in column 1).
Section headerSection(std::string_view line, int headerLine);

// Every header of the template up to the 100th; later headers are not entered.
std::vector<Section> readSections(const ShellTemplate& t);

// The first section of the name, or none. The name is compared as its first 40 characters.
const Section* findSection(const std::vector<Section>& table, std::string_view name);

}  // namespace qv::shells
