// The definition image into the model, once per load: unpacked and upgraded by the runtime's own
// entries, widened where an old packer revision left fields out, its header copied into the
// header record and its tables taken apart. Every table is read through the image's bounded view
// and written only as far as the model's record holds; what does not fit is a repair.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/reader/load_run.h"
#include "runtime/entries.h"
#include "runtime/records/definition_packing.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_definition.h"

namespace qv::reader {
namespace {

using namespace qv::model;

constexpr std::size_t kHeaderLength = sizeof(PanelDefinitionHeader);
// Both offset blocks are copied in one go from PANEL_1_OFFSETS on, so the two must stay adjacent
// and in this order in the image header and in the header record alike.
constexpr std::size_t kOffsetBytes = sizeof(Panel1Offsets) + sizeof(Panel2Offsets);
constexpr int kCorrectedEntries = 16;  // mask pointer table to font table
constexpr std::size_t kSwitchBytes = 18;

// memcpy allows a value at an odd address. A read that would pass the end of the image gives zero,
// so callers need no length check of their own.
template <class T>
T word(const std::vector<std::uint8_t>& image, std::size_t at) {
  T v{};
  if (at + sizeof v <= image.size()) std::memcpy(&v, image.data() + at, sizeof v);
  return v;
}

// A write that would pass the end is dropped; the image is never lengthened here.
template <class T>
void putWord(std::vector<std::uint8_t>& image, std::size_t at, T v) {
  if (at + sizeof v <= image.size()) std::memcpy(image.data() + at, &v, sizeof v);
}

// g bytes at p: the bytes from p on move up, and the g bytes at p keep what they held.
void insertAt(std::vector<std::uint8_t>& image, std::size_t p, std::size_t g) {
  // A short image is filled with zeros first, so that there are g bytes at p to copy.
  if (image.size() < p + g) image.resize(p + g, 0);
  // The bytes are copied out first because insert may not take its source from the vector it
  // changes. With p = 6 and g = 6, the old bytes 6 to 11 end up both at 6 to 11 and at 12 to 17.
  std::vector<std::uint8_t> copy(image.begin() + static_cast<std::ptrdiff_t>(p),
                                 image.begin() + static_cast<std::ptrdiff_t>(p + g));
  image.insert(image.begin() + static_cast<std::ptrdiff_t>(p), copy.begin(), copy.end());
}

// Walks neighbouring 32-bit members as an array, so their order and number in Panel2Offsets
// matter. Zero and negative entries stay as they are, since takeTables reads an entry of zero or
// less as a table that is not there.
void correct(Panel2Offsets& offsets, std::int64_t gap) {
  std::int32_t* entries = &offsets.OFFSET_2_MASK_POINTER_TABLE;
  for (int k = 0; k < kCorrectedEntries; ++k)
    if (entries[k] > 0) entries[k] = static_cast<std::int32_t>(std::min<std::int64_t>(entries[k] + gap, INT32_MAX));
}

int rounded(double v) {
  return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

}  // namespace

void LoadRun::completeImage() {
  // The flag is set before any check, so an image that failed is not tried a second time.
  if (imageDone_) return;
  imageDone_ = true;
  if (helpKind_ != 0) writeHelpRecord();
  if (!areas_[1] || !areas_[2] || !areas_[3]) {
    r.file.PFB_LOAD_STATUS = kLoadNotAPanel;
    ended_ = true;
    return;
  }
  if (!expandImage()) {
    r.file.PFB_LOAD_STATUS = kLoadUnreadable;
    ended_ = true;
    return;
  }
  // The order from here on matters: widening settles the offsets and the length, takeHeader then
  // reads and bounds the counts, and the later steps use those offsets and counts to find and size
  // their tables.
  widenImage();
  takeHeader();
  takeStrings();
  takeMenus();
  takeMasks();
  takeControls();
  takeTables();
  resolveColors();
  repairStringCells();
}

// Images of revisions before 12 have no packed length: they were never packed, and their first
// word is no structure type the runtime's upgrade could read.
bool LoadRun::expandImage() {
  if (r.header.PACKER_REVISION < 12) {
    if (image_.size() < 6) return false;
    // Bytes 6 to 11 become room for a zero 32-bit word at 6 and the type at 10, where takeHeader
    // looks for it; what stood at 6 now starts at 12. The table offsets still count from the old
    // layout, so gap_ keeps the six bytes for widenImage and takeMasks.
    insertAt(image_, 6, 6);
    gap_ = 6;
    putWord<std::uint32_t>(image_, 6, 0);
    putWord<std::int16_t>(image_, 10, word<std::int16_t>(image_, 0));
    return true;
  }
  if (image_.size() < 6) return false;
  std::int32_t size = 0;
  // An image whose upgraded size is below a whole header is refused, because the header fields are
  // read at fixed offsets.
  if (QV_REFMT_SIZE(image_.data(), &size) != 0 || size < static_cast<std::int32_t>(kHeaderLength)) return false;
  const auto length = word<std::uint32_t>(image_, offsetof(PanelDefinitionHeader, P2_LENGTH));
  const auto packed = word<std::uint32_t>(image_, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH));
  // Not packed and already as long as the upgrade would make it: the image is used as it stands,
  // brought to exactly its stated length by cutting or by zeros.
  if (packed == 0 && static_cast<std::uint32_t>(size) == length) {
    image_.resize(std::max(image_.size(), static_cast<std::size_t>(length)), 0);
    image_.resize(length);
    return true;
  }
  // The runtime's entries take the lengths from the image itself: both areas are given the
  // largest room those lengths can claim.
  const std::int16_t type = word<std::int16_t>(image_, 0);
  image_.resize(std::max(image_.size(), packedLengthBound(kLargestImage, type)), 0);
  std::vector<std::uint8_t> block(std::max<std::size_t>(static_cast<std::size_t>(size), kLargestImage), 0);
  if (packed > 0) {
    QK_UNPACK(image_.data(), block.data());
    // The length inside the unpacked block must equal the one read before unpacking; a difference
    // means the data did not unpack to the image it claims to be.
    if (word<std::uint32_t>(block, offsetof(PanelDefinitionHeader, P2_LENGTH)) != length) return false;
  } else {
    // An image that is not packed still goes into the larger block, because the upgrade works in
    // place and may lengthen it.
    std::memcpy(block.data(), image_.data(), std::min(block.size(), image_.size()));
  }
  if (QV_REFMT(block.data()) != 0) return false;
  // Drops the spare room, so that the image's size is again its real length.
  block.resize(static_cast<std::size_t>(size));
  image_ = std::move(block);
  return true;
}

void LoadRun::widenImage() {
  PanelHeaderRecord& h = r.header;
  const std::int16_t rev = h.PACKER_REVISION;
  // Guarantees a whole header before the copy below, which has no bounds check of its own.
  if (image_.size() < kHeaderLength) image_.resize(kHeaderLength, 0);
  std::memcpy(&h.PANEL_1_OFFSETS, image_.data() + offsetof(PanelDefinitionHeader, PANEL_1_OFFSETS),
              kOffsetBytes);
  // Offsets are moved once for the six bytes of expandImage and again below for the bytes inserted
  // here. In revision 6 a stored offset of 1000 becomes 1006 and then 1018, and gap_ ends at 18.
  correct(h.PANEL_2_OFFSETS, gap_);
  std::size_t g = 0;
  if (rev < 5) {
    insertAt(image_, 86, g = 16);
  } else if (rev <= 7) {
    insertAt(image_, 90, g = 12);
  }
  correct(h.PANEL_2_OFFSETS, static_cast<std::int64_t>(g));
  gap_ += static_cast<std::int64_t>(g);
  // The view of the image is bounded by its own length, which now is the widened one.
  putWord<std::uint32_t>(image_, offsetof(PanelDefinitionHeader, P2_LENGTH), static_cast<std::uint32_t>(image_.size()));
}

void LoadRun::takeHeader() {
  PanelHeaderRecord& h = r.header;
  const std::int16_t rev = h.PACKER_REVISION;
  const auto at = [this](std::size_t offset) { return word<std::int16_t>(image_, offset); };
  const auto at4 = [this](std::size_t offset) { return word<std::int32_t>(image_, offset); };
  // The sign is dropped. The value is widened to int first, so that -32768 has an absolute value,
  // which is then cut to 32767.
  h.P2_TYPE = static_cast<std::int16_t>(std::min(std::abs(static_cast<int>(at(10))), 32767));
  h.P2_PRIVATE_STYLES = rev >= 6 ? at(190) : std::int16_t{0};
  h.P2_LONGEST_STRING = at4(192);
  h.P2_LANGUAGE_COUNT = at(196);
  h.P2_PAGE_COUNT = at(198);
  h.P2_CONTROL_COUNT = at(200);
  h.P2_FIELD_COUNT = at(202);
  h.P2_MENU_ITEM_COUNT = at(206);
  h.P2_PAINT_COUNT = at(208);
  h.P2_EXTRA_STRING_COUNT = at4(210);
  h.P2_PER_LANG_SPT_COUNT = at4(214);
  h.P2_STRING_COUNT = at4(218);
  h.P2_STYLE_EX = at4(222);
  h.P2_STYLE = at4(226);
  h.P2_MAX_WIDTH = at4(230);
  h.P2_MAX_HEIGHT = at4(234);
  // Fills P2_CUST_TABBING and the members behind it from image bytes 238 to 255, so the order of
  // those members must match the image.
  if (rev >= 3) std::memcpy(&h.P2_CUST_TABBING, image_.data() + 238, kSwitchBytes);
  if (rev < 18) {
    h.P2_BASE_COLOR = 0;
    h.P2_EDIT_PIXLS_WIDTH = 0;
    h.P2_EDIT_PIXLS_HEIGHT = 0;
  }
  if (rev >= 8) {
    h.P2_TOOL_TIP_COUNT = at(258);
    h.P2_STATUSBAR_CELLS = at(260);
    h.P2_FIRST_MAIN_MENU_CELL = at(262);
  }
  if (rev >= 26) {
    h.P2_24BIT_COLOR_COUNT = at(264);
    std::memcpy(h.P2_SPARE_COUNTERS, image_.data() + 266, sizeof h.P2_SPARE_COUNTERS);
    std::memcpy(h.P2_SPARE_FIXED_PART, image_.data() + 286, sizeof h.P2_SPARE_FIXED_PART);
  }
  // Converts older sizes by fixed factors: a width of 90 becomes 600 and a height of 26 becomes
  // 160. Revisions 10 to 14 need this for main panels only, so P2_TYPE must be set by now.
  if (rev < 10 || (rev <= 14 && isMainPanelType(h.P2_TYPE))) {
    h.P2_MAX_WIDTH = rounded(h.P2_MAX_WIDTH * 4.0 * 10.0 / 6.0);
    h.P2_MAX_HEIGHT = rounded(h.P2_MAX_HEIGHT * 8.0 * 10.0 / 13.0);
  }
  // Counts the model's records cannot hold are cut to what they hold.
  struct Bound {
    std::int16_t* count;
    int low, high;
    std::string_view what;
  };
  // Later loops index fixed arrays with these counts, so they must be bounded before any table is
  // read. Languages have a lower bound of 1: a stored 0 is taken as 1.
  const Bound bounds[] = {{&h.P2_LANGUAGE_COUNT, 1, kLanguageLimit, "Languages"},
                          {&h.P2_CONTROL_COUNT, 0, kControlLimit, "Controls"},
                          {&h.P2_MENU_ITEM_COUNT, 0, kMenuElementLimit, "Menu elements"},
                          {&h.P2_PAGE_COUNT, 0, 32, "Pages"},
                          {&h.P2_STATUSBAR_CELLS, 0, kStatusCellLimit, "Status-bar cells"},
                          {&h.P2_24BIT_COLOR_COUNT, 0, kPanelColorLimit, "Colours"}};
  for (const Bound& b : bounds)
    if (*b.count < b.low || *b.count > b.high) {
      repair({"The panel image holds a count the editor cannot take:",
              std::string(b.what) + " " + std::to_string(*b.count) + ", taken as " +
                  std::to_string(std::clamp<int>(*b.count, b.low, b.high))});
      *b.count = static_cast<std::int16_t>(std::clamp<int>(*b.count, b.low, b.high));
    }
  // Handled apart from the table above because this count is 32 bits wide.
  if (h.P2_STRING_COUNT < 0 || h.P2_STRING_COUNT > kStringCellLimit) {
    repair({"The panel image holds a count the editor cannot take:",
            "Strings " + std::to_string(h.P2_STRING_COUNT) + ", taken as " +
                std::to_string(std::clamp(h.P2_STRING_COUNT, 0, kStringCellLimit))});
    h.P2_STRING_COUNT = std::clamp(h.P2_STRING_COUNT, 0, kStringCellLimit);
  }
}

// Returns how many bytes the image really supplied; the rest of the target is zero. A negative
// position keeps its alignment: at = -2 with n = 6 puts image bytes 0 to 3 at target bytes 2 to 5
// and returns 4. The target must have room for n bytes.
std::int64_t LoadRun::imageRead(std::int64_t at, void* to, std::int64_t n) const {
  std::memset(to, 0, static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
  const DefinitionView view(image_);
  const std::int64_t from = std::max<std::int64_t>(at, 0);
  const std::int64_t end = std::min<std::int64_t>(at + n, static_cast<std::int64_t>(view.length()));
  if (end <= from) return 0;
  const auto bytes = view.range(from, end - from);
  std::memcpy(static_cast<std::uint8_t*>(to) + (from - at), bytes.data(), bytes.size());
  return end - from;
}

std::int16_t LoadRun::imageWord(std::int64_t at) const {
  std::int16_t v = 0;
  imageRead(at, &v, sizeof v);
  return v;
}

void LoadRun::takeStrings() {
  PanelHeaderRecord& h = r.header;
  const std::int64_t n = std::int64_t{h.P2_STRING_COUNT} * sizeof(StringCell);
  if (n > 0 && imageRead(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, r.strings.CELLS, n) < n)
    repair({"The string pointers lie partly outside the panel image;", "the missing ones are empty."});
  h.STRING_POOL_USED = 0;
  // The last cell with text decides how much of the pool is in use. Offsets count from 1, so
  // offset 101 with length 20 gives 120. Without such a cell the pool counts as empty.
  for (int c = h.P2_STRING_COUNT; c >= 1; --c) {
    const StringCell& cell = r.strings.CELLS[c - 1];
    if (cell.OFFSET > 0 && cell.LENGTH > 0) {
      h.STRING_POOL_USED = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{cell.OFFSET} + cell.LENGTH - 1, kStringPoolSize));
      break;
    }
  }
}

