// The fields of the server's console, the panel ASERVER, as every part of the server writes and
// reads them between two displays: texts and numbers of panel-4, the message of the next display,
// the status line and the run-mode buttons. The display itself and the operator's events are the
// console's step (console.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "common/copybook_item.h"
#include "runtime/records/panel_areas.h"

namespace qv::server {

// A button's or a switch's byte: selected or not.
inline constexpr char kSelected = '1', kNotSelected = '0';

// A field of ASERVER's panel-4: a text padded with blanks, a number of the field's digits.
void showText(const copybook::Item& field, std::string_view text);
void showNumber(const copybook::Item& field, std::int64_t value);
// The one-byte field of ASERVER's panel-4, a button, a switch or a list's mark.
char& fieldByte(const copybook::Item& field);
// ASERVER's panel-1.
Panel1Fixed& consolePanel1();
// ASERVER's MESSAGE-TEXT and MESSAGE-DESTINATION, shown by the next display.
void setStatusMessage(std::string_view text, std::int16_t destination);
// The 40-character status line and whether it shows.
void setStatusLine(std::string_view text, bool visible);

// Something waits to be shown (a message, an event's outcome): the next turn draws the console.
void drawSoon();
bool drawWanted();
// The console was just drawn.
void drawDone();

enum class RunMode { kNormal, kDeny, kShutdown, kTerminate, kTerminateShutdown };
bool runModeSelected(RunMode mode);
// Selects the button alone.
void selectRunMode(RunMode mode);
bool normalRunMode();

}  // namespace qv::server
