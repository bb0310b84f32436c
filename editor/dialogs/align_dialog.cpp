// QVEALIGN over PQVEADJ and PQVEADJ1: the per-call defaults, the rows or columns mode, the fields
// made ready before each display, Apply (then the selection counted and the mode set anew), Undo,
// and the violation dialog's three answers. The dialog's choices stay from one call to the next,
// as the program's storage does; both dialogs are closed before the program returns.
#include "editor/dialogs/align_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/align_layout.h"
#include "editor/dialogs/panel_sheet.h"
#include "editor/dialogs/panels/PQVEADJ.h"
#include "editor/dialogs/panels/PQVEADJ1.h"
#include "editor/model/string_store.h"
#include "editor/model/text_extents.h"
#include "floor/compiled_panel.h"
#include "runtime/entries/win.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEADJ;
// label() clears this many bytes of the caller's work area and hands the same length to the string
// store, so the area passed to QVEALIGN must be at least this long.
constexpr std::size_t kWorkTextLength = 4000;
constexpr std::int16_t kRowsClicked = P::ADJ_ROWS_H, kColumnsClicked = P::ADJ_COLUMNS_H;
constexpr std::int16_t kStatusBarBeep = 1, kMessageBox = 10;

// What the program keeps between calls besides the dialog's fields.
struct Kept {
  char applied = 'N';         // 'O' once an Apply was done in this call: Undo is offered
  char lastHorizontal = 'N';  // 'L' or 'R': the horizontal alignment chosen last
};
// The one instance outlives a call, but defaults() resets both fields when run() starts, so an
// Undo offered in one call is not offered in the next.
Kept& kept() {
  static Kept k;
  return k;
}

// Built on first use and shared by the helpers below, which is why the settings needed between
// displays can be read from the panel itself rather than from variables.
const CompiledPanel& dialog() {
  static const CompiledPanel d(P::kAreas);
  return d;
}

bool on(const copybook::Item& item) { return dialog().flag(item) == '1'; }
void set(const copybook::Item& item, bool value) { dialog().setFlag(item, value ? '1' : '0'); }
// Characters other than digits are skipped, so "05" and " 5" both give 5 and a blank field gives
// 0.
int twoDigits(const copybook::Item& item) {
  const std::string text = dialog().bytes(item);
  int n = 0;
  for (char c : text) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : n;
  return n;
}
void setDigits(const copybook::Item& item, const char* digits) { dialog().put(item, digits); }
// The field number picks the entry in the panel's attribute table; the bare numbers in modeSetUp()
// and prepareFields() are such entries.
void protect(int field, bool protectIt) {
  dialog().attributes(P::PQVEADJ_ATTRIBUTE_TABLE, field)[attribute::kOption] = protectIt ? 'P' : 0;
}
void tell(std::string_view text, std::int16_t destination) {
  dialog().message(text, destination);
}

// The fields of each call's start.
void defaults() {
  kept().applied = 'N';
  kept().lastHorizontal = 'N';
  set(P::ADJ_SKIP, true);
  set(P::ADJ_ONLY, false);
  set(P::ADJ_STATICS, false);
  set(P::ADJ_GROUPS, true);
  set(P::ADJ_LINES, true);
  set(P::ADJ_BIG, true);
  for (const copybook::Item* fit : {&P::ADJ_FIT_TEXT, &P::ADJ_FIT_BUTTONS, &P::ADJ_FIT_RADIOS, &P::ADJ_FIT_CHECKS})
    set(*fit, false);
  set(P::ADJ_OVERRIDE_LOCKS, false);
  set(P::ADJ_KEEP_INSIDE, true);
  set(P::ADJ_TEXT_SIDE, true);
  set(P::ADJ_MARGINS, false);
}

