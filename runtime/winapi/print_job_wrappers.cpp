// Wrappers of the document and page brackets of a raw print job of the spooler, loaded from the
// system directory at its first use. Those of a printer device context are rows of
// runtime/entries/services.inc.
#include <windows.h>
// The headers below need the types of windows.h.
#include <winspool.h>

#include <string>
#include <string_view>

#include "runtime/entries.h"
#include "runtime/winapi/system_library.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::SystemFunction;

namespace {

// A document or page call of a raw spooler job, named `function` in every line.
template <class Function>
void jobBracket(const DebugBlock* caller, Entry entry, std::string_view function,
                const SystemFunction<Function>& call, const std::int32_t* printer, std::int32_t* result) {
  Frame f(caller, entry);
  f.preCall(function);
  *result = f.callOut([&] { return call(FALSE, printer); });
  f.complete(*result != 0, function, ">" + std::string(function));
}

}  // namespace

extern "C" void QX_ENDDOCPRINTER(const DebugBlock* caller, const std::int32_t* printer,
                                 std::int32_t* result) {
  static const SystemFunction<decltype(&EndDocPrinter)> endDocPrinter(qv::winapi::kSpooler, "EndDocPrinter");
  jobBracket(caller, Entry::QX_ENDDOCPRINTER, "EndDocPrinter", endDocPrinter, printer, result);
}

extern "C" void QX_ENDPAGEPRINTER(const DebugBlock* caller, const std::int32_t* printer,
                                  std::int32_t* result) {
  static const SystemFunction<decltype(&EndPagePrinter)> endPagePrinter(qv::winapi::kSpooler,
                                                                        "EndPagePrinter");
  jobBracket(caller, Entry::QX_ENDPAGEPRINTER, "EndPagePrinter", endPagePrinter, printer, result);
}

extern "C" void QX_STARTDOCPRINTER(const DebugBlock* caller, const std::int32_t* printer,
                                   const std::int32_t* level, void* document, std::int32_t* result) {
  static const SystemFunction<decltype(&StartDocPrinterA)> startDocPrinter(qv::winapi::kSpooler,
                                                                           "StartDocPrinterA");
  Frame f(caller, Entry::QX_STARTDOCPRINTER);
  f.preCall("StartDocPrinter");
  *result =
      static_cast<std::int32_t>(f.callOut([&] { return startDocPrinter(0, printer, level, document); }));
  f.complete(*result != 0, "StartDocPrinter   (JobNum)", ">StartDocPrinter   (Jobnum)",
             [&] { f.value(1, TraceValue::number(*result)); });
}

extern "C" void QX_STARTPAGEPRINTER(const DebugBlock* caller, const std::int32_t* printer,
                                    std::int32_t* result) {
  static const SystemFunction<decltype(&StartPagePrinter)> startPagePrinter(qv::winapi::kSpooler,
                                                                            "StartPagePrinter");
  jobBracket(caller, Entry::QX_STARTPAGEPRINTER, "StartPagePrinter", startPagePrinter, printer, result);
}

// The bytes go to the job as they stand; Windows sets the bytes-written item on failure too.
extern "C" void QX_WRITEPRINTER(const DebugBlock* caller, const std::int32_t* printer, const void* data,
                                const std::int32_t* count, std::int32_t* written, std::int32_t* result) {
  static const SystemFunction<decltype(&WritePrinter)> writePrinter(qv::winapi::kSpooler, "WritePrinter");
  Frame f(caller, Entry::QX_WRITEPRINTER);
  f.preCall("WritePrinter");
  *result =
      f.callOut([&] { return writePrinter(FALSE, printer, qv::winapi::address(data), count, written); });
  f.complete(*result != 0, "WritePrinter (hPrt/Bufsize/BytesOut", ">WritePrinter(hPrt/Bufsize/BytesOut", [&] {
    f.value(1, TraceValue::hex(*printer));
    f.value(2, TraceValue::number(*count));
    if (written) f.value(3, TraceValue::number(*written));
  });
}
