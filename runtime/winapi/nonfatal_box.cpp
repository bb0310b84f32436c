// QX_NONFATALMESSAGEBOX: the box by which a program reports an internal fault it can continue
// from, naming the program and the active window so that users can tell the developer.
#include <windows.h>

#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/records/debug_records.h"
#include "runtime/records/window_cell.h"
#include "runtime/winapi/items.h"

namespace {

constexpr std::size_t kTextLimit = 1023;  // and the NUL

// Appends a piece while it fits; a piece that does not fit is cut and ends the text.
bool appendPiece(std::string& text, std::string_view piece) {
  const std::size_t room = kTextLimit - text.size();
  text.append(piece.substr(0, room));
  return piece.size() <= room;
}

}  // namespace

extern "C" void QX_NONFATALMESSAGEBOX(const DebugBlock* caller, const std::int32_t* owner,
                                      const qv::WindowCell* cell, const char* message) try {
  const std::string title = "QV32 detected a (Nonfatal) Internal Error in program " +
                            std::string(caller->PROGRAM_ID, sizeof caller->PROGRAM_ID);
  const std::string pieces[] = {
      std::string(qv::untilNul(message, kTextLimit + 1)),
      "\rThe active window is:  ",
      std::string(qv::trimmed(cell->WC_PANEL_NAME)),
      ", set ",
      qv::zeroPadded(cell->WC_WORKING_SET, 5),
      ".\r\rPlease contact the application developer with details.",
  };
  std::string text;
  for (const std::string& piece : pieces) {
    if (!appendPiece(text, piece)) break;
  }
  MessageBoxA(qv::winapi::handleOf<HWND>(*owner), text.c_str(), title.c_str(), MB_OK | MB_ICONEXCLAMATION);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_NONFATALMESSAGEBOX);
}
