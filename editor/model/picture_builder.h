// QVE-PICG, the PICTURE of a data element from its description: S9(5)V9(2), 9(10), X(25), 9(08).
// The property dialogs show what it builds and the copybook generator declares the elements of
// list-type controls with it; a description that has no PICTURE gives a blank one.
#pragma once

#include <cstdint>
#include <string>

#include "editor/model/list_records.h"

namespace qv::model {

constexpr int kPictureLength = 18;
constexpr int kCharacterLimit = 32765;  // the longest character element
constexpr int kDigitLimit = 38;         // the most digits a numeric PICTURE may hold

// The pieces the builder and the field dialogs share, each blank when there is no PICTURE:
// "9" or "9(n)" for n digits (empty for 0).
std::string digitsPart(int digits);
// A number: "S" when signed, the integer part, "V" and the decimals: S9(5)V9(2), V9(2), 9.
std::string numericPicture(bool sign, int integerDigits, int decimalDigits);
// Characters: X, X(8), X(25), X(0300), X(01200), X(32765).
std::string characterPicture(int length);
// A date, a time or both: 9(06), 9(08), 9(14).
std::string dateTimePicture(int length);

// Whether the data-type code is a number with that many decimals (0 to 18).
constexpr bool numericCode(char code) { return static_cast<unsigned char>(code) <= 18; }
constexpr bool dateTimeCode(char code) { return code == 'D' || code == 'N' || code == 'T' || code == 'U'; }

// The PICTURE of an element, normalising its code and length as QVE-PICG does.
std::string elementPicture(std::int16_t& length, FieldDescription& description);

}  // namespace qv::model

extern "C" {
// The element's length (in the unit of its kind) and description in, both rewritten; the PICTURE,
// left-justified and space-filled, into the 18-byte item.
void QVE_PICG(std::int16_t* length, qv::model::FieldDescription* description, char* picture);
}
