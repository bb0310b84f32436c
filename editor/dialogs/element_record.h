// ELEMENT-RECORD, what the list-type control dialogs hand the element field dialog for one element
// (a list box's item, a list view's key or column, a selector's data), and the element's kinds.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "editor/model/list_records.h"

namespace qv::dialogs {

#pragma pack(push, 1)
struct ElementRecord {
  char ELEMENT_NUMBER[2];             // two display digits; the callers pass "01"
  model::FieldDescription ELEMENT_FIELD;
  std::int16_t ELEMENT_LENGTH;        // digits, bytes or date and time digits, by the kind
  std::uint8_t ELEMENT_JUSTIFY;       // kJustify...
  char ELEMENT_STATE;                 // 'I' in, 'P' running, 'O' confirmed, 'C' cancelled
  char ELEMENT_MODE;                  // kModeUnnamed, kModeControlField, kModeNamed
  char ELEMENT_CAPTION[30];
  char ELEMENT_NAME[30];
};
#pragma pack(pop)
QV_RECORD_SIZE(ElementRecord, 106);
QV_FIELD_AT(ElementRecord, ELEMENT_FIELD, 2);
QV_FIELD_AT(ElementRecord, ELEMENT_LENGTH, 41);
QV_FIELD_AT(ElementRecord, ELEMENT_JUSTIFY, 43);
QV_FIELD_AT(ElementRecord, ELEMENT_STATE, 44);
QV_FIELD_AT(ElementRecord, ELEMENT_MODE, 45);
QV_FIELD_AT(ElementRecord, ELEMENT_CAPTION, 46);
QV_FIELD_AT(ElementRecord, ELEMENT_NAME, 76);

constexpr char kModeUnnamed = '1';       // a list box item, a tree view's data
constexpr char kModeControlField = '2';  // a selector's field, a list view's key: the name is shown, not changed
constexpr char kModeNamed = '3';         // a list view column with its own COBOL name

constexpr std::uint8_t kJustifyNone = 0x00;
constexpr std::uint8_t kJustifyLeft = 0x01;
constexpr std::uint8_t kJustifyRight = 0x02;
constexpr std::uint8_t kJustifyCenter = 0x03;

// The kinds of data an element holds, from its data-type code: binary 0 to 18 a number with that
// many decimals, "S" digits only, "A" "B" "C" "9" characters, "H" hexadecimal, "N" "D" "T" "U" dates
// and times.
enum class ElementKind { Numeric, SymbolicNumeric, NonNumeric, Hexadecimal, DateTime, Unknown };

constexpr int kMostDecimals = 18;

constexpr ElementKind elementKind(char code) {
  const auto c = static_cast<unsigned char>(code);
  if (c <= kMostDecimals) return ElementKind::Numeric;
  switch (code) {
    case 'S': return ElementKind::SymbolicNumeric;
    case 'A': case 'B': case 'C': case '9': return ElementKind::NonNumeric;
    case 'H': return ElementKind::Hexadecimal;
    case 'N': case 'D': case 'T': case 'U': return ElementKind::DateTime;
    default: return ElementKind::Unknown;
  }
}

// The data types whose values the value list shows as digits.
constexpr bool showsDigits(char code) {
  const ElementKind k = elementKind(code);
  return k == ElementKind::Numeric || k == ElementKind::SymbolicNumeric || code == '9';
}

}  // namespace qv::dialogs
