// The initial bytes of a copybook's areas: each VALUE clause in the form of its item, every item
// without one as a COBOL program starts it (spaces for text, zeros for numbers), redefinitions untouched.
#pragma once

#include <optional>
#include <string>

#include "tools/qvcopyc/copybook_items.h"

namespace qv::copyc {

// Fills every area's bytes; false, with an error naming the item's line, for a value that does
// not fit its item.
bool fillAreas(CompiledCopybook& c);

// The bytes a value stands for in an item of text or a group, filled to `length` (figuratives
// repeat, literals are padded with blanks); nothing when the value is a number or too long.
std::optional<std::string> textBytes(const LiteralValue& v, std::size_t length);

// A number or ZERO as the integer a numeric item of `scale` decimals holds; nothing when the
// value is no number or has more decimals.
std::optional<long long> scaledNumber(const LiteralValue& v, int scale);

}  // namespace qv::copyc
