// The control types' property dialogs the controller gives the design-event step; the list dialogs
// take their definition buffer as bytes.
#include "editor/controller/control_dialog_table.h"

#include <cstdint>

#include "editor/dialogs/bar_dialogs.h"
#include "editor/dialogs/button_dialogs.h"
#include "editor/dialogs/combo_box_dialog.h"
#include "editor/dialogs/edit_field_dialog.h"
#include "editor/dialogs/image_dialog.h"
#include "editor/dialogs/list_box_dialog.h"
#include "editor/dialogs/list_view_dialog.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/multiline_dialog.h"
#include "editor/dialogs/push_button_dialog.h"
#include "editor/dialogs/selector_dialog.h"
#include "editor/dialogs/text_dialogs.h"
#include "editor/dialogs/tree_view_dialog.h"

namespace qv::design {
namespace {

// Builds the single table through which the selection commands reach the property dialog of each
// control type. Most entries are the dialog programs themselves; five go through small adapters,
// because the table hands over the definition as char* while those programs want std::uint8_t*.
// The cast changes only the pointer's type, so a dialog works directly in the caller's buffer and
// nothing is copied back afterwards.
std::uint8_t* bytes(char* definition) { return reinterpret_cast<std::uint8_t*>(definition); }

// Passes the arguments on in the same order. It returns nothing, so whatever the dialog reports
// has to travel through the pointers, such as result.
void listBox(model::ControlRecord* copy, char* definition, char* valueFlag, std::uint8_t* values, std::int32_t* size,
             char* result) {
  QVECTL05(copy, bytes(definition), valueFlag, values, size, result);
}
void comboBox(model::ControlRecord* copy, char* definition, char* valueFlag, std::uint8_t* values, std::int32_t* size,
              char* result) {
  QVECTL06(copy, bytes(definition), valueFlag, values, size, result);
}
// These three programs take no value flag, values or size, so their table entries have the shorter
// signature.
void listView(model::ControlRecord* copy, char* definition, char* result) { QVECTL16(copy, bytes(definition), result); }
void selector(model::ControlRecord* copy, char* definition, char* result) { QVECTL22(copy, bytes(definition), result); }
void treeView(model::ControlRecord* copy, char* definition, char* result) { QVECTL17(copy, bytes(definition), result); }

}  // namespace

// The table is built on the first call and lives until the program ends, so the session can hand
// its address to selectionCommand.
const ControlDialogPrograms& controlDialogPrograms() {
  // Designated initializers must keep the order in which the struct declares its members. A member
  // left out still compiles and merely gets its default, so a new control type needs its entry
  // here.
  static const ControlDialogPrograms kDialogs{.edit = QVECTL01,
                                                      .listBox = listBox,
                                                      .comboBox = comboBox,
                                                      .checkBox = QVECTL02,
                                                      .radioButton = QVECTL04,
                                                      .staticText = QVECTL07,
                                                      .groupBox = QVECTL10,
                                                      .horizontalLine = QVECTL18,
                                                      .verticalLine = QVECTL19,
                                                      .listView = listView,
                                                      .selector = selector,
                                                      .progressBar = QVECTL23,
                                                      .multiLineEdit = QVECTL03,
                                                      .treeView = treeView,
                                                      .pushButton = QVECTL08,
                                                      .image = QVECTL09,
                                                      .tipsPoint = QVE_TIPS_POINT};
  return kDialogs;
}

}  // namespace qv::design
