// Session marks as global atoms "QVIOServerSession:" + number + port + server.
#include "client/session_atom.h"

#include <cstdlib>

#include "client/client_trace.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries/system.h"

namespace qv::client {

std::string sessionAtomName(int number, std::string_view port, std::string_view server) {
  return "QVIOServerSession:" + zeroPadded(number, 2) + std::string(port) + std::string(trimmed(server));
}

bool findFreeSessionNumber(ClientState& s) {
  for (s.sessionNumber = s.maxSessions; s.sessionNumber >= 1; --s.sessionNumber) {
    std::uint16_t atom = 0;
    QX_GLOBALFINDATOM(&clientBlock(), sessionAtomName(s.sessionNumber, currentPort(s), currentServer(s)).c_str(), &atom);
    if (atom == 0) return true;
  }
  s.sessionNumber = 1;
  return false;
}

void addSessionAtom(ClientState& s) {
  deleteSessionAtom(s);
  QX_GLOBALADDATOM(&clientBlock(), sessionAtomName(s.sessionNumber, currentPort(s), currentServer(s)).c_str(),
                   &s.sessionAtom);
}

void deleteSessionAtom(ClientState& s) {
  if (s.sessionAtom == 0) return;
  std::uint16_t result = 0;
  QX_GLOBALDELETEATOM(&clientBlock(), &s.sessionAtom, &result);
  s.sessionAtom = 0;
}

// The process ends at once with code 0, nothing torn down: the runtime's exit wrapper would give a
// watcher the code of an end forced by the system instead.
void endClient(ClientState& s) {
  deleteSessionAtom(s);
  std::_Exit(0);
}

void removeLeftMark(std::string_view port, std::string_view server) {
  std::uint16_t atom = 0, result = 0;
  QX_GLOBALFINDATOM(&clientBlock(), sessionAtomName(1, port, server).c_str(), &atom);
  if (atom != 0) QX_GLOBALDELETEATOM(&clientBlock(), &atom, &result);
}

}  // namespace qv::client
