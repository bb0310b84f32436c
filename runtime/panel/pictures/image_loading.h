// Loading the picture an image field names: a bitmap resource of the application, a bitmap file,
// or any other picture file through GDI+.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/records/runtime_globals.h"
#include "runtime/records/trace_line.h"

namespace qv {

// The bitmap the name stands for, 0 when it cannot be loaded. A name that begins with X'FF' names
// a bitmap resource of the application's module; a name of more than four characters names a
// file, read directly when it ends in "BMP" and through GDI+ otherwise. The bitmap is the caller's.
std::int32_t loadPicture(ProgramTrace& trace, RuntimeGlobalData& globals, std::string_view name);

// The runtime's own "not found" picture.
std::int32_t loadNotFoundPicture(ProgramTrace& trace);

}  // namespace qv
