// The print record the controller keeps: its first 100 bytes (the printer's name) stay from one
// Print to the next, Print Setup clears it all, so that the dialog chooses again.
#include "editor/design/window_print.h"

#include <cstring>

#include "floor/message_boxes.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

constexpr char kWholeWindow = 'W';
constexpr std::int32_t kNoPrinter = 1001;  // the service's own code: none chosen or none of that name

}  // namespace

WindowPrint::WindowPrint(ProgramTrace& trace) : trace_(trace) {
  std::memset(&record_, 0, sizeof record_);
  std::memset(&settings_, 0, sizeof settings_);
}

void WindowPrint::print(std::int32_t window) {
  printOn(window, record_.PRINTER_NAME[0] == '\0');
}

void WindowPrint::printSetup(std::int32_t window) {
  std::memset(&record_, 0, sizeof record_);
  std::memset(&settings_, 0, sizeof settings_);
  printOn(window, true);
}

void WindowPrint::printOn(std::int32_t window, bool chosenNow) {
  record_.WINDOW = window;
  record_.WINDOW_CHOICE = kWholeWindow;
  const wapi::Answer printed = wapi::printWindow(record_, settings_);
  trace_.line("Print window (Done/Code)", TraceValue::number(printed.done ? 1 : 0),
              TraceValue::number(printed.errorCode));
  if (printed) return;
  // A print dialog left with Cancel chose no printer: the user knows.
  if (chosenNow && printed.errorCode == kNoPrinter) return;
  QVE_XMSG(messageLines("QVE-EDIT-Print", "The window could not be printed:", printed.message));
}

}  // namespace qv::design
