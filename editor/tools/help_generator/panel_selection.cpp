// "Select Panels": the help compilation database made ready in the help folder, then the panels
// chosen by the method whose radio is on (every panel copybook of the folder, the open-file
// dialog, or the panel index until it is cancelled) loaded one by one through the copybook reader.
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/help_text_file.h"
#include "editor/model/panel_name.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/tools/folder_listing.h"
#include "editor/tools/help_generator/generator_services.h"
#include "editor/tools/help_generator/help_generation.h"
#include "editor/tools/panel_index/copybook_header.h"
#include "editor/tools/panel_index/panel_index.h"
#include "editor/tools/panels/QVEHLPGN.h"
#include "editor/tools/panels/QVEHLPW1.h"
#include "floor/folder_files.h"
#include "runtime/records/panel_definition.h"

namespace qv::helpgen {
namespace {

namespace DO = DisplayOption;
namespace op = model::help_operation;

static_assert(QVEHLPW1::HW_PANEL_NAME.area == 4 && QVEHLPW1::HW_PANEL_NAME.length == 8);

void helpFile(std::string_view operation, const std::string& text = {}) {
  model::HelpIoBlock io;
  std::memset(&io, ' ', sizeof io);
  model::HelpTextRecord record;
  if (operation == op::kSetFolder) {
    std::memset(io.FOLDER, 0, sizeof io.FOLDER);
    std::memcpy(io.FOLDER, text.data(), std::min(text.size(), sizeof io.FOLDER));
  }
  if (operation == op::kSetName) setText(io.FILE_NAME, text);
  setText(io.OPERATION, operation);
  model::QVEHLPIO(io, record);
}

// The loads that count: read, read with repairs, or written by a later editor.
bool loaded(std::int16_t status) {
  return status == model::kLoadRead || status == model::kLoadRepaired || status == model::kLoadLaterEditor;
}

}  // namespace

void HelpGeneration::selectPanels() {
  const std::string help = field(QVEHLPGN::HG_HELP_DIRECTORY);
  if (!help.empty()) {
    char path[kFolderPathLength] = {};
    std::memcpy(path, help.data(), std::min(help.size(), sizeof path));
    std::int32_t made = 0;
    QVE_DIRM(path, made);
  }
  helpFile(op::kSetFolder, help);
  helpFile(op::kSetName, std::string(kDatabaseName));
  if (on(QVEHLPGN::HG_START_NEW)) {
    helpFile(op::kDeleteFile);
    setOn(QVEHLPGN::HG_START_NEW, false);
    setOn(QVEHLPGN::HG_UPDATE, true);
  }
  notLoaded_.clear();
  const std::string source = field(QVEHLPGN::HG_SOURCE_DIRECTORY);
  if (on(QVEHLPGN::HG_SELECT_DIALOG))
    selectWithDialog(source);
  else if (on(QVEHLPGN::HG_SELECT_INDEX))
    selectWithIndex();
  else
    selectAll(source, std::string(firstWord(textOf(profile_.COPYBOOK_EXTENSION))));
  reportNotLoaded();
}

// Every panel copybook of the folder; the profile keeps its extension, an empty one takes every file.
void HelpGeneration::selectAll(const std::string& folder, std::string extension) {
  if (extension.empty()) extension = "*";
  for (const std::string& name : tools::listFolder(folder, extension).names) {
    std::string panel, ext;
    if (!index::isPanelCopybook(folder, name)) continue;
    if (!index::splitFileName(name, panel, ext)) {
      notLoaded_.push_back(name);
      continue;
    }
    loadPanel(folder, panel, ext);
  }
}

void HelpGeneration::selectWithDialog(const std::string& folder) {
  const ChosenFiles chosen =
      openPanelFiles(session_.SESSION_WINDOW, folder, std::string(firstWord(textOf(profile_.COPYBOOK_EXTENSION))));
  if (chosen.tooMany) {
    dialog_.message("More files were chosen than one selection can take: none was loaded. Choose fewer at a time.",
                    QVEHLPGN::QVEHLPGN_MESSAGE_IN_MESSAGEBOX);
    return;
  }
  if (!chosen.chosen) {
    dialog_.message(chosen.message.substr(0, 120), QVEHLPGN::QVEHLPGN_MESSAGE_BAR_BEEP);
    return;
  }
  for (const std::string& name : chosen.names) {
    std::string panel, ext;
    if (!index::splitFileName(name, panel, ext)) {
      notLoaded_.push_back(name);
      continue;
    }
    if (!loadPanel(chosen.folder, panel, ext)) break;
  }
}

// The index again after each panel, until it is cancelled or a load is; the profile's fields go
// to the index as copies, which it may change.
void HelpGeneration::selectWithIndex() {
  for (;;) {
    char folder[index::kIndexPathLength];
    char extension[index::kIndexExtensionLength];
    char result[index::kIndexPathLength];
    std::memcpy(folder, profile_.PANEL_SOURCE_DIRECTORY, sizeof folder);
    std::memcpy(extension, profile_.COPYBOOK_EXTENSION, sizeof extension);
    index::QVE_INDX(folder, extension, result);
    const std::string picked(untilNul(result, sizeof result));
    if (picked.empty()) return;
    const auto full = fullPathOf(picked);
    if (!full) continue;
    std::string panel, ext;
    if (!index::splitFileName(full->path.substr(full->nameAt), panel, ext)) {
      notLoaded_.push_back(full->path.substr(full->nameAt));
      continue;
    }
    if (!loadPanel(full->path.substr(0, full->nameAt), panel, ext)) return;
  }
}

// One panel: its name in the progress panel, then the copybook read in the mode of a tool, which
// stores the panel's help in the database. A load that read nothing counts for nothing.
bool HelpGeneration::loadPanel(const std::string& folder, const std::string& panel, const std::string& extension) {
  CompiledPanel progress(QVEHLPW1::kAreas);
  progress.put(QVEHLPW1::HW_PANEL_NAME, panel);
  if (progress.show(DO::kDisplayAndReturn) == QVEHLPW1::QVEHLPW1_CANCEL) return false;
  const std::string name = upperCase(panel);
  if (!model::isPanelName(name)) {
    notLoaded_.push_back(panel + (extension.empty() ? "" : "." + extension));
    return true;
  }
  model::PanelModel& m = *model_;
  std::memset(static_cast<void*>(&m.file), 0, sizeof m.file);
  copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder.empty() || folder.back() == '\\' ? folder : folder + "\\");
  std::memcpy(m.file.PFB_BACKUP_DIRECTORY, profile_.PANEL_BACKUP_DIRECTORY, sizeof m.file.PFB_BACKUP_DIRECTORY);
  setText(m.file.PFB_EXTENSION, extension);
  m.file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
  setText(m.header.PHR_PANEL_NAME, name);
  if (!loaded(reader::loadModel(m))) {
    notLoaded_.push_back(name + "." + extension);
    return true;
  }
  *dialog_.at(QVEHLPGN::QVEHLPGN_DIS_GENERATE) = QVEHLPGN::QVEHLPGN_GENERATE_FOCUSED[0];
  languages_ = std::max<int>(languages_, std::min<int>(m.header.P2_LANGUAGE_COUNT, kLanguageLimit));
  const std::int16_t type = m.header.P2_TYPE;
  if ((type == PanelType::kMain || type == PanelType::kMdiMain) && request_.HGR_MAIN_COUNT < request_.HGR_MAIN_CAPACITY &&
      request_.HGR_MAIN_COUNT < help::kMainNameCapacity)
    setText(request_.HGR_MAIN_NAMES[request_.HGR_MAIN_COUNT++], name);
  return true;
}

void HelpGeneration::reportNotLoaded() {
  if (notLoaded_.empty()) return;
  std::string text = "Not loaded (not a readable panel copybook):";
  for (const std::string& n : notLoaded_) text += " " + n;
  dialog_.message(text.size() > 120 ? text.substr(0, 117) + "..." : text, QVEHLPGN::QVEHLPGN_MESSAGE_IN_MESSAGEBOX);
}

}  // namespace qv::helpgen
