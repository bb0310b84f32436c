// The generator's call: the dialog made ready (program types, formats, the template list of the
// editor's TEMPLATE folder, the output folder), then shown until an event or a box's OK ends it.
// Generate reads the template whole, runs the chosen types and reports in a box, Browse asks for
// the folder, and "Edit selected template..." opens the template in Notepad.
#include "editor/tools/program_shells/program_generator.h"

#include <direct.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/base/date_routines.h"
#include "editor/generator/editor_names.h"
#include "editor/model/notepad.h"
#include "editor/tools/editor_folder.h"
#include "editor/tools/program_shells/generation_run.h"
#include "editor/tools/program_shells/generator_dialog.h"
#include "editor/tools/program_shells/output_files.h"
#include "editor/tools/program_shells/panels/GENCTL1.h"
#include "editor/tools/program_shells/shell_sections.h"
#include "editor/tools/program_shells/template_list.h"
#include "floor/program_trace.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/services/service_calls.h"

namespace qv::shells {
namespace {

namespace G = GENCTL1;
using D = GeneratorDialog;

constexpr std::size_t kFolderFieldLength = 255;

// The radio buttons of the program types, in the order of ProgramType.
constexpr const copybook::Item* kTypeFields[kProgramTypes] = {&G::GEN_MAIN_ALL,    &G::GEN_MAIN_EACH,
                                                              &G::GEN_MODULE_ALL,  &G::GEN_MODULE_EACH,
                                                              &G::GEN_SECTION_ALL, &G::GEN_SECTION_EACH};
// The option bytes of the three "for EACH panel" types.
constexpr const copybook::Item* kEachOptions[] = {&G::GEN_MAIN_EACH_O, &G::GEN_MODULE_EACH_O,
                                                  &G::GEN_SECTION_EACH_O};

// The events after which the dialog is not shown again: its close box, close-and-stop, Cancel and
// the answers of its boxes, the OK of "Finished GENERATION of " among them.
bool endsTheDialog(std::int16_t event) {
  return event == EventId::kCloseWindow || event == EventId::kCloseAndStop || event == G::GENCTL1_CANCEL ||
         event == EventId::kMessageBoxAbort || event == EventId::kMessageBoxCancel ||
         event == EventId::kMessageBoxOk;
}

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QV2100");
  return registered(p);
}

std::string fieldWord(const copybook::Item& item) {
  return std::string(firstWord(D::field(item)));
}

void setRadio(const copybook::Item& item, bool on) {
  D::byte(item) = on ? '1' : '0';
}

// The template list: its capacity, no entry selected but the first, the names blank-padded and
// the entries after them low-values, which the list leaves out.
void fillTemplateList(const std::vector<std::string>& names) {
  const std::int16_t capacity = kTemplateListLimit;
  std::memcpy(G::at(G::GEN_TEMPLATE_MAX), &capacity, sizeof capacity);
  for (int i = 0; i < kTemplateListLimit; ++i) {
    G::at(G::GEN_TEMPLATE_SEL)[i] = i == 0 && !names.empty() ? 'S' : '\0';
    char* entry = reinterpret_cast<char*>(G::at(G::GEN_TEMPLATE_VAL)) + i * G::GEN_TEMPLATE_VAL.length;
    const bool used = i < static_cast<int>(names.size());
    std::memset(entry, used ? ' ' : '\0', G::GEN_TEMPLATE_VAL.length);
    if (used)
      std::memcpy(entry, names[i].data(), std::min<std::size_t>(names[i].size(), G::GEN_TEMPLATE_VAL.length));
  }
}

// Panel 1's code folder, else the current folder, else ".\".
std::string defaultFolder(OpenPanels& panels) {
  if (const model::PanelRecords* r = panels.records(); r != nullptr && holdsText(r->file->PFB_CODE_DIRECTORY))
    return std::string(trimmed(untilNul(r->file->PFB_CODE_DIRECTORY, sizeof r->file->PFB_CODE_DIRECTORY)));
  char current[kFolderFieldLength + 1] = {};
  if (_getcwd(current, sizeof current) != nullptr) return current;
  return ".\\";
}

class GeneratorCall {
 public:
  GeneratorCall(design::OpenPanelTable& table) : panels_(table) {}

  void run() {
    prepare();
    for (;;) {
      const std::int16_t event = dialog_.show(DisplayOption::kDisplay);
      if (endsTheDialog(event)) break;
      if (event == G::GENCTL1_BROWSE) browse();
      if (event == G::GENCTL1_EDIT_TEMPLATE) editTemplate();
      if (event == G::GENCTL1_GENERATE && !generate()) break;
    }
    dialog_.show(DisplayOption::kClose);
  }