void LoadRun::takeMenus() {
  PanelHeaderRecord& h = r.header;
  // A stored element is 10 or 16 bytes followed by a 4-byte pointer, so the stride is 14 or 20;
  // the buffer below holds the larger.
  const int length = h.PACKER_REVISION < 7 ? 10 : 16;
  const std::int64_t stride = length + 4;
  std::int64_t at = h.PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS;
  bool outside = false;
  for (int e = 1; e <= h.P2_MENU_ITEM_COUNT; ++e, at += stride) {
    model::MenuElement& m = element(r.menus, e);
    std::memset(&m, 0, sizeof m);
    std::memset(&m, ' ', 16);
    std::uint8_t stored[20];
    // The read stands left of the || so that it still runs for each element after one has been
    // found outside.
    outside = imageRead(at, stored, stride) < stride || outside;
    std::memcpy(&m, stored, static_cast<std::size_t>(length));
    // The shorter form lacks these three fields, which would otherwise keep the blanks set above.
    if (length < 16) m.P2_ME_BMP = m.P2_ME_BMP_CHKED = m.P2_ME_TOOLBAR = 0;
    std::int32_t pointer;
    std::memcpy(&pointer, stored + length, sizeof pointer);
    const bool opensMenu = m.P2_ME_TYPE == kMenuBar || m.P2_ME_TYPE == kMenuPanelContext ||
                           m.P2_ME_TYPE == kMenuControlContext;
    // Such an element has no event, so menuName is not asked and no event name is used up.
    if (m.P2_ME_ID == 0 && opensMenu) {
      setText(m.ME_88_NAME, kNoConditionName);
      continue;
    }
    setText(m.ME_88_NAME, menuName(m.P2_ME_ID));
    m.SWITCH_FLAG = pointer != 0 ? 'Y' : ' ';
  }
  if (outside) repair({"The menu elements lie partly outside the panel image;", "the missing ones are empty."});
}

