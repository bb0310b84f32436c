// The two records of the debug registry: a program's DEBUG-BLOCK (its registration and debug
// state) and the LOG-RECORD in which a trace line is built before it is written to the event log.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// One per tracing program, in its own storage. The program fills PROGRAM_ID to REVISION before its
// first call of QX_DB; QX_DB fills the flag, number, state and the registered date and time.
struct DebugBlock {
  char REGISTRATION_FLAG;       // 'Y' not yet registered, 'N' registered
  std::int16_t REGISTRATION_NUMBER;  // 1 to 99 once registered
  char PROGRAM_ID[8];
  char OPEN_PAREN;              // "("
  char BUILD_TIME[8];           // hh.mm.ss
  char BUILD_DATE[12];          // MMM DD, YYYY
  char CLOSE_PAREN;             // ")"
  char DEBUG_STATE;             // '0' off, '1'..'9' on (see isTraceState)
  char VERSION[4];              // "0.1."
  char REVISION[3];
  char FILLER_1;
  char REGISTERED_DATE[12];     // build date again, set by QX_DB
  char FILLER_2;
  char REGISTERED_TIME[5];      // hh.mm, set by QX_DB
};
QV_RECORD_SIZE(DebugBlock, 60);
QV_FIELD_AT(DebugBlock, PROGRAM_ID, 3);
QV_FIELD_AT(DebugBlock, BUILD_TIME, 12);
QV_FIELD_AT(DebugBlock, DEBUG_STATE, 33);
QV_FIELD_AT(DebugBlock, VERSION, 34);
QV_FIELD_AT(DebugBlock, REGISTERED_DATE, 42);
QV_FIELD_AT(DebugBlock, REGISTERED_TIME, 55);

// One trace request; written as one 167-character line of EVENT.LOG.
struct LogRecord {
  char CALLER_ID[8];            // program on whose behalf the line is written
  char FILLER_1;
  char ROUTINE_ID[8];           // program that writes the line
  char SEPARATOR;               // the logger sets "|"
  char LABEL[35];
  char VALUE_1[20];
  char VALUE_2[15];
  char VALUE_3[15];
  char VALUE_4[15];
  char VALUE_5[15];
  char VERSION_TEXT[26];        // the writing program's DEBUG-BLOCK +34 to +59
  char FILLER_2;
  char FORMAT_FLAGS[5];         // 'H': show value n in hexadecimal
};
QV_RECORD_SIZE(LogRecord, 165);
QV_FIELD_AT(LogRecord, LABEL, 18);
QV_FIELD_AT(LogRecord, VALUE_1, 53);
QV_FIELD_AT(LogRecord, VALUE_5, 118);
QV_FIELD_AT(LogRecord, VERSION_TEXT, 133);
QV_FIELD_AT(LogRecord, FORMAT_FLAGS, 160);

#pragma pack(pop)

// The value area: the five value fields taken as one 80-character field.
inline char* valueArea(LogRecord& r) { return r.VALUE_1; }
constexpr int kValueAreaWidth = 80;

// The program's build stamp, as its DEBUG-BLOCK carries it: time hh.mm.ss, date MMM DD, YYYY.
struct BuildStamp {
  const char* compilerDate;  // __DATE__
  const char* compilerTime;  // __TIME__
};
#define QV_BUILD_STAMP (::qv::BuildStamp{__DATE__, __TIME__})

// Fills a program's DEBUG-BLOCK before its first registration. The programs outside the runtime
// that trace through its debug registry link qv_debug_records for it.
void prepareDebugBlock(DebugBlock& block, std::string_view programId, std::string_view revision,
                       BuildStamp stamp);

// A digit from lo to '9' switches a program's tracing on; '0' and any other character mean off.
constexpr bool isTraceState(char state, char lo) { return state >= lo && state <= '9'; }

}  // namespace qv
