// DIALOGCALL: a host of the editor's panel-level dialogs for the tests that drive them from
// outside. It shows the editor's main window, loads a panel copybook into a model (QVE-LOAD), or
// starts a new panel, calls one dialog over the model as the editing session does, and saves the
// model (QVE-SAVE) into the copybook's folder. What the call gave is a line each in the result
// file, written whole at the end.
//
//   DIALOGCALL <result file> <folder\> <name> panl [TYPE]     the properties of the copybook NAME
//   DIALOGCALL <result file> <folder\> <name> new DEFAULT     the properties of a new panel, saved as NAME
//   DIALOGCALL <result file> <folder\> <name> pseq | ordr     the page order, the field order
//   DIALOGCALL <result file> <folder\> <name> tips FIELD      the tooltip of field FIELD
//   DIALOGCALL <result file> <folder\> <name> tipsreturn FIELD   the same, the text handed back
//   DIALOGCALL <result file> <folder\> <name> ordrmany      the field order of the panel with copies of
//                                                               its first control up to 517 data fields
//   DIALOGCALL <result file> <folder\> <name> tipsfull FIELD     the tooltip over a string store with no
//                                                               room for 100 more characters; nothing saved
//   DIALOGCALL <result file> <folder\> <name> keys KEY      the key chooser QXCHGKEY from key number KEY
//   DIALOGCALL <result file> <folder\> <name> fetch KEY     the model's free-key chooser over the panel
//   DIALOGCALL <result file> <folder\> <name> duplicate ID  the model's duplicate id question for menu id ID
//   DIALOGCALL <result file> <folder\> <name> tran          the translations of the copybook NAME
//   DIALOGCALL <result file> <folder\> <name> tranfull      the same over a string store with no room for
//                                                               100 more characters; nothing saved
//   DIALOGCALL <result file> <folder\> <name> colr          the named colours of the copybook NAME, the
//                                                               file dialogs starting in the folder
//   DIALOGCALL <result file> <folder\> <name> menu0|menu9|menu1 the menu editor on the menu bar, blind menu,
//                                                               panel context menu
//   DIALOGCALL <result file> <folder\> <name> menu2 CONTROL   the same on the context menu of CONTROL
// After the menu editor every element is a line "element n kind level id owner label" and every
// control's menu link a line "link n element".
//   DIALOGCALL <result file> <folder\> <name> ctl N [SIZE [new]]  the property dialog of control N (list box,
//                                                               list view, selector), its list values
//                                                               in SIZE bytes (32767 when not given); "new" hands
//                                                               it over as a control just placed
//   DIALOGCALL <result file> <folder\> <name> arry 1,2       the array dialog over the controls 1 and 2
//                                                               selected, a plain window as the design window
//   DIALOGCALL <result file> <folder\> <name> arry2 1,2      the same twice in one run (its remembered
//                                                               settings), the second over the same numbers
// After the array dialog: "rc n", "added n" (the controls-added posts the design window got) and
// "state n" (the first new control the design state names).
//   DIALOGCALL <result file> <folder\> <name> ctl1 N [SIZE]  the edit field dialog over control N as the editing
//                                                               session calls it (a combo box's as its own dialog
//                                                               does), the values' block of SIZE bytes in a
//                                                               guarded area when given
// After the edit field dialog: "state s", "list s", "values <hex>" and "definition count longest range",
// "canary 1" when nothing wrote before a guarded block, "put rc" and the save's line after "O".
//   DIALOGCALL <result file> <folder\> <name> help C,E[,S]   the help text editor on control C, else menu
//                                                               element E, else the panel (0,0), the help file in
//                                                               the folder, S records of the item's kind seeded
//                                                               first (numbers 1 to S, captions SEED-n)
// After the help editor: "changed Y|N", "number n" (the item's help number) and "record ..." (its record's
// status, length, deleted flag, links and caption) before the save.
//   DIALOGCALL <result file> <folder\> <name> feff C         the font effects of control C: "escapement n",
//                                                               "weight n" afterwards
//   DIALOGCALL <result file> <folder\> <name> ctl C          the property dialog of control C's type (check box,
//                                                               radio button, static text, group box, lines,
//                                                               progress bar) as the controller calls it: the
//                                                               record and its label kept when confirmed; "state x"
// The key and duplicate dialogs change no model and save nothing; the model's dialogs are shown on their panels
// through the call the editor installs.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "editor/dialogs/array_dialog.h"
#include "editor/dialogs/bar_dialogs.h"
#include "editor/dialogs/button_dialogs.h"
#include "editor/dialogs/color_dialog.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/edit_field_dialog.h"
#include "editor/dialogs/font_effects.h"
#include "editor/dialogs/help_editor.h"
#include "editor/dialogs/image_dialog.h"
#include "editor/dialogs/key_chooser.h"
#include "editor/dialogs/menu_editor.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/model_panels.h"
#include "editor/dialogs/multiline_dialog.h"
#include "editor/dialogs/panel_properties.h"
#include "editor/dialogs/push_button_dialog.h"
#include "editor/dialogs/text_dialogs.h"
#include "editor/dialogs/translations.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/event_ids.h"
#include "editor/model/help_text_file.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "editor/model/validation_values.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "floor/compiled_panel.h"
#include "runtime/records/private_messages.h"
#include "tests/editor/dialogs/control_call.h"
#include "tests/support/guarded_area.h"
#include "tests/support/whole_file.h"

