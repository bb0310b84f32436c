// The key table itself: the keys in table order with their numbers and flags.
#include "editor/model/key_table.h"

namespace qv::model {
namespace {

// clang-format off
constexpr KeyEquivalent kKeys[kKeyCount] = {
    {580, ' ', "Ctrl+Shift+0"}, {581, ' ', "Ctrl+Shift+1"}, {582, ' ', "Ctrl+Shift+2"},
    {583, ' ', "Ctrl+Shift+3"}, {584, ' ', "Ctrl+Shift+4"}, {585, ' ', "Ctrl+Shift+5"},
    {586, ' ', "Ctrl+Shift+6"}, {587, ' ', "Ctrl+Shift+7"}, {588, ' ', "Ctrl+Shift+8"},
    {589, ' ', "Ctrl+Shift+9"}, {348, ' ', "Ctrl+Shift+Minus"}, {349, ' ', "Ctrl+Shift+="},
    {590, ' ', "Ctrl+Shift+F1"}, {591, ' ', "Ctrl+Shift+F2"}, {592, ' ', "Ctrl+Shift+F3"},
    {593, ' ', "Ctrl+Shift+F4"}, {594, ' ', "Ctrl+Shift+F5"}, {595, ' ', "Ctrl+Shift+F6"},
    {596, ' ', "Ctrl+Shift+F7"}, {597, ' ', "Ctrl+Shift+F8"}, {598, ' ', "Ctrl+Shift+F9"},
    {599, ' ', "Ctrl+Shift+F10"}, {600, ' ', "Ctrl+Shift+F11"}, {601, ' ', "Ctrl+Shift+F12"},
    {554, ' ', "Ctrl+Shift+A"}, {555, ' ', "Ctrl+Shift+B"}, {556, ' ', "Ctrl+Shift+C"},
    {557, ' ', "Ctrl+Shift+D"}, {558, ' ', "Ctrl+Shift+E"}, {559, ' ', "Ctrl+Shift+F"},
    {560, ' ', "Ctrl+Shift+G"}, {561, ' ', "Ctrl+Shift+H"}, {562, ' ', "Ctrl+Shift+I"},
    {563, ' ', "Ctrl+Shift+J"}, {564, ' ', "Ctrl+Shift+K"}, {565, ' ', "Ctrl+Shift+L"},
    {566, ' ', "Ctrl+Shift+M"}, {567, ' ', "Ctrl+Shift+N"}, {568, ' ', "Ctrl+Shift+O"},
    {569, ' ', "Ctrl+Shift+P"}, {570, ' ', "Ctrl+Shift+Q"}, {571, ' ', "Ctrl+Shift+R"},
    {572, ' ', "Ctrl+Shift+S"}, {573, ' ', "Ctrl+Shift+T"}, {574, ' ', "Ctrl+Shift+U"},
    {575, ' ', "Ctrl+Shift+V"}, {576, ' ', "Ctrl+Shift+W"}, {577, ' ', "Ctrl+Shift+X"},
    {578, ' ', "Ctrl+Shift+Y"}, {579, ' ', "Ctrl+Shift+Z"}, {460, ' ', "Ctrl+Cursor Right"},
    {455, ' ', "Ctrl+Cursor Left"}, {501, ' ', "Ctrl+F1"}, {502, ' ', "Ctrl+F2"}, {503, ' ', "Ctrl+F3"},
    {504, ' ', "Ctrl+F4"}, {505, ' ', "Ctrl+F5"}, {506, ' ', "Ctrl+F6"}, {507, ' ', "Ctrl+F7"},
    {508, ' ', "Ctrl+F8"}, {509, ' ', "Ctrl+F9"}, {510, ' ', "Ctrl+F10"}, {511, ' ', "Ctrl+F11"},
    {512, ' ', "Ctrl+F12"}, {457, ' ', "Ctrl+Page Down"}, {456, ' ', "Ctrl+Page Up"},
    {459, ' ', "Ctrl+Print Screen"}, {4, 'S', "Cursor Down"}, {10, 'S', "Cursor Left"},
    {15, 'S', "Cursor Right"}, {19, 'S', "Cursor Up"}, {5, 'S', "End"}, {6, ' ', "Enter"}, {56, 'R', "F1"},
    {57, ' ', "F2"}, {58, ' ', "F3"}, {59, ' ', "F4"}, {60, ' ', "F5"}, {61, ' ', "F6"}, {62, ' ', "F7"},
    {63, ' ', "F8"}, {64, ' ', "F9"}, {65, 'S', "F10"}, {66, ' ', "F11"}, {67, ' ', "F12"},
    {12, 'S', "Page Down"}, {11, 'S', "Page Up"}, {679, ' ', "Shift+F1"}, {680, ' ', "Shift+F2"},
    {681, ' ', "Shift+F3"}, {682, ' ', "Shift+F4"}, {683, ' ', "Shift+F5"}, {684, ' ', "Shift+F6"},
    {685, ' ', "Shift+F7"}, {686, ' ', "Shift+F8"}, {687, ' ', "Shift+F9"}, {688, ' ', "Shift+F10"},
    {689, ' ', "Shift+F11"}, {690, ' ', "Shift+F12"}, {9, 'R', "Insert"}, {3, 'R', "Delete"},
    {7, ' ', "Escape"}, {8, 'S', "Home"}, {465, ' ', "Ctrl+A"}, {466, ' ', "Ctrl+B"}, {468, ' ', "Ctrl+D"},
    {469, ' ', "Ctrl+E"}, {470, ' ', "Ctrl+F"}, {471, ' ', "Ctrl+G"}, {472, ' ', "Ctrl+H"},
    {473, ' ', "Ctrl+I"}, {474, ' ', "Ctrl+J"}, {475, ' ', "Ctrl+K"}, {476, ' ', "Ctrl+L"},
    {477, ' ', "Ctrl+M"}, {478, ' ', "Ctrl+N"}, {479, ' ', "Ctrl+O"}, {480, ' ', "Ctrl+P"},
    {481, ' ', "Ctrl+Q"}, {482, ' ', "Ctrl+R"}, {483, ' ', "Ctrl+S"}, {484, ' ', "Ctrl+T"},
    {485, ' ', "Ctrl+U"}, {487, ' ', "Ctrl+W"}, {489, ' ', "Ctrl+Y"}, {109, ' ', "ALT+A"}, {110, ' ', "ALT+B"},
    {111, ' ', "ALT+C"}, {112, ' ', "ALT+D"}, {113, ' ', "ALT+E"}, {114, ' ', "ALT+F"}, {115, ' ', "ALT+G"},
    {116, ' ', "ALT+H"}, {117, ' ', "ALT+I"}, {118, ' ', "ALT+J"}, {119, ' ', "ALT+K"}, {120, ' ', "ALT+L"},
    {121, ' ', "ALT+M"}, {122, ' ', "ALT+N"}, {123, ' ', "ALT+O"}, {124, ' ', "ALT+P"}, {125, ' ', "ALT+Q"},
    {126, ' ', "ALT+R"}, {127, ' ', "ALT+S"}, {128, ' ', "ALT+T"}, {129, ' ', "ALT+U"}, {130, ' ', "ALT+V"},
    {131, ' ', "ALT+W"}, {132, ' ', "ALT+X"}, {133, ' ', "ALT+Y"}, {134, ' ', "ALT+Z"}, {135, ' ', "ALT+0"},
    {136, ' ', "ALT+1"}, {137, ' ', "ALT+2"}, {138, ' ', "ALT+3"}, {139, ' ', "ALT+4"}, {140, ' ', "ALT+5"},
    {141, ' ', "ALT+6"}, {142, ' ', "ALT+7"}, {143, ' ', "ALT+8"}, {144, ' ', "ALT+9"}, {145, 'S', "ALT+F1"},
    {146, ' ', "ALT+F2"}, {147, ' ', "ALT+F3"}, {148, 'S', "ALT+F4"}, {149, ' ', "ALT+F5"},
    {150, 'S', "ALT+F6"}, {151, ' ', "ALT+F7"}, {152, ' ', "ALT+F8"}, {153, ' ', "ALT+F9"},
    {154, 'S', "ALT+F10"}, {155, ' ', "ALT+F11"}, {156, ' ', "ALT+F12"},
};
// clang-format on

}  // namespace

// Hands out a view of static data, so it and the names in it stay valid for the whole run. Other
// code relies on the table's layout: entries from index 125 on are the Alt combinations, and list
// lines follow table order. It also relies on the spelling: "Enter", "Cursor Down" and "Cursor Up"
// are compared exactly, and the character after "ALT+" must be upper case to match a collected
// mnemonic. If entries are added or removed, kKeyCount and kKeysWithoutAlt must change with them,
// and the list's 180 lines must still hold the no-key line and every key.
std::span<const KeyEquivalent, kKeyCount> keyTable() {
  return kKeys;
}

// Turns a stored accelerator number into the index that isAltKey and the list's line map work
// with. For example 580 gives 0, 6 (Enter) gives 72, 109 (ALT+A) gives 125 and 156 (ALT+F12) gives
// 172. No entry has number 0, so 0 gives -1, and callers treat that as no key. An initializer list
// shorter than kKeyCount would break this, since the entries left over would have number 0 and an
// empty name.
int keyIndexOf(int number) {
  // The numbers are not in ascending order, for instance 589 is followed by 348, so a binary
  // search would not work here. Each number occurs once, so the first match is the only one.
  for (int i = 0; i < kKeyCount; ++i)
    if (kKeys[i].number == number) return i;
  // Callers must test for this before indexing the table. Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z have
  // no entry, so their numbers end here too.
  return -1;
}

}  // namespace qv::model
