// QVE-RECENT-LOADER, the entry of QVE-MLOD: the short caption of one recent-file path for an item
// of the File menu.
#pragma once

#include <cstdint>

extern "C" {
// Caption width (characters to fill, at most 50), caption (50 characters, out), recent path (255
// characters, ended by X'00', or low-values for an empty slot).
void QVE_RECENT_LOADER(const std::int16_t* width, char* caption, const char* recentPath);
}
