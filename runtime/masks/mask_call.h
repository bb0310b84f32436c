// One call of the mask program as each mask kind sees it: the caller's TEXT, the field's length
// and masks, the locale block, the sign tables and the program's trace equipment.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/masks/field_mask.h"
#include "runtime/masks/sign_tables.h"
#include "runtime/records/locale_info.h"
#include "runtime/records/trace_line.h"

namespace qv::mask {

// Return codes of QV_DEMASK.
constexpr std::int32_t kDone = 0;
constexpr std::int32_t kCut = 1;         // more data characters were typed than the field holds
constexpr std::int32_t kIntegerCut = 4;  // leading integer digits did not fit
constexpr std::int32_t kNoLength = 8;
constexpr std::int32_t kInvalidDateTime = 16;

struct MaskCall {
  char* text;  // the caller's TEXT, kTextSize bytes
  std::uint8_t dataType;
  int length;  // 1 to kTextSize
  const LocaleInfo& locale;
  const void* mask;  // kMaskSize bytes
  const SignTables& signs;
  ProgramTrace& trace;  // QV_MASK's own; its block names the caller in the wrappers' lines

  template <class Kind>
  const Kind& maskAs() const {
    return *static_cast<const Kind*>(mask);
  }
  // The result text followed by X'00', within TEXT.
  void setResult(std::string_view result) const;
};

// Formatting (QV_MASK).
void formatNumeric(const MaskCall& call);
void formatDate(const MaskCall& call);
void formatTime(const MaskCall& call);
void formatInsertion(const MaskCall& call);
void formatSymbolic(const MaskCall& call);

// Parsing (QV_DEMASK); each returns the call's return code.
std::int32_t parseNumeric(const MaskCall& call);
std::int32_t parseDate(const MaskCall& call);
std::int32_t parseTime(const MaskCall& call);
std::int32_t parseInsertion(const MaskCall& call);
std::int32_t parseSymbolic(const MaskCall& call);

// The box that tells the user that a field's definition is invalid, and the services call it goes
// through: QX_WINAPI, unless a test puts its own in its place.
void showInvalidDefinitionBox();
using ServicesCall = void (*)(void* record, void* a, void* b, void* c, void* d, void* e, void* f);
ServicesCall& masksServicesCall();

}  // namespace qv::mask
