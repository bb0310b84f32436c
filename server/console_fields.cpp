// ASERVER's fields, its message of the next display and its run-mode buttons.
#include "server/console_fields.h"

#include <span>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "floor/compiled_panel.h"
#include "server/panels/ASERVER.h"

namespace qv::server {
namespace {

// Writes texts, numbers and one-byte switches straight into the storage of the panel ASERVER,
// where the next display finds them. setStatusMessage also raises drawWaiting, the flag read
// through drawWanted and dropped by drawDone; the other field writers leave that flag alone. The
// run mode has no variable of its own: it is whichever of the five button bytes is selected.
const copybook::Item* const kRunModeFields[] = {&ASERVER::SRV_MODE_NORMAL, &ASERVER::SRV_MODE_DENY,
                                                &ASERVER::SRV_MODE_SHUTDOWN, &ASERVER::SRV_MODE_TERMINATE,
                                                &ASERVER::SRV_MODE_TERMINATE_SHUTDOWN};

bool drawWaiting = true;

}  // namespace

void showText(const copybook::Item& field, std::string_view text) {
  setText(std::span<char>(reinterpret_cast<char*>(ASERVER::at(field)), field.length), text);
}

void showNumber(const copybook::Item& field, std::int64_t value) {
  const int width = static_cast<int>(field.length);
  // A negative value shows as 0, and a number too long keeps its last digits: in a field of four,
  // 7 gives "0007" and 12345 gives "2345".
  std::string digits = zeroPadded(value < 0 ? 0 : value, width);
  showText(field, digits.substr(digits.size() - static_cast<std::size_t>(width)));
}

char& fieldByte(const copybook::Item& field) { return *reinterpret_cast<char*>(ASERVER::at(field)); }

Panel1Fixed& consolePanel1() { return *reinterpret_cast<Panel1Fixed*>(ASERVER_P1); }

void setStatusMessage(std::string_view text, std::int16_t destination) {
  CompiledPanel(ASERVER::kAreas).message(text, destination);
  drawSoon();
}

void setStatusLine(std::string_view text, bool visible) {
  showText(ASERVER::SRV_STATUS_LINE, text);
  fieldByte(ASERVER::SRV_STATUS_LINE_O) = visible ? '\0' : 'I';
}

void drawSoon() { drawWaiting = true; }
bool drawWanted() { return drawWaiting; }
void drawDone() { drawWaiting = false; }

// The enum's value indexes kRunModeFields, so both must list the modes in the same order.
bool runModeSelected(RunMode mode) { return fieldByte(*kRunModeFields[static_cast<int>(mode)]) == kSelected; }

void selectRunMode(RunMode mode) {
  for (int m = 0; m < 5; ++m) fieldByte(*kRunModeFields[m]) = m == static_cast<int>(mode) ? kSelected : kNotSelected;
}

bool normalRunMode() { return runModeSelected(RunMode::kNormal); }

}  // namespace qv::server
