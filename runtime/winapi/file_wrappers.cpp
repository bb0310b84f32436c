// Wrappers of open files: opening, reading, writing, the size and closing. The handle of
// QX_CREATEFILE belongs to the caller, who closes it with QX_CLOSEHANDLE.
#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

constexpr std::size_t kNameWidth = 1024;

void transferValues(Frame& f, std::int32_t file, std::int32_t wanted, std::int32_t done) {
  f.value(1, TraceValue::hex(file));
  f.value(2, TraceValue::number(wanted));
  f.value(3, TraceValue::number(done));
}

}  // namespace

// The lines show the file name with " Rc:" and the handle, whether the open failed or not.
extern "C" void QX_CREATEFILE(const DebugBlock* caller, const char* fileName, const std::int32_t* access,
                              const std::int32_t* shareMode, void* security, const std::int32_t* disposition,
                              const std::int32_t* flags, const std::int32_t* templateFile,
                              std::int32_t* handle) try {
  Frame f(caller, Entry::QX_CREATEFILE);
  f.preCall("CreateFile");
  *handle = qv::winapi::resultItem(
      f.call<&CreateFileA>(fileName, access, shareMode, security, disposition, flags, templateFile));
  qv::winapi::setPathValues(f, qv::winapi::itemText(fileName, kNameWidth));
  qv::winapi::setRcMark(f);
  qv::winapi::setNumberOverPath(f, *handle);
  const bool opened = *handle != 0 && *handle != qv::winapi::resultItem(INVALID_HANDLE_VALUE);
  f.complete(opened, "CreateFile            (Path/hFile)", ">CreateFile           (Path/hFile)");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CREATEFILE);
}

// A null OVERLAPPED address reads at the file's current position and moves it on; a read at the
// end of the file succeeds with a count of 0.
extern "C" void QX_READFILE(const DebugBlock* caller, const std::int32_t* file, void* buffer,
                            const std::int32_t* toRead, std::int32_t* bytesRead, void* overlapped,
                            std::int32_t* result) try {
  Frame f(caller, Entry::QX_READFILE);
  f.preCall("ReadFile");
  *result = f.call<&ReadFile>(file, qv::winapi::address(buffer), toRead, bytesRead, overlapped);
  f.complete(*result != 0, "ReadFile   (hFile/Bufsize/BytesIn)", ">ReadFile  (hFile/Bufsize/BytesIn)",
             [&] { transferValues(f, *file, *toRead, *bytesRead); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_READFILE);
}

// A null OVERLAPPED address writes at the file's current position, so calls append one block after
// the other.
extern "C" void QX_WRITEFILE(const DebugBlock* caller, const std::int32_t* file, const void* data,
                             const std::int32_t* toWrite, std::int32_t* bytesWritten, void* overlapped,
                             std::int32_t* result) {
  Frame f(caller, Entry::QX_WRITEFILE);
  f.preCall("WriteFile");
  *result = f.call<&WriteFile>(file, data, toWrite, bytesWritten, overlapped);
  f.complete(*result != 0, "WriteFile (hFile/Bufsize/BytesOut)", ">WriteFile(hFile/Bufsize/BytesOut)",
             [&] { transferValues(f, *file, *toWrite, *bytesWritten); });
}

// The low part is the result. Windows marks a failure by a low part of INVALID_FILE_SIZE with an
// error set; a file of exactly that size has no error, and a file of 0 bytes is no failure.
extern "C" void QX_GETFILESIZE(const DebugBlock* caller, const std::int32_t* file, std::int32_t* sizeHigh,
                               std::int32_t* sizeLow) {
  Frame f(caller, Entry::QX_GETFILESIZE);
  f.preCall("GetFileSize");
  *sizeLow = static_cast<std::int32_t>(f.call<&GetFileSize>(file, sizeHigh));
  const bool failed = static_cast<DWORD>(*sizeLow) == INVALID_FILE_SIZE && f.windowsError() != NO_ERROR;
  if (!f.tracing()) return;
  if (failed) {
    qv::blankRecord(f.record());
    f.label(">GetFileSize");
    f.keepWindowsError();
    return;
  }
  f.value(1, TraceValue::hex(*sizeLow));
  f.value(2, TraceValue::hex(*sizeHigh));
  f.label("GetFileSize             (Low/High)");
  f.write();
}
