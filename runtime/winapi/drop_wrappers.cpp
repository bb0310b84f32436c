// Wrappers of files dropped from the shell onto a window. They take no DEBUG-BLOCK, yet register
// the wrapper program like every QX_ entry; their pre-call lines name the caller of the latest
// traced entry, the only block the wrapper program then holds.
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::registerWrapperProgram;

// The second item is the accept flag: not 0, the window accepts dropped files; 0, it no longer does.
extern "C" void QX_DRAGACCEPTFILES(const std::int32_t* hwnd, const std::int32_t* accept) {
  registerWrapperProgram();
  Frame f(Entry::QX_DRAGACCEPTFILES);
  f.preCall("DragAcceptFiles");
  f.call<&DragAcceptFiles>(hwnd, accept);
}

// Releases the drop handle, which must not be used again.
extern "C" void QX_DRAGFINISH(const std::int32_t* drop) {
  registerWrapperProgram();
  Frame f(Entry::QX_DRAGFINISH);
  f.preCall("DragFinish");
  f.call<&DragFinish>(drop);
}

// Index -1 asks for the number of files; any other index for that file's name, cut to the size.
extern "C" void QX_DRAGQUERYFILE(const std::int32_t* drop, const std::int32_t* index, char* name,
                                 const std::int32_t* size, std::int32_t* result) {
  registerWrapperProgram();
  Frame f(Entry::QX_DRAGQUERYFILE);
  f.preCall("DragQueryFile");
  *result = static_cast<std::int32_t>(f.call<&DragQueryFileA>(drop, index, name, size));
}

// The result is not 0 when the drop point lies in the client area.
extern "C" void QX_DRAGQUERYPOINT(const std::int32_t* drop, void* point, std::int32_t* result) {
  registerWrapperProgram();
  Frame f(Entry::QX_DRAGQUERYPOINT);
  f.preCall("DragQueryPoint");
  *result = f.call<&DragQueryPoint>(drop, point);
}
