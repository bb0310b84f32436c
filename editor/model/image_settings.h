// QVE-MCTL: the changeable settings of one control entry or one menu element inside a panel-2
// definition image, as the editor's dialogs adapt their own panels before showing them.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::model {

#pragma pack(push, 1)
struct ControlEntrySettings {
  std::uint32_t DATA_POINTER;  // read only
  std::uint16_t DATA_LENGTH;
  std::uint16_t ATTRIB_NUMB;  // read only
  std::uint32_t X;
  std::uint32_t Y;
  std::int32_t CXDLGUNITS;
  std::int32_t CYDLGUNITS;
  std::int32_t STYLE;
  std::int32_t STYLEEX;
  std::uint8_t SECOND_COLOR;  // the entry's colour bytes in reverse order
  std::uint8_t FIRST_COLOR;
  std::uint8_t FONT_NUMBER;
  char FLD_PROC_OP[2];
  char DATA_TYPE;
  std::uint8_t MASK_NUMB;
};

struct MenuElementSettings {
  char TYPE;        // read only
  char LEVEL;       // read only
  std::int16_t ID;  // read only
  std::int16_t ACCELERATOR;
  std::int32_t FLAGS;  // read only
  std::int16_t BMP;
  std::int16_t BMP_CHKED;
  std::int16_t TOOLBAR;
};
#pragma pack(pop)
QV_RECORD_SIZE(ControlEntrySettings, 39);
QV_FIELD_AT(ControlEntrySettings, SECOND_COLOR, 32);
QV_FIELD_AT(ControlEntrySettings, MASK_NUMB, 38);
QV_RECORD_SIZE(MenuElementSettings, 16);

// The control is the first entry of a type 1 to 23 whose data item is `field`, counted from
// `dataStart` (the start of the same panel-4 area), and whose data length is above 0. Get gives
// 39 zero bytes when there is none; put then changes nothing. Entries are looked for only within
// the image's length.
void QVE_MODCTL_GET(const void* field, ControlEntrySettings& settings, const void* image,
                    const void* dataStart);
void QVE_MODCTL_PUT(const void* field, const ControlEntrySettings& settings, void* image,
                    const void* dataStart);

// The element is the first whose event id is `id`; 16 zero bytes from get when there is none.
void QVE_MODMNU_GET(std::int16_t id, MenuElementSettings& settings, const void* image);
void QVE_MODMNU_PUT(std::int16_t id, const MenuElementSettings& settings, void* image);

}  // namespace qv::model
