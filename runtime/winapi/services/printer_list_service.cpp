// Service 8, FUNC-PRINTER-LIST: the printers of the spooler with their properties at the level the
// caller asks for, at most 25 of them, with the default printer marked.
#include <windows.h>
// The headers below need the types of windows.h.
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/global_block.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

constexpr std::size_t kSearched = 1000;  // bytes searched for the end of a spooler string
constexpr std::int32_t kSmallBuffer = 5000, kLargeBuffer = 12000, kRetryMargin = 50;
constexpr std::int32_t kPlatformNt = VER_PLATFORM_WIN32_NT;

// Copies a spooler string into its field, cut and blank-padded; a missing string leaves the field.
template <std::size_t N>
void putText(char (&field)[N], const char* text, std::size_t longest = kSearched) {
  if (text) setText(field, untilNul(text, longest));
}

// One "1" or "0" per bit, the highest bit first.
template <std::size_t N>
void putBits(char (&field)[N], DWORD word) {
  for (std::size_t i = 0; i < N; ++i) field[i] = (word >> (N - 1 - i)) & 1 ? '1' : '0';
}

void putEntry(PrinterListEntry& e, const PRINTER_INFO_2A& p) {
  putBits(e.ATTRIBUTE_FLAGS, p.Attributes);
  putText(e.PRINTER_NAME, p.pPrinterName);
  putText(e.PORT_NAME, p.pPortName);
  putText(e.SERVER_NAME, p.pServerName);
  putText(e.SHARE_NAME, p.pShareName);
  putText(e.DRIVER_NAME, p.pDriverName);
  putText(e.COMMENT, p.pComment);
  putText(e.LOCATION, p.pLocation);
  if (p.pDevMode) {
    putText(e.DEVICE_NAME, reinterpret_cast<const char*>(p.pDevMode->dmDeviceName), CCHDEVICENAME);
  }
  putText(e.SEPARATOR_FILE, p.pSepFile);
  putText(e.PRINT_PROCESSOR, p.pPrintProcessor);
  putText(e.DATATYPE, p.pDatatype);
  putText(e.PARAMETERS, p.pParameters);
  putBits(e.STATUS_FLAGS, p.Status);
  e.JOBS = static_cast<std::int32_t>(p.cJobs);
}

void putEntry(PrinterListEntry& e, const PRINTER_INFO_4A& p) {
  putBits(e.ATTRIBUTE_FLAGS, p.Attributes);
  putText(e.PRINTER_NAME, p.pPrinterName);
  putText(e.SERVER_NAME, p.pServerName);
}

void putEntry(PrinterListEntry& e, const PRINTER_INFO_5A& p) {
  putBits(e.ATTRIBUTE_FLAGS, p.Attributes);
  putText(e.PRINTER_NAME, p.pPrinterName);
  putText(e.PORT_NAME, p.pPortName);
}

template <class Info>
void putEntries(const unsigned char* listed, std::int32_t count, PrinterListEntry* entries) {
  const auto* infos = reinterpret_cast<const Info*>(listed);
  for (std::int32_t i = 0; i < count; ++i) putEntry(entries[i], infos[i]);
}

// A level the list does not lay out is asked for at level 2.
std::int32_t& chosenLevel(ServiceCall& call) {
  auto& level = call.buffer<std::int32_t>(1);
  if (level == 4) {
    OSVERSIONINFOA version{};
    std::int32_t result = 0;
    QX_GETVERSIONEX(&call.trace.block(), &version, &result);
    if (static_cast<std::int32_t>(version.dwPlatformId) != kPlatformNt) level = 5;
  }
  if (level != 4 && level != 5) level = 2;
  return level;
}

// "DEFAULT" asks for the default printer besides the local and connected ones, X'00' for those
// alone; any other text names a server.
std::int32_t enumerationFlags(char* server) {
  const std::string_view text(server, kPrinterServerWidth);
  if (text == std::string("DEFAULT") + std::string(kPrinterServerWidth - 7, ' ')) {
    std::memset(server, 0, kPrinterServerWidth);
    return PRINTER_ENUM_DEFAULT | PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  }
  if (allNul(server, kPrinterServerWidth)) return PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  closeInPlace(server, kPrinterServerWidth, 0);
  return PRINTER_ENUM_NAME;
}

// Where no entry carries the default attribute, the first entry whose name begins with the
// default printer's name is marked.
void markDefault(ServiceCall& call, PrinterListEntry* entries, std::int32_t count) {
  if (std::any_of(entries, entries + count,
                  [](const PrinterListEntry& e) { return e.ATTRIBUTE_FLAGS[kDefaultPrinterFlag] == '1'; })) {
    return;
  }
  char name[500] = {};
  std::int32_t size = sizeof name, result = 0;
  QX_GETDEFAULTPRINTER(&call.trace.block(), name, &size, &result);
  if (result == 0 || size <= 0) return;
  const std::string_view wanted(name, std::min<std::size_t>(static_cast<std::size_t>(size - 1), sizeof name));
  for (std::int32_t i = 0; i < count; ++i) {
    if (std::string_view(entries[i].PRINTER_NAME, sizeof entries[i].PRINTER_NAME).starts_with(wanted)) {
      entries[i].ATTRIBUTE_FLAGS[kDefaultPrinterFlag] = '1';
      return;
    }
  }
}

}  // namespace

// The status item is the enumeration's result; a failed enumeration leaves C and D untouched.
Outcome printerListService(ServiceCall& call) {
  const DebugBlock* block = &call.trace.block();
  char* server = &call.buffer<char>(0);
  std::int32_t& level = chosenLevel(call);
  const std::int32_t flags = enumerationFlags(server);
  // A name that fills A has no X'00'; the entry's trace shows the first 8 bytes of its item.
  std::string name(untilNul(server, kPrinterServerWidth));
  name.resize(kPrinterServerWidth + 1, '\0');
  std::int32_t size = level == 2 ? kLargeBuffer : kSmallBuffer;
  std::int32_t needed = 0, returned = 0;

  auto list = std::make_unique<GlobalBlock>(block, GMEM_FIXED | GMEM_ZEROINIT, size);
  auto enumerate = [&] {
    LockedGlobal buffer(block, *list->handle());
    QX_ENUMPRINTERS(block, &flags, name.data(), &level, buffer.as(), &size, &needed, &returned,
                    &call.record.STATUS);
  };
  enumerate();
  if (call.record.STATUS == 0 && needed > size) {
    list.reset();
    size = needed + kRetryMargin;
    list = std::make_unique<GlobalBlock>(block, GMEM_FIXED | GMEM_ZEROINIT, size);
    enumerate();
  }
  if (call.record.STATUS == 0) return Outcome::Done;

  // The list holds 25 entries; the trace tells how many the spooler had.
  const std::int32_t count = std::min(returned, kListedPrinters);
  call.buffer<std::int32_t>(2) = count;
  call.trace.line("FUNC-PRINTER-LIST (Level/Found/Kept)", TraceValue::number(level),
                  TraceValue::number(returned), TraceValue::number(count));
  auto* entries = &call.buffer<PrinterListEntry>(3);
  LockedGlobal listed(block, *list->handle());
  if (level == 2) putEntries<PRINTER_INFO_2A>(listed.as(), count, entries);
  if (level == 4) putEntries<PRINTER_INFO_4A>(listed.as(), count, entries);
  if (level == 5) putEntries<PRINTER_INFO_5A>(listed.as(), count, entries);
  markDefault(call, entries, count);
  return Outcome::Done;
}

}  // namespace qv::services
