// The file program's trace lines in the runtime's event log: registered as "QVCIO" with the debug
// registry at the first line, written while its debug state is on. Never a record's bytes.
#pragma once

#include <string_view>

namespace qv::files {

// One line: a label, the entry and operation ("USR-IO 06"), a status or value, and a detail of up to
// 45 characters (a file name, a database message).
void traceLine(std::string_view label, std::string_view entry, std::string_view value,
               std::string_view detail = {});

}  // namespace qv::files
