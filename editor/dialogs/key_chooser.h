// QXCHGKEY, the editor's "Select keyboard accelerator" dialog over the whole key table: every key
// with its marker, the current one selected; OK hands back the chosen key's number and name.
#pragma once

#include <cstdint>

extern "C" {
// number: in the current accelerator (0 none), out after OK the chosen key (0 for none); name:
// 17 characters, out after OK the key's name or "No KBD Equiv". Cancel leaves both.
void QXCHGKEY(std::int16_t* number, char* name);
}
