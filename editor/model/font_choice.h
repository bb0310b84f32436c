// The font dialog over a control's FONT-ENTRY: the entry shown first, the one chosen, its colour
// and the height in dialog units a control needs to show it unclipped.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/model/control_records.h"

namespace qv::model {

struct ChosenFont {
  FontEntry font{};         // without a handle; the effects packed into one byte
  std::int32_t colour = 0;  // 0x00BBGGRR, the dialog's effects colour
  int neededHeight = 0;     // the font's character height x 3 / 4, rounded
};

// The font dialog (CF flags given) starting from `shown` when there is one, with `colour` the
// colour shown first; nothing when the user cancelled.
std::optional<ChosenFont> chooseControlFont(std::int32_t flags, const FontEntry* shown, std::int32_t colour);

// A FONT-ENTRY as the 60 bytes of a Windows LOGFONT, and back (no handle).
void logFontBytes(const FontEntry& font, std::uint8_t (&bytes)[60]);
FontEntry fontEntryOf(const std::uint8_t (&bytes)[60]);

}  // namespace qv::model