// Rows: the vertical alignment and the horizontal spacing are offered; columns the other two.
void modeSetUp(bool rows) {
  set(P::ADJ_ROWS, rows);
  set(P::ADJ_COLUMNS, !rows);
  // Fields 11 and 12, the two gaps, get only a first setting here: prepareFields() decides them
  // again from the spacing flags before the display.
  for (int field : {1, 3, 5, 7, 9, 29, 11}) protect(field, !rows);
  for (int field : {2, 4, 6, 8, 10, 12}) protect(field, rows);
  set(P::ADJ_VERT_NONE, !rows);
  set(P::ADJ_TOP, false);
  set(P::ADJ_BOTTOM, rows);
  set(P::ADJ_HOR_NONE, rows);
  set(P::ADJ_LEFT, !rows);
  set(P::ADJ_RIGHT, false);
  const char last = kept().lastHorizontal;
  // After a left or right alignment, rows mode proposes spacing from that same side: with 'L' kept
  // from columns mode, ADJ_SPACE_LEFT comes up set.
  const bool keepSpacing = rows && (last == 'L' || last == 'R');
  set(P::ADJ_HOR_SPACE_NONE, !keepSpacing);
  set(P::ADJ_SPACE_LEFT, keepSpacing && last == 'L');
  set(P::ADJ_SPACE_RIGHT, keepSpacing && last == 'R');
  // The 05 reaches the screen only when a horizontal spacing was proposed above; with
  // ADJ_HOR_SPACE_NONE set, prepareFields() puts the gap back to 00.
  if (rows && on(P::ADJ_GROUPS) && on(P::ADJ_SKIP)) setDigits(P::ADJ_HOR_GAP, "05");
  if (!rows) setDigits(P::ADJ_HOR_GAP, "00");
  set(P::ADJ_VERT_SPACE_NONE, true);
  set(P::ADJ_VERT_GAP_TO, false);
  setDigits(P::ADJ_VERT_GAP, rows ? "00" : "01");
  set(P::ADJ_HEIGHT_NONE, true);
  set(P::ADJ_SHORTEST, false);
  set(P::ADJ_TALLEST, false);
  set(P::ADJ_WIDTH_NONE, true);
  set(P::ADJ_WIDEST, false);
  set(P::ADJ_NARROWEST, false);
}

// Runs before each display and brings dependent fields into line with the flags the user has just
// left: a gap or margin whose flag is off is zeroed and protected.
void prepareFields() {
  dialog().setFlag(P::PQVEADJ_DIS_UNDO, kept().applied == 'N' ? 'Y' : ' ');
  const bool noHorizontalSpacing = on(P::ADJ_HOR_SPACE_NONE);
  if (noHorizontalSpacing) setDigits(P::ADJ_HOR_GAP, "00");
  protect(11, noHorizontalSpacing);
  const bool verticalGap = on(P::ADJ_VERT_GAP_TO);
  if (!verticalGap) setDigits(P::ADJ_VERT_GAP, "00");
  protect(12, !verticalGap);
  // This has to come before ADJ_MARGINS is read below, since margins count only while controls are
  // kept inside; switching that off also zeroes and protects both margin fields.
  if (!on(P::ADJ_KEEP_INSIDE)) set(P::ADJ_MARGINS, false);
  protect(32, !on(P::ADJ_KEEP_INSIDE));
  const bool margins = on(P::ADJ_MARGINS);
  if (!margins) {
    setDigits(P::ADJ_MARGIN_HOR, "00");
    setDigits(P::ADJ_MARGIN_VERT, "00");
  } else if (twoDigits(P::ADJ_MARGIN_HOR) == 0 && twoDigits(P::ADJ_MARGIN_VERT) == 0) {
    // The starting margins are given only when both are zero. A pair such as 05 and 00 is the
    // user's own and stays.
    setDigits(P::ADJ_MARGIN_HOR, "05");
    setDigits(P::ADJ_MARGIN_VERT, "08");
  }
  protect(33, !margins);
  protect(34, !margins);
}

