// The window class "QV_11P" of the editor's design windows, which the editor registers itself with
// its own procedure, the icon "qv2004" of its program file and the arrow cursor.
#pragma once

#include <windows.h>

namespace qv::shell {

// False when the class could not be registered.
bool registerDesignWindowClass(WNDPROC procedure);

}  // namespace qv::shell
