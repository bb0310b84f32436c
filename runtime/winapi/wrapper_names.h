// The names every wrapper body writes unqualified: its entry, its frame, the values of its lines
// and the items it converts. Only the wrappers' own source files include it.
#pragma once

#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::handleOf;
using qv::winapi::resultItem;