// Takes a copy of the panel's fields for one Apply, straight after the display and before
// prepareFields() has run again.
AlignChoices choices() {
  AlignChoices c;
  c.alignTop = on(P::ADJ_TOP);
  c.alignBottom = on(P::ADJ_BOTTOM);
  c.alignLeft = on(P::ADJ_LEFT);
  c.alignRight = on(P::ADJ_RIGHT);
  c.spaceFromLeft = on(P::ADJ_SPACE_LEFT);
  c.spaceFromRight = on(P::ADJ_SPACE_RIGHT);
  c.spaceVertical = on(P::ADJ_VERT_GAP_TO);
  c.horizontalGap = twoDigits(P::ADJ_HOR_GAP);
  c.verticalGap = twoDigits(P::ADJ_VERT_GAP);
  c.matchShortest = on(P::ADJ_SHORTEST);
  c.matchTallest = on(P::ADJ_TALLEST);
  c.matchWidest = on(P::ADJ_WIDEST);
  c.matchNarrowest = on(P::ADJ_NARROWEST);
  c.fitButtons = on(P::ADJ_FIT_BUTTONS);
  c.fitRadios = on(P::ADJ_FIT_RADIOS);
  c.fitChecks = on(P::ADJ_FIT_CHECKS);
  c.fitText = on(P::ADJ_FIT_TEXT);
  c.matchTextSide = on(P::ADJ_TEXT_SIDE);
  c.onlyThese = on(P::ADJ_ONLY);
  c.bigControls = on(P::ADJ_BIG);
  c.staticText = on(P::ADJ_STATICS);
  c.groupBoxes = on(P::ADJ_GROUPS);
  c.lines = on(P::ADJ_LINES);
  c.overrideLocks = on(P::ADJ_OVERRIDE_LOCKS);
  c.keepInside = on(P::ADJ_KEEP_INSIDE);
  // The margin fields may still hold digits from before the flag was switched off, so the flag
  // decides here as well.
  c.marginX = on(P::ADJ_MARGINS) ? twoDigits(P::ADJ_MARGIN_HOR) : 0;
  c.marginY = on(P::ADJ_MARGINS) ? twoDigits(P::ADJ_MARGIN_VERT) : 0;
  return c;
}

// The editor around the passes: labels from the string store, measured on the design window, and
// each change posted to it.
class DesignSurface : public AlignSurface {
 public:
  // References and the work pointer are kept, not owned, so the caller's records must outlive this
  // object; the window and message numbers are copied.
  DesignSurface(model::PanelFileBlock& file, model::PanelHeaderRecord& header, model::StringPointerTable& strings,
                model::StringTextPool& pool, model::ControlTable& controls, std::int32_t window, std::int32_t message,
                char* work)
      : file_(file), header_(header), strings_(strings), pool_(pool), controls_(controls), window_(window),
        message_(message), work_(work) {}

  std::string label(int n) override {
    // Clearing the area first keeps the tail of a longer, earlier label from being read as part of
    // this one.
    std::memset(work_, 0, kWorkTextLength);
    // The language number can be stored negative, so its absolute value makes the key.
    model::StringKey key{static_cast<std::uint16_t>(std::abs(file_.PFB_LANGUAGE)), model::kClassLabel,
                         static_cast<std::uint16_t>(n), 0};
    model::QVE_STRING_GET(header_, strings_, pool_, key, {work_, kWorkTextLength});
    return std::string(untilNul(work_, kWorkTextLength));
  }
  std::optional<TextSize> measure(int n, const std::string& text) override {
    model::TextExtents e{};
    model::QVE_STRING_EXTENTS(window_, controls_.CONTROLS[n - 1].FONT_ENTRY.FNT_HFONT, text.c_str(), e);
    // The extents start at zero, so a zero average width together with a zero height is taken as
    // no measurement, and sizeToText() then leaves the control as it is.
    if (e.AVERAGE_CHAR_WIDTH == 0 && e.CHAR_HEIGHT == 0) return std::nullopt;
    return TextSize{e.WIDTH, e.HEIGHT};
  }
  // The message is posted, not sent: the align pass goes on without waiting for the window to
  // handle it.
  void changed(int n) override { win::postMessage(dialogTrace().block(), window_, message_, n, n); }
  void warn(std::string_view text) override { tell(text, kStatusBarBeep); }

