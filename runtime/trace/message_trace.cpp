// QX_DB_WMSG: fills a LOG-RECORD for one window message (name, window, number, parameters) and
// tells the caller the message's noise class; the caller decides whether to write the line.
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/debug_records.h"
#include "runtime/trace/message_names.h"

namespace {

void putAt(LogRecord* record, int offset, std::string_view text) {
  std::memcpy(reinterpret_cast<char*>(record) + offset, text.data(), text.size());
}

}  // namespace

extern "C" void QX_DB_WMSG(LogRecord* record, const std::int32_t* hwnd, const std::int32_t* message,
                           const std::int32_t* wparam, const std::int32_t* lparam, char* noiseClass) try {
  const qv::MessageName* entry = qv::findMessage(*message);
  qv::setText(record->LABEL, entry ? entry->name : "WM_OTHER");
  if (entry) *noiseClass = entry->noiseClass;

  // Values 1 to 4 are this entry's; value 5 is the caller's (the panel name).
  std::memset(record->VALUE_1, ' ', 118 - 53);
  putAt(record, 50, "hW:");
  putAt(record, 70, "Ms:");
  putAt(record, 85, "wP:");
  putAt(record, 100, "lP:");
  putAt(record, 115, "Pn:");
  putAt(record, 53, qv::signedDisplay(*hwnd));
  putAt(record, 73, qv::signedDisplay(*message));
  putAt(record, 88, qv::signedDisplay(*wparam));
  putAt(record, 103, qv::signedDisplay(*lparam));
  std::memset(record->FORMAT_FLAGS, 'H', 4);
} catch (...) {
}
