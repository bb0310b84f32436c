// The help generator's state for one call of QV2300 and its three jobs: the dialog's defaults,
// the selection of panels into the help compilation database, and the generation run over them.
// Each job is a group of member functions in a file of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/base/editor_session_block.h"
#include "editor/model/panel_model.h"
#include "editor/tools/help_generator/profile_fields.h"
#include "editor/tools/help_writer/help_request.h"
#include "floor/compiled_panel.h"
#include "floor/program_trace.h"

namespace qv::helpgen {

constexpr int kStyleSheetCapacity = 10;
constexpr int kLanguageLimit = 10;
constexpr std::string_view kDatabaseName = "HELPCOMP.QVH";
class HelpGeneration {
 public:
  HelpGeneration(const ProfileFields& profile, const EditorSessionBlock& session);

  // generator_dialog.cpp: the dialog from its opening to Exit.
  void run();

  // generator_defaults.cpp: the style sheets, the folders and the radios before the first display.
  void setDefaults();
  void normaliseFolders();
  std::string editorFolder() const;

  // panel_selection.cpp: "Select Panels".
  void selectPanels();
  // Loads one panel of the folder into the database; false when the user cancelled it.
  bool loadPanel(const std::string& folder, const std::string& panel, const std::string& extension);

  // generation_run.cpp: "Generate Help".
  void generate();

  CompiledPanel& dialog() { return dialog_; }
  help::HelpGenerationRequest& request() { return request_; }
  int languages() const { return languages_; }
  const std::vector<std::string>& notLoaded() const { return notLoaded_; }

 private:
  void browse(std::int16_t event);
  void selectAll(const std::string& folder, std::string extension);
  void selectWithDialog(const std::string& folder);
  void selectWithIndex();
  void reportNotLoaded();
  bool chooseMain();
  void copyStyleSheet();
  void generateLanguage(const std::string& language, bool write);
  void noteWriterResult(std::int16_t result);
  std::string field(const copybook::Item& item);
  bool on(const copybook::Item& radio);
  void setOn(const copybook::Item& radio, bool on);

  ProgramTrace& program();

  const ProfileFields profile_;
  const EditorSessionBlock& session_;
  CompiledPanel dialog_;
  help::HelpGenerationRequest& request_;
  int languages_ = 0;
  std::unique_ptr<model::PanelModel> model_;
  std::vector<std::string> notLoaded_;
  std::string failure_;  // the first failure of a generation run, shown after it
};

}  // namespace qv::helpgen
