// The Windows calls of the control code in the form it uses them: handles as the wrappers' 4-byte
// items, each call through its QX_ entry under the panel window's own DEBUG-BLOCK.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "runtime/records/trace_line.h"

namespace qv::controls {

std::int32_t itemOf(HWND window);
HWND windowOf(std::int32_t item);

// SendMessage with numbers for both parameters, and with the address of a record in lParam.
std::int32_t send(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam = 0,
                  std::int32_t lparam = 0);
std::int32_t sendAddress(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam,
                         void* lparam);
// PostMessage, tried again while it fails (a bounded number of times).
bool post(ProgramTrace& trace, HWND window, std::int32_t message, std::int32_t wparam, std::int32_t lparam);

HWND dialogItem(ProgramTrace& trace, HWND dialog, std::int32_t identifier);
// The text of a dialog control, at most 32767 characters.
std::string dialogItemText(ProgramTrace& trace, HWND dialog, std::int32_t identifier);
void setDialogItemText(ProgramTrace& trace, HWND dialog, std::int32_t identifier, const std::string& text);
bool enabled(ProgramTrace& trace, HWND window);
void enable(ProgramTrace& trace, HWND window, bool on);
bool visible(ProgramTrace& trace, HWND window);
void show(ProgramTrace& trace, HWND window, std::int32_t command);
std::int32_t windowLong(ProgramTrace& trace, HWND window, std::int32_t index);
std::int32_t setWindowLong(ProgramTrace& trace, HWND window, std::int32_t index, std::int32_t value);
// The whole client area, or `area` of it (client coordinates), to be painted again with its background.
void invalidate(ProgramTrace& trace, HWND window, const RECT* area = nullptr);
void checkButton(ProgramTrace& trace, HWND dialog, std::int32_t identifier, std::int32_t state);
// Checks `checked` and unchecks the other buttons of the identifiers first to last, as CheckRadioButton.
void checkRadioGroup(ProgramTrace& trace, HWND dialog, std::int32_t first, std::int32_t last,
                     std::int32_t checked);
HWND nextTabItem(ProgramTrace& trace, HWND dialog, HWND control);
HWND focusWindow(ProgramTrace& trace);
std::int32_t controlId(ProgramTrace& trace, HWND window);
void beep(ProgramTrace& trace, std::int32_t type);

}  // namespace qv::controls
