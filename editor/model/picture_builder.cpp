// The PICTURE builder: the kind from the data-type code, the numeric option flags through
// QX_BITUNPACK, and the pieces of each kind, every one a PICTURE cobc accepts or blank.
#include "editor/model/picture_builder.h"

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "floor/program_trace.h"
#include "runtime/entries/call_items.h"
#include "runtime/entries/frame.h"

namespace qv::model {
namespace {

ProgramTrace& builderTrace() {
  static ProgramTrace trace = editorTrace("QVE-PICG");
  return registered(trace);
}

// Numeric option flags 2 (no sign for negative values) and 3 (a sign for positive values).
constexpr int kNoNegativeSign = 2, kPositiveSign = 3;

}  // namespace

std::string digitsPart(int digits) {
  if (digits <= 0) return {};
  if (digits == 1) return "9";
  return "9(" + std::to_string(digits) + ")";
}

std::string numericPicture(bool sign, int integerDigits, int decimalDigits) {
  if (integerDigits < 0 || decimalDigits < 0) return {};
  const int total = integerDigits + decimalDigits;
  // A sign without digits is no PICTURE, nor are more digits than a number holds.
  if (total < 1 || total > kDigitLimit) return {};
  std::string p = sign ? "S" : "";
  p += digitsPart(integerDigits);
  if (decimalDigits > 0) p += "V" + digitsPart(decimalDigits);
  return p;
}

std::string characterPicture(int length) {
  if (length < 1 || length > kCharacterLimit) return {};
  if (length == 1) return "X";
  // The ladder's widths: one digit, two, then four and five with a leading zero (COBOL reads
  // X(0300) as X(300)), and all five digits from 10000 on.
  const int width = length < 10 ? 1 : length < 100 ? 2 : length < 1000 ? 4 : 5;
  return "X(" + zeroPadded(length, width) + ")";
}

std::string dateTimePicture(int length) {
  if (length < 1 || length > kDigitLimit) return {};
  return "9(" + zeroPadded(length, 2) + ")";
}

std::string elementPicture(std::int16_t& length, FieldDescription& description) {
  const char code = description.DATA_TYPE;
  if (numericCode(code)) {
    char flags[16] = {};
    win::perform<&QX_BITUNPACK>(builderTrace().block(), static_cast<std::int16_t>(16), flags,
                                description.EDIT_OPTIONS);
    const int decimals = static_cast<unsigned char>(code);
    const int integers = length - decimals;
    const std::string p = numericPicture(flags[kNoNegativeSign] == 0 || flags[kPositiveSign] != 0, integers, decimals);
    if (!p.empty()) length = static_cast<std::int16_t>(integers + decimals);
    return p;
  }
  char flags[8] = {};
  win::perform<&QX_BITUNPACK>(builderTrace().block(), static_cast<std::int16_t>(8), flags, description.EDIT_OPTIONS);
  if (code == 'S') return numericPicture(false, length, 0);
  if (dateTimeCode(code)) return dateTimePicture(length);
  description.DATA_TYPE = 'A';
  return characterPicture(length);
}

}  // namespace qv::model

extern "C" void QVE_PICG(std::int16_t* length, qv::model::FieldDescription* description, char* picture) {
  std::memset(picture, ' ', qv::model::kPictureLength);
  const std::string p = qv::model::elementPicture(*length, *description);
  std::memcpy(picture, p.data(), std::min<std::size_t>(p.size(), qv::model::kPictureLength));
}
