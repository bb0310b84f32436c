// The names and sentences of the Windows Sockets error codes, as the socket error entries and the
// start-up trace of the Winsock wrappers give them.
#pragma once

#include <cstdint>
#include <string>

namespace qv::winapi {

// "name/sentence", the name alone for a code without a sentence, or "Unknown Windows Sockets
// error" for a code the table does not hold (0 included).
std::string socketErrorText(std::int32_t code);

}  // namespace qv::winapi
