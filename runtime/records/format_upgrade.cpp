// QV_REFMT and QV_REFMT_SIZE: the format upgrade of older definition images. The editor and the
// converter link this same file for the copybooks they read.
#include "runtime/records/format_upgrade.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// Where each version's step inserts zero bytes: 1-based positions in the image as it is before
// that step, and how much the image grows in the step.
struct Insertion {
  int version;
  std::uint32_t oldPosition;
  std::uint32_t newPosition;
};
constexpr std::array kInsertions = {Insertion{6, 41, 65}, Insertion{6, 109, 177}, Insertion{6, 185, 295},
                                    Insertion{7, 13, 25}};
struct Step {
  int version;
  std::uint32_t growth;
  std::uint32_t headerBefore;  // the header length of the layout the step starts from
};
constexpr std::array kSteps = {Step{6, 110, 184}, Step{7, 12, 294}};

constexpr std::size_t kFirstOffset2 =
    offsetof(PanelDefinitionHeader, PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE);
constexpr std::size_t kEndOffset2 = offsetof(PanelDefinitionHeader, P2_VERSION);
constexpr std::uint32_t kTimeoutBlockLength = 6;
// In a format-6 image a level below 6 here means that the word at +12 holds no time-out offset yet.
constexpr std::size_t kFormat6Level = 108;
constexpr std::size_t kFormat6TimeoutOffset = 12;

template <class T>
T at(const std::vector<std::uint8_t>& image, std::size_t offset) {
  T v;
  std::memcpy(&v, image.data() + offset, sizeof v);
  return v;
}

template <class T>
void put(std::vector<std::uint8_t>& image, std::size_t offset, T v) {
  std::memcpy(image.data() + offset, &v, sizeof v);
}

std::uint32_t growthFrom(int format) {
  std::uint32_t g = 0;
  for (const Step& s : kSteps) {
    if (s.version >= format) g += s.growth;
  }
  return g;
}

std::uint32_t headerLengthOf(int format) {
  for (const Step& s : kSteps) {
    if (s.version == format) return s.headerBefore;
  }
  return sizeof(PanelDefinitionHeader);
}

// One version's step: every byte moves up by the shift of the last insertion at or below it; the
// bytes opened at each insertion are zeros.
std::vector<std::uint8_t> applyStep(const std::vector<std::uint8_t>& image, const Step& step) {
  std::vector<std::uint8_t> grown(image.size() + step.growth, 0);
  std::size_t from = 0, shift = 0;
  for (const Insertion& row : kInsertions) {
    if (row.version != step.version) continue;
    const std::size_t until = row.oldPosition - 1;
    std::copy(image.begin() + from, image.begin() + until, grown.begin() + from + shift);
    from = until;
    shift = row.newPosition - row.oldPosition;
  }
  std::copy(image.begin() + from, image.end(), grown.begin() + from + shift);
  return grown;
}

// The tables the recomputation reads, each only when it lies wholly inside the image.
template <class T>
bool tableInside(const std::vector<std::uint8_t>& image, std::int64_t offset, std::int64_t count) {
  if (offset <= 0 || count <= 0) return true;
  return offset + count * std::int64_t{sizeof(T)} <= std::int64_t(image.size());
}

const ControlOffsetEntry* controlEntries(const std::vector<std::uint8_t>& image,
                                         const PanelDefinitionHeader& h) {
  return reinterpret_cast<const ControlOffsetEntry*>(image.data() +
                                                     h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE);
}

int countOf(std::int64_t offset, std::int64_t count) {
  return offset > 0 && count > 0 ? static_cast<int>(count) : 0;
}

bool shiftMaskPointers(std::vector<std::uint8_t>& image, const PanelDefinitionHeader& h, std::uint32_t g) {
  const int n = countOf(h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE, h.P2_MASK_COUNT);
  if (!tableInside<MaskPointerEntry>(image, h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE, n)) return false;
  for (int k = 0; k < n; ++k) {
    const std::size_t field =
        h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE + std::size_t(k) * sizeof(MaskPointerEntry);
    put<std::uint32_t>(image, field, at<std::uint32_t>(image, field) + g);
  }
  return true;
}

