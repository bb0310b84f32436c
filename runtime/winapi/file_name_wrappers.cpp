// Wrappers that copy, delete and move files by name. They end blank-padded names themselves, in
// the caller's items, before Windows reads them.
#include <cstring>
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::itemText;

namespace {

constexpr std::size_t kNameWidth = 1024;

// "CopyFile a to b": both names up to their NULs, cut at the line's end.
void traceNamesLine(Frame& f, std::string_view head, const char* from, const char* to) {
  std::string text(head);
  text += itemText(from, kNameWidth);
  text += " to ";
  text += itemText(to, kNameWidth);
  qv::winapi::setComposedText(f, text);
  f.write();
}

void keepFailure(Frame& f, std::string_view label) {
  qv::blankRecord(f.record());
  f.label(label);
  f.keepWindowsError();
}

// QX_MOVEFILE has no caller's block: its lines name no calling program, and its failure text line
// follows the wrapper program's own trace switch.
DebugBlock anonymousCaller() {
  qv::winapi::registerWrapperProgram();
  DebugBlock b;
  std::memset(&b, ' ', sizeof b);
  b.DEBUG_STATE = qv::winapi::wrapperState().own.DEBUG_STATE;
  return b;
}

}  // namespace

extern "C" void QX_COPYFILE(const DebugBlock* caller, char* source, char* target,
                            const std::int32_t* failIfExists, std::int32_t* result) try {
  Frame f(caller, Entry::QX_COPYFILE);
  f.preCall("CopyFile");
  qv::winapi::endTrailingBlanks(source);
  qv::winapi::endTrailingBlanks(target);
  if (f.tracing()) traceNamesLine(f, "CopyFile ", source, target);
  *result = f.call<&CopyFileA>(source, target, failIfExists);
  if (*result == 0) keepFailure(f, ">CopyFile");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_COPYFILE);
}

extern "C" void QX_DELETEFILE(const DebugBlock* caller, char* fileName, std::int32_t* result) {
  Frame f(caller, Entry::QX_DELETEFILE);
  f.preCall("DeleteFile");
  qv::winapi::endTrailingBlanks(fileName);
  *result = f.call<&DeleteFileA>(fileName);
  qv::winapi::setPathValues(f, itemText(fileName, kNameWidth));
  f.complete(*result != 0, "DeleteFile", ">DeleteFile");
}

extern "C" void QX_MOVEFILE(char* existingName, char* newName, std::int32_t* result) try {
  const DebugBlock caller = anonymousCaller();
  Frame f(&caller, Entry::QX_MOVEFILE);
  f.preCall("MoveFile");
  qv::winapi::endTrailingBlanks(existingName);
  qv::winapi::endTrailingBlanks(newName);
  if (f.tracing()) traceNamesLine(f, "MoveFile ", existingName, newName);
  *result = f.call<&MoveFileA>(existingName, newName);
  if (*result == 0) keepFailure(f, ">MoveFile");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_MOVEFILE);
}
