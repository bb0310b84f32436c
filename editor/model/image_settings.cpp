// The control entries and menu elements of a panel-2 image, found through the image header: the
// image length (+2), the control count (+200), the menu element count (+206), the offsets of the
// control entries (+112) and the menu definitions (+124), each from the start of the image.
#include "editor/model/image_settings.h"

#include <cstring>
#include <span>

#include "editor/model/control_records.h"
#include "editor/model/control_types.h"
#include "editor/model/menu_records.h"

namespace qv::model {
namespace {

constexpr std::size_t kImageLength = 2;
constexpr std::size_t kControlTableOffset = 112;
constexpr std::size_t kMenuDefinitionsOffset = 124;
constexpr std::size_t kControlCount = 200;
constexpr std::size_t kMenuElementCount = 206;
constexpr std::size_t kImageHeaderLength = 306;
constexpr std::size_t kImageMenuElementLength = 20;

template <class T>
T valueAt(const std::uint8_t* image, std::size_t offset) {
  T v;
  std::memcpy(&v, image + offset, sizeof v);
  return v;
}

// The byte offset of entry `index` (from 0) of a table of `count` entries of `size` bytes whose
// offset stands at `tableOffset`; -1 when it lies outside the image.
long long entryOffset(const std::uint8_t* image, std::size_t tableOffset, std::size_t countOffset, int index,
                      std::size_t size) {
  const std::int32_t length = valueAt<std::int32_t>(image, kImageLength);
  const std::int16_t count = valueAt<std::int16_t>(image, countOffset);
  if (length < static_cast<std::int32_t>(kImageHeaderLength) || index >= count) return -1;
  const long long at = valueAt<std::int32_t>(image, tableOffset) + static_cast<long long>(index) * size;
  return at >= static_cast<long long>(kImageHeaderLength) && at + static_cast<long long>(size) <= length ? at
                                                                                                         : -1;
}

// One field of a settings record and where it stands in the image's entry.
struct FieldMap {
  std::size_t settings;
  std::size_t entry;
  std::size_t size;
  bool writtenBack;
};

using S = ControlEntrySettings;
using E = ControlRecord;
// The control entry is laid out as a control record's first 53 bytes; its two colour bytes stand
// in the settings in reverse order.
constexpr FieldMap kControlFields[] = {
    {offsetof(S, DATA_POINTER), offsetof(E, P2_C_DATA_POINTER), 4, false},
    {offsetof(S, DATA_LENGTH), offsetof(E, P2_C_DATA_LENGTH), 2, true},
    {offsetof(S, ATTRIB_NUMB), offsetof(E, P2_C_ATTRIB_NUMB), 2, false},
    {offsetof(S, X), offsetof(E, P2_C_X), 24, true},  // X, Y, width, height, style, extended style
    {offsetof(S, SECOND_COLOR), offsetof(E, P2_C_COLOR_DATA) + 1, 1, true},
    {offsetof(S, FIRST_COLOR), offsetof(E, P2_C_COLOR_DATA), 1, true},
    {offsetof(S, FONT_NUMBER), offsetof(E, P2_C_FONT_NUMBER), 5, true},  // font, procedure, data type, mask
};

using M = MenuElementSettings;
// The menu settings are the element's first 16 bytes.
constexpr FieldMap kMenuFields[] = {
    {offsetof(M, TYPE), offsetof(M, TYPE), 4, false},  // kind, level and event id
    {offsetof(M, ACCELERATOR), offsetof(M, ACCELERATOR), 2, true},
    {offsetof(M, FLAGS), offsetof(M, FLAGS), 4, false},
    {offsetof(M, BMP), offsetof(M, BMP), 6, true},  // the two bitmaps and the toolbar position
};

void copyOut(std::span<const FieldMap> fields, void* settings, const std::uint8_t* entry) {
  for (const FieldMap& f : fields)
    std::memcpy(static_cast<std::uint8_t*>(settings) + f.settings, entry + f.entry, f.size);
}

void copyBack(std::span<const FieldMap> fields, const void* settings, std::uint8_t* entry) {
  for (const FieldMap& f : fields)
    if (f.writtenBack)
      std::memcpy(entry + f.entry, static_cast<const std::uint8_t*>(settings) + f.settings, f.size);
}

// The control entry of the field: the first of a type 1 to 23 with the field's position as its
// data pointer and a data length above 0.
long long findControl(const void* field, const void* image, const void* dataStart) {
  const auto* bytes = static_cast<const std::uint8_t*>(image);
  const long long position = static_cast<const char*>(field) - static_cast<const char*>(dataStart) + 1;
  for (int i = 0;; ++i) {
    const long long at = entryOffset(bytes, kControlTableOffset, kControlCount, i, kImageControlEntryLength);
    if (at < 0) return -1;
    ControlRecord c;
    std::memcpy(&c, bytes + at, kImageControlEntryLength);
    if (c.P2_C_CONTROL_TYPE >= 1 && c.P2_C_CONTROL_TYPE <= kTypeLimit && c.P2_C_DATA_POINTER == position &&
        c.P2_C_DATA_LENGTH > 0)
      return at;
  }
}

long long findMenuElement(std::int16_t id, const void* image) {
  const auto* bytes = static_cast<const std::uint8_t*>(image);
  for (int i = 0;; ++i) {
    const long long at =
        entryOffset(bytes, kMenuDefinitionsOffset, kMenuElementCount, i, kImageMenuElementLength);
    if (at < 0 || valueAt<std::int16_t>(bytes, at + offsetof(MenuElement, P2_ME_ID)) == id) return at;
  }
}

}  // namespace

void QVE_MODCTL_GET(const void* field, ControlEntrySettings& s, const void* image, const void* dataStart) {
  std::memset(&s, 0, sizeof s);
  const long long at = findControl(field, image, dataStart);
  if (at >= 0) copyOut(kControlFields, &s, static_cast<const std::uint8_t*>(image) + at);
}

void QVE_MODCTL_PUT(const void* field, const ControlEntrySettings& s, void* image, const void* dataStart) {
  const long long at = findControl(field, image, dataStart);
  if (at >= 0) copyBack(kControlFields, &s, static_cast<std::uint8_t*>(image) + at);
}

void QVE_MODMNU_GET(std::int16_t id, MenuElementSettings& s, const void* image) {
  std::memset(&s, 0, sizeof s);
  const long long at = findMenuElement(id, image);
  if (at >= 0) copyOut(kMenuFields, &s, static_cast<const std::uint8_t*>(image) + at);
}

void QVE_MODMNU_PUT(std::int16_t id, const MenuElementSettings& s, void* image) {
  const long long at = findMenuElement(id, image);
  if (at >= 0) copyBack(kMenuFields, &s, static_cast<std::uint8_t*>(image) + at);
}

}  // namespace qv::model
