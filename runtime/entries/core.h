// Entries of QV32: the panel call, the services call, the debug registry and the event log.
// C linkage, caller pops, every item by reference; runtime/entries/core.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

void QV32(void* panel1, void* panel2, void* panel3, void* panel4);
void QV32L(void* panel1, void* panel2, void* panel3, void* panel4);
void QVWAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f);
void QV_LOG(LogRecord* record);
void QX_DB(DebugBlock* block);
void QX_DB_GET_LOG_SWITCH(char* logSwitch);
void QX_DB_LOG(LogRecord* record);
void QX_DB_SET_LOG_SWITCH(const char* logSwitch);
void QX_DB_WMSG(LogRecord* record, const std::int32_t* hwnd, const std::int32_t* message,
                const std::int32_t* wparam, const std::int32_t* lparam, char* noiseClass);
void QX_WINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f);
void QX_WINAPI_INIT(void* runtimeGlobals);
void QK_WINAPI(void* record, void* a, void* b, void* c, void* d, void* e, void* f);

}  // extern "C"