// 1-LENGTH: the time-out block is the last item of panel-1; else panel-1 ends with its last string.
bool panel1Length(const std::vector<std::uint8_t>& image, const PanelDefinitionHeader& h,
                  std::uint32_t& length) {
  if (h.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS > 0) {
    length = static_cast<std::uint32_t>(h.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS) + kTimeoutBlockLength;
    return true;
  }
  if (h.PANEL_1_OFFSETS.OFFSET_1_STRINGS <= 0) return true;
  const int n = countOf(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, h.P2_STRING_COUNT);
  if (!tableInside<StringPointerEntry>(image, h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, n)) return false;
  const auto* entries =
      reinterpret_cast<const StringPointerEntry*>(image.data() + h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE);
  std::int64_t last = 0, lastLength = 0;  // the first string with the greatest position
  for (int i = 0; i < n; ++i) {
    if (entries[i].STRING_OFFSET > last) {
      last = entries[i].STRING_OFFSET;
      lastLength = entries[i].STRING_LENGTH;
    }
  }
  // A panel without any placed string has an empty strings part: panel-1 ends where it begins.
  length =
      static_cast<std::uint32_t>(h.PANEL_1_OFFSETS.OFFSET_1_STRINGS + (last > 0 ? last - 1 + lastLength : 0));
  return true;
}

// Where the last part that the control entries name ends, at least 1: `extend` moves the running
// end on over one entry, and answers false for an image that cannot be read.
template <class Extend>
bool endOverControls(const std::vector<std::uint8_t>& image, const PanelDefinitionHeader& h,
                     std::uint32_t& length, Extend extend) {
  const int n = countOf(h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE, h.P2_CONTROL_COUNT);
  if (!tableInside<ControlOffsetEntry>(image, h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE, n))
    return false;
  std::int64_t running = 0;
  for (int i = 0; i < n; ++i) {
    if (!extend(controlEntries(image, h)[i], running)) return false;
  }
  length = static_cast<std::uint32_t>(std::max<std::int64_t>(running, 1));
  return true;
}

// 4-LENGTH: where the last field of panel-4 ends, at least 1.
bool panel4Length(const std::vector<std::uint8_t>& image, const PanelDefinitionHeader& h,
                  std::uint32_t& length) {
  return endOverControls(image, h, length, [](const ControlOffsetEntry& c, std::int64_t& running) {
    if (c.P2_C_DATA_POINTER > running) running = std::int64_t{c.P2_C_DATA_POINTER} - 1 + c.P2_C_DATA_LENGTH;
    return true;
  });
}

// 3-LENGTH: where the last list block of panel-3 ends, at least 1. List offsets count from 0, so
// a block that begins right where the one before it ends still extends panel-3. Type 21 is
// carried as the older generators wrote it.
bool panel3Length(const std::vector<std::uint8_t>& image, const PanelDefinitionHeader& h,
                  std::uint32_t& length) {
  return endOverControls(image, h, length, [&](const ControlOffsetEntry& c, std::int64_t& running) {
    const auto t = c.P2_C_CONTROL_TYPE;
    if (!hasListBlock(t) && t != ControlType::kOlderList) return true;
    const std::int64_t record =
        std::int64_t{h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS} + c.P2_C_CTRL_OFFSET;
    if (h.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS <= 0 || record + 8 > std::int64_t(image.size()))
      return false;
    const auto listOffset = at<std::int32_t>(image, std::size_t(record));
    const auto listLength = at<std::int32_t>(image, std::size_t(record) + 4);
    if (listOffset >= running) running = std::int64_t{listOffset} + listLength;
    return true;
  });
}

bool recompute(std::vector<std::uint8_t>& image, std::uint32_t g) {
  for (std::size_t field = kFirstOffset2; field < kEndOffset2; field += 4) {
    const auto v = at<std::int32_t>(image, field);
    if (v > 0) put<std::uint32_t>(image, field, static_cast<std::uint32_t>(v) + g);
  }
  // The tables' places and counts are read once, before any entry is adjusted: a hostile image may
  // put a table over the header, where adjusting its entries would move the table itself.
  PanelDefinitionHeader h;
  std::memcpy(&h, image.data(), sizeof h);
  std::uint32_t p1 = h.P1_LENGTH;
  std::uint32_t p3 = 0, p4 = 0;
  if (!shiftMaskPointers(image, h, g) || !panel1Length(image, h, p1) || !panel4Length(image, h, p4) ||
      !panel3Length(image, h, p3)) {
    return false;
  }
  put(image, offsetof(PanelDefinitionHeader, P1_LENGTH), p1);
  put(image, offsetof(PanelDefinitionHeader, P3_LENGTH), p3);
  put(image, offsetof(PanelDefinitionHeader, P4_LENGTH), p4);
  return true;
}

}  // namespace

