// The design panel's commands as the controller dispatches them: each event's row of the one
// command table with the session's handler it runs, and the design windows' own events normalised
// to the commands they stand for.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::design {

class Session;

struct CommandRow {
  char level;
  std::int16_t event;
  std::string_view name;
  void (Session::*run)(const CommandRow&);
  std::int16_t argument;  // the tool's control type, the recent file's or add-in's number
};

// The row of an event; null for an event no row reports (the design surface's own).
const CommandRow* commandOf(std::int16_t event);

// A design window's event as the command it stands for (8203 Close, 8020 Save, ...); any other
// event unchanged.
std::int16_t normalised(std::int16_t event);

}  // namespace qv::design
