// The command ids of menu items: an item of a menu bar carries its event id plus the menu-command
// base, and the "&Window" menu that a main window over an MDI client adds carries these items.
#pragma once

#include <cstdint>

#include "runtime/records/panel_areas.h"

namespace qv {

constexpr std::int32_t kMenuCommandBase = 10000;

constexpr std::int32_t menuCommandOf(std::int32_t event) {
  return event + kMenuCommandBase;
}
// The event of a command id: a menu item's id less the base, any other id as it stands.
constexpr std::int32_t eventOfCommand(std::int32_t command) {
  return command > kMenuCommandBase ? command - kMenuCommandBase : command;
}

struct WindowMenuItem {
  std::int16_t event;
  const char* text;
};
constexpr WindowMenuItem kWindowMenu[] = {
    {EventId::kCascade, "&Cascade"},
    {EventId::kTileHorizontally, "Tile &Horizontally"},
    {EventId::kTileVertically, "Tile &Vertically"},
    {EventId::kArrangeIcons, "Arrange &Icons"},
    {EventId::kCloseAll, "Close &All"},
};

// The commands that arrange the MDI children, 9027 to 9030 (the last item closes them all).
constexpr bool isArrangeCommand(std::int32_t id) {
  return id >= EventId::kCascade && id <= EventId::kArrangeIcons;
}

}  // namespace qv
