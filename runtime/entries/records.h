// The records that entries take by reference, named only: a declaration needs no layout, so the
// entry lists include nothing of the runtime's rooms and every room may include them.
#pragma once

namespace qv {

struct Base64ControlRecord;  // runtime/records/transport_records.h
struct CryptBuffer;          // runtime/records/session_records.h
struct CryptControlRecord;   // runtime/records/session_records.h
struct DebugBlock;        // runtime/records/debug_records.h
struct HeapRecord;        // runtime/records/utility_records.h
struct LocaleInfo;        // runtime/records/locale_info.h
struct LogRecord;         // runtime/records/debug_records.h
struct NioConnectionRecord;  // runtime/records/connection_record.h
struct RcInfoRecord;      // runtime/records/rc_info_record.h
struct SocketErrorRecord;    // runtime/records/transport_records.h
struct StringRequest;     // runtime/records/string_request.h
struct TextExtentRecord;  // runtime/records/utility_records.h
struct WindowCell;        // runtime/records/window_cell.h

}  // namespace qv
