// The message update: panel-1's MESSAGE-TEXT shown where MESSAGE-DESTINATION asks, in the status
// bar's message cells with a background colour, in a message box, or kept as the persistent text.
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/bars/status_cells.h"

namespace qv::bars {
namespace {

constexpr std::int16_t kStandardBox = 10;
constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kYellow = 0x00FFFF;

// The status-bar destinations: their colour, whether the text is kept and whether it beeps.
struct Destination {
  std::int16_t value;
  std::uint32_t colour;
  bool persistent;
  bool beeps;
};
constexpr Destination kDestinations[] = {
    {1, CLR_DEFAULT, false, true}, {2, CLR_DEFAULT, false, false}, {3, CLR_DEFAULT, true, false},
    {41, kRed, false, true},       {42, kGreen, false, true},      {43, kYellow, false, true},
    {51, kRed, false, false},      {52, kGreen, false, false},     {53, kYellow, false, false},
    {61, kRed, true, false},       {62, kGreen, true, false},      {63, kYellow, true, false},
};

const Destination* destinationOf(std::int16_t value) {
  for (const Destination& d : kDestinations) {
    if (d.value == value) return &d;
  }
  return nullptr;
}

void statusMessage(ProgramTrace& trace, WindowContext& c, const Destination& d, MessageOwner owner) {
  WindowCell& cell = *c.cell;
  const std::string text(trimmed(textOf(c.p1->MESSAGE_TEXT)));
  if (d.persistent) {
    trace.line("SB:Load persistent text     (Text) ", TraceValue::text(text.substr(0, 20)));
    setText(cell.WC_PERSISTENT_TEXT, text);
  }
  const std::int16_t programCell = cellForUsage(cell, 7), sharedCell = cellForUsage(cell, 8);
  if (programCell != 0) {
    trace.line("SB:Program message (p) (Text/Cell) ", TraceValue::text(text.substr(0, 20)),
               TraceValue::number(programCell));
    setCellText(trace, c, programCell, text);
  }
  if (sharedCell != 0) {
    trace.line("SB:Program Msg  (pe)  (Text/Cell)  ", TraceValue::text(text.substr(0, 20)),
               TraceValue::number(sharedCell));
    setCellText(trace, c, sharedCell, text);
  }
  if (owner != MessageOwner::MdiFrame) setBarColour(trace, c, d.colour);
  if (programCell == 0 && sharedCell == 0) {
    // Without a message cell the text still reaches the user, in the standard box.
    c.p1->MESSAGE_DESTINATION = kStandardBox;
    standardMessageBox(trace, c, owner);
    return;
  }
  if (d.beeps) {
    win::messageBeep(trace.block(), MB_OK);
  }
  c.p1->MESSAGE_DESTINATION = 0;
}

}  // namespace

void updateMessage(ProgramTrace& trace, WindowContext& c, MessageOwner owner) {
  if (isMainWindow(owner) && hasBarAndCells(c))
    trace.line("SB:Assign statusbar usage          ");
  layOutCells(trace, c);
  unsigned char bytes[2];
  std::memcpy(bytes, &c.p1->MESSAGE_DESTINATION, sizeof bytes);
  if (bytes[1] != 0) {
    customMessageBox(trace, c, owner);
  } else if (c.p1->MESSAGE_DESTINATION == kStandardBox) {
    standardMessageBox(trace, c, owner);
  } else if (const Destination* d = destinationOf(c.p1->MESSAGE_DESTINATION)) {
    statusMessage(trace, c, *d, owner);
  }
  refreshCells(trace, c, owner);
}

}  // namespace qv::bars
