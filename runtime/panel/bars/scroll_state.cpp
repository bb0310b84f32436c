// The scroll arithmetic shared by the scrolling client of the main window and the panel windows.
#include "runtime/panel/bars/scroll_state.h"

#include "runtime/entries/win.h"

namespace qv {
namespace {

// Keeps a window's scroll range, position and visible pixels in step, with the same code for both
// directions. An Axis holds references into the WindowCell, so writing to an axis changes the
// cell. fitScrollBars derives each range from the visible and content sizes and hands it to
// fitAxis, while scrollRequest turns a user's request into a new position. When either of them
// shifts pixels, moveContent receives the old position minus the new one, because a larger
// position shows content further down or to the right.
struct Axis {
  std::int32_t& maximum;
  std::int32_t& position;
  std::int32_t& step;
  std::int32_t bar;  // SB_VERT or SB_HORZ
};

Axis axisOf(WindowCell& cell, bool vertical) {
  if (vertical) return {cell.WC_VSCROLL_MAX, cell.WC_VSCROLL_POS, cell.WC_VSCROLL_STEP, SB_VERT};
  return {cell.WC_HSCROLL_MAX, cell.WC_HSCROLL_POS, cell.WC_HSCROLL_STEP, SB_HORZ};
}

// Moves the content by `amount` pixels along the axis and repaints what was uncovered.
void moveContent(ProgramTrace& trace, HWND window, const Axis& axis, std::int32_t amount) {
  if (amount == 0) return;
  const DebugBlock& b = trace.block();
  if (axis.bar == SB_VERT) {
    win::scrollWindow(b, window, 0, amount, nullptr, nullptr);
  } else {
    win::scrollWindow(b, window, amount, 0, nullptr, nullptr);
  }
  win::updateWindow(b, window);
}

void setRange(ProgramTrace& trace, HWND window, const Axis& axis) {
  const DebugBlock& b = trace.block();
  // The range is set without a redraw because the position call that follows redraws the bar once,
  // with both values in place.
  win::setScrollRange(b, window, axis.bar, 0, axis.maximum, FALSE);
  win::setScrollPos(b, window, axis.bar, axis.position, TRUE);
}

// Without a bar the content returns to its origin: a position of 50 moves it by 50. Otherwise a
// position beyond the new range is pulled back, so position 120 with a new maximum of 80 moves the
// content by 40 and ends at 80.
void fitAxis(ProgramTrace& trace, HWND window, const Axis& axis, bool off, std::int32_t maximum) {
  if (off) {
    const std::int32_t back = axis.position;
    axis.maximum = 0;
    axis.position = 0;
    moveContent(trace, window, axis, back);
  } else {
    axis.maximum = maximum;
    if (axis.position >= axis.maximum) {
      moveContent(trace, window, axis, axis.position - axis.maximum);
      axis.position = axis.maximum;
    } else if (axis.position < 0) {
      axis.position = 0;
    }
  }
  setRange(trace, window, axis);  // an empty range removes the bar
}

}  // namespace

void fitScrollBars(ProgramTrace& trace, HWND window, WindowCell& cell, const ScrollSizes& s, bool traced) {
  const std::int32_t w = s.visibleWidth, h = s.visibleHeight, cw = s.contentWidth, ch = s.contentHeight;
  // Once the bars' own room is given back the content may fit exactly: then neither is needed.
  const bool bothFit = w + s.vscrollWidth == cw && h + s.hscrollHeight == ch;
  const TraceValue sizes[4] = {TraceValue::number(w), TraceValue::number(h), TraceValue::number(cw),
                               TraceValue::number(ch)};
  if (traced) trace.line("Scrollbar (V)    (cX/cY/maxX/maxY)", sizes[0], sizes[1], sizes[2], sizes[3]);
  // The last case is a width that fits exactly: with content 800 x 600, a visible area of 800 x
  // 583 and a horizontal bar 17 high, that bar goes and its room completes the height.
  const bool verticalOff = h >= ch || bothFit || (w == cw && h + s.hscrollHeight == ch);
  if (verticalOff && traced) trace.line("Vertical Scrollbar off");
  fitAxis(trace, window, axisOf(cell, true), verticalOff, ch - h);

  if (traced) trace.line("Scrollbar (H)    (cX/cY/maxX/maxY)", sizes[0], sizes[1], sizes[2], sizes[3]);
  const bool horizontalOff = w >= cw || bothFit || (w + s.vscrollWidth == cw && h == ch);
  if (horizontalOff && traced) trace.line("Horizontal Scrollbar off");
  fitAxis(trace, window, axisOf(cell, false), horizontalOff, cw - w);
}

void scrollRequest(ProgramTrace& trace, HWND window, WindowCell& cell, bool vertical, WPARAM wparam) {
  const Axis axis = axisOf(cell, vertical);
  std::int32_t step = 0;
  switch (LOWORD(wparam)) {
    case SB_LINEUP:  // SB_LINELEFT
      step = -1;
      break;
    case SB_LINEDOWN:  // SB_LINERIGHT
      step = 1;
      break;
    case SB_PAGEUP:
      step = -(axis.maximum / 10);
      break;
    case SB_PAGEDOWN:
      step = axis.maximum / 10;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The thumb reports an absolute place, so the step is the distance to it: from 30 to 100
      // gives 70.
      step = static_cast<std::int16_t>(HIWORD(wparam)) - axis.position;
      break;
    default:
      break;
  }
  axis.step = step;
  // Past either end the content moves only by what is left: position 95, maximum 100 and step 10
  // give an amount of -5. At the end already, the amount stays 0.
  const std::int32_t wanted = axis.position + step;
  std::int32_t amount = 0;
  if (wanted == axis.maximum) {
    amount = -step;
    axis.position = axis.maximum;
  } else if (wanted < 0) {
    if (axis.position > 0) {
      amount = axis.position;
      axis.position = 0;
    }
  } else if (wanted > axis.maximum) {
    if (axis.position < axis.maximum) {
      amount = axis.position - axis.maximum;
      axis.position = axis.maximum;
    }
  } else {
    axis.position = wanted;
    amount = -step;
  }
  const DebugBlock& b = trace.block();
  win::setScrollPos(b, window, axis.bar, axis.position, TRUE);
  moveContent(trace, window, axis, amount);
}

}  // namespace qv
