// The selection and grouping commands over the panel's model: which controls are marked, which
// radio buttons form a group, which controls are locked or bound, and the last move undone; each
// changed control shown anew by the design window.
#include "editor/design/window/selection_commands.h"

#include <prsht.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "editor/design/window/design_context.h"
#include "editor/design/window/design_events.h"
#include "editor/model/control_table.h"
#include "runtime/entries/win.h"
#include "runtime/records/private_messages.h"

namespace qv::design {
namespace {

constexpr std::int16_t kBand = 8221;
constexpr std::int16_t kClearSelection = 35, kAssignGroup = 41, kRemoveGroup = 42, kLock = 347, kUnlock = 348,
                       kBind = 349, kUnbind = 350, kUndoMove = 407, kUndoResize = 408, kNext = 417, kPrevious = 418,
                       kEditSelected = 419;
// The context menu's rows on control n.
constexpr std::int16_t kRowBind = 8234, kRowUnbind = 8235, kRowLock = 8236, kRowUnlock = 8237, kRowShowGroup = 8243,
                       kRowBindContents = 8244, kRowUndoMove = 8258, kRowUndoResize = 8259;
constexpr int kRadioButton = 4, kGroupBox = 10;
constexpr std::int32_t kTabStop = WS_TABSTOP, kGroupStart = WS_GROUP;
constexpr int kEditedAtMost = 11;
constexpr std::int32_t kNoneMarked = 999999999, kFarCorner = 32000;

const DebugBlock& block() { return designTrace().block(); }

// Places are signed in the model's unsigned words; the sums are taken wide, so none overflows.
std::int64_t left(const model::ControlRecord& r) { return static_cast<std::int32_t>(r.P2_C_X); }
std::int64_t top(const model::ControlRecord& r) { return static_cast<std::int32_t>(r.P2_C_Y); }
std::int64_t right(const model::ControlRecord& r) { return left(r) + r.P2_C_CXDLGUNITS; }
std::int64_t bottom(const model::ControlRecord& r) { return top(r) + r.P2_C_CYDLGUNITS; }
bool inside(const model::ControlRecord& r, const model::ControlRecord& frame) {
  return left(r) >= left(frame) && top(r) >= top(frame) && right(r) <= right(frame) && bottom(r) <= bottom(frame);
}

// The corner of what was just marked: the smallest X and Y.
void keepCorner(DesignState& d, const model::ControlRecord& r) {
  d.DS_SELECTION_LEFT = static_cast<std::int32_t>(std::min<std::int64_t>(d.DS_SELECTION_LEFT, left(r)));
  d.DS_SELECTION_TOP = static_cast<std::int32_t>(std::min<std::int64_t>(d.DS_SELECTION_TOP, top(r)));
}

template <class Change>
void eachMarked(const Marked& s, Change change) {
  for (int k = 1; k <= s.count(); ++k)
    if (s.control(k).CTL_SELECTED == 'Y') change(s.control(k), k);
}

// Next Control: the one after the first marked control on the page, the first when that is the
// last or none is marked. Previous Control: the one before the last marked control (the first
// control is not examined), the last when none is marked.
int stepFrom(const Marked& s, bool forward) {
  const int count = s.count();
  if (forward) {
    for (int k = 1; k <= count; ++k)
      if (s.control(k).CTL_SELECTED == 'Y' && s.shown(s.control(k))) return k < count ? k + 1 : 1;
    return 1;
  }
  for (int k = count; k >= 2; --k)
    if (s.control(k).CTL_SELECTED == 'Y' && s.shown(s.control(k))) return k - 1;
  return count;
}

void editControl(const Marked& s, int n, const ApplicationProfile* profile) {
  s.design->DR_DESIGN_STATE.DS_CONTROL_INDEX = static_cast<std::int16_t>(n);
  designEventStep({kEditSelected, s.m, s.design, profile, s.designWindow, s.dialogs, s.remakeWindow});
}

void stepTo(const Marked& s, bool forward, const ApplicationProfile* profile) {
  if (s.count() <= 1) return;
  const int n = stepFrom(s, forward);
  clearMarks(s);
  setMark(s, n, 'Y');
  editControl(s, n, profile);
}

// Edit Selected Field(s): the properties of each marked control of the page in turn, at most 11;
// an edited control is unmarked, so the command again goes on with the rest.
void editSelected(const Marked& s, const ApplicationProfile* profile) {
  int edited = 0;
  for (int k = 1; k <= s.count() && edited < kEditedAtMost; ++k) {
    if (s.control(k).CTL_SELECTED != 'Y' || !s.shown(s.control(k))) continue;
    ++edited;
    editControl(s, k, profile);
    if (k <= s.count()) setMark(s, k, '\0');
  }
}

// Assign Selected to Group: the marked radio buttons become the next group (9001, then 9000, ...).
// Only the nearest to the panel's origin keeps the tab stop, two as near both; they also start
// the group, which is how the saved copybook keeps it.
void assignRadioGroup(const Marked& s) {
  DesignRecord& d = *s.design;
  std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
  const auto distance = [](const model::ControlRecord& r) { return left(r) * left(r) + top(r) * top(r); };
  bool any = false;
  eachMarked(s, [&](model::ControlRecord& r, int) {
    if (r.P2_C_CONTROL_TYPE != kRadioButton) return;
    any = true;
    r.CTL_GROUP_NUMBER = d.DR_NEXT_RADIO_GROUP;
    r.P2_C_STYLE &= ~(kTabStop | kGroupStart);
    nearest = std::min(nearest, distance(r));
  });
  eachMarked(s, [&](model::ControlRecord& r, int k) {
    if (r.P2_C_CONTROL_TYPE != kRadioButton) return;
    if (distance(r) == nearest) r.P2_C_STYLE |= kTabStop | kGroupStart;
    s.update(k);
  });
  designTrace().line("Assign radio group  (Group)", TraceValue::number(d.DR_NEXT_RADIO_GROUP));
  if (any) --d.DR_NEXT_RADIO_GROUP;
}

// Lock or unlock the marked controls; array elements keep their state, and the text says so.
std::string lockMarked(const Marked& s, bool lock) {
  std::string notice;
  eachMarked(s, [&](model::ControlRecord& r, int k) {
    if (model::arrayOf(r) != 0) {
      notice = lock ? "Cannot lock Array Elements." : "Cannot unlock Array Elements.";
      return;
    }
    model::lockOf(r) = lock ? 'Y' : '\0';
    s.update(k);
  });
  return notice;
}

void undoPlace(const Marked& s, int n, bool move) {
  model::ControlRecord& r = s.control(n);
  if (move) {
    r.P2_C_X = static_cast<std::uint32_t>(r.CTL_UNDO_POSITION.X);
    r.P2_C_Y = static_cast<std::uint32_t>(r.CTL_UNDO_POSITION.Y);
  } else {
    r.P2_C_CXDLGUNITS = r.CTL_UNDO_POSITION.CX;
    r.P2_C_CYDLGUNITS = r.CTL_UNDO_POSITION.CY;
  }
  s.update(n);
}

}  // namespace

int Marked::count() const { return std::clamp<int>(m.header->P2_CONTROL_COUNT, 0, model::kControlLimit); }
model::ControlRecord& Marked::control(int n) const { return model::control(*m.controls, n); }
bool Marked::shown(const model::ControlRecord& r) const {
  return r.P2_C_PSPAGEID == static_cast<std::uint16_t>(std::max<std::int16_t>(m.file->PFB_CURRENT_PAGE, 0));
}
void Marked::update(int n) const {
  if (designWindow != 0) win::postMessage(block(), designWindow, PrivateMessage::kControlUpdate, n, n);
}

std::int16_t shownPage(const model::PanelHeaderRecord& header, std::int32_t designWindow) {
  if (header.P2_TYPE != PanelType::kPropertySheet || designWindow == 0) return 0;
  const DebugBlock& b = block();
  // The panel's window is the sheet, or one of its pages.
  std::int32_t sheet = designWindow;
  std::int32_t page = win::sendMessageByContent(b, sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
  if (page == 0) {
    sheet = itemOf(win::getParent(b, designWindow));
    page = sheet != 0 ? win::sendMessageByContent(b, sheet, PSM_GETCURRENTPAGEHWND, 0, 0) : 0;
  }
  if (page == 0) return 1;
  const std::int32_t index = win::sendMessageByContent(b, sheet, PSM_HWNDTOINDEX, page, 0);
  return static_cast<std::int16_t>(index >= 0 && index < header.P2_PAGE_COUNT ? index + 1 : 1);
}

void setMark(const Marked& s, int n, char mark) {
  if (!model::isControl(*s.m.header, n)) return;
  model::ControlRecord& r = s.control(n);
  if (r.CTL_SELECTED == mark) return;
  r.CTL_SELECTED = mark;
  s.update(n);
}

void clearMarks(const Marked& s) {
  for (int k = 1; k <= s.count(); ++k)
    if (s.control(k).CTL_SELECTED != '\0') setMark(s, k, '\0');
}

void markBand(const Marked& s, std::int16_t event) {
  DesignState& d = s.design->DR_DESIGN_STATE;
  model::ControlRecord& band = d.DS_CONTROL_COPY;
  if (band.CTL_DESIGN_WINDOW != 0) win::destroyWindow(block(), band.CTL_DESIGN_WINDOW);
  band.CTL_DESIGN_WINDOW = 0;
  if (event == kBand) clearMarks(s);
  d.DS_SELECTION_LEFT = d.DS_SELECTION_TOP = kNoneMarked;
  int marked = 0;
  for (int k = 1; k <= s.count(); ++k) {
    model::ControlRecord& r = s.control(k);
    if (r.P2_C_PSPAGEID != band.P2_C_PSPAGEID || !inside(r, band)) continue;
    setMark(s, k, 'Y');
    keepCorner(d, r);
    ++marked;
  }
  designTrace().line("Rubberband marked   (Page/Count)", TraceValue::number(band.P2_C_PSPAGEID),
                     TraceValue::number(marked));
}

// A bind number an unmarked control's group already has is passed over (the new group would join
// it, since the counter starts again at every load), and so is 0, which is no group.
void bindMarked(const Marked& s) {
  std::uint8_t& last = s.design->DR_LAST_BIND_NUMBER;
  const auto inUse = [&](std::uint8_t number) {
    if (number == 0) return true;
    for (int k = 1; k <= s.count(); ++k)
      if (s.control(k).CTL_SELECTED != 'Y' && model::bindGroupOf(s.control(k)) == number) return true;
    return false;
  };
  last = static_cast<std::uint8_t>(last + 1);
  for (int tries = 0; tries < 255 && inUse(last); ++tries) last = static_cast<std::uint8_t>(last + 1);
  designTrace().line("Bind selected           (Number)  ", TraceValue::number(last));
  eachMarked(s, [&](model::ControlRecord& r, int) { model::bindGroupOf(r) = last; });
}

void bindBoxContents(const Marked& s, int box, char mode) {
  if (!model::isControl(*s.m.header, box)) return;
  DesignState& d = s.design->DR_DESIGN_STATE;
  const model::ControlRecord& frame = s.control(box);
  const std::uint8_t group = model::bindGroupOf(frame);
  d.DS_SELECTION_LEFT = d.DS_SELECTION_TOP = kFarCorner;
  int counted = 0;
  bool stopped = false;
  for (int k = 1; k <= s.count(); ++k) {
    model::ControlRecord& r = s.control(k);
    if (stopped || !s.shown(r) || !inside(r, frame)) {
      setMark(s, k, '\0');
      continue;
    }
    if (k != box && r.P2_C_CONTROL_TYPE == kGroupBox && mode == 'A') {
      // A box inside the new one: the user groups by hand.
      stopped = true;
      counted = 0;
      setMark(s, k, '\0');
      continue;
    }
    setMark(s, k, 'Y');
    if (group == 0 || model::bindGroupOf(r) != group) ++counted;
    keepCorner(d, r);
  }
  designTrace().line("Bind group box contents (Box/Count)", TraceValue::number(box), TraceValue::number(counted));
  if (counted > 0 || mode == 'M') bindMarked(s);
  else clearMarks(s);
}

bool selectionCommand(const Marked& s, std::int16_t event, const ApplicationProfile* profile, std::string& notice) {
  notice.clear();
  switch (event) {
    case kClearSelection: clearMarks(s); return true;
    case kNext:
    case kPrevious: stepTo(s, event == kNext, profile); return true;
    case kEditSelected: editSelected(s, profile); return true;
    case kAssignGroup: assignRadioGroup(s); return true;
    case kRemoveGroup:
      eachMarked(s, [&](model::ControlRecord& r, int k) {
        r.CTL_GROUP_NUMBER = 0;
        s.update(k);
      });
      return true;
    case kLock:
    case kUnlock: notice = lockMarked(s, event == kLock); return true;
    case kBind: bindMarked(s); return true;
    case kUnbind: eachMarked(s, [](model::ControlRecord& r, int) { model::bindGroupOf(r) = 0; }); return true;
    case kUndoMove:
    case kUndoResize: eachMarked(s, [&](model::ControlRecord&, int k) { undoPlace(s, k, event == kUndoMove); }); return true;
    default: return false;
  }
}

bool selectionRow(const Marked& s, std::int16_t event, int n) {
  if (!model::isControl(*s.m.header, n)) return false;
  model::ControlRecord& r = s.control(n);
  switch (event) {
    case kRowBind:
      setMark(s, n, 'Y');
      bindMarked(s);
      return true;
    case kRowUnbind: model::bindGroupOf(r) = 0; return true;
    case kRowLock:
    case kRowUnlock:
      model::lockOf(r) = event == kRowLock ? 'Y' : '\0';
      s.update(n);
      return true;
    case kRowShowGroup:
      if (r.CTL_GROUP_NUMBER > 0) {
        const std::int16_t group = r.CTL_GROUP_NUMBER;
        clearMarks(s);
        for (int k = 1; k <= s.count(); ++k)
          if (s.control(k).CTL_GROUP_NUMBER == group) setMark(s, k, 'Y');
      }
      return true;
    case kRowBindContents:
      setMark(s, n, 'Y');
      bindBoxContents(s, n, 'M');
      return true;
    case kRowUndoMove:
    case kRowUndoResize: undoPlace(s, n, event == kRowUndoMove); return true;
    default: return false;
  }
}

}  // namespace qv::design
