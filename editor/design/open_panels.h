// The editing controller's open panels: the OPEN-PANEL-TABLE with its operations (open an entry,
// switch to one, find one by its design window's working set, close the current one), the working
// sets handed out, never again, and the entry of the open main panel.
#pragma once

#include <cstdint>
#include <span>

#include "editor/design/design_record.h"
#include "editor/design/open_panel_table.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/trace_line.h"

namespace qv::design {

// The four areas of the design panel a new entry starts from.
struct DesignTemplate {
  std::span<const unsigned char> areas[4];
};

enum class OpenStatus : char { Opened = '0', NoBlock = '1', Full = '2' };

// Where a switch leaves the current panel's records: blocks 1 to 10 always, the design panel's
// areas (11 to 14) only for a panel that has a design window.
struct BoundPanel {
  model::PanelRecords model;
  DesignRecord* design = nullptr;
  unsigned char* designAreas[4] = {};
};

// What a switch tells the programs that keep the model's addresses (the string store, the event
// ids, ...); set by the controller, empty in the table's own tests.
using PointModel = void (*)(const BoundPanel&);

class OpenPanels {
 public:
  OpenPanels(ProgramTrace& trace, DesignTemplate design, PointModel point = nullptr);
  ~OpenPanels();  // frees the blocks of every entry still open
  OpenPanels(const OpenPanels&) = delete;
  OpenPanels& operator=(const OpenPanels&) = delete;

  // A new entry, made current; the table unchanged when it is full or a block cannot be had.
  OpenStatus open();
  // Entry k (1 to count) made current; any other k does nothing.
  void switchTo(int k);
  // The entry whose design window has this working set made current, the selection of the panel
  // left behind cleared; false, the current entry kept, when none has it.
  bool findByWorkingSet(std::int16_t workingSet);
  // The current entry's blocks freed, the later entries moved down; the last entry is current then.
  void closeCurrent();

  int count() const { return table_.OPT_COUNT; }
  int current() const { return table_.OPT_CURRENT; }
  OpenPanelTable& table() { return table_; }
  OpenPanelEntry& entry(int k) { return table_.OPEN_PANEL_ENTRY[k - 1]; }
  const BoundPanel& bound() const { return bound_; }
  std::int16_t lastWorkingSet() const { return workingSets_; }

  // The entry that holds the open main panel, 0 none.
  int mainPanelIndex = 0;
  // The snap grid a new entry starts with (dialog units; 0 no snapping).
  std::int32_t snapX = 0, snapY = 0;
  // Set by a switch to an entry marked for it: its design window's recent-file menu is to be
  // reloaded before the window shows again. The controller clears it.
  bool refreshRecent = false;

 private:
  bool allocate(OpenPanelEntry& e, std::int32_t sizes[kPanelBlockCount]);
  void release(OpenPanelEntry& e);
  void bind(const OpenPanelEntry& e);
  void clearSelection();

  ProgramTrace& trace_;
  DesignTemplate design_;
  PointModel point_;
  OpenPanelTable table_ = emptyOpenPanelTable();
  BoundPanel bound_;
  std::int16_t workingSets_ = 0;
};

// The design panel's panel-1 fixed part of a bound panel.
inline Panel1Fixed& designFixed(const BoundPanel& b) { return *reinterpret_cast<Panel1Fixed*>(b.designAreas[0]); }

// Whether a panel type is a main panel's (6 or 7), which has no design window.
constexpr bool isMainPanel(std::int16_t type) { return type == 6 || type == 7; }

}  // namespace qv::design
