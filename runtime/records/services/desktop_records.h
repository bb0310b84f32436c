// The parameter records of the services that act on the user's desktop besides the message box:
// a sound, key strokes, a key's state and a window's place.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

#pragma pack(push, 1)
// SOUND-RECORD, buffer A of function 125.
struct SoundRecord {
  char SOUND_FILE[1024];
  char PLAY_MODE;   // X'00' returns at once; anything else waits for the sound's end
  char NO_DEFAULT;  // "N": no default sound when the file cannot be played
  char NOT_USED[6];
};

// KEY-SEQUENCE-RECORD, buffer A of function 143: virtual-key codes up to the first X'00'; X'D8',
// X'D9' and X'DA' release SHIFT, CONTROL and ALT.
struct KeySequenceRecord {
  unsigned char KEYS[258];
};

// KEY-STATE-RECORD, buffer A of function 144.
struct KeyStateRecord {
  unsigned char VIRTUAL_KEY;
  std::uint16_t KEY_STATE;  // high bit: down; low bit: toggled
};

// WINDOW-POSITION-RECORD, buffer A of function 145.
struct WindowPositionRecord {
  std::int32_t WINDOW;        // 0 stands for the main window
  std::int32_t INSERT_AFTER;  // a window, or a placement value such as top or bottom
  std::int32_t X;
  std::int32_t Y;  // X and Y both 0: the window keeps its place on the screen
};
#pragma pack(pop)
QV_RECORD_SIZE(SoundRecord, 1032);
QV_FIELD_AT(SoundRecord, PLAY_MODE, 1024);
QV_FIELD_AT(SoundRecord, NO_DEFAULT, 1025);
QV_RECORD_SIZE(KeySequenceRecord, 258);
QV_RECORD_SIZE(KeyStateRecord, 3);
QV_FIELD_AT(KeyStateRecord, KEY_STATE, 1);
QV_RECORD_SIZE(WindowPositionRecord, 16);
QV_FIELD_AT(WindowPositionRecord, Y, 12);

}  // namespace qv::services
