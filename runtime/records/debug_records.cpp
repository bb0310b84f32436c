// A program's DEBUG-BLOCK as it stands before its first registration.
#include "runtime/records/debug_records.h"

#include <cstring>
#include <string>

#include "common/fixed_text.h"

namespace qv {
namespace {

// "Dec 21 2026" -> "DEC 21, 2026"; "09:05:03" -> "09.05.03".
void formatStamp(BuildStamp stamp, char (&time)[8], char (&date)[12]) {
  std::string t(stamp.compilerTime, 8);
  for (char& c : t) c = c == ':' ? '.' : c;
  setText(time, t);
  std::string d(stamp.compilerDate);
  std::string month = d.substr(0, 3);
  for (char& c : month) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  std::string day = d.substr(4, 2);
  // The compiler pads a day below 10 with a blank, so "Dec  1 2026" gives " 1" here and "01" in
  // the block.
  if (day[0] == ' ') day[0] = '0';
  // 3 + 1 + 2 + 2 + 4 characters fill the 12 of the field exactly.
  setText(date, month + " " + day + ", " + d.substr(7, 4));
}

}  // namespace

void prepareDebugBlock(DebugBlock& block, std::string_view programId, std::string_view revision,
                       BuildStamp stamp) {
  // Has to come first, as it overwrites the whole block; the fillers and the registered date and
  // time keep these blanks.
  std::memset(&block, ' ', sizeof block);
  block.REGISTRATION_FLAG = 'Y';
  // Left blank, the two bytes would read as 8224 (0x2020).
  block.REGISTRATION_NUMBER = 0;
  setText(block.PROGRAM_ID, programId);
  block.OPEN_PAREN = '(';
  formatStamp(stamp, block.BUILD_TIME, block.BUILD_DATE);
  block.CLOSE_PAREN = ')';
  block.DEBUG_STATE = '0';
  setText(block.VERSION, "0.1.");
  setText(block.REVISION, revision);
}

}  // namespace qv
