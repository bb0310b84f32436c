// Function 1010 of the services call: the options as the generator asks them (the edit box, the
// shareable folders and the new dialog style), the title in B, the folder in and out in C.
#include "editor/tools/program_shells/folder_choice.h"

#include <cstring>

#include "common/fixed_text.h"
#include "editor/shell/qv_stub.h"
#include "runtime/winapi/services/dialog_services.h"
#include "runtime/winapi/winapi_record.h"

namespace qv::shells {

std::optional<std::string> chooseFolder(std::int32_t owner, std::string_view title, std::string_view start) {
  services::FolderBrowseRecord options;
  std::memset(&options, 0, sizeof options);
  options.OWNER = owner;
  options.EDIT_BOX = 'Y';
  options.SHAREABLE = 'Y';
  options.NEW_DIALOG_STYLE = 'Y';
  char heading[services::kBrowseTitleWidth];
  setText(heading, title);
  char folder[services::kFolderWidth] = {};
  copyTerminated(folder, start);
  WinapiRecord call;
  std::memset(&call, 0, sizeof call);
  call.FUNCTION_CODE = services::kFunctionBrowseFolder;
  QVWINAPI(&call, &options, heading, folder, nullptr, nullptr, nullptr);
  if (call.STATUS == 0) return std::nullopt;
  return std::string(untilNul(folder, sizeof folder));
}

}  // namespace qv::shells
