// CLIPBOARD-BLOCK: the byte block in which selected controls or one menu branch travel between
// panels, through the clipboard and boilerplate files: a 24-byte header, then tagged items.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record_layout.h"
#include "editor/model/string_records.h"

namespace qv::model {

#pragma pack(push, 1)

// All numbers little-endian, as everywhere in the model.
struct ClipboardBlockHeader {
  char MAGIC[4];                // "QVCL" controls, "QVMN" a menu branch; no terminator
  std::int32_t TOTAL_LENGTH;    // bytes of the block, header included
  std::int32_t ITEM_COUNT;      // items written
  std::int32_t LANGUAGE_COUNT;  // languages of the panel the block was taken from, 1 to 10
  std::int32_t SMALLEST_X;      // of the copied controls; kNoPosition when there is none
  std::int32_t SMALLEST_Y;
};
QV_RECORD_SIZE(ClipboardBlockHeader, 24);
QV_FIELD_AT(ClipboardBlockHeader, TOTAL_LENGTH, 4);
QV_FIELD_AT(ClipboardBlockHeader, LANGUAGE_COUNT, 12);
QV_FIELD_AT(ClipboardBlockHeader, SMALLEST_Y, 20);

// Each item: this header, then LENGTH bytes of data; items follow each other without alignment.
struct ClipboardItemHeader {
  std::int16_t TAG;
  std::int32_t LENGTH;
};
QV_RECORD_SIZE(ClipboardItemHeader, 6);

// Where a paste puts the top-left corner of the pasted group, in control position units.
struct PastePoint {
  std::int32_t X;
  std::int32_t Y;
};
QV_RECORD_SIZE(PastePoint, 8);

#pragma pack(pop)

constexpr std::string_view kControlsMagic = "QVCL";
constexpr std::string_view kMenuMagic = "QVMN";
// The registered clipboard format names of the two kinds, eight characters each.
constexpr std::string_view kControlsFormat = "QVCTRL0 ";
constexpr std::string_view kMenuFormat = "QVMENU0 ";

constexpr std::int32_t kNoPosition = 99999999;
// No panel's controls come near this; a block said to be larger, on the clipboard or in a
// boilerplate file, is not taken.
constexpr std::int32_t kLargestBlock = 8 * 1024 * 1024;
constexpr int kBlockHeaderLength = sizeof(ClipboardBlockHeader);
constexpr int kItemHeaderLength = sizeof(ClipboardItemHeader);
// Room a size entry adds to what the header and items take.
constexpr int kBlockSpare = 3;

// Item tags; the letter tags are the letter's code in a 2-byte number.
constexpr std::int16_t kTagControl = 10;
constexpr std::int16_t kTagDefinition = 20;
constexpr std::int16_t kTagHeapData = 30;
constexpr std::int16_t kTagMenuElement = 'Y';

// The string tags and the string class each one carries. A string item is the text and one X'00'.
struct StringTag {
  std::int16_t tag;
  char cls;
};
constexpr StringTag kStringTags[] = {
    {'R', kClassMenuText},  {'W', kClassTooltip}, {'S', kClassLabel},
    {'T', kClassFieldHelp}, {'V', kClassExtra},
};
constexpr std::int16_t kTagMenuText = 'R';
constexpr std::int16_t kTagMenuTooltip = 'W';
constexpr std::int16_t kTagLabel = 'S';
constexpr std::int16_t kTagFieldHelp = 'T';
constexpr std::int16_t kTagColumnTitle = 'V';

// The class of a string tag, X'00' for any other tag.
constexpr char classOfTag(std::int16_t tag) {
  for (const StringTag& t : kStringTags)
    if (t.tag == tag) return t.cls;
  return '\0';
}

}  // namespace qv::model
