// The small steps the printer services share: their texts as Windows takes them, the copy of a
// settings structure into the caller's record, and the first failure of a service.
#include "runtime/winapi/services/printer_steps.h"

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/rc_info_record.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {

std::string trimmedField(char* field, std::size_t width) {
  closeInPlace(field, width, 0);
  return std::string(untilNul(field, width));
}

std::string documentName(char (&field)[50]) {
  constexpr std::string_view kDefaultName = "GUI Quorvel Document";
  std::string name = trimmedField(field, sizeof field);
  if (!allNul(field, sizeof field)) return name;
  copyTerminated(field, kDefaultName);
  return std::string(kDefaultName);
}

std::string withCode(std::string_view message, std::int32_t code) {
  return std::string(message) + signedDisplay(code, 9);
}

void copySettings(const unsigned char* structure, DevmodeRecord& settings) {
  std::uint16_t size = 0;
  std::memcpy(&size, structure + kDevmodeSizeAt, sizeof size);
  std::memcpy(settings.BYTES, structure, std::min<std::size_t>(size, sizeof settings.BYTES));
}

void FirstFailure::windows() {
  if (failed_) return;
  failed_ = true;
  call_.record.STATUS = 0;
  // Bytes 4 to 262 of the record match RC-INFO-RECORD.
  QK_GET_RC_INFO(reinterpret_cast<RcInfoRecord*>(&call_.record));
}

void FirstFailure::own(std::int32_t code, std::string_view message) {
  if (failed_) return;
  failed_ = true;
  ownResult(call_, 0, code, message);
}

}  // namespace qv::services
