// The commands on the marked controls of the page shown, one piece for the Edit and GroupButtons
// menus and the surface's context menu: marks (rubber band, next, previous), radio groups, locks,
// bind groups and group-box contents, and the undo of the last move or size.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "editor/base/application_profile.h"
#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"

namespace qv::design {

struct ControlDialogPrograms;

// The panel a command works on and the design window told of each control that changes; the
// property dialogs that Edit Selected opens, and the flag they set when the window must be made anew.
struct Marked {
  model::PanelRecords m;
  DesignRecord* design;
  std::int32_t designWindow;
  const ControlDialogPrograms* dialogs = nullptr;
  bool* remakeWindow = nullptr;

  int count() const;
  model::ControlRecord& control(int n) const;
  bool shown(const model::ControlRecord& r) const;  // on the page the window shows
  void update(int n) const;                         // the design window shows control n anew
};

// The page a design window shows: 0 for a panel without pages; for a sheet the page its frame
// (the design window handle) has in front, 1 when it has none.
std::int16_t shownPage(const model::PanelHeaderRecord& header, std::int32_t designWindow);

void setMark(const Marked& s, int n, char mark);
void clearMarks(const Marked& s);

// The rubber band the design window drew (its rectangle and window in DS-CONTROL-COPY): 8221
// marks the controls wholly inside it on its page alone, 8222 adds them to the marks.
void markBand(const Marked& s, std::int16_t event);

// The commands of the menus (Clear Selection, Next and Previous Control, Edit Selected Field(s),
// the radio groups, Lock, Bind and Undo): true when the event is one of them. `notice` gets the
// text the controller shows in its box, empty for none.
bool selectionCommand(const Marked& s, std::int16_t event, const ApplicationProfile* profile, std::string& notice);

// The rows of the surface's context menu for control n: true when the event is one of them.
bool selectionRow(const Marked& s, std::int16_t event, int n);

// Bind Selected: the next bind number on every marked control.
void bindMarked(const Marked& s);

// The controls wholly inside group box `box` marked and bound to it: mode 'A' after the box was
// placed (another group box inside stops it), 'M' on request.
void bindBoxContents(const Marked& s, int box, char mode);

}  // namespace qv::design
