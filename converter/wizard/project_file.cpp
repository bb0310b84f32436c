// The ten keys in one table, with each one's place in the image; the writer and the reader both
// walk it.
#include "converter/wizard/project_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "common/fixed_text.h"
#include "common/text_lines.h"
#include "runtime/entries.h"

namespace qv::wizard {
namespace {

// Moves the wizard's settings between the pages' records, a fixed-size image and the project
// file's text. Saving runs imageOf and then projectText; loading runs readProjectText and then
// fillPages. The image holds characters only, blank-padded, so both directions are plain copies,
// and the key table ties each line of text to its place in the image. The functions here touch no
// file themselves: they work on text and records their callers hand them.
constexpr std::size_t kLineLength = 255;

// One line of the file. The accessor returns a writable view into the image it is given, and the
// kind decides how the value is trimmed, cut or padded.
struct ProjectKey {
  std::string_view name;
  std::span<char> (*field)(ProjectFileImage&);
  enum class Kind { Text, Switch, Preferences } kind;
};

template <std::size_t N>
std::span<char> span(char (&f)[N]) {
  return std::span<char>(f, N);
}

// The order here is the order of the lines written; reading finds a key wherever its line stands.
// A new key also needs its field in the image and its copies in imageOf and fillPages.
const ProjectKey kKeys[] = {
    {"COBOLSourceDir", [](ProjectFileImage& i) { return span(i.SOURCE_DIRECTORY); }, ProjectKey::Kind::Text},
    {"PanelSorLib", [](ProjectFileImage& i) { return span(i.PANEL_LIBRARY); }, ProjectKey::Kind::Text},
    {"COBOLSelectionPattern", [](ProjectFileImage& i) { return span(i.SOURCE_PATTERN); }, ProjectKey::Kind::Text},
    {"PANELSelectionPattern", [](ProjectFileImage& i) { return span(i.PANEL_PATTERN); }, ProjectKey::Kind::Text},
    {"OutputDirectoryName", [](ProjectFileImage& i) { return span(i.OUTPUT_DIRECTORY); }, ProjectKey::Kind::Text},
    {"ScriptLocation", [](ProjectFileImage& i) { return span(i.SCRIPT_FILE); }, ProjectKey::Kind::Text},
    {"ConvertPanelsSwitch", [](ProjectFileImage& i) { return std::span<char>(&i.CONVERT_PANELS, 1); },
     ProjectKey::Kind::Switch},
    {"ConvertCOBOLSwitch", [](ProjectFileImage& i) { return std::span<char>(&i.CONVERT_PROGRAMS, 1); },
     ProjectKey::Kind::Switch},
    {"OneTimePreScanSwitch", [](ProjectFileImage& i) { return std::span<char>(&i.PRESCAN, 1); },
     ProjectKey::Kind::Switch},
    {"MiscPreferences", [](ProjectFileImage& i) { return span(i.PREFERENCES); }, ProjectKey::Kind::Preferences},
};

// The Options fields of MiscPreferences, character by character.
char OptionsPage::*const kPreferences[19] = {
    &OptionsPage::BUTTONS,       &OptionsPage::WINDOWS_MENU, &OptionsPage::SUNKEN,        &OptionsPage::SOURCE_KEYS,
    &OptionsPage::FIELD_BUTTONS, &OptionsPage::PANEL_BG,     &OptionsPage::FIELD_BG,      &OptionsPage::FIELD_FG,
    &OptionsPage::TEXT_FG,       &OptionsPage::TEXT_BG,      &OptionsPage::SCALE,         &OptionsPage::ARIAL,
    &OptionsPage::TOOLTIP,       &OptionsPage::PROTECT_FIRST, &OptionsPage::ACCENT_BG,    &OptionsPage::ACCENT_BRIGHT,
    &OptionsPage::GRAY_BG,       &OptionsPage::ACCENT_ARIAL, &OptionsPage::BRIGHT_ARIAL,
};

// The line in upper case as the system's code page has it, accented letters too.
std::string upperLine(std::string_view text) {
  std::string s(text);
  const auto count = static_cast<std::int32_t>(s.size());
  std::int32_t done = 0;
  if (count > 0) QK_CHARUPPERBUFF(s.data(), &count, &done);
  return s;
}

// Stores one line's value when its key is one of the ten: the word itself, blanks after it
// allowed, none before it.
void readLine(std::string_view line, ProjectFileImage& image) {
  const std::string upper = upperLine(line.substr(0, kLineLength));
  const std::size_t equals = upper.find('=');
  const std::string key = upper.substr(0, equals);
  // The value ends before a second '=', so "K=A=B" gives "A"; with no second one, npos less the
  // offset still reaches the line's end. A line without '=' is all key and has an empty value.
  const std::string value =
      equals == std::string::npos ? std::string() : upper.substr(equals + 1, upper.find('=', equals + 1) - equals - 1);
  const std::string word(trimmed(key));
  if (key.empty() || key[0] == ' ') return;
  for (const ProjectKey& k : kKeys) {
    if (upperCase(k.name) != word) continue;
    std::span<char> field = k.field(image);
    if (k.kind == ProjectKey::Kind::Switch) {
      // A switch keeps its first character only; an empty value leaves it blank, which does not
      // count as selected.
      field[0] = value.empty() ? ' ' : value[0];
    } else {
      setText(field, value);
      // A short value is filled up with '0': "11" sets the first two options and clears the other
      // seventeen. This happens only when the line is present; without it the options stay blank.
      if (k.kind == ProjectKey::Kind::Preferences) std::replace(field.begin(), field.end(), ' ', '0');
    }
    return;
  }
}

}  // namespace

std::string projectText(const ProjectFileImage& image) {
  // The table's accessors need a writable image, hence the copy.
  ProjectFileImage copy = image;
  std::string text;
  for (const ProjectKey& k : kKeys) {
    const std::span<char> field = k.field(copy);
    const std::string_view value(field.data(), field.size());
    // The preferences go out untrimmed, since each option is known by its position among the
    // nineteen characters.
    text += std::string(k.name) + "=" + std::string(k.kind == ProjectKey::Kind::Preferences ? value : trimmed(value));
    text += "\r\n";
  }
  return text;
}

ProjectFileImage readProjectText(std::string_view text) {
  ProjectFileImage image;
  std::memset(&image, ' ', sizeof image);
  for (const std::string_view line : textLines(text)) readLine(line, image);
  return image;
}

// The image starts uninitialized, so every one of its fields must be assigned here. The Execution
// page's PROGRAM_PATTERN is not stored.
ProjectFileImage imageOf(const ProjectPages& p) {
  ProjectFileImage i;
  std::memcpy(i.SOURCE_DIRECTORY, p.directories.SOURCE_DIRECTORY, kPathLength);
  std::memcpy(i.PANEL_LIBRARY, p.directories.PANEL_LIBRARY, kPathLength);
  std::memcpy(i.OUTPUT_DIRECTORY, p.directories.OUTPUT_DIRECTORY, kPathLength);
  std::memcpy(i.SCRIPT_FILE, p.directories.SCRIPT_FILE, kPathLength);
  std::memcpy(i.SOURCE_PATTERN, p.directories.SOURCE_PATTERN, kPatternLength);
  std::memcpy(i.PANEL_PATTERN, p.execution.PANEL_PATTERN, sizeof i.PANEL_PATTERN);
  i.CONVERT_PANELS = p.execution.RUN_PANELS;
  i.CONVERT_PROGRAMS = p.execution.RUN_PROGRAMS;
  i.PRESCAN = p.execution.RUN_SCAN;
  // Position c in the file belongs to kPreferences[c], so reordering that table would change what
  // existing files mean. In "1100000000011000000" the ones set BUTTONS, WINDOWS_MENU, ARIAL and
  // TOOLTIP.
  for (std::size_t c = 0; c < 19; ++c) i.PREFERENCES[c] = p.options.*kPreferences[c];
  return i;
}

// Leaves PROJECT_FILE alone, so loading never changes which file is named, and leaves the options
// outside kPreferences, such as the two format buttons, as they were.
void fillPages(const ProjectFileImage& i, const ProjectPages& p) {
  std::memcpy(p.directories.SOURCE_DIRECTORY, i.SOURCE_DIRECTORY, kPathLength);
  std::memcpy(p.directories.PANEL_LIBRARY, i.PANEL_LIBRARY, kPathLength);
  std::memcpy(p.directories.OUTPUT_DIRECTORY, i.OUTPUT_DIRECTORY, kPathLength);
  std::memcpy(p.directories.SCRIPT_FILE, i.SCRIPT_FILE, kPathLength);
  std::memcpy(p.directories.SOURCE_PATTERN, i.SOURCE_PATTERN, kPatternLength);
  // The one stored pattern fills both pages, replacing whatever the Execution page held.
  std::memcpy(p.execution.PROGRAM_PATTERN, i.SOURCE_PATTERN, kPatternLength);
  std::memcpy(p.execution.PANEL_PATTERN, i.PANEL_PATTERN, sizeof i.PANEL_PATTERN);
  p.execution.RUN_SCAN = i.PRESCAN;
  p.execution.RUN_PANELS = i.CONVERT_PANELS;
  p.execution.RUN_PROGRAMS = i.CONVERT_PROGRAMS;
  for (std::size_t c = 0; c < 19; ++c) p.options.*kPreferences[c] = i.PREFERENCES[c];
}

std::string projectPath(const DirectoriesPage& d) {
  const std::string_view field(d.PROJECT_FILE, sizeof d.PROJECT_FILE);
  // Without three blanks in a row the whole field is taken, and trimming removes the one or two
  // blanks that may close it. A blank field gives an empty path, which ProjectCommands takes as no
  // file named.
  return std::string(trimmed(field.substr(0, field.find("   "))));
}

}  // namespace qv::wizard
