// The fonts and colours of the selected controls, one command for the Tools menu and the
// control's context menu alike: the font dialog with its height warning and resize, the default
// font, the font effects, the text and background colours and the Windows colours.
#pragma once

#include <array>
#include <cstdint>

#include "editor/design/design_record.h"
#include "editor/model/current_panel.h"

namespace qv::design {

struct StyleCall {
  std::int16_t event;          // a Tools command (343, 397-400) or a context event (8240-8251)
  model::PanelRecords model;
  DesignRecord* design;
  std::int32_t designWindow;   // told of every changed control
  std::int32_t owner;          // of the boxes
};

// Carries it out on the marked controls; a context event marks its control alone first.
void styleCommand(const StyleCall& call);

// The colour dialog's sixteen custom colours, kept for the editor run.
std::array<std::int32_t, 16>& customColours();

}  // namespace qv::design
