// "Generate Help": the main panel chosen among several, the request of the help writer, the style
// sheet copied as help.css, and per language the main panels, every other panel of the database and
// the finish call; then HTML Help Workshop is asked to open the project of language 01. What
// failed on the way is shown after the run.
#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/help_text_file.h"
#include "editor/model/keyed_record_file.h"
#include "editor/model/panel_name.h"
#include "editor/tools/editor_folder.h"
#include "editor/tools/help_generator/help_generation.h"
#include "editor/tools/help_writer/help_codes.h"
#include "editor/tools/help_writer/help_writer.h"
#include "editor/tools/panels/QVEHLPGN.h"
#include "editor/tools/panels/QVHLPSEL.h"
#include "runtime/records/services/service_calls.h"

namespace qv::helpgen {
namespace {

namespace DO = DisplayOption;
namespace op = model::help_operation;

static_assert(QVHLPSEL::HS_MAIN_PANEL_ITM.count == 10 && QVHLPSEL::HS_MAIN_PANEL_ITM.length == 20);
static_assert(QVHLPSEL::QVHLPSEL_OK == 2 && QVHLPSEL::QVHLPSEL_CANCEL == 1);

constexpr int kChoiceCapacity = 10;

// The help file read from its start, record by record.
class HelpRecords {
 public:
  HelpRecords() {
    std::memset(&io_, ' ', sizeof io_);
    std::memset(&r_, 0, sizeof r_);
    open_ = status(op::kStart) == model::file_status::kOk;
  }
  bool next() { return open_ && status(op::kReadNext) == model::file_status::kOk; }
  const model::HelpTextRecord& record() const { return r_; }

