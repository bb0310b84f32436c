// EDITOR-SESSION-BLOCK: the record through which the editor's main program tells the programs it
// calls what to do and gets their answers back. One block per process, owned by the main program.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)
struct EditorSessionBlock {
  std::int32_t SESSION_WINDOW;     // the main window, refreshed before every call
  std::int16_t SESSION_OPERATION;  // a SessionOperation; the controller leaves 10, or 9
  std::int16_t SESSION_STATUS;     // 0 on the controller's entry, 1 when its session ends
  char SESSION_COMMAND_TAIL[255];  // command tail or a path to open (ended by X'00'); low-values empty
  std::int32_t SESSION_TAIL_LENGTH;
  char SESSION_PROGRAM_NAME[255];  // the editor's own program file
  std::int32_t SESSION_NAME_ROOM;  // 255
  std::int32_t SESSION_NAME_LENGTH;
  std::int16_t SESSION_INI_COUNT;       // ".INI"/".ini" in the tail; 1 after a new profile was named
  char SESSION_PROFILE_PATH[255];       // the profile in use, ended by X'00'; low-values none
  std::int32_t SESSION_PROFILE_LENGTH;  // above 0 while a profile is in use (never an exact length)
};
#pragma pack(pop)
QV_RECORD_SIZE(EditorSessionBlock, 791);
QV_FIELD_AT(EditorSessionBlock, SESSION_COMMAND_TAIL, 8);
QV_FIELD_AT(EditorSessionBlock, SESSION_TAIL_LENGTH, 263);
QV_FIELD_AT(EditorSessionBlock, SESSION_PROGRAM_NAME, 267);
QV_FIELD_AT(EditorSessionBlock, SESSION_INI_COUNT, 530);
QV_FIELD_AT(EditorSessionBlock, SESSION_PROFILE_PATH, 532);
QV_FIELD_AT(EditorSessionBlock, SESSION_PROFILE_LENGTH, 787);

// Requests to the editing controller in SESSION-OPERATION.
enum SessionOperation : std::int16_t {
  kSessionNewPanel = 0,    // menu "&New"
  kSessionOpenPanel = 1,   // menu "&Open..."
  kSessionOpenTail = 2,    // open the file named in SESSION-COMMAND-TAIL
  kSessionPanelIndex = 3,  // menu "Panel Index"
  kSessionExit = 9,        // end the editor
  kSessionEnded = 10,      // the controller's session ended normally
};

}  // namespace qv