// Each event's name is given out once, in the order of events_, so the order of the calls decides
// which element gets which name. When all events with this id are used, the last one's name gets
// the number of matches: A and B both used give B-2. After 9 the digit goes on with 0.
std::string LoadRun::menuName(std::int16_t id) {
  std::string candidate;
  char counter = '0';
  for (EventName& e : events_) {
    if (e.id != id) continue;
    if (!e.used) {
      e.used = true;
      return e.name;
    }
    candidate = e.name;
    counter = counter == '9' ? '0' : static_cast<char>(counter + 1);
  }
  if (!candidate.empty()) {
    const std::string name = std::string(trimmed(candidate)) + "-" + counter;
    return name.substr(0, std::min<std::size_t>(name.size(), sizeof(model::MenuElement::ME_88_NAME)));
  }
  // Only the last four digits are kept, without sign: -12345 gives 2345.
  const std::string digits = zeroPadded(std::abs(static_cast<int>(id)) % 10000, 4);
  repair({"Event Id " + digits + " can not be matched - generated name used"});
  return "EVENT-ID-" + digits;
}

void LoadRun::takeMasks() {
  PanelHeaderRecord& h = r.header;
  if (h.PACKER_REVISION < 5) return;
  int count = imageWord(offsetof(PanelDefinitionHeader, P2_MASK_COUNT));
  if (count < 0 || count > kMaskLimit) {
    repair({"The panel image holds a count the editor cannot take:",
            "Masks " + std::to_string(count) + ", taken as " + std::to_string(std::clamp(count, 0, kMaskLimit))});
    count = std::clamp(count, 0, kMaskLimit);
  }
  for (int k = 0; k < count; ++k) {
    MaskPointerEntry p;
    imageRead(h.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE + std::int64_t{k} * sizeof p, &p, sizeof p);
    // Stored mask positions count from 1 in the old layout; with gap_ at 18, a pointer of 1001
    // becomes position 1018.
    masks_.push_back({std::int64_t{p.P2_MPTR} - 1 + gap_, p.P2_MLNG});
  }
}

