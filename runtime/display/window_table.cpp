// Bookkeeping of the 200-cell open-window table around the creation and closing of windows.
#include "runtime/display/window_table.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/entries.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// The comparison in imageUsable is <=, so a length of 164 is refused and 165 is the smallest that
// passes.
constexpr std::uint32_t kShortestImage = 164;
constexpr std::size_t kCheckedHeader = 24;

// Types 8 and 9, negative values and anything above 10 are refused.
bool knownPanelType(std::int16_t type) {
  return (type >= 0 && type <= 7) || type == 10;
}

bool allBytes(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] != value) return false;
  }
  return true;
}

// A reserved cell counts as holding a window, so computeHighestCell covers a cell even before its
// window handle is filled in.
bool holdsWindow(const WindowCell& c) {
  return c.WC_WINDOW_KIND != WindowKind::kFree && c.WC_WINDOW_KIND != WindowKind::kClosed;
}

// A window procedure that finished with its destroyed window hands the windows it had disabled
// to its own disabler, and its cell counts as closed.
void takeOverFinishedCell(DisplayState& s, int number) {
  WindowCell& finished = s.cell(number);
  for (int i = 1; i <= s.highestCell; ++i) {
    WindowCell& c = s.cell(i);
    // If cell 3 has finished and was disabled by cell 2, a cell disabled by 3 now names 2; if 3
    // had no disabler, that cell gets 0. Only the table changes here.
    if (i != number && c.WC_DISABLED_BY == number) c.WC_DISABLED_BY = finished.WC_DISABLED_BY;
  }
  finished.WC_WINDOW_KIND = WindowKind::kClosed;
}

// The set is changed in the caller's own panel-1 area, so the search and any later cell see 1 too.
void forceBasePanelSet(DisplayState& s) {
  if (s.p1->WORKING_SET == 1) return;
  s.p1->WORKING_SET = 1;
  warningBox(
      s, "GUI Quorvel (QV32) Warning!",
      {"You are trying to display a Base panel with a", "WORKING-SET other than 1!  Forced it to set 1!"});
}

}  // namespace

void computeHighestCell(DisplayState& s) {
  s.highestCell = 0;
  // Counting down makes the first hit the highest: with 1 and 4 open and 5 closed the result is 4.
  for (int i = kWindowCells; i >= 1; --i) {
    if (holdsWindow(s.cell(i))) {
      s.highestCell = static_cast<std::int16_t>(i);
      return;
    }
  }
}

void freeClosedCells(DisplayState& s) {
  for (int i = 1; i <= s.highestCell; ++i) {
    WindowCell& c = s.cell(i);
    if (c.WC_WINDOW_KIND == WindowKind::kClosed) std::memset(&c, 0, sizeof c);
  }
}

bool imageUsable(DisplayState& s, const std::uint8_t* image) {
  const auto type = headerFieldAt<std::int16_t>(image, offsetof(PanelDefinitionHeader, P2_TYPE));
  const auto length = headerFieldAt<std::uint32_t>(image, offsetof(PanelDefinitionHeader, P2_LENGTH));
  const auto packed = headerFieldAt<std::uint32_t>(image, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH));
  // A packed length of 0 marks an image used in place; a packed image must be strictly shorter
  // than its unpacked length.
  if (!knownPanelType(type) || length <= kShortestImage || length <= packed) return false;
  if (allBytes(image, kCheckedHeader, ' ') || allBytes(image, kCheckedHeader, 0)) return false;
  if (length > kLargestImage) return false;
  // The unpacker reads the packed image whole; an image used in place is read up to its length,
  // and its header at least.
  const std::int32_t readable =
      packed != 0 ? static_cast<std::int32_t>(packed)
                  : static_cast<std::int32_t>(std::max<std::uint32_t>(length, sizeof(PanelDefinitionHeader)));
  // Starting at 1 makes the image unusable if the call leaves the item untouched. With a length of
  // 4000, a packed length of 900 has 900 bytes probed, and a packed length of 0 has all 4000
  // probed.
  std::int32_t bad = 1;
  QX_ISBADREADPTR(&s.block(), image, &readable, &bad);
  return bad == 0;
}

