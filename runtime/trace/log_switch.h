// The process-wide tracing settings that the debug registry and the event-log writer share.
#pragma once

namespace qv::debuglog {

// Two characters: the debug digit most recently taken from the environment, and the file-logging
// mode ('Y'/'y' start a new file, 'F'/'f' append to an existing one, anything else no logging).
struct LogSwitch {
  char digit = '0';
  char mode = 'N';
};

LogSwitch& logSwitch();

inline bool fileLoggingOn() {
  const char m = logSwitch().mode;
  return m == 'Y' || m == 'y' || m == 'F' || m == 'f';
}

// The debug state of the block most recently given to QX_DB; '9' keeps the registry's and the
// log's message boxes from showing.
char& lastRegisteredState();
inline bool boxesSuppressed() { return lastRegisteredState() == '9'; }

// Writes a marker line ("Log enabled" / "Log disabled") and, when disabling, two blank lines.
// Used by QX_DB_SET_LOG_SWITCH.
void writeSwitchMarker(bool enabled);

}  // namespace qv::debuglog
