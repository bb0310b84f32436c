// The mnemonic check of a caption at OK: the character after its first "&" names the key ALT+
// that character, and when another control or menu element of the panel already uses that key the
// user is warned (the warning never stops the OK).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "floor/compiled_panel.h"

namespace qv::dialogs {

// The warning for the caption ("Label" or "text" as the dialog calls it), empty when the key is
// free, unknown or not asked for (no "&" before the last character, or a blank after it).
std::string mnemonicWarning(std::string_view caption, std::string_view word, std::int16_t control);

// The warning, when there is one, in an information box of the dialog's panel shown once; the
// event that display returns is the box's, not a command.
void warnOfMnemonic(const CompiledPanel& dialog, std::string_view caption, std::string_view word,
                    std::int16_t control);

}  // namespace qv::dialogs
