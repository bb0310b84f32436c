// The regular Winsock wrapper as its row gives it (runtime/entries/sockets.inc): the socket frame,
// one call of the Windows Sockets function with the caller's items, the result into its item, the
// failure test and the result line with its values.
#pragma once

#include "runtime/winapi/socket_frame.h"
#include "runtime/winapi/wrapper_rows.h"

// The body of a regular Winsock wrapper. Nothing thrown leaves it: a failure inside it ends the
// entry with the socket error kept as socketEntryFailed says (runtime/winapi/socket_frame.h).
#define QV_REGULAR_SOCKET_WRAPPER(name, reach, keep, items, target, windowsFunction, arguments, failureTest,  \
                                  preLabel, successLabel, failureLabel, ...)                                  \
  extern "C" void name items try {                                                                            \
    using namespace ::qv::winapi::rows;                                                                       \
    ::qv::winapi::SocketFrame f(caller, preLabel);                                                            \
    target = resultAs<std::remove_reference_t<decltype(target)>>(f.call<&windowsFunction> arguments);         \
    const bool ok = failureTest;                                                                              \
    f.complete(ok, successLabel, failureLabel, [&] { showValues(f, ok, {__VA_ARGS__}); });                    \
  } catch (...) {                                                                                             \
    ::qv::winapi::socketEntryFailed();                                                                        \
  }
