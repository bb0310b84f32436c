// Every entry of QV32 as a C caller sees it: C linkage, caller pops (cdecl), every item passed by
// reference, as a COBOL program calls a DLL. runtime/entry_list.inc says which of them are exported.
#pragma once

#include <cstdint>

#include "runtime/core/debug_records.h"
#include "runtime/core/window_cell.h"
#include "runtime/winapi/rc_info_record.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

// Panel call: panel-1 to panel-4.
void QV32(void* panel1, void* panel2, void* panel3, void* panel4);
// Services call: WINAPI-RECORD and buffers A to F.
void QVWAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f);

// Debug registry and event log.
void QX_DB(DebugBlock* block);
void QX_DB_WMSG(LogRecord* record, const std::int32_t* hwnd, const std::int32_t* message,
                const std::int32_t* wparam, const std::int32_t* lparam, char* noiseClass);
void QX_DB_GET_LOG_SWITCH(char* logSwitch);
void QX_DB_SET_LOG_SWITCH(const char* logSwitch);
void QX_DB_LOG(LogRecord* record);
void QV_LOG(LogRecord* record);

// The wrapper program's own entry and its kept error.
void QV_API();
void QK_GET_RC_INFO(qv::RcInfoRecord* record);
void QX_GETLASTERROR(const DebugBlock* caller, std::int32_t* code);

// Bit, logic and block utilities.
void QX_AND(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value);
void QX_OR(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value);
void QX_XOR(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value);
void QX_NOT(const DebugBlock* caller, std::int32_t* value);
void QX_ANDT(const DebugBlock* caller, const std::int32_t* pattern, const std::int32_t* value,
             std::int32_t* result);
void QX_BIGFILL(const DebugBlock* caller, const std::int32_t* length, const char* fill, void* target);
void QK_BIGFILL(const std::int32_t* length, const char* fill, void* target);
void QX_BIGMOVE(const DebugBlock* caller, const std::int32_t* length, const void* source, void* target);
void QK_BIGMOVE(const std::int32_t* length, const void* source, void* target);
void QX_BITPACK(const DebugBlock* caller, const std::int16_t* count, const char* flags, char* packed);
void QK_BITPACK(const std::int16_t* count, const char* flags, char* packed);
void QX_BITUNPACK(const DebugBlock* caller, const std::int16_t* count, char* flags, const char* packed);
void QK_BITUNPACK(const std::int16_t* count, char* flags, const char* packed);
void QX_NONFATALMESSAGEBOX(const DebugBlock* caller, const std::int32_t* owner, const qv::WindowCell* cell,
                           const char* text);

// Windows call wrappers.
void QX_ADJUSTWINDOWRECTEX(const DebugBlock* caller, void* rect, const std::int32_t* style,
                           const std::int32_t* menu, const std::int32_t* exStyle, std::int32_t* result);
void QX_APPENDMENU(const DebugBlock* caller, const std::int32_t* menu, const std::int32_t* flags,
                   const std::int32_t* id, const char* text, std::int32_t* result);
void QX_BEGINPAINT(const DebugBlock* caller, const std::int32_t* hwnd, void* paintStruct,
                   std::int32_t* result);
void QX_BEGINUPDATERESOURCE(const DebugBlock* caller, const char* fileName,
                            const std::int32_t* deleteExisting, std::int32_t* result);
void QX_GETCOMMANDLINE(const DebugBlock* caller, char* commandLine);
void QX_GETMESSAGE(const DebugBlock* caller, void* message, const std::int32_t* hwnd, const std::int32_t* first,
                   const std::int32_t* last, std::int32_t* result);
void QX_ISBADWRITEPTR(const DebugBlock* caller, void* area, const std::int32_t* length,
                      std::int32_t* result);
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
