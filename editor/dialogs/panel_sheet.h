// The panel properties sheet's program state, shared by its two files: the records it works on,
// the staged values that only OK writes back, the page titles, and the helpers over the sheet's
// fields by their numbers. The cell page's part is status_bar_cells.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/copybook_item.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panel_properties.h"
#include "editor/dialogs/panels/PQVEPAN1.h"
#include "editor/dialogs/report_list.h"
#include "editor/dialogs/style_options.h"
#include "floor/compiled_panel.h"
#include "floor/program_trace.h"

namespace qv::dialogs {

namespace P = PQVEPAN1;

constexpr int kPageLimit = 32;
constexpr int kCellCount = 20;

ProgramTrace& dialogTrace();

// The panel-4 item of each field of the sheet, by field number.
const copybook::Item& sheetField(int field);

class PanelSheet {
 public:
  PanelSheet(DialogRecords m, ApplicationProfile& profile, char openMode, char* result, char* title)
      : m_(m),
        h_(m.header),
        profile_(profile),
        openMode_(openMode == kOpenNewBesideOthers ? kOpenNew : openMode),
        besideOthers_(openMode == kOpenNewBesideOthers),
        result_(result),
        title_(title),
        d_(P::kAreas) {}
  void run();

 private:
  struct Staged {
    std::int16_t type = 0;
    StyleWords words;
    char modal = 0;
    std::int16_t pages = 0;
    std::int32_t width = 0, height = 0, x = 0, y = 0;
    char timeoutType = 0;
    char timeoutSeconds[5] = {'0', '0', '0', '0', '0'};
    std::array<model::StatusBarCellDefinition, kCellCount> cells{};
    std::array<model::ColorSlot, kCellCount> cellColors{};
  };

  unsigned char* attributes(int field) const { return d_.attributes(P::PQVEPAN1_ATTRIBUTE_TABLE, field); }
  void setOption(int field, char option) const { attributes(field)[attribute::kOption] = static_cast<unsigned char>(option); }
  void protect(int field, bool on) const { setOption(field, on ? 'P' : '\0'); }
  bool checked(int field) const { return d_.flag(sheetField(field)) == '1'; }
  void check(int field, bool on) const { d_.setFlag(sheetField(field), on ? '1' : '0'); }

  void stageFromModel();
  std::string titleIn() const;
  void loadPageTitles();
  void showPages();
  void loadFields();
  void showNumbers();
  void showTimeout(int type);
  void typeChanged(int type, bool newDefaults);
  void newPanelDefaults(int type);
  OptionStates optionsShown() const;
  void showOptions(const OptionStates& s);
  void wizardRule();
  int typeChosen() const;
  int radioOf(int type) const;  // the type radio (field 1 to 7) that shows a panel type; 0 none
  void refuseMainType();
  void loopTopRules();
  void pageCountChanged();
  void pageTitleEdited();
  void reorderPages();
  bool storeStrings(int type);
  void refused(const std::string& what, const std::string& text);
  bool commit();
  bool handle(std::int16_t event);

  // The cell page (status_bar_cells.cpp).
  void showCells(int selected = 0);
  int reportedCell() const;
  void setUsage(std::int16_t item);
  void setWidth();
  void editCell();
  void reorderCells();
  void storeCells();

  DialogRecords m_;
  model::PanelHeaderRecord& h_;
  ApplicationProfile& profile_;
  char openMode_;
  bool besideOthers_;  // other panels are open: no main window type
  char* result_;
  char* title_;
  CompiledPanel d_;
  Staged staged_;
  std::array<std::string, kPageLimit> pageTitles_;
  bool mdi_ = false;
};

// The report list of the cells and that of the pages, as report_list.h shows them.
ReportList cellList();
ReportList pageList();

}  // namespace qv::dialogs
