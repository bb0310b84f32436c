// The panel's background colour chosen or dropped, its brush made anew and the design window
// painted again with its controls, whose labels show the panel's colour behind them.
#include "editor/design/window_colour.h"

#include <algorithm>

#include "editor/design/control_styles.h"
#include "editor/design/drawing_objects.h"
#include "editor/design/window/design_context.h"
#include "editor/model/control_colours.h"
#include "editor/model/control_table.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

constexpr std::int16_t kChooseColour = 7001, kWindowsColour = 7002;
constexpr std::int32_t kColourFlags = 0x103;  // CC_RGBINIT, CC_FULLOPEN, CC_ANYCOLOR
constexpr model::ColorSlot kNone{1, 1, 1, 0};

const DebugBlock& block() { return designTrace().block(); }

// The colour the dialog offers, or none; a black of 1, 1, 1 would read as no colour, so the
// nearest black that is a colour stands for it.
bool chosen(const model::ColorSlot& now, model::ColorSlot& colour) {
  const std::int32_t shown = model::noColor(now) ? 0 : static_cast<std::int32_t>(RGB(now.RED, now.GREEN, now.BLUE));
  const wapi::ChosenColour picked = wapi::chooseColour(kColourFlags, shown, customColours());
  if (!picked) return false;
  colour = {GetRValue(picked.colour), GetGValue(picked.colour), GetBValue(picked.colour), 0};
  if (model::noColor(colour)) colour.BLUE = 2;
  return true;
}

void repaint(const model::PanelRecords& panel, std::int32_t window) {
  if (window == 0) return;
  win::invalidateRect(block(), window, nullptr, TRUE);
  const int count = std::clamp<int>(panel.header->P2_CONTROL_COUNT, 0, model::kControlLimit);
  for (int n = 1; n <= count; ++n) {
    const std::int32_t control = model::control(*panel.controls, n).CTL_DESIGN_WINDOW;
    if (control != 0) win::invalidateRect(block(), control, nullptr, TRUE);
  }
  win::updateWindow(block(), window);
}

}  // namespace

void windowColour(std::int16_t event, const model::PanelRecords& panel, std::int32_t window, std::int32_t owner) {
  model::PanelHeaderRecord& h = *panel.header;
  model::ColorSlot colour = kNone;
  if (event == kChooseColour && !chosen(h.PHR_BACK_COLOR, colour)) return;
  if (!model::setBaseColour(h, colour)) {
    wapi::messageBox({.caption = "Notice:   ",
                      .lines = {"The panel's color table is full: the window keeps its color."},
                      .buttons = services::kButtonsOk,
                      .icon = services::kIconExclamation,
                      .owner = owner});
    return;
  }
  designTrace().line("Window color       (Red/Green/Blue)", TraceValue::number(colour.RED),
                     TraceValue::number(colour.GREEN), TraceValue::number(colour.BLUE));
  remakeBackgroundBrush(h, block());
  repaint(panel, window);
}

}  // namespace qv::design
