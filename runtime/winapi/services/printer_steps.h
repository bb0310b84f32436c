// The steps that the printer services share: a printer chosen through the print dialog, the
// printer's default settings with the caller's changes, the printer's texts as Windows takes them,
// and the first failure of a service that goes on with its clean-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/records/services/printer_records.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {

// What the print dialog handed out: its device context and its two settings blocks (0 where it
// gave none), which the service releases.
struct PrinterChoice {
  bool chosen = false;
  std::int32_t deviceContext = 0;
  std::int32_t devmode = 0;
  std::int32_t devnames = 0;
};

// Asks the user for a printer, or takes the default printer without a dialog when the owner is 0
// or four blanks. The call's status is 1, or 0 when the dialog gave no choice; the chosen name
// goes into the printer-name field and the chosen settings into the caller's record.
PrinterChoice choosePrinter(ServiceCall& call, std::int32_t owner, char (&printerName)[kPrinterNameWidth],
                            DevmodeRecord& settings);

// The flags of the print dialog of code 127: the caller's, with the device context always asked for.
std::uint32_t printDialogFlags(std::int32_t callerFlags);

// Deletes the device context and frees the blocks, each when there is one.
void releasePrinterChoice(ServiceCall& call, const PrinterChoice& choice);

// The first min(its size field, 160) bytes of a settings structure into the caller's record; the
// bytes behind them keep what they held. From a block's handle, false when it cannot be locked.
void copySettings(const unsigned char* structure, DevmodeRecord& settings);
bool copySettingsBlock(ServiceCall& call, std::int32_t devmode, DevmodeRecord& settings);

// After the printer is open: the driver's default settings, with the fields that the caller set
// and that differ from the driver's copied in and marked in the fields mask, into the caller's
// record. The printer's stored settings stay as they were.
void returnPrinterSettings(ServiceCall& call, std::int32_t owner, std::int32_t printer,
                           const std::string& name, DevmodeRecord& settings);

// The settings of the caller's record as Windows may read them: the size and the driver's extra
// bytes bounded by the record's 160 bytes.
DevmodeRecord boundedSettings(const DevmodeRecord& settings);

// A printer's text field trimmed in place (trailing bytes up to X'20' become X'00'), and the text
// it then holds, ended by X'00' even when it fills the field.
std::string trimmedField(char* field, std::size_t width);

// The name of a spooler document: the trimmed field, or "GUI Quorvel Document" written into an
// empty one.
std::string documentName(char (&field)[50]);

// The number as the printer services' own messages end: a sign and nine digits.
std::string withCode(std::string_view message, std::int32_t code);

// The result of a service that goes on with its clean-up after a failure: the first failure is
// kept from the moment it happens, so that what the clean-up calls keep does not replace it.
class FirstFailure {
 public:
  explicit FirstFailure(ServiceCall& call) : call_(call) {}

  bool failed() const { return failed_; }
  // A Windows call failed: status 0 and the error the wrappers kept for it.
  void windows();
  // A failure of the service's own: status 0, the code and the message.
  void own(std::int32_t code, std::string_view message);
  // Marks a Windows failure when the call did not succeed; true when it did.
  bool check(bool succeeded) {
    if (!succeeded) windows();
    return succeeded;
  }
  // The service's outcome: its own result after a failure, else the status it set.
  Outcome outcome() const { return failed_ ? Outcome::OwnResult : Outcome::Done; }

 private:
  ServiceCall& call_;
  bool failed_ = false;
};

}  // namespace qv::services