 private:
  void prepare() {
    static bool firstCall = true;
    program();  // registered with the debug registry at the first call
    D::setField(G::GEN_PROGRESS, "000");
    char date[8];
    KDR_DATE(date);
    date_.assign(date, sizeof date);
    for (int t = 0; t < kProgramTypes; ++t)
      setRadio(*kTypeFields[t], static_cast<ProgramType>(t) == ProgramType::ModuleAll);
    setRadio(G::GEN_FORMAT_80, true);
    setRadio(G::GEN_FORMAT_74, false);
    if (firstCall) {
      D::setField(G::GEN_PREFIX, "");
      D::setField(G::GEN_EXTENSION, "COB");
      firstCall = false;
    }
    // Without the editor's own folder there is no template folder, and no template.
    const std::string editor = tools::programFolder();
    folder_ = editor.empty() ? std::string() : tools::templateFolder(editor);
    const std::vector<std::string> names =
        editor.empty() ? std::vector<std::string>{} : templateNames(folder_);
    // Without a template the list is empty and the field keeps the name of the last call.
    fillTemplateList(names);
    if (names.empty())
      dialog_.message("No templates found in " + tools::templateFolder(editor).substr(0, 98), Box::Stop);
    else
      D::setField(G::GEN_TEMPLATE, names.front());
    panels_.select(1);
    D::setField(G::GEN_DIRECTORY, defaultFolder(panels_));
    for (const copybook::Item* option : kEachOptions) D::byte(*option) = panels_.count() <= 1 ? 'P' : '\0';
    const EditorNames names30 = generator::editorNames();
    company_ = names30.company;
    user_ = names30.user;
  }

  void browse() {
    const std::string start(D::field(G::GEN_DIRECTORY).substr(0, D::field(G::GEN_DIRECTORY).find("  ")));
    const wapi::ChosenFolder chosen = wapi::browseFolder({.owner = D::window(),
                                                          .title = "Select Directory for Generated code",
                                                          .root = start,
                                                          .editBox = true,
                                                          .shareable = true,
                                                          .newDialogStyle = true});
    if (chosen && holdsText(chosen.folder))
      D::setField(G::GEN_DIRECTORY, chosen.folder.substr(0, kFolderFieldLength));
    else
      D::byte(G::GEN_DIRECTORY_P) = 'C';
  }

  void editTemplate() {
    const model::NotepadStart started = model::openInNotepad(
        program().block(), templatePath(folder_, std::string(D::field(G::GEN_TEMPLATE))));
    program().line("Notepad start            (Result) ",
                   TraceValue::number(static_cast<std::int64_t>(started)));
  }

  // False when a stop box ended the call.
  bool generate() {
    const std::string prefix = fieldWord(G::GEN_PREFIX), extension = fieldWord(G::GEN_EXTENSION);
    if (!plainNamePart(prefix) || !plainNamePart(extension)) {
      dialog_.message(
          "The prefix and the extension of the output files take letters, digits and hyphens only",
          Box::Warning);
      return true;
    }
    const std::string path = templatePath(folder_, std::string(D::field(G::GEN_TEMPLATE)));
    const ShellTemplate shell = ShellTemplate::read(path);
    // In boxes whose OK comes back as an event, which ends the dialog as every box's OK does.
    if (shell.problem() == TemplateProblem::TooLong) {
      dialog_.message("TEMPLATE HAS MORE THAN 9999 LINES " + path, Box::Stop);
      return true;
    }
    if (shell.problem() != TemplateProblem::None || folder_.empty()) {
      dialog_.message("COULD NOT OPEN TEMPLATE ", Box::Stop);
      return true;
    }
    GenerationRequest request;
    for (int t = 0; t < kProgramTypes; ++t) request.types[t] = D::byte(*kTypeFields[t]) == '1';
    request.prefix = prefix;
    request.extension = extension;
    request.folderField = std::string(D::field(G::GEN_DIRECTORY));
    request.format = D::byte(G::GEN_FORMAT_74) == '1' ? SourceFormat::Short : SourceFormat::Standard;
    request.date = date_;
    request.company = company_;
    request.user = user_;
    const GenerationOutcome outcome = generateShells(panels_, dialog_, shell, readSections(shell), request);
    if (outcome.stopped) return false;
    dialog_.message(finishingMessage(outcome),
                    outcome.failed.empty() && !outcome.noMainPanel ? Box::Information : Box::Warning);
    return true;
  }

  using EditorNames = generator::EditorNames;

  OpenPanels panels_;
  GeneratorDialog dialog_;
  std::string folder_;  // the template folder
  std::string date_, company_, user_;
};

}  // namespace

void QV2100(design::OpenPanelTable& table, EditorSessionBlock&) {
  GeneratorCall(table).run();
}

}  // namespace qv::shells