namespace {

using namespace qv;

int controlsAdded = 0;  // the posts the array dialog's design window got

LRESULT CALLBACK countingProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == static_cast<UINT>(PrivateMessage::kControlAdd)) ++controlsAdded;
  return DefWindowProcA(window, message, wparam, lparam);
}

struct Run {
  std::unique_ptr<model::PanelModel> owner = model::newPanelModel();
  model::PanelModel& m = *owner;
  std::string lines;

  void note(const std::string& line) { lines += line + "\r\n"; }

  void place(const std::string& folder, const std::string& name) {
    std::memset(static_cast<void*>(&m.file), 0, sizeof m.file);
    copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder);
    copyTerminated(m.file.PFB_BACKUP_DIRECTORY, folder);
    setText(m.file.PFB_EXTENSION, "COB");
    setText(m.header.PHR_PANEL_NAME, name);
  }

  bool load(const std::string& folder, const std::string& name) {
    place(folder, name);
    m.file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
    const std::int16_t status = reader::loadModel(m);
    note("load " + std::to_string(status));
    return status == model::kLoadRead || status == model::kLoadRepaired;
  }

  // Extra strings until the store has no room for another 100 characters.
  void fillStrings() {
    const std::string filler(100, 'F');
    for (int n = m.header.P2_EXTRA_STRING_COUNT + 1; n < 1000; ++n) {
      model::StringKey key = model::stringKey(model::kClassExtra, n);
      if (model::QVE_STRING_PUT(m.header, m.strings, m.pool, key, filler) != 0) break;
    }
  }

  // Copies of the first control, each a data field of its own, until the panel has `fields`.
  void growFields(int fields) {
    std::vector<std::uint8_t> block(model::kDefinitionBufferSize, 0);
    for (int n = m.header.P2_FIELD_COUNT + 1; n <= fields; ++n) {
      model::ControlRecord r = m.controls.CONTROLS[0];
      setText(r.CTL_DATA_NAME, "COPY-" + std::to_string(n));
      r.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(n);
      std::int16_t number = 0;
      if (model::QVE_CONTROL_PUT(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.menus, r, number,
                                 block) != 0)
        break;
    }
    note("controls " + std::to_string(m.header.P2_CONTROL_COUNT));
  }

  // The array dialog over the controls of the list ("1,2") selected, `times` times in one run,
  // with a plain window as the design window that counts the controls-added posts.
  void arrays(const std::string& selection, int times) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = countingProcedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DIALOGCALL-DESIGN";
    RegisterClassA(&wc);
    HWND design = CreateWindowA(wc.lpszClassName, "Design", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                wc.hInstance, nullptr);
    const std::int32_t window = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(design));
    std::uint8_t group = 0, state[dialogs::kDesignStateLength] = {};
    std::int32_t work = 0;
    for (int k = 0; k < times; ++k) {
      for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) model::control(m.controls, n).CTL_SELECTED = 0;
      for (std::size_t at = 0; at < selection.size();) {
        const int n = std::atoi(selection.c_str() + at);
        if (n >= 1 && n <= m.header.P2_CONTROL_COUNT) model::control(m.controls, n).CTL_SELECTED = 'Y';
        const std::size_t comma = selection.find(',', at);
        at = comma == std::string::npos ? selection.size() : comma + 1;
      }
      const std::int16_t rc = QVE_ARRAY_DEFINITION(&m.file, &m.header, &m.strings, &m.pool, &m.controls,
                                                   &m.definitions, &m.heap, &m.pages, &m.menus, &group, &window,
                                                   state, &work);
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      std::int16_t first = 0;
      std::memcpy(&first, state + 10, sizeof first);
      note("rc " + std::to_string(rc));
      note("added " + std::to_string(controlsAdded));
      note("state " + std::to_string(first));
    }
    DestroyWindow(design);
  }

  // The controller's part around the edit field dialog for control n: the copy with its text area,
  // the values' block of a validated edit (in a guarded area of `guarded` bytes when not 0), the
  // call, and the store of the record and the changed values on "O" or "o".
  void editField(int n, std::size_t guarded) {
    std::vector<std::uint8_t> buffer(model::kDefinitionBufferSize, 0);
    model::ControlRecord copy{};
    if (model::QVE_CONTROL_GET(m.header, m.controls, m.definitions, copy, static_cast<std::int16_t>(n), buffer) != 0)
      return note("get failed");
    char text[dialogs::kListViewTextLength] = {};
    char listState = dialogs::list_state::kNone;
    model::HeapRecords heap{m.header, m.controls, m.definitions, m.heap};
    const bool combo = copy.P2_C_CONTROL_TYPE == model::kTypeComboBox;
    std::vector<std::uint8_t> owned(32767, 0);
    if (copy.P2_C_CONTROL_TYPE == model::kTypeValidatedEdit) {
      std::memcpy(text, buffer.data(), sizeof(model::ValidatedEditDefinition));
      owned = model::valueBlock(heap, copy, 131068);
      listState = dialogs::list_state::kLoaded;
    }
    test::GuardedArea area(8);
    std::uint8_t* block = owned.data();
    std::int32_t size = static_cast<std::int32_t>(owned.size());
    if (guarded != 0) {
      block = area.place(guarded);
      std::memset(block, 0, guarded);
      std::memcpy(block, owned.data(), std::min(guarded, owned.size()));
      size = static_cast<std::int32_t>(guarded);
    }
    QVE_TIPS_POINT(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
    char state = dialogs::dialog_state::kEditExisting;
    QVECTL01(&copy, text, &listState, block, &size, &state);
    if (combo) copy.P2_C_CONTROL_TYPE = model::kTypeComboBox;
    note(std::string("state ") + state);
    note(std::string("list ") + listState);
    if (guarded != 0) note(std::string("canary ") + (area.canaryIntact() ? "1" : "0"));
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (std::int32_t k = 0; k < size && k < 4096; ++k) {
      hex += kHex[block[k] >> 4];
      hex += kHex[block[k] & 15];
    }
    while (hex.size() >= 2 && hex.compare(hex.size() - 2, 2, "00") == 0) hex.resize(hex.size() - 2);
    note("values " + hex);
    model::ValidatedEditDefinition d{};
    std::memcpy(&d, text, sizeof d);
    note("definition " + std::to_string(d.HEAD.LIST_MAX_ITEMS) + " " + std::to_string(d.HEAD.LIST_ITEM_SIZE) + " " +
         std::string(1, d.LIST_RANGE_SEP == 0 ? '0' : d.LIST_RANGE_SEP));
    if (!dialogs::confirmedState(state)) return;
    if (copy.P2_C_CONTROL_TYPE == model::kTypeValidatedEdit) std::memcpy(buffer.data(), text, sizeof d);
    std::int16_t k = static_cast<std::int16_t>(n);
    note("put " + std::to_string(model::QVE_CONTROL_PUT(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap,
                                                        m.menus, copy, k, buffer)));
    if (listState == dialogs::list_state::kChanged && copy.P2_C_CONTROL_TYPE == model::kTypeValidatedEdit)
      model::storeValues(heap, k, block, static_cast<std::size_t>(size));
    save();
  }

  // The help file of the run in the copybook's folder, so that tests running side by side keep apart.
  static std::string helpFile(std::string_view operation, model::HelpTextRecord& r, const std::string& folder = {}) {
    model::HelpIoBlock io;
    std::memset(&io, ' ', sizeof io);
    std::memset(io.FOLDER, 0, sizeof io.FOLDER);
    std::memcpy(io.FOLDER, folder.data(), std::min(folder.size(), sizeof io.FOLDER - 1));
    setText(io.OPERATION, operation);
    model::QVEHLPIO(io, r);
    return std::string(io.FILE_STATUS, 2);
  }

  // S records of the kind, numbers 1 to S, in language 1.
  void seedHelp(const char* kind, int count) {
    static model::HelpTextRecord r;
    for (int n = 1; n <= count; ++n) {
      std::memset(&r, ' ', sizeof r);
      setText(r.KEY.PANEL_NAME, trimmed(m.header.PHR_PANEL_NAME));
      setText(r.KEY.LANGUAGE, "01");
      setText(r.KEY.KIND, kind);
      setDigits(r.KEY.NUMBER, n);
      setText(r.SECOND_LABEL, "SEED-" + std::to_string(n));
      const std::string text = "Seed text " + std::to_string(n);
      std::memcpy(r.TEXT, text.data(), text.size());
      r.TEXT_LENGTH = static_cast<std::int16_t>(text.size());
      r.DELETED = '\0';
      if (helpFile(model::help_operation::kWrite, r) != "00") helpFile(model::help_operation::kRewrite, r);
    }
  }

  void helpEditor(const std::string& item, int seeds) {
    dialogs::HelpEditRequest request{};
    request.CONTROL = static_cast<std::int16_t>(std::atoi(item.c_str()));
    const std::size_t comma = item.find(',');
    request.ELEMENT = static_cast<std::int16_t>(comma == std::string::npos ? 0 : std::atoi(item.c_str() + comma + 1));
    request.CHANGED = dialogs::kHelpUnchanged;
    const char* kind = request.CONTROL > 0 ? "FT" : request.ELEMENT > 0 ? "ET" : "AT";
    if (seeds > 0) seedHelp(kind, seeds);
    QVE_HELP_POINT(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
    QVE_HELP(&request);
    note(std::string("changed ") + request.CHANGED);
    int number = 0;
    if (request.CONTROL > 0) number = model::control(m.controls, request.CONTROL).CTL_HELP_NUMBER;
    else if (request.ELEMENT > 0) number = model::element(m.menus, request.ELEMENT).HELP_NUMBER;
    note("number " + std::to_string(number));
    static model::HelpTextRecord r;
    std::memset(&r, ' ', sizeof r);
    setText(r.KEY.PANEL_NAME, trimmed(m.header.PHR_PANEL_NAME));
    setDigits(r.KEY.LANGUAGE, std::max<int>(m.file.PFB_LANGUAGE, 1));
    setText(r.KEY.KIND, kind);
    if (number > 0) setDigits(r.KEY.NUMBER, number);
    const std::string status = helpFile(model::help_operation::kRead, r);
    note("record " + status + " " + std::to_string(r.TEXT_LENGTH) + " " + (r.DELETED == 'D' ? "D" : "-") + " [" +
         std::string(r.PREPEND, 6) + "] [" + std::string(r.APPEND, 6) + "] " + std::string(trimmed(r.SECOND_LABEL)));
  }

  // The dialog of the control's type over a copy of its record and label, kept when confirmed.
  void controlDialog(int n) {
    if (!model::isControl(m.header, n)) return note("no control " + std::to_string(n));
    model::QVE_KEQV_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
    model::ControlRecord r = model::control(m.controls, n);
    static char label[dialogs::kLabelTextLength + 1];
    static char area[dialogs::kControlTextLength];
    std::memset(label, 0, sizeof label);
    std::memset(area, 0, sizeof area);
    const std::string before = model::stringText(m.header, m.strings, m.pool, model::kClassLabel, n);
    std::memcpy(label, before.data(), std::min(before.size(), sizeof label - 1));
    char state = dialogs::dialog_state::kEditExisting;
    const std::int16_t number = static_cast<std::int16_t>(n);
    switch (r.P2_C_CONTROL_TYPE) {
      case 2: QVECTL02(&r, area, &state, label, &number); break;
      case 3: QVECTL03(&r, area, &state); break;
      case 4: QVECTL04(&r, area, &state, label, &number); break;
      case 7: QVECTL07(&r, area, &state, label, &number); break;
      case 8: pushButtonDialog(r, area, state, label, number); break;
      case 9: imageDialog(r, area, state); break;
      case 10: QVECTL10(&r, area, &state, label, &number); break;
      case 18: QVECTL18(&r, area, &state, label); break;
      case 19: QVECTL19(&r, area, &state, label); break;
      case 23: QVECTL23(&r, area, &state); break;
      default: return note("no dialog for type " + std::to_string(r.P2_C_CONTROL_TYPE));
    }
    note(std::string("state ") + state);
    if (!dialogs::confirmedState(state)) return;
    model::control(m.controls, n) = r;
    note("picture [" + std::string(trimmed(r.CTL_PICTURE)) + "]");
    const std::string text(label, strnlen(label, sizeof label));
    note("label [" + text + "]");
    const int type = r.P2_C_CONTROL_TYPE;
    if (type == 2 || type == 4 || type == 7 || type == 8 || type == 10) {
      model::StringKey key = model::stringKey(model::kClassLabel, n);
      model::QVE_STRING_PUT(m.header, m.strings, m.pool, key, text);
    }
  }

  // The push button dialog over the items of the button's menu element, stored back after an OK
  // as the editing controller does.
  void pushButtonDialog(model::ControlRecord& r, char* area, char& state, char* label, std::int16_t number) {
    static model::EventIdCounters counters{};
    model::QVE_GVNT_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus,
                          counters);
    const int e = r.P2_C_MENU_ELEMENT;
    static model::MenuElement none{};
    model::MenuElement& element = e > 0 ? model::element(m.menus, e) : none;
    char tip[dialogs::kButtonTipLength] = {};
    const std::string before = e > 0 ? model::stringText(m.header, m.strings, m.pool, model::kClassTooltip, e) : "";
    std::memcpy(tip, before.data(), std::min(before.size(), sizeof tip - 1));
    char name88[dialogs::kButtonNameLength];
    std::memcpy(name88, element.ME_88_NAME, sizeof name88);
    const std::string id = zeroPadded(element.P2_ME_ID < 0 ? 0 : element.P2_ME_ID, dialogs::kButtonIdDigits);
    char eventId[dialogs::kButtonIdDigits];
    std::memcpy(eventId, id.data(), sizeof eventId);
    char switched = element.SWITCH_FLAG;
    std::int16_t key = element.P2_ME_ACCELERATOR;
    QVECTL08(&r, area, &state, label, tip, name88, eventId, &switched, &key, &number);
    if (!dialogs::confirmedState(state) || e <= 0) return;
    element.P2_ME_ID = static_cast<std::int16_t>(std::atoi(std::string(eventId, sizeof eventId).c_str()));
    std::memcpy(element.ME_88_NAME, name88, sizeof name88);
    element.SWITCH_FLAG = switched;
    element.P2_ME_ACCELERATOR = key;
    const std::string after(tip, strnlen(tip, sizeof tip));
    note("id " + std::to_string(element.P2_ME_ID));
    note("tip [" + after + "]");
    model::StringKey k = model::stringKey(model::kClassTooltip, e);
    model::QVE_STRING_PUT(m.header, m.strings, m.pool, k, after);
  }

  // The image dialog with its field's tooltip, stored back after an OK.
  void imageDialog(model::ControlRecord& r, char* area, char& state) {
    QVE_TIPS_POINT(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
    char tip[dialogs::kImageTipLength] = {};
    const int field = r.P2_C_ATTRIB_NUMB;
    const std::string before = model::stringText(m.header, m.strings, m.pool, model::kClassFieldHelp, field);
    std::memcpy(tip, before.data(), std::min(before.size(), sizeof tip - 1));
    QVECTL09(&r, area, &state, tip);
    const std::string after(tip, strnlen(tip, sizeof tip));
    note("tip [" + after + "]");
    if (!dialogs::confirmedState(state) || field <= 0) return;
    model::StringKey key = model::stringKey(model::kClassFieldHelp, field);
    model::QVE_STRING_PUT(m.header, m.strings, m.pool, key, after);
  }

  void save() {
    m.file.PFB_SAVE_MODE = generator::kModeSave;
    note("save " + std::to_string(generator::saveModel(m)));
  }

  void menus() {
    for (int n = 1; n <= m.header.P2_MENU_ITEM_COUNT; ++n) {
      const model::MenuElement& e = model::element(m.menus, n);
      std::string text = model::stringText(m.header, m.strings, m.pool, model::kClassMenuText, n);
      text = text.substr(0, text.find('\0'));
      note("element " + std::to_string(n) + " " + e.P2_ME_TYPE + " " + e.P2_ME_LEVEL + " " +
           std::to_string(e.P2_ME_ID) + " " + std::to_string(e.OWNER_CONTROL) + " " + text);
    }
    for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n)
      note("link " + std::to_string(n) + " " + std::to_string(model::control(m.controls, n).P2_C_MENU_ELEMENT));
  }

  void properties(char mode, int defaultType, const std::string& folder, const std::string& name) {
    ApplicationProfile profile{};
    QVE_PROF_INIT(&profile);
    if (defaultType != 0) profile.DEFAULT_PANEL_TYPE = static_cast<std::int16_t>(defaultType);
    copyTerminated(profile.PANEL_SOURCE_DIRECTORY, folder);
    copyTerminated(profile.PANEL_BACKUP_DIRECTORY, folder);
    char title[dialogs::kPanelTitleLength];
    std::memset(title, 0, sizeof title);
    const std::string before = model::stringText(m.header, m.strings, m.pool, model::kClassTitle, 1);
    std::memcpy(title, before.data(), std::min(before.size(), sizeof title - 1));
    char result = ' ';
    char openMode = mode;
    QVE_PANL(&profile, &m.file, &m.header, &openMode, &m.controls, &m.definitions, &m.strings, &m.pool, &m.heap,
             &m.pages, &m.menus, &result, title);
    note(std::string("result ") + result);
    note("profile-type " + std::to_string(profile.DEFAULT_PANEL_TYPE));
    note("type " + std::to_string(m.header.P2_TYPE));
    if (result != dialogs::kResultOk) return;
    const std::string edited(title, strnlen(title, sizeof title));
    note("title " + edited);
    model::StringKey key = model::stringKey(model::kClassTitle, 1);
    model::QVE_STRING_PUT(m.header, m.strings, m.pool, key, edited);
    // A new panel is named "Untitled" by the sheet; the test saves it under its own name.
    if (mode == dialogs::kOpenNew) place(folder, name);
    save();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::printf("usage: DIALOGCALL <result file> <folder\\> <name> panl|new|pseq|ordr|tips|tipsreturn [value]\n");
    return 2;
  }
  QVEMAIN_P4[offsetof(MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
  CompiledPanel editor(QVEMAIN::kAreas);
  editor.show(DisplayOption::kDisplayAndReturn);
  dialogs::installModelPanels();
  const std::string folder = argv[2], name = argv[3], dialog = argv[4];
  const int value = argc > 5 ? std::atoi(argv[5]) : 0;
  Run run;
  model::PanelModel& m = run.m;
  if (dialog == "help") {
    static model::HelpTextRecord unused;
    Run::helpFile(model::help_operation::kSetFolder, unused, folder);
  }
  if (dialog == "new") {
    run.place(folder, name);
    m.file.PFB_SAVE_MODE = model::kOperationNewPanel;
    reader::loadModel(m);
    run.properties(dialogs::kOpenNew, value, folder, name);
  } else if (run.load(folder, name)) {
    if (dialog == "panl") {
      run.properties(dialogs::kOpenExisting, 0, folder, name);
    } else if (dialog == "pseq") {
      QVE_PSEQ(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
      run.save();
    } else if (dialog == "ordrmany") {
      run.growFields(517);
      QVE_ORDR(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
    } else if (dialog == "ordr") {
      QVE_ORDR(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
      run.save();
    } else if (dialog == "tips" || dialog == "tipsreturn" || dialog == "tipsfull") {
      if (dialog == "tipsfull") run.fillStrings();
      QVE_TIPS_POINT(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages,
                     &m.menus);
      std::int16_t field = static_cast<std::int16_t>(value);
      if (dialog == "tips") {
        QVE_TIPS(&field);
      } else {
        char text[dialogs::kTipTextLength];
        std::memset(text, 'x', sizeof text);
        QVE_TIPS_RETURN(&field, text);
        run.note("returned " + std::string(text, strnlen(text, sizeof text)));
      }
      if (dialog != "tipsfull") run.save();
      run.note("tip " + model::stringText(m.header, m.strings, m.pool, model::kClassFieldHelp, value));
    } else if (dialog == "tran" || dialog == "tranfull") {
      if (dialog == "tranfull") run.fillStrings();
      char result = ' ';
      QVE_TRAN(&result, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions);
      run.note(std::string("result ") + result);
      run.note("languages " + std::to_string(m.header.P2_LANGUAGE_COUNT));
      if (dialog == "tran") run.save();
    } else if (dialog == "ctl" && test::hasListDialog(m, value)) {
      const std::int32_t size = argc > 6 ? std::atoi(argv[6]) : 32767;
      const bool placed = argc > 7 && std::string(argv[7]) == "new";
      for (const std::string& line : test::callControlDialog(m, value, size, placed)) run.note(line);
      run.save();
    } else if (dialog == "arry" || dialog == "arry2") {
      run.arrays(argc > 5 ? argv[5] : "", dialog == "arry2" ? 2 : 1);
      run.save();
    } else if (dialog == "ctl1") {
      run.editField(value, argc > 6 ? static_cast<std::size_t>(std::atoi(argv[6])) : 0);
    } else if (dialog == "colr") {
      char start[dialogs::kColorFolderLength];
      fillText(start, ' ');
      std::memcpy(start, folder.data(), std::min(folder.size(), sizeof start));
      QVE_COLR(&m.colors, start);
      int named = 0;
      for (const model::NamedColorEntry& e : m.colors.ENTRIES) named += holdsText(e.NAME) ? 1 : 0;
      run.note("colors " + std::to_string(named));
      run.save();
    } else if (dialog.size() == 5 && dialog.rfind("menu", 0) == 0) {
      char result = ' ';
      const char kind = dialog[4];
      const std::int16_t first = 1, owner = static_cast<std::int16_t>(value);
      QVE_MNU1(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus,
               &result, &kind, &first, &owner);
      run.note(std::string("result ") + result);
      run.menus();
      run.save();
    } else if (dialog == "help") {
      const std::string item = argc > 5 ? argv[5] : "0,0";
      const std::size_t second = item.find(',', item.find(',') + 1);
      run.helpEditor(item, second == std::string::npos ? 0 : std::atoi(item.c_str() + second + 1));
      run.save();
    } else if (dialog == "ctl") {
      run.controlDialog(value);
      run.save();
    } else if (dialog == "feff") {
      model::FontEntry& font = model::control(m.controls, value).FONT_ENTRY;
      QVE_FEFF(&font);
      run.note("escapement " + std::to_string(font.FNT_ESCAPEMENT));
      run.note("weight " + std::to_string(font.FNT_WEIGHT));
      run.save();
    } else if (dialog == "keys" || dialog == "fetch") {
      std::int16_t number = static_cast<std::int16_t>(value);
      char key[model::kKeyNameWidth];
      std::memset(key, '?', sizeof key);
      if (dialog == "keys") {
        QXCHGKEY(&number, key);
      } else {
        model::QVE_KEQV_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages,
                              m.menus);
        model::QVE_KEQV_FETCH(number, 0, 0, key);
      }
      run.note("key " + std::to_string(number));
      run.note("name " + std::string(key, sizeof key));
    } else if (dialog == "duplicate") {
      model::EventIdCounters counters{};
      model::QVE_GVNT_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages,
                            m.menus, counters);
      std::int16_t id = static_cast<std::int16_t>(value);
      model::QVE_GVNT(id, model::kMenuEventId);
      run.note("id " + std::to_string(id));
    } else {
      run.note("unknown dialog");
    }
  }
  editor.show(DisplayOption::kClose);
  return test::writeWhole(argv[1], run.lines) ? 0 : 1;
}
