// The operator's side of the server's console, the panel ASERVER inside the main window MSERVER:
// its first state, the console step of every turn (show without waiting when due, then act on the
// operator's event), with the shutdown question, About/Version and the automatic shutdown's
// countdown in CSERVER. The fields the other parts of the server write are console_fields.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/console_fields.h"

namespace qv::server {

struct Server;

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