 private:
  model::PanelFileBlock& file_;
  model::PanelHeaderRecord& header_;
  model::StringPointerTable& strings_;
  model::StringTextPool& pool_;
  model::ControlTable& controls_;
  std::int32_t window_, message_;
  char* work_;
};

bool ends(std::int16_t event) {
  return event == P::PQVEADJ_EXIT || event == EventId::kCloseWindow || event == EventId::kCloseAndStop;
}

// The violation dialog's answer, then the dialog closed.
void askAboutViolation(AlignLayout& layout) {
  const CompiledPanel v(PQVEADJ1::kAreas);
  const std::int16_t event = v.show(DisplayOption::kDisplay);
  // Closing the dialog by other means counts as leaving the selection. resolve() has to run for
  // each answer, because apply() leaves the offending mark on controls and selected() does not
  // count those.
  layout.resolve(event == PQVEADJ1::PQVEADJ1_DROP_OFFENDING     ? ViolationAnswer::DropOffending
                 : event == PQVEADJ1::PQVEADJ1_SELECT_OFFENDING ? ViolationAnswer::SelectOnlyOffending
                                                       : ViolationAnswer::LeaveSelection);
  v.show(DisplayOption::kClose);
}

// The outer loop starts over after each Apply, with the selection counted and the mode set again;
// the inner one repeats the display until Apply or an exit. Undo and the mode buttons stay in the
// inner loop.
void run(AlignLayout& layout) {
  defaults();
  for (;;) {
    // The violation answer can bring this about after an Apply: with three controls selected and
    // two dropped as offending, one is left and the tool ends with the message.
    if (layout.selected() < 2) {
      tell("You must have multiple controls selected", kMessageBox);
      dialog().show(DisplayOption::kDisplay);
      return;
    }
    // Columns can be proposed only on the first pass. The outer loop comes round again only after
    // an Apply has set applied to 'O', which gives rows.
    modeSetUp(!(layout.columnOverlap() && kept().applied == 'N'));
    for (;;) {
      prepareFields();
      const std::int16_t event = dialog().show(DisplayOption::kDisplay);
      // Resets the destination after the display, so that a message already told is not directed
      // anywhere at the next one.
      dialog().fixed().MESSAGE_DESTINATION = 0;
      // Noted before the event is handled, because modeSetUp() overwrites both flags: with Left
      // set in columns mode, a click on rows still finds 'L' and proposes spacing from the left.
      if (on(P::ADJ_RIGHT)) kept().lastHorizontal = 'R';
      if (on(P::ADJ_LEFT)) kept().lastHorizontal = 'L';
      if (ends(event)) return;
      if (event == P::PQVEADJ_APPLY) {
        if (!layout.apply(choices()).empty()) askAboutViolation(layout);
        kept().applied = 'O';
        break;
      }
      if (event == P::PQVEADJ_UNDO) {
        layout.undo();
        // There is one level of undo, so the button is disabled until the next Apply.
        kept().applied = 'N';
      } else if (event == kRowsClicked || event == kColumnsClicked) {
        modeSetUp(event == kRowsClicked);
      }
    }
  }
}

}  // namespace
}  // namespace qv::dialogs

// The try block spans the whole body, so that no C++ exception passes through the C interface. The
// four unnamed records belong to the call's signature and are not used.
extern "C" void QVEALIGN(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                         qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                         qv::model::ControlTable* controls, qv::model::ControlDefinitionArea*,
                         qv::model::ControlHeap*, qv::model::PropertySheetPageTable*, qv::model::MenuTable*,
                         const std::int32_t* designWindow, const std::int32_t* message, char* workText) try {
  using namespace qv::dialogs;
  // With no controls the program returns before the dialog is built or shown.
  if (header->P2_CONTROL_COUNT <= 0) return;
  // Declared before the layout, which keeps a reference to it and so must be destroyed first.
  DesignSurface surface(*file, *header, *strings, *pool, *controls, *designWindow, *message, workText);
  AlignLayout layout(*controls, header->P2_CONTROL_COUNT, surface);
  run(layout);
  // The dialog is closed before the program returns, so that none stays on the screen.
  dialog().show(qv::DisplayOption::kClose);
} catch (...) {
}
