// The design-event step: add, edit, store and delete controls, and notify the design window.
#include "editor/design/window/design_events.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/design/window/control_subclass.h"
#include "editor/design/window/design_context.h"
#include "editor/design/window/property_dialogs.h"
#include "editor/design/window/selection_commands.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/font_handles.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/message_boxes.h"
#include "runtime/entries/win.h"
#include "runtime/records/private_messages.h"

namespace qv::design {
namespace {

// Carries out one design event on the edited panel: adding, editing or deleting a control, marking
// with a band, binding moved boxes, or a context-menu row. Add and edit first fill the working
// copy, with the definition in DR_DIALOG_TEXT and the label in DR_WORK_TEXT, then meet in
// runDialog, which calls store only on an accepted result. store writes the copy into the model
// and posts a message to the design window. DS_CONTROL_INDEX links the steps: 0 asks for a new
// control, and after the store it holds the number.
constexpr std::int16_t kAdd = 8220, kDelete = 8233, kEdit = 8239, kEditNext = 419;
constexpr std::int16_t kBand = 8221, kBandAdd = 8222;
constexpr std::int32_t kGroupBoxStyle = 0x50000007;

ProgramTrace& trace() { return designTrace(); }
const DebugBlock& block() { return designTrace().block(); }

// Fields are padded with spaces and carry no closing nul; a longer text is cut at the width.
void setField(char* field, std::size_t width, std::string_view text) {
  std::memset(field, ' ', width);
  std::memcpy(field, text.data(), std::min(width, text.size()));
}
template <std::size_t N>
void setField(char (&field)[N], std::string_view text) {
  setField(field, N, text);
}
void fillField(char* field, std::size_t width, char c) { std::memset(field, c, width); }

// The dialog text doubles as the buffer for a control's definition, on the way into the model and
// out of it.
std::span<std::uint8_t> bufferOf(DesignRecord& d) {
  return {reinterpret_cast<std::uint8_t*>(d.DR_DIALOG_TEXT), sizeof d.DR_DIALOG_TEXT};
}

// What a new control of a type starts with beyond the common defaults.
void newControlDefaults(model::ControlRecord& r, DesignRecord& d) {
  // Taken once at the start, as a case below may change the type in the record.
  const int type = r.P2_C_CONTROL_TYPE;
  const auto clearDefinition = [&] { std::memset(d.DR_DIALOG_TEXT, 0, sizeof d.DR_DIALOG_TEXT); };
  const auto data = [&](int length, std::string_view name, std::string_view picture) {
    r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(length);
    setField(r.CTL_DATA_NAME, name);
    setField(r.CTL_PICTURE, picture);
  };
  switch (type) {
    case 1: case 20:
      // Type 20 is only a way to ask for type 1; from here on the record is stored and edited as
      // type 1.
      r.P2_C_CONTROL_TYPE = 1;
      data(0, "FILLER", "X");
      clearDefinition();
      break;
    case 2: case 4:
      data(0, "FILLER", "X");
      fillField(r.CTL_VALUE, sizeof r.CTL_VALUE, '0');
      if (type == 4) r.CTL_GROUP_NUMBER = 0;
      break;
    case 3: data(0, "FILLER", "X"); break;
    case 5:
      data(4, "FILLER", "9(4)");
      fillField(r.CTL_VALUE, sizeof r.CTL_VALUE, '0');
      clearDefinition();
      break;
    case 6:
      data(0, "FILLER", "X");
      clearDefinition();
      break;
    case 7: case 18: case 19: data(0, "", ""); break;
    case 8:
      data(0, "N/A", "N/A");
      fillField(r.CTL_VALUE, sizeof r.CTL_VALUE, '0');
      break;
    case 9:
      data(255, "FILLER", "X(0255)");
      // Replaces the style addControl took from the profile, so this function has to run after
      // that step.
      r.P2_C_STYLE = WS_CHILD | WS_VISIBLE | WS_BORDER | SS_BITMAP | SS_CENTERIMAGE;
      r.P2_C_STYLEEX = 0;
      break;
    case 10:
      data(0, "", "");
      r.P2_C_STYLE = kGroupBoxStyle;
      r.P2_C_STYLEEX = 0;
      // A new group box gets no dialog, so its label is set here; the cleared buffer supplies the
      // nul after the nine characters.
      std::memset(d.DR_WORK_TEXT, 0, sizeof d.DR_WORK_TEXT);
      std::memcpy(d.DR_WORK_TEXT, "Box Title", 9);
      break;
    case 16: case 17:
      data(4, "FILLER", "9(4)");
      setField(r.CTL_VALUE, "ZERO");
      clearDefinition();
      break;
    case 22:
      data(0, "FILLER", "X");
      clearDefinition();
      break;
    case 23:
      data(3, "FILLER", "999");
      fillField(r.CTL_VALUE, sizeof r.CTL_VALUE, '0');
      clearDefinition();
      break;
    default: break;
  }
  // A line has a fixed thickness of 2 dialog units whatever size was drawn: type 18 in height,
  // type 19 in width.
  if (type == 18) r.P2_C_CYDLGUNITS = 2;
  if (type == 19) r.P2_C_CXDLGUNITS = 2;
}

// Clears what the working copy may still hold from the control handled before. Type, place, size
// and styles are left alone, as they come from the drawing and from the profile.
void commonDefaults(model::ControlRecord& r) {
  r.CTL_ORDER_KEY = 0;
  r.CTL_GROUP_NUMBER = 0;
  r.P2_C_CTRL_OFFSET = r.P2_C_DATA_POINTER = 0;
  r.P2_C_DATA_LENGTH = r.P2_C_ATTRIB_NUMB = r.P2_C_MENU_ELEMENT = 0;
  std::memset(r.P2_C_FLD_PROC_OP, 0, sizeof r.P2_C_FLD_PROC_OP);
  r.CTL_SELECTED = '\0';
  std::memset(r.CTL_SUBCLASS_CODE, 0, sizeof r.CTL_SUBCLASS_CODE);  // locked, bind group, array member and after
  std::memset(r.RESERVED, 0, sizeof r.RESERVED);
  r.CTL_EDIT_TYPE_OPTION = '\0';
  std::memset(r.CTL_EDIT_OPTIONS, 0, sizeof r.CTL_EDIT_OPTIONS);
  std::memset(r.P2_C_SUBCLASS_WNDPROC, 0, sizeof r.P2_C_SUBCLASS_WNDPROC);
  std::memset(r.P2_C_COLOR_DATA, 0, sizeof r.P2_C_COLOR_DATA);
  r.P2_C_FONT_NUMBER = 0;
  r.P2_C_DATA_TYPE = '\0';
  r.P2_C_MASK_NUMB = 0;
  std::memset(&r.FONT_ENTRY, 0, sizeof r.FONT_ENTRY);
  r.FIRST_COLOR = model::ColorSlot{1, 1, 1, 0};
  r.SECOND_COLOR = model::ColorSlot{1, 1, 1, 0};
  setField(r.CTL_DATA_NAME, "");
  setField(r.CTL_PICTURE, "");
  setField(r.CTL_VALUE, "");
}

void notify(const DesignEventCall& call, std::int16_t event, int n) {
  const DesignState& s = call.design->DR_DESIGN_STATE;
  // DS_FIRST_NEW_CONTROL was set to the count plus one before the store. With 5 controls it is 6,
  // and a count of 6 afterwards shows that one was appended. An add that did not raise the count
  // takes the other way, as an edit does.
  if (call.model.header->P2_CONTROL_COUNT >= s.DS_FIRST_NEW_CONTROL && event == kAdd) {
    trace().line("Call Postmessage for all");
    // Posted rather than sent, so the window handles it after this step has returned.
    win::postMessage(block(), call.designWindow, PrivateMessage::kControlAdd, 0, 0);
  } else {
    trace().line("Call Postmessage for Single", TraceValue::number(n));
    win::postMessage(block(), call.designWindow, PrivateMessage::kControlUpdate, n, n);
  }
}

// The short name of a type in the trace line of its store; the label keeps to the 35 characters
// of the trace's label field.
std::string_view storedTypeName(int type) {
  switch (type) {
    case 1: case 20: return "EDIT";
    case 2: return "CHECK";
    case 3: return "MLE";
    case 4: return "RADIO";
    case 5: return "LIST";
    case 6: return "COMBO";
    case 7: return "TEXT";
    case 8: return "PUSH";
    case 9: return "IMAGE";
    case 10: return "GROUP";
    case 16: return "LVIEW";
    case 17: return "TREE";
    case 18: return "HLINE";
    case 19: return "VLINE";
    case 22: return "SELCT";
    case 23: return "PROGR";
    // No name is longer than five characters: with "Save " and the 25 characters that follow, the
    // label reaches at most 35.
    default: return "OTHER";
  }
}

void traceStored(const model::ControlRecord& r) {
  const std::string label = "Save " + std::string(storedTypeName(r.P2_C_CONTROL_TYPE)) + " control (Type/x/y/cx/cy)";
  trace().line(label, TraceValue::number(r.P2_C_CONTROL_TYPE), TraceValue::number(static_cast<std::int32_t>(r.P2_C_X)),
               TraceValue::number(static_cast<std::int32_t>(r.P2_C_Y)), TraceValue::number(r.P2_C_CXDLGUNITS),
               TraceValue::number(r.P2_C_CYDLGUNITS));
}

// Stores the working copy as control DS-CONTROL-INDEX, or appends it when that is 0.
void store(const DesignEventCall& call, std::int16_t event, const model::ControlTypeCapabilities& caps) {
  const model::PanelRecords& m = call.model;
  DesignRecord& d = *call.design;
  DesignState& s = d.DR_DESIGN_STATE;
  traceStored(s.DS_CONTROL_COPY);
  trace().line("Saving Control Data to DFcot");
  // The number is passed in and read back after the call, so that the label, the notice and
  // runDialog all mean the control just stored.
  std::int16_t n = s.DS_CONTROL_INDEX;
  const std::int16_t rc = model::QVE_CONTROL_PUT(*m.header, *m.cells, *m.pool, *m.controls, *m.definitions, *m.heap,
                                                 *m.menus, s.DS_CONTROL_COPY, n, bufferOf(d));
  s.DS_CONTROL_INDEX = n;
  trace().line("Done Saving to DFcot RC/Idx/Tot", TraceValue::number(rc), TraceValue::number(n),
               TraceValue::number(m.header->P2_CONTROL_COUNT));
  if (model::isControl(*m.header, n)) {
    model::ControlRecord& stored = model::control(*m.controls, n);
    // The undo position becomes the place just stored, so a position kept from an earlier move is
    // lost.
    stored.CTL_UNDO_POSITION = {static_cast<std::int32_t>(stored.P2_C_X), static_cast<std::int32_t>(stored.P2_C_Y),
                                stored.P2_C_CXDLGUNITS, stored.P2_C_CYDLGUNITS};
  }
  // The label is filed under the control's number, which a new control has only after the put
  // above.
  if (rc == 0 && model::hasCaption(caps)) {
    trace().line("Saving Control String");
    model::StringKey key{0, '3', static_cast<std::uint16_t>(n < 0 ? -n : n), 0};
    model::QVE_STRING_PUT(*m.header, *m.cells, *m.pool, key, untilNul(d.DR_WORK_TEXT, sizeof d.DR_WORK_TEXT));
  }
  // Comes last, so that the window finds record and label already in the model when the message
  // arrives.
  notify(call, event, n);
}

// The path shared by adding and editing. A type without a dialog is not stored at all, and any
// result but 'O' or 'o' leaves the record in the model unwritten.
void runDialog(const DesignEventCall& call, std::int16_t event, const model::ControlTypeCapabilities& caps) {
  DesignRecord& d = *call.design;
  model::ControlRecord& copy = d.DR_DESIGN_STATE.DS_CONTROL_COPY;
  if (!PropertyDialog::typeHasDialog(copy.P2_C_CONTROL_TYPE)) return;
  // Made for a new group box too, although it is not run, because stored() is called on it below.
  PropertyDialog dialog(call.dialogs, call.model, d);
  // '0' comes from addControl and 'I' from editControl, so a box skips the dialog when it is
  // placed but gets it when it is edited.
  const bool newBox = copy.P2_C_CONTROL_TYPE == 10 && d.DR_DIALOG_RESULT == '0';
  trace().line("Calling Control Def program", TraceValue::number(copy.P2_C_CONTROL_TYPE));
  if (newBox) d.DR_DIALOG_RESULT = 'O';
  else dialog.run();
  trace().line("Back from Control Def program", TraceValue::text(std::string(1, d.DR_DIALOG_RESULT)));
  if (d.DR_DIALOG_RESULT != 'O' && d.DR_DIALOG_RESULT != 'o') return;
  store(call, event, caps);
  // stored() stands first in the condition so that it runs even when the caller passed no
  // remakeWindow. It needs the number that store has just put in the index.
  if (dialog.stored(d.DR_DESIGN_STATE.DS_CONTROL_INDEX) && call.remakeWindow != nullptr) *call.remakeWindow = true;
  // A group box binds what it frames while "Groupboxs Auto-bind" is checked.
  if (copy.P2_C_CONTROL_TYPE == 10 && call.autoBind)
    bindBoxContents({call.model, call.design, call.designWindow}, d.DR_DESIGN_STATE.DS_CONTROL_INDEX, 'A');
}

void addControl(const DesignEventCall& call) {
  DesignRecord& d = *call.design;
  DesignState& s = d.DR_DESIGN_STATE;
  model::ControlRecord& copy = s.DS_CONTROL_COPY;
  const int type = copy.P2_C_CONTROL_TYPE;
  trace().line("Add control", TraceValue::number(type), TraceValue::number(static_cast<std::int32_t>(copy.P2_C_X)),
               TraceValue::number(static_cast<std::int32_t>(copy.P2_C_Y)), TraceValue::number(copy.P2_C_CXDLGUNITS),
               TraceValue::number(copy.P2_C_CYDLGUNITS));
  // The working copy's window is noted here and destroyed below; a new control must not start with
  // its handle.
  const std::int32_t outline = copy.CTL_DESIGN_WINDOW;
  commonDefaults(copy);
  std::memset(d.DR_WORK_TEXT, 0, sizeof d.DR_WORK_TEXT);
  if (outline != 0) win::destroyWindow(block(), outline);
  copy.CTL_DESIGN_WINDOW = 0;
  copy.CTL_DESIGN_NUMBER = 0;
  // The number the control will get if it is appended; notify compares the count with it.
  s.DS_FIRST_NEW_CONTROL = static_cast<std::int16_t>(call.model.header->P2_CONTROL_COUNT + 1);
  // The defaults table starts at type 1, so type 5 reads entry 4. Without a profile, or for a type
  // outside the table, the copy keeps the styles it has.
  if (call.profile != nullptr && type >= 1 && type <= kControlTypeSlots) {
    const ControlTypeDefaults& defaults = call.profile->CONTROL_TYPE_DEFAULTS[type - 1];
    copy.P2_C_STYLE = static_cast<std::int32_t>(defaults.STYLE);
    copy.P2_C_STYLEEX = static_cast<std::int32_t>(defaults.EXTENDED_STYLE);
  }
  s.DS_CONTROL_INDEX = 0;
  // Marks the control as new for runDialog.
  d.DR_DIALOG_RESULT = '0';
  // Must follow the profile's styles, as images and group boxes replace them with their own.
  newControlDefaults(copy, d);
  // The type is read from the copy again, since type 20 has become 1 by now.
  runDialog(call, kAdd, model::capabilitiesOf(copy.P2_C_CONTROL_TYPE));
}

void editControl(const DesignEventCall& call, std::int16_t event) {
  const model::PanelRecords& m = call.model;
  DesignRecord& d = *call.design;
  DesignState& s = d.DR_DESIGN_STATE;
  const int n = s.DS_CONTROL_INDEX;
  if (!model::isControl(*m.header, n)) return;
  trace().line("Get control properties", TraceValue::number(n));
  // A member of an array is refused before anything is fetched, so the working copy stays as it
  // was.
  if (model::control(*m.controls, n).CTL_SUBCLASS_CODE[2] != 0) {
    QVE_WMSG(messageLines("Notice:   ", "Can not edit Array Fields. Remove ARRAY definition first..."));
    return;
  }
  // Cleared first, so that no rest of the last control's definition shows in the dialog.
  std::memset(d.DR_DIALOG_TEXT, 0, sizeof d.DR_DIALOG_TEXT);
  // The dialog gets a copy of the record; the changed copy goes back into the model through store.
  const std::int16_t rc = model::QVE_CONTROL_GET(*m.header, *m.controls, *m.definitions, s.DS_CONTROL_COPY,
                                                 static_cast<std::int16_t>(n), bufferOf(d));
  if (rc != 0) {
    char line[64];
    // Four digits with leading zeros: a code of 7 reads 0007.
    std::snprintf(line, sizeof line, "Failed while fetching control specs. Code:%04d", rc);
    QVE_EMSG(messageLines("QVE-EDIT-Save/Modify", line));
  }
  std::memset(d.DR_WORK_TEXT, 0, sizeof d.DR_WORK_TEXT);
  const model::ControlTypeCapabilities caps = model::capabilitiesOf(s.DS_CONTROL_COPY.P2_C_CONTROL_TYPE);
  // Types without a caption go on with the empty text set above, and store files no label for
  // them.
  if (model::hasCaption(caps)) {
    // A label the store cannot give is said; the dialog then starts with an empty one.
    model::StringKey key = model::stringKey('3', n);
    const std::int16_t got = model::QVE_STRING_GET(*m.header, *m.cells, *m.pool, key,
                                                   std::span<char>(d.DR_WORK_TEXT, sizeof d.DR_WORK_TEXT));
    if (got != model::kDone) {
      std::memset(d.DR_WORK_TEXT, 0, sizeof d.DR_WORK_TEXT);
      char line[64];
      std::snprintf(line, sizeof line, "Unable to fetch control string. Reason code:%04d", got);
      QVE_EMSG(messageLines("QVE-EDIT-Save/Modify", line));
    }
  }
  // Any value but '0' would tell runDialog that the control exists already; with '0' a group box
  // would skip its dialog.
  d.DR_DIALOG_RESULT = 'I';
  runDialog(call, event, caps);
}

// Frees what the control holds in Windows before its record goes, because the handles stand only
// in that record. Posts no message to the design window itself.
void deleteControl(const DesignEventCall& call) {
  const model::PanelRecords& m = call.model;
  DesignRecord& d = *call.design;
  const std::int16_t n = d.DR_DESIGN_STATE.DS_CONTROL_INDEX;
  if (!model::isControl(*m.header, n)) return;
  model::ControlRecord& r = model::control(*m.controls, n);
  model::QVE_DEL_FONT_HANDLE(r.FONT_ENTRY);
  for (model::ColorSlot* slot : {&r.FIRST_COLOR, &r.SECOND_COLOR}) {
    if (slot->OBJECT != 0) win::deleteObject(block(), slot->OBJECT);
    // Zeroed so that the handle cannot be deleted a second time through this record.
    slot->OBJECT = 0;
  }
  // A control that has no window on the surface has 0 here.
  if (r.CTL_DESIGN_WINDOW != 0) win::destroyWindow(block(), r.CTL_DESIGN_WINDOW);
  // Comes last, and r must not be used after it, as the record it refers to has been taken out of
  // the table.
  model::QVE_CONTROL_DEL(*m.header, *m.cells, *m.pool, *m.controls, *m.definitions, *m.heap, *m.menus,
                         d.DR_DESIGN_STATE.DS_CONTROL_COPY, n, bufferOf(d));
}

// ---- The rows of the design surface's context menu ---------------------------------------------

Marked markedOf(const DesignEventCall& call) { return {call.model, call.design, call.designWindow}; }

bool surfaceRow(const DesignEventCall& call, int n) { return selectionRow(markedOf(call), call.event, n); }

// A drag moved the marked controls, group boxes among them: each box binds what it frames now, as
// after placing it. The boxes are taken first, as binding one changes the marks.
void bindMovedBoxes(const Marked& s) {
  std::vector<int> boxes;
  for (int k = 1; k <= s.count(); ++k) {
    const model::ControlRecord& r = s.control(k);
    // Only marked boxes count that are not locked and are shown.
    if (r.P2_C_CONTROL_TYPE == 10 && r.CTL_SELECTED == 'Y' && !model::isLocked(r) && s.shown(r)) boxes.push_back(k);
  }
  // The same mode as when a box has just been stored, so moving and placing bind alike.
  for (int box : boxes) bindBoxContents(s, box, 'A');
}

}  // namespace

// Entry point for one event; the caller has put the control's number in DS_CONTROL_INDEX and, for
// an add, type and place in the working copy.
void designEventStep(const DesignEventCall& call) {
  DesignRecord& d = *call.design;
  d.DR_EVENT = call.event;
  const DesignState& s = d.DR_DESIGN_STATE;
  // Refreshes the capabilities for the current control. With index 0 or a number that names no
  // control, the record keeps those of the one before.
  if (s.DS_CONTROL_INDEX > 0 && model::isControl(*call.model.header, s.DS_CONTROL_INDEX)) {
    d.DR_CAPABILITY_TYPE = static_cast<std::int16_t>(model::control(*call.model.controls, s.DS_CONTROL_INDEX).P2_C_CONTROL_TYPE);
    model::ControlTypeCapabilities caps{};
    model::QVE_CTLS(d.DR_CAPABILITY_TYPE, caps);
    std::memcpy(d.DR_CAPABILITIES, &caps, sizeof caps);
  }
  switch (call.event) {
    case kAdd: {
      const int type = s.DS_CONTROL_COPY.P2_C_CONTROL_TYPE;
      // A type out of range ends the add before the working copy is touched.
      if (type >= 1 && type <= model::kTypeLimit) addControl(call);
      return;
    }
    case kEdit:
    case kEditNext:
      // Both edit events continue as the plain one, so the later steps need to know only that.
      return editControl(call, kEdit);
    case kDelete:
      return deleteControl(call);
    case kBand:
    case kBandAdd:
      return markBand(markedOf(call), call.event);
    case SurfaceEvent::kBoxMoved:
      // Without auto-bind a moved box keeps its bindings as they were.
      if (call.autoBind) bindMovedBoxes(markedOf(call));
      return;
    default:
      // All other events are taken as rows of the context menu, which act on the current control;
      // without one nothing happens.
      if (model::isControl(*call.model.header, s.DS_CONTROL_INDEX)) surfaceRow(call, s.DS_CONTROL_INDEX);
      return;
  }
}

}  // namespace qv::design
