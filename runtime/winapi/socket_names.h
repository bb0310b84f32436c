// The names the socket wrappers write unqualified: their frame, the values of their lines and the
// items they convert. Only the socket wrappers' own source files include it.
#pragma once

#include "runtime/winapi/socket_frame.h"

using qv::TraceValue;
using qv::winapi::address;
using qv::winapi::addressValues;
using qv::winapi::hexOf;
using qv::winapi::numberOf;
using qv::winapi::resultItem;
using qv::winapi::SocketFrame;