 private:
  std::string_view status(std::string_view operation) {
    setText(io_.OPERATION, operation);
    model::QVEHLPIO(io_, r_);
    return {io_.FILE_STATUS, 2};
  }
  model::HelpIoBlock io_;
  model::HelpTextRecord r_;
  bool open_ = false;
};

// The panels of the language in the database whose panel record is no main panel's, in name order.
std::vector<std::string> otherPanels(const std::string& language) {
  std::vector<std::string> panels;
  for (HelpRecords records; records.next();) {
    const model::HelpTextRecord& r = records.record();
    if (help::recordKind(r) != help::kPanelRecord || std::string_view(r.KEY.LANGUAGE, 2) != language) continue;
    if (!help::isMainPanelType(r.PANEL_TYPE)) panels.emplace_back(firstWord(textOf(r.KEY.PANEL_NAME)));
  }
  return panels;
}

// Whether any panel loaded has a help text of its own: a panel text, or that of a menu element or
// a control; without one the run would write nothing.
bool anyHelpText() {
  for (HelpRecords records; records.next();) {
    const std::string_view kind = help::recordKind(records.record());
    if (kind == help::kPanelRecord || kind == help::kEventRecord || kind == help::kFieldRecord) return true;
  }
  return false;
}

}  // namespace

void HelpGeneration::generate() {
  failure_.clear();
  // The list holds the style sheets whose slots are not empty (X'00'); its count word is the runtime's.
  int sheets = 0;
  bool selected = false;
  for (std::uint32_t k = 1; k <= kStyleSheetCapacity; ++k) {
    if (*dialog_.at(QVEHLPGN::HG_STYLE_SHEETS_ITM, k) == '\0') continue;
    ++sheets;
    selected = selected || *dialog_.at(QVEHLPGN::HG_STYLE_SHEETS_SEL, k) == QVEHLPGN::HG_STYLE_SHEETS_SELECTED[0];
  }
  if (sheets > 0 && !selected) {
    dialog_.message("You must select a style sheet...", QVEHLPGN::QVEHLPGN_MESSAGE_IN_MESSAGEBOX);
    return;
  }
  if (!anyHelpText()) {
    dialog_.message("None of the panels loaded has help text: no help was written.",
                    QVEHLPGN::QVEHLPGN_MESSAGE_IN_MESSAGEBOX);
    return;
  }
  const bool htmlHelp = on(QVEHLPGN::HG_OUTPUT_HTMLHELP);
  if (htmlHelp && request_.HGR_MAIN_COUNT > 1) chooseMain();
  const std::string main(firstWord(textOf(request_.HGR_MAIN_NAMES[0])));
  setText(request_.HGR_PROJECT_NAME, main.empty() ? "NO-MAIN" : main);
  setText(request_.HGR_OUTPUT_DIRECTORY, field(QVEHLPGN::HG_HELP_DIRECTORY));
  setText(request_.HGR_HELP_TITLE, dialog_.bytes(QVEHLPGN::HG_HELP_TITLE));
  request_.HGR_OUTPUT_KIND = help::kOutputNeither;
  if (on(QVEHLPGN::HG_OUTPUT_PAGES)) request_.HGR_OUTPUT_KIND = help::kOutputPages;
  if (htmlHelp) request_.HGR_OUTPUT_KIND = help::kOutputHtmlHelp;
  if (sheets > 0) copyStyleSheet();
  const bool write = request_.HGR_OUTPUT_KIND != help::kOutputNeither;
  for (int l = 1; l <= std::min(languages_, kLanguageLimit); ++l) generateLanguage(zeroPadded(l, 2), write);
  *dialog_.at(QVEHLPGN::QVEHLPGN_DIS_EXIT) = QVEHLPGN::QVEHLPGN_EXIT_FOCUSED[0];
  *dialog_.at(QVEHLPGN::QVEHLPGN_DIS_GENERATE) = QVEHLPGN::QVEHLPGN_GENERATE_DISABLED[0];
  if (htmlHelp) {
    const std::string folder(untilNul(request_.HGR_OUTPUT_DIRECTORY, sizeof request_.HGR_OUTPUT_DIRECTORY));
    // HTML Help Workshop need not be installed: what kept the project from opening is said.
    const std::string project = std::string(firstWord(textOf(request_.HGR_PROJECT_NAME))) + "01.hhp";
    const wapi::Answer opened = wapi::launch({.document = folder + project});
    if (!opened && failure_.empty())
      failure_ = (project + " was written; opening it failed: " + opened.message).substr(0, 120);
  }
  if (!failure_.empty()) dialog_.message(failure_, QVEHLPGN::QVEHLPGN_MESSAGE_IN_MESSAGEBOX);
}

// QVHLPSEL: the main panel chosen there becomes the first; without a choice there is none.
bool HelpGeneration::chooseMain() {
  CompiledPanel choice(QVHLPSEL::kAreas);
  std::vector<int> entries;  // the main panel entry of each item
  for (int e = 0; e < request_.HGR_MAIN_COUNT && static_cast<int>(entries.size()) < kChoiceCapacity; ++e)
    if (!isBlank(textOf(request_.HGR_MAIN_NAMES[e]))) entries.push_back(e);
  const std::int16_t count = static_cast<std::int16_t>(entries.size());
  std::memcpy(choice.at(QVHLPSEL::HS_MAIN_PANEL_MAX), &count, sizeof count);
  for (int i = 0; i < kChoiceCapacity; ++i) {
    const auto k = static_cast<std::uint32_t>(i + 1);  // item i of the list, occurrence i + 1
    // A slot whose first byte is X'00' holds no item.
    choice.fill(QVHLPSEL::HS_MAIN_PANEL_ITM, '\0', k);
    if (i < count)
      choice.put(QVHLPSEL::HS_MAIN_PANEL_ITM, textOf(request_.HGR_MAIN_NAMES[entries[static_cast<std::size_t>(i)]]), k);
    choice.setFlag(QVHLPSEL::HS_MAIN_PANEL_SEL, i == 0 ? QVHLPSEL::HS_MAIN_PANEL_SELECTED[0] : '\0', k);
  }
  choice.put(QVHLPSEL::HS_MAIN_PANEL, count > 0 ? std::string(textOf(request_.HGR_MAIN_NAMES[entries[0]])) : "");
  std::int16_t event = 0;
  do {
    event = choice.show(DO::kDisplay);
  } while (event != QVHLPSEL::QVHLPSEL_OK && event != QVHLPSEL::QVHLPSEL_CANCEL &&
           event != QVHLPSEL::QVHLPSEL_EVENT_CLOSE_WINDOW && event != QVHLPSEL::QVHLPSEL_EVENT_CLOSE_AND_STOP);
  int picked = -1;
  if (event == QVHLPSEL::QVHLPSEL_OK)
    for (int i = 0; i < count && picked < 0; ++i)
      if (choice.flag(QVHLPSEL::HS_MAIN_PANEL_SEL, static_cast<std::uint32_t>(i + 1)) == QVHLPSEL::HS_MAIN_PANEL_SELECTED[0])
        picked = entries[static_cast<std::size_t>(i)];
  choice.show(DO::kClose);
  if (picked < 0) {
    setText(request_.HGR_MAIN_NAMES[0], "");
    return false;
  }
  std::swap(request_.HGR_MAIN_NAMES[0], request_.HGR_MAIN_NAMES[picked]);
  return true;
}

// The selected style sheet of the template folder as help.css, the name the pages link.
void HelpGeneration::copyStyleSheet() {
  std::string sheet;
  for (std::uint32_t k = 1; k <= kStyleSheetCapacity && sheet.empty(); ++k)
    if (*dialog_.at(QVEHLPGN::HG_STYLE_SHEETS_SEL, k) == QVEHLPGN::HG_STYLE_SHEETS_SELECTED[0])
      sheet = std::string(firstWord(dialog_.bytes(QVEHLPGN::HG_STYLE_SHEETS_ITM, k)));
  if (sheet.empty()) return;
  const std::string from = tools::templateFolder(editorFolder()) + sheet + ".CSS";
  if (!wapi::copyFile(from, field(QVEHLPGN::HG_HELP_DIRECTORY) + "help.css", services::kOverwrite) && failure_.empty())
    failure_ = "The style sheet " + sheet + " could not be copied to the help folder.";
}

void HelpGeneration::generateLanguage(const std::string& language, bool write) {
  setText(request_.HGR_LANGUAGE, language);
  request_.HGR_STATUS = help::kStatusClear;
  if (write) {
    for (int e = 0; e < request_.HGR_MAIN_COUNT; ++e) {
      if (isBlank(textOf(request_.HGR_MAIN_NAMES[e]))) continue;
      std::memcpy(request_.HGR_PANEL_NAME, request_.HGR_MAIN_NAMES[e], sizeof request_.HGR_PANEL_NAME);
      noteWriterResult(help::QV2306(request_));
    }
    for (const std::string& panel : otherPanels(language)) {
      setText(request_.HGR_PANEL_NAME, panel);
      noteWriterResult(help::QV2306(request_));
    }
  }
  help::markFinishCall(request_);
  noteWriterResult(help::QV2306(request_));
}

// The writer's failures: a file of the run it could not open or write, a page it could not make.
void HelpGeneration::noteWriterResult(std::int16_t result) {
  if (!failure_.empty()) return;
  if (request_.HGR_STATUS == help::kStatusCannotOpen)
    failure_ = std::string("Unable to open file...") + help::kStatusCannotOpen;
  else if (request_.HGR_STATUS == help::kStatusWriteFailed)
    failure_ = std::string("Unable to write file...") + help::kStatusWriteFailed;
  else if (result == help::kPageNotWritten)
    failure_ = "Unable to write the help page of " + std::string(firstWord(textOf(request_.HGR_PANEL_NAME)));
}

}  // namespace qv::helpgen
