// The box that warns the user when a numeric field's definition cannot be right (more decimal
// places than the field has characters), shown through the runtime's services call.
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/masks/mask_call.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"

namespace qv::mask {
namespace {

// A buffer as large as the services call may take one to be.
union ServiceBuffer {
  services::MessageBoxRecord box;
  char bytes[kServiceBufferSize];
};

}  // namespace

ServicesCall& masksServicesCall() {
  static ServicesCall call = QX_WINAPI;
  return call;
}

void showInvalidDefinitionBox() {
  static ServiceBuffer a, unused;
  std::memset(&a, 0, sizeof a);
  services::MessageBoxRecord& box = a.box;
  setText(box.CAPTION, "GUI Quorvel (QV_MASK) version 254");
  setText(box.LINE_1, "The definition for the current field is invalid; please");
  setText(box.LINE_2, " examine it in the panel editor.  Data in this");
  setText(box.LINE_3, "field may be incorrect or invalid!");
  // LINE_4 stays X'00': an empty line, left out of the box.
  box.BUTTONS = services::kButtonsOk;
  box.ICON = services::kIconExclamation;
  WinapiRecord record{};
  record.FUNCTION_CODE = services::kFunctionMessageBox;
  masksServicesCall()(&record, &a, &unused, &unused, &unused, &unused, &unused);
}

}  // namespace qv::mask
