// The conversion script compiled into its rule table: each rule line (a pass digit in column 1,
// a keyword in columns 3-17, the operand from column 19) becomes an entry; a script that cannot
// be run as written is refused with the line that says why.
//
//   const CompiledScript s = compileScript("D:\\CONV\\CONVERT.SCR");
//   if (s.code != CompileCode::kDone) ... s.line, s.reason
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "converter/sources/keywords.h"

namespace qv::sources {

constexpr std::size_t kOperandLength = 255;
constexpr std::size_t kRuleLimit = 600;
constexpr char kHeldBlank = '\xFF';  // a blank inside a literal or a quoted operand

struct RuleEntry {
  char pass = '0';           // '0' to '9' as written
  const Keyword* keyword = nullptr;
  std::string operand;       // 255 characters, after quoting
  std::size_t line = 0;      // the script's line, from 1
};

namespace CompileCode {
constexpr std::int16_t kDone = 0;
constexpr std::int16_t kCannotOpen = 10;
constexpr std::int16_t kNoRule = 11;
constexpr std::int16_t kWrongRule = 12;
}  // namespace CompileCode

struct CompiledScript {
  std::int16_t code = CompileCode::kDone;
  std::vector<RuleEntry> rules;
  std::size_t line = 0;  // the line that refused the script
  std::string reason;
};

CompiledScript compileScript(const std::string& path);
// The same over a script's text, lines ended by LF or CR LF.
CompiledScript compileScriptText(std::string_view text);
// The operand of a rule line as the rules hold it: a field in matching quote marks loses them and
// holds its blanks as X'FF'.
std::string quotedOperand(std::string_view field);
// Whether a rule of the table belongs to `pass` (its digit, or "0" in every pass).
inline bool appliesIn(const RuleEntry& r, int pass) { return r.pass == '0' + pass || r.pass == '0'; }
// The index of the entry that ends the block of the condition at `index`: the first ENDIF or
// END-IF of the pass group of the entry after it at the condition's own level; the table's size
// when there is none.
std::size_t blockEnd(const std::vector<RuleEntry>& rules, std::size_t index);

}  // namespace qv::sources
