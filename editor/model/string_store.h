// QVE-STRG: the string store. Strings are addressed by a STRING-KEY; the cells of every language
// follow one class order, so string n of a class has the same place in every language's block.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editor/model/control_records.h"
#include "editor/model/panel_records.h"
#include "editor/model/string_records.h"

namespace qv::model {

// Text results end with one X'00' and are cut to fit the caller's area; text arguments end at
// their first X'00'. Every entry returns kDone, kOutOfRange, kLanguageKept or kNoRoom.
std::int16_t QVE_STRING_GET(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                            StringKey& key, std::span<char> text);
// The key's NUMBER and CELL, read together as one 4-byte value, give a position within a language.
std::int16_t QVE_STRING_GET_NTH(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                StringKey& key, std::span<char> text);
std::int16_t QVE_STRING_GET_SPT_CELL(PanelHeaderRecord& header, StringPointerTable& cells,
                                     StringTextPool& pool, StringKey& key);
// May grow the class and add languages up to the key's; refuses with kNoRoom, changing nothing,
// when the cells or the pool cannot take the text.
std::int16_t QVE_STRING_PUT(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                            StringKey& key, std::string_view text);
// Deletes the string in every language and closes the gap in its class; no language is dropped.
std::int16_t QVE_STRING_DEL(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                            ControlTable& controls, ControlDefinitionArea& definitions, StringKey& key);
std::int16_t QVE_STRING_DEL_LANG(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                                 ControlTable& controls, ControlDefinitionArea& definitions, StringKey& key);
// Exchanges strings NUMBER and LANGUAGE (the second number) of the key's class in every language.
std::int16_t QVE_STRING_SWAP(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                             StringKey& key);

// The text of a string as QVE-STRING-GET returns it, empty when the store holds none.
std::string stringText(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool, char cls,
                       int number, int language = 0);

}  // namespace qv::model
