// The help generator's dialog before its first display: the style sheets of the editor's template
// folder, the source and help folders from the profile, the radios, and the folders' form.
#include <direct.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/tools/editor_folder.h"
#include "editor/tools/folder_listing.h"
#include "editor/tools/help_generator/help_generation.h"
#include "editor/tools/panels/QVEHLPGN.h"
#include "floor/folder_files.h"

namespace qv::helpgen {
namespace {

static_assert(QVEHLPGN::HG_SOURCE_DIRECTORY.area == 4 && QVEHLPGN::HG_SOURCE_DIRECTORY.offset == 0 &&
              QVEHLPGN::HG_SOURCE_DIRECTORY.length == 250);
static_assert(QVEHLPGN::HG_HELP_DIRECTORY.offset == 250 && QVEHLPGN::HG_SELECT_ALL.offset == 500 &&
              QVEHLPGN::HG_OUTPUT_PAGES.offset == 503 && QVEHLPGN::HG_START_NEW.offset == 505);
static_assert(QVEHLPGN::HG_HELP_TITLE.offset == 507 && QVEHLPGN::HG_HELP_TITLE.length == 50);
static_assert(QVEHLPGN::HG_STYLE_SHEETS_ITM.count == kStyleSheetCapacity && QVEHLPGN::HG_STYLE_SHEETS_ITM.length == 30);
static_assert(sizeof QVEHLPGN_P4 == 561);

constexpr std::string_view kEditorProgram = "QVEDIT.EXE";
constexpr std::size_t kStyleNameWidth = 30;

// Style sheets by the name before their first ".", cut at a pair of blanks, in name order.
std::vector<std::string> styleSheets(const std::string& editorFolder) {
  const tools::FolderListing l = tools::listFolder(tools::templateFolder(editorFolder), "CSS");
  std::vector<std::string> names;
  for (const std::string& file : l.names) {
    std::string name = file.substr(0, std::min(file.find('.'), kStyleNameWidth));
    name = name.substr(0, name.find("  "));
    if (!isBlank(name) && names.size() < static_cast<std::size_t>(kStyleSheetCapacity)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return upperCase(a) < upperCase(b); });
  return names;
}

// The current folder followed by "\", or "C:\" when there is none.
std::string currentFolder() {
  char buffer[256] = {};
  if (const char* cwd = _getcwd(buffer, sizeof buffer - 1)) {
    std::string s(cwd);
    if (!s.empty() && s.back() != '\\') s += '\\';
    return s;
  }
  return "C:\\";
}

}  // namespace

// The folder of the editor's program file: where its path names QVEDIT.EXE, the text before it;
// a path as Wine may start a program (a bare name, another program) gives the folder of the
// program file that runs.
std::string HelpGeneration::editorFolder() const {
  const std::size_t length = static_cast<std::size_t>(
      std::clamp<std::int32_t>(session_.SESSION_NAME_LENGTH, 0, sizeof session_.SESSION_PROGRAM_NAME));
  const std::string path(untilNul(session_.SESSION_PROGRAM_NAME, length));
  const std::size_t at = upperCase(path).find(kEditorProgram);
  if (at != std::string::npos) return path.substr(0, at);
  return tools::programFolder();
}

void HelpGeneration::setDefaults() {
  request_.HGR_MAIN_COUNT = 0;
  request_.HGR_MAIN_INDEX = 0;
  request_.HGR_MAIN_CAPACITY = help::kMainNameCapacity;
  for (auto& name : request_.HGR_MAIN_NAMES) setText(name, "");
  languages_ = 0;
  *dialog_.at(QVEHLPGN::QVEHLPGN_DIS_GENERATE) = QVEHLPGN::QVEHLPGN_GENERATE_DISABLED[0];
  *dialog_.at(QVEHLPGN::QVEHLPGN_DIS_SELECT) = QVEHLPGN::QVEHLPGN_SELECT_ENABLED[0];
  *dialog_.at(QVEHLPGN::QVEHLPGN_DIS_EXIT) = QVEHLPGN::QVEHLPGN_EXIT_ENABLED[0];

  const std::vector<std::string> sheets = styleSheets(editorFolder());
  const std::int16_t count = static_cast<std::int16_t>(sheets.size());
  std::memcpy(dialog_.at(QVEHLPGN::HG_STYLE_SHEETS_MAX), &count, sizeof count);
  for (int i = 0; i < kStyleSheetCapacity; ++i) {
    const auto k = static_cast<std::uint32_t>(i + 1);  // sheet i of the list, occurrence i + 1
    // A slot whose first byte is X'00' holds no item.
    dialog_.fill(QVEHLPGN::HG_STYLE_SHEETS_ITM, '\0', k);
    if (i < count) dialog_.put(QVEHLPGN::HG_STYLE_SHEETS_ITM, sheets[static_cast<std::size_t>(i)], k);
    dialog_.setFlag(QVEHLPGN::HG_STYLE_SHEETS_SEL, i == 0 ? QVEHLPGN::HG_STYLE_SHEETS_SELECTED[0] : '\0', k);
  }

  const std::string source(untilNul(profile_.PANEL_SOURCE_DIRECTORY, sizeof profile_.PANEL_SOURCE_DIRECTORY));
  if (isBlank(source)) {
    dialog_.put(QVEHLPGN::HG_SOURCE_DIRECTORY, currentFolder());
    dialog_.put(QVEHLPGN::HG_HELP_DIRECTORY, currentFolder());
  } else {
    dialog_.put(QVEHLPGN::HG_SOURCE_DIRECTORY, source);
    dialog_.put(QVEHLPGN::HG_HELP_DIRECTORY, source + "HELP\\");
    char help[kFolderPathLength] = {};
    std::memcpy(help, dialog_.at(QVEHLPGN::HG_HELP_DIRECTORY), QVEHLPGN::HG_HELP_DIRECTORY.length);
    std::int32_t made = 0;
    QVE_DIRM(help, made);
  }
  setOn(QVEHLPGN::HG_SELECT_ALL, true);
  setOn(QVEHLPGN::HG_SELECT_DIALOG, false);
  setOn(QVEHLPGN::HG_SELECT_INDEX, false);
  setOn(QVEHLPGN::HG_OUTPUT_PAGES, true);
  setOn(QVEHLPGN::HG_OUTPUT_HTMLHELP, false);
  setOn(QVEHLPGN::HG_START_NEW, true);
  setOn(QVEHLPGN::HG_UPDATE, false);
  dialog_.put(QVEHLPGN::HG_HELP_TITLE, "");
  normaliseFolders();
}

// Each folder field without what lies at or below a blank at its end, ended by "\"; ".\" for none.
void HelpGeneration::normaliseFolders() {
  for (const copybook::Item& item : {QVEHLPGN::HG_SOURCE_DIRECTORY, QVEHLPGN::HG_HELP_DIRECTORY}) {
    const std::span<char> f = dialog_.field(item);
    std::size_t n = f.size();
    while (n > 1 && static_cast<unsigned char>(f[n - 1]) <= ' ') f[--n] = ' ';
    if (n == 1 && static_cast<unsigned char>(f[0]) <= ' ') {
      setText(f, ".\\");
    } else if (f[n - 1] != '\\' && n < f.size()) {
      f[n] = '\\';
    }
  }
}

std::string HelpGeneration::field(const copybook::Item& item) {
  return std::string(trimmed(dialog_.bytes(item)));
}

bool HelpGeneration::on(const copybook::Item& radio) {
  return *dialog_.at(radio) == '1';
}

void HelpGeneration::setOn(const copybook::Item& radio, bool on) {
  *dialog_.at(radio) = on ? '1' : '0';
}

}  // namespace qv::helpgen
