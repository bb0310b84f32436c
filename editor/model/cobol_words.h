// The forms of the texts the copybook generator writes into COBOL source as they stand: data and
// condition names, pictures and value clauses. Texts from outside the editor are held to them.
#pragma once

#include <string_view>

#include "editor/model/control_records.h"
#include "editor/model/menu_records.h"

namespace qv::model {

// Letters, digits, "-" and "_", no blank inside; the trailing blanks and X'00's of a field do not count.
bool isCobolName(std::string_view name);
// The symbols of a PICTURE string: A B E G N P S V X Z 9 0 / , . + - * $ C R D B ( ) and digits.
bool isPictureString(std::string_view picture);
// Empty, a figurative constant, a number for a picture that begins with S, 9 or V, otherwise
// printable text that does not hold both quote characters (the generator quotes it with the other).
bool isValueText(std::string_view value, std::string_view picture);

// Clears the data name, picture or value of a control that is not of its form (the control store
// then supplies its defaults); returns how many were cleared.
int keepCobolFields(ControlRecord& record);
// Whether the element's condition name is of its form.
bool hasCobolName(const MenuElement& element);

}  // namespace qv::model
