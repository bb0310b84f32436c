// Print and Print Setup of a design window: the window's picture on one page through the services
// call, with the printer chosen once and kept from one Print to the next.
#pragma once

#include <cstdint>

#include "runtime/records/services/printer_records.h"
#include "runtime/records/trace_line.h"

namespace qv::design {

class WindowPrint {
 public:
  explicit WindowPrint(ProgramTrace& trace);
  // The whole window printed on the printer chosen before; the print dialog chooses the first time.
  void print(std::int32_t window);
  // The printer chosen anew in the print dialog, then the window printed on it.
  void printSetup(std::int32_t window);

 private:
  void printOn(std::int32_t window, bool chosenNow);

  ProgramTrace& trace_;
  services::WindowPrintRecord record_;
  services::DevmodeRecord settings_;
};

}  // namespace qv::design
