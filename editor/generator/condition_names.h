// The names the copybook gives a panel's events and switches, shared by the copybook's panel-1
// area and by the program shells that test them, so that a shell names exactly what it declares.
#pragma once

#include <string>
#include <string_view>

#include "editor/model/menu_records.h"

namespace qv::generator {

// The prefix of every data name of a panel: its name up to the first blank, and "-".
std::string panelPrefix(std::string_view panelName);

// The condition of a field's event: its name and the event's suffix ("-H", "-B", "-S", "-I"),
// appended to `out` or as a value.
void appendFieldEventName(std::string& out, std::string_view fieldName, std::string_view suffix);
std::string fieldEventName(std::string_view fieldName, std::string_view suffix);

// The condition of a menu element's event: the prefix and the element's 88-name.
void appendMenuEventName(std::string& out, std::string_view prefix, const model::MenuElement& m);
std::string menuEventName(std::string_view prefix, const model::MenuElement& m);

// The part of a switched element's names after the prefix ("DIS-" and "CHK-" go before it, the
// conditions' "-DISABLED", "-CHKED" after it): its 88-name, or, where it has none, a name by its
// number short enough that every name made from it stays a word of 30 characters.
std::string switchName(const model::MenuElement& m, int element);

}  // namespace qv::generator
