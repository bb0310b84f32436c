// The server's console, the panel ASERVER inside the main window MSERVER: its fields as the other
// parts of the server write them, the run-mode and logging buttons they read, and the console step
// of every turn (show without waiting when due, then act on the operator's event), with the shutdown
// question, About/Version and the automatic shutdown's countdown in CSERVER.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/copybook_item.h"

namespace qv::server {

struct Server;

// A field of ASERVER's panel-4: a text padded with blanks, a number of the field's digits.
void showText(const copybook::Item& field, std::string_view text);
void showNumber(const copybook::Item& field, std::int64_t value);
// ASERVER's MESSAGE-TEXT and MESSAGE-DESTINATION, shown by the next display.
void setStatusMessage(std::string_view text, std::int16_t destination);
// The 40-character status line and whether it shows.
void setStatusLine(std::string_view text, bool visible);

enum class RunMode { kNormal, kDeny, kShutdown, kTerminate, kTerminateShutdown };
bool runModeSelected(RunMode mode);
// Selects the button alone.
void selectRunMode(RunMode mode);
bool normalRunMode();

// The console's first state: counters zero, logging "Normal", no file logging, "All" jobs.
void startConsole(Server& s);
// Shows MSERVER, the main window; fills its RUNTIME-VERSION.
void showMainWindow();
void closeMainWindow();
// Shows ASERVER without waiting (DISPLAY-OPTION 1).
void displayConsole(Server& s);
std::int16_t consoleEvent();
// The console step of a turn: the lists, the display and the event when input waits, an event or
// a message was just shown, or the last display is 180 ms old; then the automatic shutdown.
void consoleStep(Server& s);
// The first two steps of the shutdown: the transport's frame buffer, logging off.
void prepareShutdown(Server& s);
// True when the event ends the server: the window closed, "&Exit", the key.
bool endingEvent(std::int16_t event);

}  // namespace qv::server
