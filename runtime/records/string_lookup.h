// The string lookup of QV_GETSTRING: one display text of a panel in one language, found through the
// image's string pointer tables in the strings part of panel-1.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/records/definition_view.h"
#include "runtime/records/string_request.h"

namespace qv {

// The pointer entry of string `index` of a kind in a language; a language the panel does
// not have means language 0. Nothing when the entry lies outside its kind's table or the image.
std::optional<StringPointerEntry> stringPointer(const DefinitionView& image, int language, StringKind kind,
                                                int index);

// The text of a string in panel-1 (at most the buffer's length); empty when the string is empty or
// does not lie inside panel-1 as the image gives its length.
std::string_view stringText(const DefinitionView& image, const char* panel1, const StringPointerEntry& entry);

}  // namespace qv
