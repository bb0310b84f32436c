// Wrappers of the document and page brackets of a print job: raw jobs of the spooler (loaded from
// the system directory at its first use) and documents of a printer device context.
#include <windows.h>
// The headers below need the types of windows.h.
#include <winspool.h>

#include "runtime/entries.h"
#include "runtime/winapi/system_library.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::SystemFunction;

// A device context's document and page calls count a result below 1 as failure.
extern "C" void QX_ENDDOC(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result) {
  Frame f(caller, Entry::QX_ENDDOC);
  f.preCall("EndDoc");
  *result = f.call<&EndDoc>(dc);
  f.complete(*result >= 1, "EndtDoc", ">EndDoc");
}

extern "C" void QX_ENDDOCPRINTER(const DebugBlock* caller, const std::int32_t* printer,
                                 std::int32_t* result) {
  static const SystemFunction<decltype(&EndDocPrinter)> endDocPrinter(qv::winapi::kSpooler, "EndDocPrinter");
  Frame f(caller, Entry::QX_ENDDOCPRINTER);
  f.preCall("EndDocPrinter");
  *result = f.callOut([&] { return endDocPrinter(FALSE, printer); });
  f.complete(*result != 0, "EndDocPrinter", ">EndDocPrinter");
}

extern "C" void QX_ENDPAGE(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result) {
  Frame f(caller, Entry::QX_ENDPAGE);
  f.preCall("EndPage");
  *result = f.call<&EndPage>(dc);
  f.complete(*result >= 1, "EndtPage", ">EndPage");
}

extern "C" void QX_ENDPAGEPRINTER(const DebugBlock* caller, const std::int32_t* printer,
                                  std::int32_t* result) {
  static const SystemFunction<decltype(&EndPagePrinter)> endPagePrinter(qv::winapi::kSpooler,
                                                                        "EndPagePrinter");
  Frame f(caller, Entry::QX_ENDPAGEPRINTER);
  f.preCall("EndPagePrinter");
  *result = f.callOut([&] { return endPagePrinter(FALSE, printer); });
  f.complete(*result != 0, "EndPagePrinter", ">EndPagePrinter");
}

// The DOCINFO record and the texts it points to are the caller's, handed over as they stand.
extern "C" void QX_STARTDOC(const DebugBlock* caller, const std::int32_t* dc, const void* document,
                            std::int32_t* result) {
  Frame f(caller, Entry::QX_STARTDOC);
  f.preCall("StartDoc");
  *result = f.call<&StartDocA>(dc, document);
  f.complete(*result >= 1, "StartDoc   (JobNum)", ">StartDoc   (Jobnum)",
             [&] { f.value(1, TraceValue::number(*result)); });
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

extern "C" void QX_STARTPAGE(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result) {
  Frame f(caller, Entry::QX_STARTPAGE);
  f.preCall("StartPage");
  *result = f.call<&StartPage>(dc);
  f.complete(*result >= 1, "StartPage", ">StartPage");
}

extern "C" void QX_STARTPAGEPRINTER(const DebugBlock* caller, const std::int32_t* printer,
                                    std::int32_t* result) {
  static const SystemFunction<decltype(&StartPagePrinter)> startPagePrinter(qv::winapi::kSpooler,
                                                                            "StartPagePrinter");
  Frame f(caller, Entry::QX_STARTPAGEPRINTER);
  f.preCall("StartPagePrinter");
  *result = f.callOut([&] { return startPagePrinter(FALSE, printer); });
  f.complete(*result != 0, "StartPagePrinter", ">StartPagePrinter");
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
