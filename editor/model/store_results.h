// The return codes of the model's stores, one list for all of them.
#pragma once

#include <cstdint>

namespace qv::model {

constexpr std::int16_t kDone = 0;
constexpr std::int16_t kNotAvailable = 10;    // a key already taken on the panel
constexpr std::int16_t kNoLists = 16;         // the control's type keeps no list data
constexpr std::int16_t kOutOfRange = 20;      // a number or language out of range, nothing changed
constexpr std::int16_t kLanguageKept = 23;    // a language that cannot be deleted
constexpr std::int16_t kNoRoom = 30;          // a record of the model is full, nothing changed
constexpr std::int16_t kMoveOntoItself = 40;  // a menu branch moved onto a member of itself
constexpr std::int16_t kHeapFull = 60;        // the heap cannot take a list-data segment
constexpr std::int16_t kListNotDefined = 88;  // a control's list data could not be set up
constexpr std::int16_t kWrongBlock = 98;      // a clipboard block of the other kind, or none
constexpr std::int16_t kBlockCut = 99;        // a clipboard block ends inside an item
constexpr std::int16_t kBlockOverrun = 100;   // a clipboard block does not fit the room given

}  // namespace qv::model
