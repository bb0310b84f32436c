// The design panel's commands as the controller dispatches them: each event's row of the one
// command table, and the design windows' own events normalised to the commands they stand for.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::design {

enum class Command {
  None,              // opens a menu, or the runtime carries it out
  New, Open, PanelIndex, Print, PrintSetup, ProgramGenerator, MassChange,
  Save, SaveAs, Close, Exit, Recent, Notes,
  SnapFine, SnapCoarse, AutoBind, ShowValues, AddIn, SelectProfile, EditProfile,
  Tool,              // the next click on the surface makes a control of the row's type
  NextControl,       // only with more than one control
  PanelProperties,   // the panel properties dialog
  Panel,             // a panel command of the panel dialogs
  Design,            // a command of the design surface
};

struct CommandRow {
  char level;
  std::int16_t event;
  std::string_view text;
  std::string_view name;
  Command command;
  std::int16_t tool;
};

// The row of an event; null for an event no item reports (the design surface's own).
const CommandRow* commandOf(std::int16_t event);

// A design window's event as the command it stands for (8203 Close, 8020 Save, ...); any other
// event unchanged.
std::int16_t normalised(std::int16_t event);

}  // namespace qv::design
