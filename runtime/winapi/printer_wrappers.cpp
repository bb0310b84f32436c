// Wrappers of the spooler's printer calls: the printer list, the default printer, opening and
// closing a printer and its document settings. The spooler is loaded from the system directory at
// its first use.
#include <windows.h>
// The headers below need the types of windows.h.
#include <winspool.h>

#include <algorithm>

#include "runtime/entries.h"
#include "runtime/winapi/system_library.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::SystemFunction;

extern "C" void QX_CLOSEPRINTER(const DebugBlock* caller, const std::int32_t* printer, std::int32_t* result) {
  static const SystemFunction<decltype(&ClosePrinter)> closePrinter(qv::winapi::kSpooler, "ClosePrinter");
  Frame f(caller, Entry::QX_CLOSEPRINTER);
  f.preCall("ClosePrinter");
  *result = f.callOut([&] { return closePrinter(FALSE, printer); });
  f.complete(*result != 0, "ClosePrinter", ">ClosePrinter");
}

// The mode's four bytes go to Windows as one value; a result of 0 or more writes no line.
extern "C" void QX_DOCUMENTPROPERTIES(const DebugBlock* caller, const std::int32_t* window,
                                      const std::int32_t* printer, char* deviceName, void* output,
                                      void* input, const std::int32_t* mode, std::int32_t* result) {
  static const SystemFunction<decltype(&DocumentPropertiesA)> documentProperties(qv::winapi::kSpooler,
                                                                                 "DocumentPropertiesA");
  Frame f(caller, Entry::QX_DOCUMENTPROPERTIES);
  f.preCall("DocumentPropertiesA");
  if (f.tracing()) {
    f.label("DocumentPropertiesA (Hwnd/flags)");
    f.value(1, TraceValue::hex(*window));
    f.value(2, TraceValue::hex(*mode));
    f.write();
  }
  *result =
      f.callOut([&] { return documentProperties(-1, window, printer, deviceName, output, input, mode); });
  if (*result < 0) f.complete(false, {}, ">DocumentPropertiesA");
}

// When the buffer is too small the bytes needed are in their item; the caller asks again.
extern "C" void QX_ENUMPRINTERS(const DebugBlock* caller, const std::int32_t* flags, char* name,
                                const std::int32_t* level, void* buffer, const std::int32_t* size,
                                std::int32_t* needed, std::int32_t* returned, std::int32_t* result) {
  static const SystemFunction<decltype(&EnumPrintersA)> enumPrinters(qv::winapi::kSpooler, "EnumPrintersA");
  Frame f(caller, Entry::QX_ENUMPRINTERS);
  f.preCall("EnumPrinters");
  *result =
      f.callOut([&] { return enumPrinters(FALSE, flags, name, level, buffer, size, needed, returned); });
  const bool ok = *result != 0;
  f.complete(ok, "EnumPrinters (Srvr,Bytes,Count)", ">EnumPrinters  (Err,Need,Count)", [&] {
    // A failure shows the error code where a success shows the server name.
    if (ok) {
      if (name) f.value(1, TraceValue::bytes(name, 8));
    } else {
      f.value(1, TraceValue::number(static_cast<std::int32_t>(f.windowsError())));
    }
    if (needed) f.value(2, TraceValue::number(*needed));
    if (returned) f.value(3, TraceValue::number(*returned));
  });
}

// On success the size item holds the name's length with its NUL; the line shows that many bytes.
extern "C" void QX_GETDEFAULTPRINTER(const DebugBlock* caller, char* name, std::int32_t* size,
                                     std::int32_t* result) {
  static const SystemFunction<decltype(&GetDefaultPrinterA)> getDefaultPrinter(qv::winapi::kSpooler,
                                                                               "GetDefaultPrinterA");
  Frame f(caller, Entry::QX_GETDEFAULTPRINTER);
  f.preCall("GetDEefaultPrinter");
  *result = f.callOut([&] { return getDefaultPrinter(FALSE, name, size); });
  const bool ok = *result != 0;
  f.complete(ok, "GetDefaultPrinter        (printer)", ">GetDefaultPrinter", [&] {
    if (ok && name && size) f.value(1, TraceValue::bytes(name, std::clamp<std::int32_t>(*size, 0, 20)));
  });
}

// The handle belongs to the caller until QX_CLOSEPRINTER.
extern "C" void QX_OPENPRINTER(const DebugBlock* caller, char* name, std::int32_t* printer, void* defaults,
                               std::int32_t* result) {
  static const SystemFunction<decltype(&OpenPrinterA)> openPrinter(qv::winapi::kSpooler, "OpenPrinterA");
  Frame f(caller, Entry::QX_OPENPRINTER);
  f.preCall("OpenPrinter");
  *result = f.callOut([&] { return openPrinter(FALSE, name, printer, defaults); });
  f.complete(*result != 0, "OpenPrinter    (Handle/BOOL)", ">OpenPrinter   (Handle/BOOL)", [&] {
    if (printer) f.value(1, TraceValue::number(*printer));
    f.value(2, TraceValue::number(*result));
  });
}
