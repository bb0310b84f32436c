// The printer chosen through the print dialog for codes 130, 1014 and 1015: its name into the
// caller's record, its settings into the caller's settings record, and the dialog's handles
// released when the service is done with them.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/services/global_block.h"
#include "runtime/winapi/services/printer_steps.h"

namespace qv::services {
namespace {

static_assert(sizeof(PRINTDLGA) == 66, "the dialog's record as the 32-bit dialog reads it");

// One page, all pages, no selection and no range, no warning without a default printer, no
// print-to-file box, and the chosen printer's device context.
constexpr DWORD kChoiceFlags =
    PD_ALLPAGES | PD_NOSELECTION | PD_NOPAGENUMS | PD_NOWARNING | PD_RETURNDC | PD_HIDEPRINTTOFILE;
static_assert(kChoiceFlags == 0x10018C);
constexpr std::int32_t kBlankOwner = 0x20202020;  // four blanks where the owner's handle belongs

constexpr std::size_t kDeviceWork = 150;

// The dialog's device name as the name field takes it: up to the first run of three blanks of a
// 150-character work field, at most 100 characters, and a X'00' behind it when it is shorter.
void putDeviceName(ServiceCall& call, std::int32_t devnames, char (&printerName)[kPrinterNameWidth]) {
  LockedGlobal names(&call.trace.block(), devnames);
  const auto* header = names.as<DEVNAMES>();
  if (!header) return;
  std::string work(kDeviceWork, ' ');
  const std::string_view device = untilNul(names.as<char>() + header->wDeviceOffset, kDeviceWork);
  work.replace(0, device.size(), device);
  const std::size_t end = std::min(work.find("   "), kPrinterNameWidth);
  std::memcpy(printerName, work.data(), end);
  if (end < kPrinterNameWidth) printerName[end] = '\0';
}

}  // namespace

PrinterChoice choosePrinter(ServiceCall& call, std::int32_t owner, char (&printerName)[kPrinterNameWidth],
                            DevmodeRecord& settings) {
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = winapi::handleOf<HWND>(owner);
  dialog.Flags = kChoiceFlags | (owner == 0 || owner == kBlankOwner ? PD_RETURNDEFAULT : 0);
  dialog.nCopies = dialog.nFromPage = dialog.nToPage = dialog.nMinPage = dialog.nMaxPage = 1;
  call.record.STATUS = 1;
  std::int32_t confirmed = 0;
  QX_PRINTDLG(&call.trace.block(), &dialog, &confirmed);
  PrinterChoice choice{confirmed != 0, winapi::resultItem(dialog.hDC), winapi::resultItem(dialog.hDevMode),
                       winapi::resultItem(dialog.hDevNames)};
  if (!choice.chosen) {
    call.record.STATUS = 0;
    return choice;
  }
  putDeviceName(call, choice.devnames, printerName);
  copySettingsBlock(call, choice.devmode, settings);
  return choice;
}

void releasePrinterChoice(ServiceCall& call, const PrinterChoice& choice) {
  const DebugBlock* block = &call.trace.block();
  std::int32_t result = 0;
  if (choice.devmode != 0) QX_GLOBALFREE(block, &choice.devmode, &result);
  if (choice.devnames != 0) QX_GLOBALFREE(block, &choice.devnames, &result);
  if (choice.deviceContext != 0) QX_DELETEDC(block, &choice.deviceContext, &result);
}

bool copySettingsBlock(ServiceCall& call, std::int32_t devmode, DevmodeRecord& settings) {
  LockedGlobal block(&call.trace.block(), devmode);
  if (!block.as()) return false;
  copySettings(block.as(), settings);
  return true;
}

}  // namespace qv::services
