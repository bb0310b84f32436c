// QVECTLXX, the "Field Properties" sheet of one element of a list-type control, and the PICTURE
// the control dialogs show for an element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/dialogs/element_record.h"

namespace qv::dialogs {

// The record a control dialog hands the element dialog: state 'I', the element's number (two
// digits), description, length (its absolute value), justification and mode, the caption and name
// space-padded.
ElementRecord elementRecord(int number, const model::FieldDescription& description, int length,
                            std::uint8_t justify, char mode, std::string_view caption, std::string_view name);

// Whether the element has been described: a kind of data and, for a number, digits.
bool elementDefined(const model::FieldDescription& description, std::int16_t length);
// The element's PICTURE as the copybook declares it, built from copies of its length and
// description (the builder's normalising never reaches the control); blank when it has none.
std::string elementPicture(std::int16_t length, const model::FieldDescription& description);

}  // namespace qv::dialogs

extern "C" {
// The element dialog over the record; its state byte comes back 'O' (confirmed) or 'C'.
void QVECTLXX(qv::dialogs::ElementRecord* element);
}
