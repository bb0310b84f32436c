// The mass change's colours through the model's colour numbers.
#include "editor/tools/mass_change/colour_numbers.h"

#include "editor/model/control_colours.h"

namespace qv::masschange {
namespace {

// The slot's fourth byte is set to 0, so two equal Rgb values give identical slots.
model::ColorSlot slotOf(const Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue, 0}; }

}  // namespace

// False comes straight from the model call, and kNoColour passes through slotOf as plain 1, 1, 1.
bool setFirstColour(model::PanelHeaderRecord& h, model::ControlRecord& c, const Rgb& rgb) {
  return model::setFirstColour(h, c, slotOf(rgb));
}

bool setSecondColour(model::PanelHeaderRecord& h, model::ControlRecord& c, const Rgb& rgb) {
  return model::setSecondColour(h, c, slotOf(rgb));
}

bool setBaseColour(model::PanelHeaderRecord& h, const Rgb& rgb) { return model::setBaseColour(h, slotOf(rgb)); }

}  // namespace qv::masschange