void LoadRun::takeTables() {
  PanelHeaderRecord& h = r.header;
  const Panel2Offsets& o = h.PANEL_2_OFFSETS;
  const std::int16_t rev = h.PACKER_REVISION;
  // The page flags go back into the page table the generator takes them from.
  for (int k = 0; k < h.P2_PAGE_COUNT && o.OFFSET_2_PSPAGE_TABLE > 0; ++k)
    imageRead(o.OFFSET_2_PSPAGE_TABLE + 4 * std::int64_t{k}, &r.pages.PAGE_FLAGS[k], sizeof r.pages.PAGE_FLAGS[k]);
  if (rev >= 11 && h.P2_STATUSBAR_CELLS > 0)
    imageRead(o.OFFSET_2_STATUS_BAR_DEF, h.STATUS_BAR_CELLS, std::int64_t{h.P2_STATUSBAR_CELLS} * 6);
  if (rev >= 24 && o.OFFSET_2_ARRAY_TABLE > 0) {
    std::int16_t count = 0;
    imageRead(o.OFFSET_2_ARRAY_TABLE, &count, sizeof count);
    // Unlike the other counts, a bad array count is not cut to the limit but drops the whole
    // table.
    if (count < 0 || count > kArrayLimit) {
      repair({"The panel image holds a count the editor cannot take:",
              "Arrays " + std::to_string(count) + ", taken as 0"});
      count = 0;
    }
    h.ARRAY_COUNT = count;
    // The definitions start behind the 2-byte count.
    if (count > 0) imageRead(o.OFFSET_2_ARRAY_TABLE + 2, h.ARRAYS, std::int64_t{count} * sizeof(ArrayDefinition));
  }
  // Reads the 2 lead bytes and 3 bytes for each colour in one go, 32 bytes for 10 colours, so the
  // colour entries must directly follow COLOR_TABLE_LEAD in the record.
  if (rev >= 26 && o.OFFSET_2_COLOR_TABLE > 0 && h.P2_24BIT_COLOR_COUNT > 0)
    imageRead(o.OFFSET_2_COLOR_TABLE, &h.COLOR_TABLE_LEAD, 2 + std::int64_t{h.P2_24BIT_COLOR_COUNT} * 3);
}

