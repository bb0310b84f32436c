// The editing controller's session: its state across the calls of one editor run, its loops, and
// the handlers the command table's rows name, one for each command of the design panel.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"
#include "editor/controller/commands.h"
#include "editor/design/open_panels.h"
#include "editor/design/panel_commands.h"
#include "editor/design/panel_files.h"
#include "editor/design/window_print.h"
#include "editor/model/current_panel.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"

namespace qv::design {

class Session {
 public:
  Session();

  void run(EditorSessionBlock& s, ApplicationProfile& profile);

  // The commands, as the rows of the command table name them: each is given its row.
  void none(const CommandRow&) {}
  // File commands.
  void newCommand(const CommandRow&);
  void openCommand(const CommandRow&);
  void panelIndexCommand(const CommandRow&);
  void recent(const CommandRow& row);
  void saveCommand(const CommandRow&);
  void saveAsCommand(const CommandRow&);
  void closeCommand(const CommandRow&);
  void exitCommand(const CommandRow&);
  void print(const CommandRow&);
  void printSetup(const CommandRow&);
  // The panel's dialogs.
  void panelProperties(const CommandRow&) { panelProperties(); }
  void mainMenus(const CommandRow&) { menuDialog('0'); }
  void blindMenus(const CommandRow&) { menuDialog('9'); }
  void contextMenus(const CommandRow&) { menuDialog('1'); }
  void fieldOrder(const CommandRow&);
  void reorderPages(const CommandRow&);
  void fieldTips(const CommandRow&);
  void panelHelp(const CommandRow&);
  void fieldHelp(const CommandRow&);
  void namedColours(const CommandRow&);
  void execute(const CommandRow&);
  void translations(const CommandRow&);
  void tabOrder(const CommandRow&);
  void workingLanguage(const CommandRow&) { workingLanguage(); }
  void windowColour(const CommandRow& row);
  void notes(const CommandRow&);
  // The dialogs of one control, from its context menu on the surface.
  void controlMenu(const CommandRow& row);
  void controlHelp(const CommandRow& row);
  void controlTips(const CommandRow& row);
  void arrayMembers(const CommandRow& row);
  // The design surface's commands.
  void clipboard(const CommandRow& row);
  void selectAll(const CommandRow&);
  void selection(const CommandRow& row);
  void cleanUp(const CommandRow&);
  void arrayDefinition(const CommandRow&) { arrayDefinition(); }
  void style(const CommandRow& row);
  void controlStyle(const CommandRow& row);
  void layer(const CommandRow& row);
  void tool(const CommandRow& row);
  // The switches and the programs beside the session.
  void snapFine(const CommandRow&);
  void snapCoarse(const CommandRow&);
  void autoBind(const CommandRow&);
  void showValues(const CommandRow&);
  void addIn(const CommandRow& row);
  void selectProfile(const CommandRow&);
  void editProfile(const CommandRow&);
  void massChange(const CommandRow&);
  void programGenerator(const CommandRow&);

 private:
  static constexpr std::int32_t kFineGrid = 4, kCoarseGrid = 10;
  // The event a design window's panel call returns when it was kept open.
  static constexpr std::int16_t kKeptOpen = 8901;
  // A dialog over the nine records of the current panel's model.
  using ModelDialog = void (*)(model::PanelFileBlock*, model::PanelHeaderRecord*, model::StringPointerTable*,
                               model::StringTextPool*, model::ControlTable*, model::ControlDefinitionArea*,
                               model::ControlHeap*, model::PropertySheetPageTable*, model::MenuTable*);

  CompiledPanel design() const { return CompiledPanel(designAreas_); }
  // The design window's panel call, whose panel-4 is the panel model's addresses in its record.
  std::int16_t showDesign(std::int16_t option, DesignRecord& d) const {
    return CompiledPanel(designAreas_, d.DR_MODEL_ADDRESSES).showOnce(option);
  }
  void start();
  void settle();
  void sessionLoop();
  void designTurn();
  void mainPanelTurn();
  void dispatch(std::int16_t event);
  void surfaceEvent(std::int16_t event);
  void openDialog();
  void openFile(std::string_view path, bool showAtOnce);
  void panelIndex();
  void newPanel();
  void afterLoad(const Opened& o);
  void setUpDesign();
  bool patchDesignImage();
  void loadPageTitles();
  void panelProperties();
  void menuDialog(char kind);
  void workingLanguage();
  void modelDialog(ModelDialog dialog);
  void editPanelHelp();
  void editTranslations();
  void endTool() { designRecord().DR_DESIGN_STATE.DS_TOOL = 0; }
  DesignPanel designPanel();
  void editHelp(int control);
  void arrayDefinition();
  void notice(std::string_view text);
  void followPageCount(std::int16_t pages);
  void refreshRecent();
  void keepPosition();
  bool mainPanelOpen();
  bool preSaveCheck();
  bool save();
  bool saveAs();
  void reloadAfterSave();
  void close(bool exiting);
  void finishClose(bool exiting);
  void closeDesignWindow();
  void toggleSnap(std::int32_t grid);
  void setSwitches(bool& changed);
  void bindAreas() {
    for (int a = 0; a < 4; ++a) designAreas_[a] = panels_.bound().designAreas[a];
  }
  Panel1Fixed& fixed() const { return *reinterpret_cast<Panel1Fixed*>(designAreas_[0]); }
  std::int32_t designWindow() const { return static_cast<std::int32_t>(fixed().HWND); }
  DesignRecord& designRecord() { return *panels_.bound().design; }
  bool untitled() const;
  BaseUnits savedUnits() const;
  bool inUseWarned() const { return holdsText(panels_.bound().model.file->PFB_IN_USE_WARNING); }

  std::vector<unsigned char> p1_, p2_;
  unsigned char p3_ = 0, p4_ = 0;
  ApplicationProfile profile_{};
  OpenPanels panels_;
  PanelFiles files_;
  CompiledPanel main_;
  WindowPrint print_;
  unsigned char* designAreas_[4] = {};
  model::PanelRecords model_;
  EditorSessionBlock* s_ = nullptr;
  ApplicationProfile* callerProfile_ = nullptr;
  BaseUnits units_;
  bool measured_ = false;
  bool addInsStarted_ = false;
  bool autoBind_ = true;
  // Exit closes the open panels one after the other while each close goes through.
  bool closeNext_ = false;
};

}  // namespace qv::design
