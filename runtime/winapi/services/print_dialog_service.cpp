// Service 127, FUNC-PRINT-DIALOG: the print dialog with the caller's printer, pages and copies,
// and the user's choice back in the record. Mode "1" hands the dialog's device context and
// settings blocks to the caller, who releases them with a later call in mode "2".
#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/services/global_block.h"
#include "runtime/winapi/services/printer_steps.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

constexpr std::int32_t kDevnamesSize = 250;
constexpr int kLargestPage = 9999;

// A name of the record as the dialog's device names take it: up to its first run of four blanks.
std::string_view givenName(const char* field, std::size_t width) {
  const std::string_view name(field, width);
  return name.substr(0, name.find("    "));
}

// The device names for the dialog to start on, in a block it takes over; 0 when the record names
// none. The texts follow the structure, each ended by X'00'.
std::int32_t startingNames(ServiceCall& call, const PrintDialogRecord& r) {
  if (allNul(r.DEVICE_NAME, sizeof r.DEVICE_NAME + sizeof r.DRIVER_NAME + sizeof r.OUTPUT_NAME)) return 0;
  const DebugBlock* block = &call.trace.block();
  const std::int32_t flags = GMEM_FIXED | GMEM_ZEROINIT;
  std::int32_t handle = 0;
  QX_GLOBALALLOC(block, &flags, &kDevnamesSize, &handle);
  LockedGlobal names(block, handle);
  auto* header = names.as<DEVNAMES>();
  if (!header) return handle;
  WORD at = sizeof(DEVNAMES);
  auto put = [&](std::string_view text, WORD& offset) {
    offset = at;
    std::memcpy(names.as<char>() + at, text.data(), text.size());
    at = static_cast<WORD>(at + text.size() + 1);
  };
  put(givenName(r.DRIVER_NAME, sizeof r.DRIVER_NAME), header->wDriverOffset);
  put(givenName(r.DEVICE_NAME, sizeof r.DEVICE_NAME), header->wDeviceOffset);
  put(givenName(r.OUTPUT_NAME, sizeof r.OUTPUT_NAME), header->wOutputOffset);
  header->wDefault = 0;
  return handle;
}

std::optional<int> pageOf(const char (&field)[4]) {
  const auto value = digitsValue(std::string_view(field, sizeof field));
  return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// The pages and copies the dialog is given: each field that is no four digits or lies outside the
// range is corrected, and the corrected values are written back.
void givePages(PrintDialogRecord& r, PRINTDLGA& dialog) {
  const auto positive = [](std::optional<int> v) { return v && *v != 0 ? *v : 1; };
  const int copies = positive(pageOf(r.COPIES));
  const int lowest = positive(pageOf(r.MIN_PAGE));
  const auto high = pageOf(r.MAX_PAGE);
  const int highest = high && *high != 0 && *high >= lowest ? *high : 1;
  const auto from = pageOf(r.FROM_PAGE);
  const int first = from && *from >= lowest && *from <= highest ? *from : lowest;
  const auto to = pageOf(r.TO_PAGE);
  const int last = to && *to >= lowest && *to <= highest && *to >= first ? *to : highest;
  setDigits(r.COPIES, copies);
  setDigits(r.MIN_PAGE, lowest);
  setDigits(r.MAX_PAGE, highest);
  setDigits(r.FROM_PAGE, first);
  setDigits(r.TO_PAGE, last);
  dialog.nCopies = static_cast<WORD>(copies);
  dialog.nMinPage = static_cast<WORD>(lowest);
  dialog.nMaxPage = static_cast<WORD>(highest);
  dialog.nFromPage = static_cast<WORD>(first);
  dialog.nToPage = static_cast<WORD>(last);
}

void takePages(PrintDialogRecord& r, const PRINTDLGA& dialog) {
  const auto put = [](char(&field)[4], WORD value) { setDigits(field, std::min<int>(value, kLargestPage)); };
  put(r.COPIES, dialog.nCopies);
  put(r.MIN_PAGE, dialog.nMinPage);
  put(r.MAX_PAGE, dialog.nMaxPage);
  put(r.FROM_PAGE, dialog.nFromPage);
  put(r.TO_PAGE, dialog.nToPage);
}

void takeNames(ServiceCall& call, PrintDialogRecord& r, std::int32_t devnames) {
  LockedGlobal names(&call.trace.block(), devnames);
  const auto* header = names.as<DEVNAMES>();
  if (!header) return;
  const auto text = [&](WORD offset, std::size_t width) {
    return untilNul(names.as<char>() + offset, width);
  };
  setText(r.DRIVER_NAME, text(header->wDriverOffset, sizeof r.DRIVER_NAME));
  setText(r.DEVICE_NAME, text(header->wDeviceOffset, sizeof r.DEVICE_NAME));
  setText(r.OUTPUT_NAME, text(header->wOutputOffset, sizeof r.OUTPUT_NAME));
}

PrinterChoice handedOut(const PrintDialogRecord& r) {
  return {true, r.DEVICE_CONTEXT, r.DEVMODE, r.DEVNAMES};
}

}  // namespace

// Added to a word that has it already, the bit would become PD_RETURNIC instead.
std::uint32_t printDialogFlags(std::int32_t callerFlags) {
  return static_cast<std::uint32_t>(callerFlags) | PD_RETURNDC;
}

// The status is 1 when the dialog gave a choice, 0 when it was cancelled or failed; mode "2"
// shows no dialog and keeps status 1.
Outcome printDialogService(ServiceCall& call) {
  auto& r = call.buffer<PrintDialogRecord>(0);
  auto& settings = call.buffer<DevmodeRecord>(1);
  if (r.MODE == '2') {
    releasePrinterChoice(call, handedOut(r));
    return Outcome::Done;
  }
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = winapi::handleOf<HWND>(r.OWNER);
  dialog.Flags = printDialogFlags(r.FLAGS);
  dialog.hDevNames = winapi::handleOf<HGLOBAL>(startingNames(call, r));
  givePages(r, dialog);
  call.record.STATUS = 1;
  std::int32_t confirmed = 0;
  QX_PRINTDLG(&call.trace.block(), &dialog, &confirmed);
  const PrinterChoice choice{confirmed != 0, winapi::resultItem(dialog.hDC),
                             winapi::resultItem(dialog.hDevMode), winapi::resultItem(dialog.hDevNames)};
  if (choice.chosen) {
    takePages(r, dialog);
    if (choice.devnames != 0) takeNames(call, r, choice.devnames);
    if (choice.devmode != 0) {
      std::memset(settings.BYTES, 0, sizeof settings.BYTES);
      copySettingsBlock(call, choice.devmode, settings);
    }
  } else {
    call.record.STATUS = 0;
  }
  if (r.MODE == '1') {
    r.DEVICE_CONTEXT = choice.deviceContext;
    r.DEVMODE = choice.devmode;
    r.DEVNAMES = choice.devnames;
  } else {
    releasePrinterChoice(call, choice);
  }
  return Outcome::Done;
}

}  // namespace qv::services