void LoadRun::repairStringCells() {
  PanelHeaderRecord& h = r.header;
  const Panel2Offsets& o = h.PANEL_2_OFFSETS;
  struct Class {
    std::int32_t offset;
    std::int64_t count;
    std::int64_t least;  // the count above which a shift is repaired
    std::string_view label;
  };
  // The order is that of the cells within a language, since each class starts where the counts
  // before it end.
  const Class classes[] = {{o.OFFSET_2_SPT_MENU, h.P2_MENU_ITEM_COUNT, 0, "Menu text."},
                           {o.OFFSET_2_SPT_CONTROL_LABELS, h.P2_CONTROL_COUNT, 0, "Control-labels."},
                           {o.OFFSET_2_SPT_FIELD_HELP, h.P2_FIELD_COUNT, 0, "Field-tips."},
                           {o.OFFSET_2_SPT_PAGE_TITLES, h.P2_PAGE_COUNT, 1, "Page-Labels."},
                           {o.OFFSET_2_SPT_EXTRA_STRINGS, h.P2_EXTRA_STRING_COUNT, 0, "Extra-Strings."},
                           {o.OFFSET_2_SPT_TOOLTIPS, h.P2_TOOL_TIP_COUNT, 0, "Menu Tooltips."}};
  const std::int64_t perLanguage = h.P2_PER_LANG_SPT_COUNT;
  // Cell 1 is the title, so the first class is expected at cell 2.
  std::int64_t expected = 2;
  for (const Class& c : classes) {
    // Cells are 6 bytes long and numbered from 1. With the title at 1000 and three menu elements,
    // the control labels are expected at cell 5; an offset of 1036 puts them at cell 7, and they
    // move down by two.
    const std::int64_t actual = (std::int64_t{c.offset} - o.OFFSET_2_SPT_TITLE) / 6 + 1;
    if (actual > expected && c.count > c.least) {
      repair({"Strings were corrupted and repaired. Check " + std::string(c.label)});
      for (int l = 1; l <= h.P2_LANGUAGE_COUNT; ++l)
        for (std::int64_t j = 0; j < c.count; ++j) {
          const std::int64_t to = (l - 1) * perLanguage + expected + j;
          const std::int64_t from = (l - 1) * perLanguage + actual + j;
          if (to < 1 || from < 1 || to > kStringCellLimit || from > kStringCellLimit) break;
          // The target lies below the source, so going upward reads each cell before it is
          // overwritten.
          r.strings.CELLS[to - 1] = r.strings.CELLS[from - 1];
        }
    }
    expected += std::max<std::int64_t>(c.count, 0);
  }
}

}  // namespace qv::reader
