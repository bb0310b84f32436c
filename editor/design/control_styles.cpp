// The font and colour commands over the marked controls. The last font and the last colour
// chosen are remembered for the next dialog of the editor run.
#include "editor/design/control_styles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

#include "editor/design/window/design_context.h"
#include "editor/dialogs/font_effects.h"
#include "editor/model/control_colours.h"
#include "editor/model/control_table.h"
#include "editor/model/font_choice.h"
#include "editor/model/font_handles.h"
#include "runtime/entries/win.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

constexpr std::int16_t kTextColour = 343, kFontSelector = 397, kDefaultFont = 398, kBackColour = 399,
                       kWindowsColours = 400;
// Context events are numbered from 8240 upward and Tools commands stay below it; isContext() tells
// the two apart by that boundary alone.
constexpr std::int16_t kContextFont = 8240, kContextBack = 8245, kContextText = 8246, kContextEffects = 8247,
                       kContextDefaultFont = 8249, kContextWindowsText = 8250, kContextWindowsBack = 8251;
constexpr std::int32_t kFontFlags = 0x40101;   // CF_SCREENFONTS, CF_EFFECTS, CF_TTONLY
constexpr std::int32_t kColourFlags = 0x103;   // CC_RGBINIT, CC_FULLOPEN, CC_ANYCOLOR
constexpr model::ColorSlot kNone{1, 1, 1, 0};
constexpr int kImage = 9, kHorizontalLine = 18, kVerticalLine = 19;

// What the editor run remembers of the dialogs.
struct Remembered {
  model::FontEntry font{};
  model::ColorSlot colour = kNone;
  std::array<std::int32_t, 16> custom{};
};
Remembered& remembered() {
  static Remembered r;
  return r;
}

const DebugBlock& block() { return designTrace().block(); }

// A COLORREF holds red in its lowest byte: 255, 128, 0 gives 0x0080FF, and slotOf() takes it apart
// again with no brush attached.
std::uint32_t colourRef(const model::ColorSlot& s) { return RGB(s.RED, s.GREEN, s.BLUE); }
model::ColorSlot slotOf(std::int32_t ref) {
  return {GetRValue(ref), GetGValue(ref), GetBValue(ref), 0};
}

// One command over the control records: run() settles which controls are marked and what a dialog
// opens with, the font and colour dialogs leave their answer in remembered(), and a loop then
// applies the change to the marked controls, posting an update for those it handled. The call is
// held by reference, so it must outlive this object.
class Styling {
 public:
  explicit Styling(const StyleCall& call) : c_(call) {}

  void run() {
    // DS_CONTROL_INDEX matters only to context events; one that names no control ends here, before
    // chosen() would reach for its record.
    if (isContext() && !model::isControl(*c_.model.header, index())) return;
    switch (c_.event) {
      // The dialog is to open with this control's own font and text colour, so they replace the
      // remembered ones first, and stay remembered even when the dialog is cancelled. The copied
      // handle belongs to the control's record, hence the 0.
      case kContextFont:
        alone();
        remembered().font = chosen().FONT_ENTRY;
        remembered().font.FNT_HFONT = 0;
        remembered().colour = chosen().SECOND_COLOR;
        [[fallthrough]];
      case kFontSelector: return fontSelector();
      case kContextDefaultFont: alone(); [[fallthrough]];
      case kDefaultFont: return defaultFont();
      case kContextEffects: alone(); return fontEffects();
      case kContextText: alone(); remembered().colour = chosen().SECOND_COLOR; [[fallthrough]];
      case kTextColour: return colourDialog(true);
      case kContextBack: alone(); remembered().colour = chosen().FIRST_COLOR; [[fallthrough]];
      case kBackColour: return colourDialog(false);
      case kWindowsColours: return windowsColours(true, true);
      case kContextWindowsText: alone(); return windowsColours(true, false);
      case kContextWindowsBack: alone(); return windowsColours(false, true);
      default: return;
    }
  }