int definitionFormat(std::int16_t structureType) {
  return structureType <= -7 ? -structureType : 6;
}

std::optional<std::uint32_t> upgradedLength(std::span<const std::uint8_t, 6> start) {
  std::int16_t type;
  std::uint32_t length;
  std::memcpy(&type, start.data(), sizeof type);
  std::memcpy(&length, start.data() + offsetof(PanelDefinitionHeader, P2_LENGTH), sizeof length);
  const int format = definitionFormat(type);
  if (format > kNewestFormat) return std::nullopt;
  const std::uint32_t g = growthFrom(format);
  // An image must hold its own header, and grown it must still fit the largest image: callers
  // size their areas by the answer, and an area shorter than a header is read past.
  if (length < headerLengthOf(format) || length > kLargestImage - g) return std::nullopt;
  return length + g;
}

std::int32_t upgradeDefinition(std::span<std::uint8_t> area) {
  if (area.size() < 6) return kUpgradeRefused;
  const auto grownLength = upgradedLength(area.first<6>());
  if (!grownLength || *grownLength > area.size()) return kUpgradeRefused;
  std::int16_t type;
  std::memcpy(&type, area.data(), sizeof type);
  const int format = definitionFormat(type);
  if (format >= 8) return kUpgradeDone;  // formats 8 and 9 share the current layout

  std::uint32_t length;
  std::memcpy(&length, area.data() + offsetof(PanelDefinitionHeader, P2_LENGTH), sizeof length);
  std::vector<std::uint8_t> image(area.begin(), area.begin() + length);
  const std::uint16_t savedLevel = static_cast<std::uint16_t>(type);
  if (format == 6 && at<std::int16_t>(image, kFormat6Level) < 6)
    put<std::int32_t>(image, kFormat6TimeoutOffset, 0);

  std::uint32_t g = 0;
  for (const Step& s : kSteps) {
    if (s.version < format) continue;
    image = applyStep(image, s);
    g += s.growth;
    put<std::uint32_t>(image, offsetof(PanelDefinitionHeader, P2_LENGTH), length + g);
  }
  if (!recompute(image, g)) return kUpgradeRefused;
  // A format-6 image keeps the runtime level of its first word as its version; a format-7
  // image's own version has moved into place with its header.
  if (format == 6) put(image, offsetof(PanelDefinitionHeader, P2_VERSION), savedLevel);
  put(image, offsetof(PanelDefinitionHeader, P2_STRUCTURE_TYPE), kCurrentStructureType);
  std::copy(image.begin(), image.end(), area.begin());
  return kUpgradeDone;
}

}  // namespace qv

extern "C" std::int32_t QV_REFMT(void* image) try {
  auto* bytes = static_cast<std::uint8_t*>(image);
  const auto grown = qv::upgradedLength(std::span<const std::uint8_t, 6>(bytes, 6));
  if (!grown) return qv::kUpgradeRefused;
  // The caller sized the area with QV_REFMT_SIZE. The upgrade works in a second area; without
  // memory for it the image stays as it is.
  try {
    return qv::upgradeDefinition({bytes, *grown});
  } catch (...) {
    return qv::kUpgradeRefused;
  }
} catch (...) {
  return 20;
}

extern "C" std::int32_t QV_REFMT_SIZE(const void* image, std::int32_t* size) try {
  const auto grown =
      qv::upgradedLength(std::span<const std::uint8_t, 6>(static_cast<const std::uint8_t*>(image), 6));
  if (!grown) return qv::kUpgradeRefused;
  *size = static_cast<std::int32_t>(*grown);
  return qv::kUpgradeDone;
} catch (...) {
  return 20;
}
