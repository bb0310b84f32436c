// The installed panel call of the model's dialogs.
#include "editor/model/dialog_call.h"

#include <utility>

namespace qv::model {
namespace {

DialogCall& installed() {
  static DialogCall call;
  return call;
}

}  // namespace

void setDialogCall(DialogCall call) {
  installed() = std::move(call);
}

bool dialogCallInstalled() {
  return static_cast<bool>(installed());
}

std::int16_t callDialog(std::string_view panel, void* data, std::int16_t option) {
  return installed() ? installed()(panel, data, option) : 0;
}

}  // namespace qv::model
