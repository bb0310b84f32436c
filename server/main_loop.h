// The server's one loop: each turn looks after the clock and the once-a-minute work, waits at
// most 200 ms for any of its sockets, serves what became readable by the connection's kind, and
// shows the console without waiting. A failed wait is logged with a listing of the sockets; after
// more than five in a row the socket layer is started again.
#pragma once

namespace qv::server {

struct Server;

void runLoop(Server& s);
// Opens the listeners; when one cannot be had, the console shows why and the server shuts down.
void startListening(Server& s);

}  // namespace qv::server
