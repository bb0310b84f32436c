// Composing the reference files' lines, and reading an earlier panel file's lines 1 to 6.
#include "converter/prescan/reference_files.h"

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "common/text_lines.h"

namespace qv::prescan {
namespace {

// Turns a panel's usage entry into the text of its reference file and takes it back, and composes
// the lines of a program's file. panelReferenceText and loadPanelReference share one layout, found
// by line number and column, so a change to one needs the same change to the other. fileText drops
// trailing blanks, which is why the reading side pads each line before it cuts it.
constexpr std::string_view kSuffixes[] = {"-NAME",          "-NUMB-OF-FIELDS", "-MENU-LINE",     "-MENU-MSG",
                                          "-DISPLAY-OPTION", "-CURSOR-FIELD",   "-CURSOR-OFFSET", "-EXIT-KEY",
                                          "-REPAINT-SCREEN", "-OFFSET-ROW",     "-OFFSET-COL",    "-FIELD-PAINT",
                                          "-FIELD-COLOR",    "-FIELD-OPTION"};

std::string padded(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

}  // namespace

void loadPanelReference(std::string_view text, PanelUsageEntry& entry) {
  // Line 1 names the panel; the entry keeps the name it was referenced by, which names the file.
  const std::vector<std::string_view> lines = textLines(text);
  if (lines.size() < 2) return;
  // Padding keeps the cut for the last slot inside the string when the line is short.
  const std::string slots = padded(lines[1], kKeySlots * 4);
  for (int s = 0; s < kKeySlots; ++s) {
    const auto value = digitsValue(std::string_view(slots).substr(static_cast<std::size_t>(s) * 4, 4));
    // A slot that gives no number, or one of 1000 or more, counts as empty: "0013" gives 13,
    // "1200" gives 0.
    entry.slots[static_cast<std::size_t>(s)] = value && *value < 1000 ? static_cast<int>(*value) : 0;
  }
  // Key line k stands at lines[k + 2]; where the file ends early, the entry's remaining key lines
  // keep what they held.
  for (std::size_t k = 0; k < entry.keyLines.size() && k + 2 < lines.size(); ++k)
    entry.keyLines[k] = padded(lines[k + 2], kKeyLineLength);
}

std::string panelReferenceText(const PanelUsageEntry& entry) {
  std::string slots;
  for (const int code : entry.slots) slots += zeroPadded(code, 4);
  std::vector<std::string> lines{entry.name, slots};
  for (const std::string& keyLine : entry.keyLines) lines.push_back(keyLine);
  lines.emplace_back("EOF");
  return fileText(lines);
}

std::vector<std::string> genericNameLines(std::string_view panel) {
  std::vector<std::string> lines;
  for (std::string_view suffix : kSuffixes)
    lines.push_back(std::string(kGenericPrefix) + std::string(suffix) + "  " + std::string(panel) + std::string(suffix));
  return lines;
}

std::string hotFieldLine(int position, std::string_view field, std::string_view panel) {
  // Position 7 gives "1007"; with names cut or padded to 33, the line is 4 + 1 + 33 + 1 + 33 = 72
  // columns.
  return zeroPadded(1000 + position, 4) + " " + padded(std::string(firstWord(field)) + "-H", 33) + " " +
         padded(std::string(firstWord(panel)) + "-EXIT-KEY", 33);
}

std::string fileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += trimmed(line);
    text += "\r\n";
  }
  return text;
}

}  // namespace qv::prescan
