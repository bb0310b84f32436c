// The texts of the profile's fault boxes, one row per fault, shown through the services call
// (function 80) as an "OK" box with an exclamation icon and no owner.
#include "editor/shell/profile_messages.h"

#include <array>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/shell/qv_stub.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"

namespace qv::profile {
namespace {

struct FaultText {
  std::string_view first;  // before the path
  std::string_view last;   // after it
};

// In the order of ProfileFault.
constexpr std::array<FaultText, 5> kFaultTexts = {{
    {"The profile path is longer than 255 characters:",
     "The profile was not read; the editor works with the default settings."},
    {"The profile path is longer than 255 characters:", "The profile was not written."},
    {"The profile could not be written; no new file could be created beside", "The file is unchanged."},
    {"The profile could not be written completely to a new file beside", "The file is unchanged."},
    {"The profile was written, but the new file could not replace", "The file is unchanged."},
}};

constexpr std::string_view kTitle = "Application Profile";
constexpr std::int16_t kOkOnly = 0;
constexpr std::int16_t kExclamation = 1;

}  // namespace

void reportProfileFault(ProfileFault fault, std::string_view path) {
  const FaultText& text = kFaultTexts[static_cast<std::size_t>(fault)];
  services::MessageBoxRecord box;
  std::memset(&box, 0, sizeof box);
  setText(box.CAPTION, kTitle);
  setText(box.LINE_1, text.first);
  setText(box.LINE_2, path);  // a longer path shows its first 200 characters
  setText(box.LINE_3, text.last);
  box.BUTTONS = kOkOnly;
  box.ICON = kExclamation;

  WinapiRecord record;
  std::memset(&record, 0, sizeof record);
  record.FUNCTION_CODE = services::kFunctionMessageBox;
  QV_WINAPI(&record, &box, &box, &box, &box, &box, &box);
}

}  // namespace qv::profile
