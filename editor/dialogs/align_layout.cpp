// The align passes as the align tool runs them: every change is made in the control table at once
// and told to the design window, and every test of a later control sees the changes before it.
#include "editor/dialogs/align_layout.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/model/control_types.h"

namespace qv::dialogs {
namespace {

namespace mark = align_mark;

constexpr int kCheckBox = 2, kMultilineEdit = 3, kRadioButton = 4, kImage = 9, kGroupBox = 10;
constexpr int kHorizontalLine = 18, kVerticalLine = 19;
constexpr std::int32_t kButtonMultiline = 0x2000, kButtonLeftText = 0x20;
constexpr std::size_t kPartnerLimit = 100, kContainerLimit = 100, kContainedLimit = 500, kOverlapLimit = 100,
                      kViolationLimit = 100;
// Start value for the searches for a smallest value; it must exceed any real coordinate or size.
constexpr std::int32_t kFar = 999999999;

// right() and bottom() are the position plus the size, and the tests below count these edges as
// part of the box.
struct Box {
  std::int32_t x, y, w, h;
  std::int32_t right() const { return x + w; }
  std::int32_t bottom() const { return y + h; }
};

// Positions are signed: the passes may place a control left of or above the panel's corner.
Box boxOf(const model::ControlRecord& c) {
  return {static_cast<std::int32_t>(c.P2_C_X), static_cast<std::int32_t>(c.P2_C_Y), c.P2_C_CXDLGUNITS,
          c.P2_C_CYDLGUNITS};
}
// A negative position is stored as its unsigned bit pattern and boxOf() turns it back: -3 is kept
// as 4294967293 and read as -3.
void setX(model::ControlRecord& c, std::int32_t x) { c.P2_C_X = static_cast<std::uint32_t>(x); }
void setY(model::ControlRecord& c, std::int32_t y) { c.P2_C_Y = static_cast<std::uint32_t>(y); }

// Edges count as inside, so a control starting at x 10 meets one that runs from 0 to 10.
bool contains(const Box& b, std::int32_t x, std::int32_t y) {
  return x >= b.x && x <= b.right() && y >= b.y && y <= b.bottom();
}
// Two spans touch: one starts where the other does, or inside it.
bool touch(std::int32_t a, std::int32_t aLength, std::int32_t b, std::int32_t bLength) {
  // The far end is included: a span from 0 of length 10 touches one starting at 10, but not one
  // starting at 11.
  return b == a || (a < b && b <= a + aLength) || (b < a && a <= b + bLength);
}
// j's top or bottom edge lies within i's vertical span.
bool edgeBeside(const Box& i, const Box& j) {
  // The test is not symmetric: with i from 10 to 20, a j from 15 to 40 is beside it, while a j
  // from 5 to 30 has neither edge within i and is not.
  return (i.y <= j.y && j.y <= i.bottom()) || (i.y < j.bottom() && j.bottom() <= i.bottom());
}
// A control already moved in this pass still serves as a neighbour and as part of a row or column;
// those set aside, offending or unselected do not.
bool movedOrSelected(char m) { return m == mark::kSelected || m == mark::kMoved; }

template <class T>
void keep(std::vector<T>& list, T value, std::size_t limit) {
  // A value beyond the limit is dropped without notice, so a full list holds the first ones found.
  if (list.size() < limit) list.push_back(value);
}

}  // namespace

// The clamp keeps every loop from 1 to count_ within the control table.
AlignLayout::AlignLayout(model::ControlTable& controls, int count, AlignSurface& surface)
    : controls_(controls), count_(std::clamp(count, 0, model::kControlLimit)), surface_(surface) {}

// Controls are numbered from 1 and the number is not checked. The record can be changed even
// through a const method, as the table is held by reference.
model::ControlRecord& AlignLayout::at(int n) const { return controls_.CONTROLS[n - 1]; }

// Counts the selected mark alone, so controls still marked offending are left out until resolve()
// has run.
int AlignLayout::selected() const {
  int n = 0;
  for (int i = 1; i <= count_; ++i) n += at(i).CTL_SELECTED == mark::kSelected ? 1 : 0;
  return n;
}

bool AlignLayout::columnOverlap() const {
  for (int i = 1; i <= count_; ++i) {
    const model::ControlRecord& ci = at(i);
    if (ci.CTL_SELECTED != mark::kSelected || ci.P2_C_CONTROL_TYPE == kGroupBox) continue;
    const Box a = boxOf(ci);
    for (int j = 1; j <= count_; ++j) {
      if (j == i || at(j).CTL_SELECTED != mark::kSelected) continue;
      const Box b = boxOf(at(j));
      // Only horizontal spans are compared, whatever the rows. A control from 10 to 40 is met by
      // one starting at 25 or 40, but not by one starting at 10: equal left edges are already a
      // column. A group box is skipped as the first of the pair, not as the second.
      if (a.x < b.x && b.x <= a.right()) return true;
    }
  }
  return false;
}

// A locked control (any lock byte, array members too) is neither moved nor sized unless the user
// overrides the locks.
bool AlignLayout::workable(int n) const {
  const model::ControlRecord& c = at(n);
  // The mark must be exactly selected, so a control set aside, offending or already moved is
  // passed over as well.
  return c.CTL_SELECTED == mark::kSelected && (c.CTL_SUBCLASS_CODE[0] == '\0' || c_.overrideLocks);
}

// Tells whether a control is of a kind ticked in the dialog; apply() reads the answer as skip
// these or as only these, depending on onlyThese.
bool AlignLayout::kindMatches(int n) const {
  const int type = at(n).P2_C_CONTROL_TYPE;
  if (c_.staticText && type == model::kTypeStaticText) return true;
  if (c_.groupBoxes && type == kGroupBox) return true;
  if (c_.lines && (type == kHorizontalLine || type == kVerticalLine)) return true;
  constexpr std::array<int, 6> kBig{model::kTypeListBox, model::kTypeComboBox, kImage, model::kTypeListView,
                                    model::kTypeTreeView, kMultilineEdit};
  return c_.bigControls && std::find(kBig.begin(), kBig.end(), type) != kBig.end();
}

void AlignLayout::sizeToText(int n) {
  model::ControlRecord& c = at(n);
  const int type = c.P2_C_CONTROL_TYPE;
  const bool radio = type == kRadioButton && c_.fitRadios, check = type == kCheckBox && c_.fitChecks;
  const bool button = type == model::kTypePushButton && c_.fitButtons;
  const bool text = type == model::kTypeStaticText && c_.fitText;
  if (!radio && !check && !button && !text) return;
  const std::string label = surface_.label(n);
  // Without a text there is nothing to fit, and the control keeps its size.
  if (label.empty() || label.front() == '\0') return;
  const std::optional<TextSize> size = surface_.measure(n, label);
  if (!size) return;
  if (text) {
    // A label of several lines keeps the size its author gave it.
    if (label.find("\r\n") != std::string::npos) return;
    c.P2_C_CXDLGUNITS = size->width;
    c.P2_C_CYDLGUNITS = size->height + 1;
    return;
  }
  if ((c.P2_C_STYLE & kButtonMultiline) != 0) return;
  // Room is added around the measured text: at 40 by 8, a push button becomes 54 by 14 and a radio
  // button or check box 54 by 10.
  c.P2_C_CXDLGUNITS = size->width + 14;
  c.P2_C_CYDLGUNITS = size->height + (button ? 6 : 2);
}

// Reads the table as it stands and stores nothing in it, so the result holds only until the next
// move or resize; apply() therefore calls it again for each control. Overlaps, containers and
// contained controls are sought among all controls, the row, column and partners only among
// selected or moved ones.
AlignLayout::Analysis AlignLayout::analyse(int i) const {
  Analysis a;
  const Box bi = boxOf(at(i));
  a.rowTop = bi.y;
  a.rowBottom = bi.bottom();
  a.columnLeft = bi.x;
  a.columnRight = bi.right();
  for (int j = 1; j <= count_; ++j) {
    if (j == i) continue;
    const model::ControlRecord& cj = at(j);
    const Box bj = boxOf(cj);
    // Counts how many of j's corners lie in i: one is enough for an overlap, four mean that i
    // contains j.
    int corners = 0;
    for (const auto& [x, y] : {std::pair{bj.x, bj.y}, std::pair{bj.right(), bj.y}, std::pair{bj.x, bj.bottom()},
                              std::pair{bj.right(), bj.bottom()}})
      corners += contains(bi, x, y) ? 1 : 0;
    if (corners > 0) {
      a.overlapped = true;
      keep(a.overlaps, j, kOverlapLimit);
    }
    if (corners == 4) keep(a.contained, j, kContainedLimit);
    // A container must lie strictly outside i on all four sides; a shared edge is not enough. The
    // control's type is not asked.
    if (bj.x < bi.x && bj.y < bi.y && bi.x < bj.right() && bi.bottom() < bj.bottom())
      keep(a.containers, j, kContainerLimit);
    if (a.overlapped && a.containers.empty() && a.contained.empty())
      surface_.warn("Warning, Overlapping controls !!");
    else if (a.overlapped && !a.containers.empty() && cj.P2_C_CONTROL_TYPE != kGroupBox)
      surface_.warn("Warning, OVERLAYING controls !! ");
    if (!movedOrSelected(cj.CTL_SELECTED)) continue;
    if (touch(bi.y, bi.h, bj.y, bj.h)) {
      // A right partner stands in i's row, clear of it, and within the column as widened so far.
      // With i from 0 to 20, a j from 30 to 40 counts only if a control earlier in the table has
      // already widened the column to 40 or more, so table order matters.
      if (bj.x > bi.right() && bj.right() <= a.columnRight) {
        a.rightPartner = true;
        keep(a.partners, j, kPartnerLimit);
      }
      if (bj.right() < bi.x && bj.x >= a.columnLeft) {
        a.leftPartner = true;
        keep(a.partners, j, kPartnerLimit);
      }
      // Touching is tested against i's own span, not the widened row, so a control reached only
      // through another one does not join.
      a.rowTop = std::min(a.rowTop, bj.y);
      a.rowBottom = std::max(a.rowBottom, bj.bottom());
    }
    if (touch(bi.x, bi.w, bj.x, bj.w)) {
      a.columnLeft = std::min(a.columnLeft, bj.x);
      a.columnRight = std::max(a.columnRight, bj.right());
    }
  }
  // Row and column are held to the containers only when controls are to stay inside; otherwise
  // they may reach past them.
  if (a.containers.empty() || !c_.keepInside) return a;
  // The tightest container first; the row and column stay within every container's margins.
  const auto area = [&](int n) {
    const Box b = boxOf(at(n));
    // The product is taken in 64 bits, so that large sizes cannot overflow it.
    return static_cast<long long>(b.w) * b.h;
  };
  const auto tightest =
      std::min_element(a.containers.begin(), a.containers.end(), [&](int x, int y) { return area(x) < area(y); });
  // Brings the tightest container to the front, where contain() looks for it, and leaves the
  // others in their order.
  std::rotate(a.containers.begin(), tightest, tightest + 1);
  for (int n : a.containers) {
    const Box b = boxOf(at(n));
    // With a container top at 10 and a margin of 8, a row top of 12 becomes 18, while one of 25
    // stays.
    if (a.rowTop <= b.y + c_.marginY) a.rowTop = b.y + c_.marginY;
    if (a.rowBottom >= b.bottom() - c_.marginY) a.rowBottom = b.bottom() - c_.marginY;
    if (a.columnLeft <= b.x + c_.marginX) a.columnLeft = b.x + c_.marginX;
    if (a.columnRight >= b.right() - c_.marginX) a.columnRight = b.right() - c_.marginX;
  }
  return a;
}

// The tightest container must hold the control strictly inside; one that would not is noted.
void AlignLayout::contain(int i, const Analysis& a) {
  if (a.containers.empty()) return;
  const int n = a.containers.front();
  const Box b = boxOf(at(n)), bi = boxOf(at(i));
  // Touching an edge already counts as leaving, in keeping with the strict test by which analyse()
  // finds containers.
  if (bi.x > b.x && bi.y > b.y && bi.right() < b.right() && bi.bottom() < b.bottom()) return;
  // The container's number is noted, not the control's, and once only, however many of its
  // controls would leave it.
  if (std::find(violations_.begin(), violations_.end(), n) == violations_.end())
    keep(violations_, n, kViolationLimit);
}

// The spacing moves of one control, each followed in the trial pass by the containment check.
// True when the control moved.
bool AlignLayout::spacingMoves(int i, const Analysis& a, bool trial) {
  // The analysis was made before the first move here and is not renewed between moves; the
  // neighbours, by contrast, are read from the table each time.
  model::ControlRecord& ci = at(i);
  bool moved = false;
  const auto neighbour = [&](bool left) {
    const Box bi = boxOf(ci);
    int found = 0;
    std::int32_t best = left ? 0 : kFar;
    for (int j = 1; j <= count_; ++j) {
      if (j == i || !movedOrSelected(at(j).CTL_SELECTED)) continue;
      const Box bj = boxOf(at(j));
      if (!edgeBeside(bi, bj)) continue;
      // The nearest neighbour is judged by left edges: for a control at 50 with others at 10 and
      // 30 on its left, the one at 30 is taken, whatever their widths.
      if (left ? (bj.x < bi.x && bj.x > best) : (bj.x > bi.x && bj.x < best)) {
        best = bj.x;
        found = j;
      }
    }
    return found;
  };
  const auto after = [&] {
    // The moved mark keeps workable() from taking the control again in this pass, while later
    // controls can still line up against it.
    ci.CTL_SELECTED = mark::kMoved;
    moved = true;
    if (trial) contain(i, a);
  };
  if (c_.spaceFromLeft) {
    if (const int j = neighbour(true); j != 0) {
      // A neighbour at 20 that is 30 wide, with a gap of 5, puts this control at 55. Controls are
      // taken in table order, so a neighbour moved earlier is met at its new place.
      setX(ci, boxOf(at(j)).right() + c_.horizontalGap);
      after();
    }
  }
  if (c_.spaceFromRight) {
    if (const int j = neighbour(false); j != 0) {
      // The control's own width is taken off too: with the neighbour at 100, a width of 30 and a
      // gap of 5, it goes to 65 and ends at 95.
      setX(ci, boxOf(at(j)).x - (ci.P2_C_CXDLGUNITS + c_.horizontalGap));
      after();
    }
  }
  if (c_.spaceVertical) {
    const Box bi = boxOf(ci);
    int found = 0;
    std::int32_t best = 0;
    for (int j = 1; j <= count_; ++j) {
      if (j == i || !movedOrSelected(at(j).CTL_SELECTED)) continue;
      const Box bj = boxOf(at(j));
      // The control above must fit wholly within the column's span; of those that do, the one with
      // the lowest top edge is taken.
      if (bj.y < bi.y && bj.y > best && a.columnLeft <= bj.x && bj.right() <= a.columnRight) {
        best = bj.y;
        found = j;
      }
    }
    if (found != 0) {
      setY(ci, boxOf(at(found)).bottom() + c_.verticalGap);
      after();
      // Partners in the same row come along to the new height, so that the row stays level, and
      // are marked moved so that they are not spaced again on their own.
      if (a.leftPartner || a.rightPartner)
        for (int p : a.partners) {
          model::ControlRecord& cp = at(p);
          if (cp.CTL_SELECTED != mark::kSelected) continue;
          cp.P2_C_Y = ci.P2_C_Y;
          cp.CTL_SELECTED = mark::kMoved;
        }
    }
  }
  return moved;
}

// The order matters: marks are set aside, undo positions saved, sizes settled, then alignment, and
// spacing last, since each step builds on the sizes and places before it. Returns the containers
// whose controls would have left; their contents keep the offending mark until resolve() is
// called.
std::vector<int> AlignLayout::apply(const AlignChoices& choices) {
  c_ = choices;
  violations_.clear();
  for (int n = 1; n <= count_; ++n) {
    model::ControlRecord& c = at(n);
    // Without onlyThese the ticked kinds are left out; with it the others are. If no kind is
    // ticked, the first leaves out nothing and the second everything.
    if (c.CTL_SELECTED == mark::kSelected && kindMatches(n) != c_.onlyThese) c.CTL_SELECTED = mark::kSetAside;
  }
  std::int32_t widest = 0, tallest = 0, narrowest = kFar, shortest = kFar;
  for (int n = 1; n <= count_; ++n) {
    model::ControlRecord& c = at(n);
    if (c.CTL_SELECTED != mark::kSelected) continue;
    if (workable(n)) {
      // Saved before the fit to the text, so that Undo gives back the size as well as the place.
      c.CTL_UNDO_POSITION = {static_cast<std::int32_t>(c.P2_C_X), static_cast<std::int32_t>(c.P2_C_Y),
                             c.P2_C_CXDLGUNITS, c.P2_C_CYDLGUNITS};
      sizeToText(n);
    }
    // Locked controls are measured too, although they are not resized: beside a locked one 60
    // wide, a control of 40 becomes 60 when matching the widest.
    widest = std::max(widest, c.P2_C_CXDLGUNITS);
    narrowest = std::min(narrowest, c.P2_C_CXDLGUNITS);
    tallest = std::max(tallest, c.P2_C_CYDLGUNITS);
    shortest = std::min(shortest, c.P2_C_CYDLGUNITS);
  }
  const auto textSide = [&](model::ControlRecord& c, bool right) {
    if (!c_.matchTextSide || (c.P2_C_CONTROL_TYPE != kRadioButton && c.P2_C_CONTROL_TYPE != kCheckBox)) return;
    // At the right the label goes to the left of the button, so that the buttons themselves line
    // up along the edge; at the left the style bit is taken off again.
    c.P2_C_STYLE = right ? (c.P2_C_STYLE | kButtonLeftText) : (c.P2_C_STYLE & ~kButtonLeftText);
  };
  for (int n = 1; n <= count_; ++n) {
    if (!workable(n)) continue;
    model::ControlRecord& c = at(n);
    // The sizes come before the analysis, which must see the control's final size. Should two
    // height choices be set, the later line wins.
    if (c_.matchShortest) c.P2_C_CYDLGUNITS = shortest;
    if (c_.matchWidest) c.P2_C_CXDLGUNITS = widest;
    if (c_.matchTallest) c.P2_C_CYDLGUNITS = tallest;
    if (c_.matchNarrowest) c.P2_C_CXDLGUNITS = narrowest;
    const Analysis a = analyse(n);
    if (c_.alignTop) setY(c, a.rowTop);
    // The new height is taken off the row's bottom: with the bottom at 30 and a height of 8 the
    // control goes to 22.
    if (c_.alignBottom) setY(c, a.rowBottom - c.P2_C_CYDLGUNITS);
    // A control with a partner on its left stays where it is, or both would be put on the same
    // left edge.
    if (c_.alignLeft && !a.leftPartner) {
      setX(c, a.columnLeft);
      textSide(c, false);
    }
    if (c_.alignRight && !a.rightPartner) {
      setX(c, a.columnRight - c.P2_C_CXDLGUNITS);
      textSide(c, true);
    }
    surface_.changed(n);
  }
  if (c_.spaceFromLeft || c_.spaceFromRight || c_.spaceVertical) {
    // A trial run of the spacing finds the containers that would be left. Only controls in a
    // container take part, and nothing is told to the design window about these moves.
    if (c_.keepInside) {
      std::vector<std::pair<std::uint32_t, std::uint32_t>> saved(static_cast<std::size_t>(count_));
      for (int n = 1; n <= count_; ++n) saved[n - 1] = {at(n).P2_C_X, at(n).P2_C_Y};
      for (int n = 1; n <= count_; ++n) {
        if (!workable(n)) continue;
        const Analysis a = analyse(n);
        if (!a.containers.empty()) spacingMoves(n, a, true);
      }
      // Positions and moved marks go back to what they were, so that the real pass starts from the
      // same table as the trial.
      for (int n = 1; n <= count_; ++n) {
        model::ControlRecord& c = at(n);
        c.P2_C_X = saved[n - 1].first;
        c.P2_C_Y = saved[n - 1].second;
        if (c.CTL_SELECTED == mark::kMoved) c.CTL_SELECTED = mark::kSelected;
      }
      for (int box : violations_)
        for (int n : analyse(box).contained) {
          // Everything lying in a noted container is marked, not just the control that would have
          // left it. The mark makes workable() refuse these controls, so the real pass does not
          // space them on their own account.
          at(n).CTL_SELECTED = mark::kOffending;
          surface_.changed(n);
        }
    }
    for (int n = 1; n <= count_; ++n) {
      if (!workable(n)) continue;
      if (spacingMoves(n, analyse(n), false)) surface_.changed(n);
    }
  }
  // Controls set aside or moved become selected again; the offending marks stay, for the answer to
  // the violation dialog.
  for (int n = 1; n <= count_; ++n) {
    char& m = at(n).CTL_SELECTED;
    if (m == mark::kSetAside || m == mark::kMoved) m = mark::kSelected;
  }
  return violations_;
}

void AlignLayout::undo() {
  for (int n = 1; n <= count_; ++n) {
    model::ControlRecord& c = at(n);
    // Only controls selected now go back; one dropped from the selection since the Apply keeps its
    // new place and size.
    if (c.CTL_SELECTED != mark::kSelected) continue;
    const model::UndoPosition& u = c.CTL_UNDO_POSITION;
    setX(c, u.X);
    setY(c, u.Y);
    c.P2_C_CXDLGUNITS = u.CX;
    c.P2_C_CYDLGUNITS = u.CY;
    surface_.changed(n);
  }
}

void AlignLayout::resolve(ViolationAnswer answer) {
  for (int n = 1; n <= count_; ++n) {
    char& m = at(n).CTL_SELECTED;
    const bool offending = m == mark::kOffending;
    // This answer rewrites the mark of every control, so each is told to the window; the other two
    // touch only the offending ones.
    if (answer == ViolationAnswer::SelectOnlyOffending) {
      m = offending ? mark::kSelected : mark::kNone;
      surface_.changed(n);
      continue;
    }
    if (!offending) continue;
    // Leaving the selection turns the offending mark back into the selected one, so that the
    // controls take part in the next Apply.
    m = answer == ViolationAnswer::DropOffending ? mark::kNone : mark::kSelected;
    surface_.changed(n);
  }
}

}  // namespace qv::dialogs
