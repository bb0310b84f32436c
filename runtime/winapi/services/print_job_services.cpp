// Services 130 to 136: a spooler job that the application drives step by step, from opening the
// printer to closing it. The printer handle lives in the caller's buffer A between the calls; the
// services pass it to the spooler unchanged and do not check the order of the steps.
#include <windows.h>
// The headers below need the types of windows.h.
#include <winspool.h>

#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/printer_steps.h"
#include "runtime/winapi/services/runtime_record.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

const std::int32_t* printerOf(ServiceCall& call) {
  return &call.buffer<std::int32_t>(0);
}

using PrinterStep = void (*)(const DebugBlock*, const std::int32_t*, std::int32_t*);

// The status item is the spooler call's result.
Outcome step(ServiceCall& call, PrinterStep entry) {
  entry(&call.trace.block(), printerOf(call), &call.record.STATUS);
  return Outcome::Done;
}

}  // namespace

// Without a name a printer is chosen in the dialog when the caller gave an owner; otherwise the
// empty name goes to the spooler as it is. The status item is the open's result.
Outcome openPrinterService(ServiceCall& call) {
  auto& r = call.buffer<PrinterOpenRecord>(1);
  auto& settings = call.buffer<DevmodeRecord>(2);
  trimmedField(r.PRINTER_NAME, sizeof r.PRINTER_NAME);
  if (allNul(r.PRINTER_NAME, sizeof r.PRINTER_NAME) && r.OWNER != 0 && !runHereRequested(call)) {
    releasePrinterChoice(call, choosePrinter(call, r.OWNER, r.PRINTER_NAME, settings));
    r.OWNER = 0;
  }
  std::string name(untilNul(r.PRINTER_NAME, sizeof r.PRINTER_NAME));
  PRINTER_DEFAULTSA defaults{};
  auto& printer = call.buffer<std::int32_t>(0);
  QX_OPENPRINTER(&call.trace.block(), name.data(), &printer, &defaults, &call.record.STATUS);
  if (call.record.STATUS != 0) returnPrinterSettings(call, r.OWNER, printer, name, settings);
  return Outcome::Done;
}

// The status item is the job number, 0 when the document could not be started.
Outcome startDocPrinterService(ServiceCall& call) {
  auto& r = call.buffer<PrintDocumentRecord>(1);
  std::string document = documentName(r.DOCUMENT_NAME);
  std::string datatype = trimmedField(r.DATATYPE, sizeof r.DATATYPE);
  DOC_INFO_1A info{document.data(), nullptr, datatype.data()};
  const std::int32_t level = 1;
  QX_STARTDOCPRINTER(&call.trace.block(), printerOf(call), &level, &info, &call.record.STATUS);
  return Outcome::Done;
}

Outcome startPagePrinterService(ServiceCall& call) {
  return step(call, QX_STARTPAGEPRINTER);
}

// The count may not reach past the caller's buffer C.
Outcome writePrinterService(ServiceCall& call) {
  auto& counts = call.buffer<PrintWriteCounts>(1);
  if (lengthRefused(call, counts.TO_WRITE, kServiceBufferSize)) return Outcome::OwnResult;
  QX_WRITEPRINTER(&call.trace.block(), printerOf(call), call.buffers[2], &counts.TO_WRITE, &counts.WRITTEN,
                  &call.record.STATUS);
  return Outcome::Done;
}

Outcome endPagePrinterService(ServiceCall& call) {
  return step(call, QX_ENDPAGEPRINTER);
}

Outcome endDocPrinterService(ServiceCall& call) {
  return step(call, QX_ENDDOCPRINTER);
}

Outcome closePrinterService(ServiceCall& call) {
  return step(call, QX_CLOSEPRINTER);
}

}  // namespace qv::services
