// Entries of QV32: the wrappers of windows, messages, input, dialogs, menus, window classes and common controls.
// C linkage, caller pops, every item by reference; runtime/entries/ui.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/core/debug_records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

void QX_ADJUSTWINDOWRECTEX(const DebugBlock* caller, void* rect, const std::int32_t* style,
                           const std::int32_t* menu, const std::int32_t* exStyle, std::int32_t* result);
void QX_APPENDMENU(const DebugBlock* caller, const std::int32_t* menu, const std::int32_t* flags,
                   const std::int32_t* id, const char* text, std::int32_t* result);
void QX_BEGINPAINT(const DebugBlock* caller, const std::int32_t* hwnd, void* paintStruct,
                   std::int32_t* result);
void QX_GETMESSAGE(const DebugBlock* caller, void* message, const std::int32_t* hwnd, const std::int32_t* first,
                   const std::int32_t* last, std::int32_t* result);
void QX_ISDIALOGMESSAGE(const DebugBlock* caller, const std::int32_t* dialog, void* message,
                        std::int32_t* result);
void QX_PEEKMESSAGE(const DebugBlock* caller, void* message, const std::int32_t* hwnd, const std::int32_t* first,
                    const std::int32_t* last, const std::int32_t* remove, std::int32_t* result);
void QX_POSTMESSAGE(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                    const std::int32_t* wparam, const std::int32_t* lparam, std::int32_t* result);
void QX_POSTQUITMESSAGE(const DebugBlock* caller, const std::int32_t* exitCode);
void QX_SENDMESSAGE(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                    const std::int32_t* wparam, void* lparam, std::int32_t* result);
void QX_SENDMESSAGEBYCONTENT(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                             const std::int32_t* wparam, const std::int32_t* lparam, std::int32_t* result);

}  // extern "C"