void findWindow(DisplayState& s) {
  computeHighestCell(s);
  // A box shown while the window is looked for names the panel of this call.
  std::memcpy(s.active.name, s.p1->PANEL_NAME, 8);
  s.active.workingSet = s.p1->WORKING_SET;
  const auto type = headerFieldAt<std::int16_t>(s.applicationImage, offsetof(PanelDefinitionHeader, P2_TYPE));
  // This has to precede the search, which compares working sets: a base panel asked for in set 3
  // is looked up in set 1.
  if (type == PanelType::kBase) forceBasePanelSet(s);

  s.found = false;
  int match = 0;
  for (int i = 1; i <= s.highestCell; ++i) {
    WindowCell& c = s.cell(i);
    if (c.WC_STATE == 'C') takeOverFinishedCell(s, i);
    // Name, working set and handle must all agree. Only free cells are ruled out by kind, so a
    // cell closed just above can still match.
    if (std::memcmp(c.WC_PANEL_NAME, s.p1->PANEL_NAME, 8) == 0 && c.WC_WORKING_SET == s.p1->WORKING_SET &&
        c.WC_WINDOW_KIND != WindowKind::kFree && c.WC_HWND == s.p1->HWND) {
      match = i;  // the last match wins
    }
  }

  if (match != 0) {
    const WindowCell& c = s.cell(match);
    s.found = true;
    std::memcpy(s.active.name, c.WC_PANEL_NAME, 8);
    s.active.workingSet = c.WC_WORKING_SET;
    s.active.cell = static_cast<std::int16_t>(match);
    s.active.window = static_cast<std::int32_t>(c.WC_HWND);
    s.active.disablingCell = c.WC_DISABLED_BY;
    s.image = addressIn<std::uint8_t>(c.WC_PANEL_2);
  } else {
    // The default is applied after the search, so the cells were compared with the set as the
    // caller gave it.
    if (s.p1->WORKING_SET <= 0) s.p1->WORKING_SET = 1;
    std::memcpy(s.active.name, s.p1->PANEL_NAME, 8);
    s.active.workingSet = s.p1->WORKING_SET;
    s.active.cell = 0;
    s.active.window = 0;
    s.active.disablingCell = 0;
    s.image = s.applicationImage;
  }

  // For an open window this checks the panel-2 area its cell refers to, not the one passed with
  // the call.
  if (!imageUsable(s, s.image)) invalidDefinition(s);
  s.active.panelType = s.panelType();

  // Once registered, a main panel gets through only if its open window was found; without a match
  // the active cell is 0.
  if (s.registered && s.panelType() == PanelType::kMain && !s.found && s.active.cell != 1) {
    s.trace.line(">Invalid MAIN display request");
    fatalBox(
        s, "GUI Quorvel (QV32) FATAL error!",
        {"You tried to open a second MAIN or a MAIN with an invalid WORKING-SET.", "Cannot continue..."});
  }
}

int reserveCell(DisplayState& s) {
  int taken = 0;
  s.highestCell = 0;
  // The loop goes on after taking a cell, because the highest number is worked out in the same
  // pass: with 1, 2 and 4 in use, cell 3 is reserved and the highest stays 4.
  for (int i = 1; i <= kWindowCells; ++i) {
    WindowCell& c = s.cell(i);
    if (taken == 0 && c.WC_WINDOW_KIND == WindowKind::kFree) {
      // A free cell may still carry fields of a window closed before the runtime restarted.
      std::memset(&c, 0, sizeof c);
      c.WC_WINDOW_KIND = WindowKind::kReserved;
      taken = i;
    }
    // Unlike computeHighestCell, this counts closed cells as well.
    if (c.WC_WINDOW_KIND != WindowKind::kFree) s.highestCell = static_cast<std::int16_t>(i);
  }
  // With a full table the active record keeps its previous cell number, so callers must test the
  // result for 0.
  if (taken != 0) s.active.cell = static_cast<std::int16_t>(taken);
  return taken;
}

int cellOfWindow(DisplayState& s, std::int32_t window) {
  // Cells without a window have a zero handle, so a search for 0 would return one of them.
  if (window == 0) return 0;
  for (int i = 1; i <= s.highestCell; ++i) {
    if (static_cast<std::int32_t>(s.cell(i).WC_HWND) == window) return i;
  }
  return 0;
}

}  // namespace qv