 private:
  bool isContext() const { return c_.event >= kContextFont; }
  int index() const { return c_.design->DR_DESIGN_STATE.DS_CONTROL_INDEX; }
  // Control numbers run from 1 to this count; the clamp keeps a count outside 0 to kControlLimit
  // from leading the loops past the table.
  int count() const { return std::clamp<int>(c_.model.header->P2_CONTROL_COUNT, 0, model::kControlLimit); }
  model::ControlRecord& at(int n) const { return model::control(*c_.model.controls, n); }
  model::ControlRecord& chosen() const { return at(index()); }
  bool marked(int n) const { return at(n).CTL_SELECTED == 'Y'; }
  void update(int n) const { win::postMessage(block(), c_.designWindow, PrivateMessage::kControlUpdate, n, n); }

  // The context menu's control marked alone; every control whose mark changed is shown anew.
  void alone() const {
    for (int n = 1; n <= count(); ++n) {
      const char mark = n == index() ? 'Y' : '\0';
      if (at(n).CTL_SELECTED == mark) continue;
      at(n).CTL_SELECTED = mark;
      update(n);
    }
  }

  // The control's window with its font object, or the surface's default font without one.
  void showFont(model::ControlRecord& r) const {
    // The last argument 1 of WM_SETFONT asks the window to redraw at once. When neither the
    // control nor the surface has a font handle, no message goes out and the window keeps the font
    // it has.
    model::QVE_GET_FONT_HANDLE(r.FONT_ENTRY);
    const std::int32_t font = r.FONT_ENTRY.FNT_HFONT != 0 ? r.FONT_ENTRY.FNT_HFONT : c_.design->DR_DESIGN_STATE.DS_DEFAULT_FONT;
    if (r.CTL_DESIGN_WINDOW != 0 && font != 0) win::sendMessageByContent(block(), r.CTL_DESIGN_WINDOW, WM_SETFONT, font, 1);
  }

  static bool fontless(const model::ControlRecord& r) {
    const int type = r.P2_C_CONTROL_TYPE;
    return type == kImage || type == kHorizontalLine || type == kVerticalLine;
  }

  void fontSelector() const {
    Remembered& m = remembered();
    const bool given = model::hasOwnFont(m.font);
    const std::int32_t shownColour = model::noColor(m.colour) ? 0 : static_cast<std::int32_t>(colourRef(m.colour));
    const std::optional<model::ChosenFont> picked = model::chooseControlFont(kFontFlags, given ? &m.font : nullptr, shownColour);
    if (!picked) return;
    m.font = picked->font;
    // The text colour changes only when the user picked another colour than the one shown.
    const bool coloured = picked->colour != shownColour;
    if (coloured) m.colour = slotOf(picked->colour);
    const int needed = picked->neededHeight;
    int affected = 0;
    // A height equal to the needed one counts as too small: with 12 needed, a control of 12 is
    // counted and one of 13 is not.
    for (int n = 1; n <= count(); ++n)
      if (marked(n) && !fontless(at(n)) && at(n).P2_C_CYDLGUNITS <= needed) ++affected;
    bool resize = false;
    if (affected > 0) {
      char line[32];
      std::snprintf(line, sizeof line, "%04d Controls affected.", std::min(affected, 9999));
      const wapi::MessageBoxAnswer a = wapi::messageBox({.caption = "Warning:  ",
                                                         .lines = {"Font too large for Control. Clipping will occur!", line,
                                                                   "Do you want the controls automatically resized?",
                                                                   "(Only height will be affected)."},
                                                         .buttons = services::kButtonsYesNoCancel,
                                                         .icon = services::kIconQuestion,
                                                         .owner = c_.owner});
      // Cancel leaves the controls untouched, but the font and colour just picked are already
      // remembered for the next dialog.
      if (a.button == services::kAnswerCancel) return;
      resize = a.button == services::kAnswerYes;
    }
    bool full = false;
    for (int n = 1; n <= count(); ++n) {
      model::ControlRecord& r = at(n);
      if (!marked(n) || fontless(r)) continue;
      // The old font data is released while the entry still names it. The copy starts with handle
      // 0 so that showFont() obtains one for this record; a handle shared between records could be
      // deleted under the others.
      model::QVE_DEL_FONT_DATA(r.FONT_ENTRY);
      r.FONT_ENTRY = m.font;
      r.FONT_ENTRY.FNT_HFONT = 0;
      if (coloured && !setColour(r, true, m.colour)) full = true;
      // With 12 needed, a control of 12 grows to 13; one that was already taller loses its mark,
      // so that only the resized controls stay selected. It still gets the new font.
      if (resize) {
        if (r.P2_C_CYDLGUNITS <= needed) r.P2_C_CYDLGUNITS = needed + 1;
        else r.CTL_SELECTED = '\0';
      }
      showFont(r);
      update(n);
    }
    if (full) tableFull();
  }

