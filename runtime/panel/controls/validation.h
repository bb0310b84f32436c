// The validation list of a validated edit: the typed value against the single values and ranges
// of its list block, with the list of acceptable entries as the error text.
#pragma once

#include <optional>
#include <string>

#include "runtime/panel/controls/field_move.h"

namespace qv::controls {

// The value to store when the typed text matches an item; nothing after a refusal, which has
// been shown to the user and leaves the control in error.
std::optional<std::string> validate(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                                    const Control& c, const std::string& typed);

// A parse that reports nothing to the window (the list's own items).
std::string parseQuietly(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                         const ValueForm& form, const std::string& text);

// One item of the list as parsed, and whether a value lies within it.
struct ValidationItem {
  std::string low, high;  // values as parsed; high equals low for a single value
};
bool itemMatches(const ValidationItem& item, const std::string& value, bool numeric);

}  // namespace qv::controls