  void defaultFont() const {
    for (int n = 1; n <= count(); ++n) {
      model::ControlRecord& r = at(n);
      // Controls with neither a font of their own nor a handle are passed over; for the others
      // showFont() falls back on DS_DEFAULT_FONT when the entry yields no handle.
      if (!marked(n) || (!model::hasOwnFont(r.FONT_ENTRY) && r.FONT_ENTRY.FNT_HFONT == 0)) continue;
      model::QVE_DEL_FONT_DATA(r.FONT_ENTRY);
      showFont(r);
      update(n);
    }
  }

  void fontEffects() const {
    for (int n = 1; n <= count(); ++n) {
      model::ControlRecord& r = at(n);
      if (!marked(n)) continue;
      // The handle was made for the old effects, so it goes before QVE_FEFF works on the entry,
      // and showFont() asks for a new one. Only the context event leads here, after alone(), so at
      // most one control is marked.
      model::QVE_DEL_FONT_HANDLE(r.FONT_ENTRY);
      QVE_FEFF(&r.FONT_ENTRY);
      showFont(r);
      update(n);
    }
  }

  // The colour with its number in the panel's colour table, and its brush made anew.
  bool setColour(model::ControlRecord& r, bool text, const model::ColorSlot& colour) const {
    model::ColorSlot& slot = text ? r.SECOND_COLOR : r.FIRST_COLOR;
    const bool set = text ? model::setSecondColour(*c_.model.header, r, colour)
                          : model::setFirstColour(*c_.model.header, r, colour);
    // A refused colour returns before the brush is touched, so the control keeps the brush it had.
    if (!set) return false;
    if (slot.OBJECT != 0) win::deleteObject(block(), slot.OBJECT);
    slot.OBJECT = model::noColor(slot) ? 0 : itemOf(win::createSolidBrush(block(), colourRef(slot)));
    return true;
  }

  void colourDialog(bool text) const {
    // Text, background and font dialogs share the one remembered colour: a red picked for text is
    // what the background dialog opens with next, unless a context event puts its control's colour
    // there first.
    Remembered& m = remembered();
    const std::int32_t shown = model::noColor(m.colour) ? 0 : static_cast<std::int32_t>(colourRef(m.colour));
    const wapi::ChosenColour picked = wapi::chooseColour(kColourFlags, shown, m.custom);
    if (!picked) return;
    m.colour = slotOf(picked.colour);
    // A black of 1, 1, 1 would read as no colour: the nearest black that is a colour.
    if (model::noColor(m.colour)) m.colour.BLUE = 2;
    bool full = false;
    for (int n = 1; n <= count(); ++n) {
      if (!marked(n)) continue;
      if (!setColour(at(n), text, m.colour)) full = true;
      update(n);
    }
    if (full) tableFull();
  }

  // Event 400 clears both colours, 8250 the text alone and 8251 the background alone; a slot of no
  // colour carries brush handle 0.
  void windowsColours(bool text, bool back) const {
    for (int n = 1; n <= count(); ++n) {
      if (!marked(n)) continue;
      if (text) setColour(at(n), true, kNone);
      if (back) setColour(at(n), false, kNone);
      update(n);
    }
  }

  void tableFull() const {
    wapi::messageBox({.caption = "Notice:   ",
                      .lines = {"The panel's color table is full: some controls keep their colors."},
                      .buttons = services::kButtonsOk,
                      .icon = services::kIconExclamation,
                      .owner = c_.owner});
  }

  const StyleCall& c_;
};

}  // namespace

void styleCommand(const StyleCall& call) { Styling(call).run(); }

std::array<std::int32_t, 16>& customColours() { return remembered().custom; }

}  // namespace qv::design
