// Assembles the definition image and panel-1 of a described panel, table by table in the order the
// editor's generator writes them.
#include "tests/support/panel_builder.h"

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_areas.h"

namespace qv::builder {
namespace {

// In a main panel the first field's data pointer is this size plus 1, because the globals fill the
// head of panel-4. In other panels it is 1.
constexpr std::uint32_t kMainPanelGlobals = sizeof(MainPanelGlobals);
// List blocks of a main panel start at offset 6 of panel-3, behind these bytes. Those of other
// panels start at offset 0.
constexpr std::uint32_t kSignCharacters = 6;
constexpr std::size_t kAttributeEntry = 5;
constexpr std::size_t kMenuSwitches = 2;

// Copies the record byte for byte, padding included, so T has to be trivially copyable and laid
// out exactly as the table entry. The result is the offset at which the record starts.
template <class T>
std::size_t append(std::vector<std::uint8_t>& image, const T& record) {
  const std::size_t at = image.size();
  const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
  image.insert(image.end(), p, p + sizeof(T));
  return at;
}

// A language without a text of its own gets the empty string, which Strings::add turns into a zero
// pointer entry. The reference returned is to the caller's texts or to a static, not to a
// temporary.
const std::string& textIn(const Texts& texts, std::size_t language) {
  static const std::string empty;
  return language < texts.size() ? texts[language] : empty;
}

// The strings part of panel-1 and the pointer entries of every language, kind after kind.
struct Strings {
  std::string part;
  // Takes one entry for each call of add, even for an empty text, because an entry is found by its
  // position and not by a key.
  std::vector<StringPointerEntry> pointers;
  std::int32_t longest = 0;

  // Offsets count from 1 within the strings part, so 0 is free to mean "no text". Adding "AB", ""
  // and "C" gives the entries {1, 2}, {0, 0} and {3, 1}, the part "ABC" and a longest length of 2.
  void add(const std::string& text) {
    StringPointerEntry e{0, 0};
    if (!text.empty()) {
      e.STRING_OFFSET = static_cast<std::int32_t>(part.size() + 1);
      e.STRING_LENGTH = static_cast<std::int16_t>(text.size());
      part += text;
      longest = std::max<std::int32_t>(longest, static_cast<std::int32_t>(text.size()));
    }
    pointers.push_back(e);
  }
};

}  // namespace

ControlSpec& ControlSpec::at(std::uint32_t x, std::uint32_t y, std::int32_t cx, std::int32_t cy) {
  entry_.P2_C_X = x;
  entry_.P2_C_Y = y;
  entry_.P2_C_CXDLGUNITS = cx;
  entry_.P2_C_CYDLGUNITS = cy;
  return *this;
}

ControlSpec& ControlSpec::style(std::uint32_t style, std::uint32_t styleEx) {
  entry_.P2_C_STYLE = style;
  entry_.P2_C_STYLEEX = styleEx;
  return *this;
}

// Setting a length is what makes the control a field: build() tests whether a length is present,
// not its value. Only fields get an attribute number, a place in panel-4 and a help text.
ControlSpec& ControlSpec::field(std::uint16_t length, char dataType) {
  fieldLength_ = length;
  entry_.P2_C_DATA_TYPE = dataType;
  return *this;
}

ControlSpec& ControlSpec::mask(std::uint8_t number) {
  entry_.P2_C_MASK_NUMB = number;
  return *this;
}

// Flags are numbered from 1 and stored from the highest bit of the first byte on: flag 1 is 0x80
// of byte 0, flag 10 is 0x40 of byte 1. Numbers outside 1 to 16 are ignored, and later calls add
// flags without clearing earlier ones.
ControlSpec& ControlSpec::flags(std::initializer_list<int> numbers) {
  for (const int n : numbers) {
    if (n >= 1 && n <= 16)
      entry_.P2_C_FLD_PROC_OP[(n - 1) / 8] |= static_cast<unsigned char>(0x80 >> ((n - 1) % 8));
  }
  return *this;
}

ControlSpec& ControlSpec::page(std::uint16_t number) {
  entry_.P2_C_PSPAGEID = number;
  return *this;
}

ControlSpec& ControlSpec::menuElement(std::uint16_t number) {
  entry_.P2_C_MENU_ELEMENT = number;
  return *this;
}

ControlSpec& ControlSpec::color(unsigned char first, unsigned char second) {
  entry_.P2_C_COLOR_DATA[0] = first;
  entry_.P2_C_COLOR_DATA[1] = second;
  return *this;
}

ControlSpec& ControlSpec::font(std::uint8_t number) {
  entry_.P2_C_FONT_NUMBER = number;
  return *this;
}

ControlSpec& ControlSpec::label(Texts texts) {
  label_ = std::move(texts);
  return *this;
}

ControlSpec& ControlSpec::help(Texts texts) {
  help_ = std::move(texts);
  return *this;
}

// The item size is that of the item alone. The extra byte that each item has in the selection area
// is added by build().
ControlSpec& ControlSpec::list(std::int16_t maxItems, std::int16_t itemSize) {
  maxItems_ = maxItems;
  itemSize_ = itemSize;
  return *this;
}

ControlSpec& ControlSpec::items(char dataType, std::uint8_t mask) {
  itemType_ = dataType;
  itemMask_ = mask;
  return *this;
}

ControlSpec& ControlSpec::rangeSeparator(char separator) {
  rangeSeparator_ = separator;
  return *this;
}

// Shares the item count and item size with list(), so the later of the two calls decides them. The
// size is worked out from the item head plus the value and extra lengths.
ControlSpec& ControlSpec::tree(const TreeSpec& spec, std::int16_t maxItems) {
  tree_ = spec;
  maxItems_ = maxItems;
  itemSize_ = static_cast<std::int16_t>(sizeof(TreeItemHead) + spec.valueLength + spec.extraLength);
  return *this;
}

// These bytes reach the definition image only for list views and static images. For other control
// types build() does not look at them.
ControlSpec& ControlSpec::recordBytes(std::vector<std::uint8_t> bytes) {
  recordBytes_ = std::move(bytes);
  return *this;
}

// The length given here replaces the one build() would compute from the item count and size, and
// also moves the blocks of the controls that follow.
ControlSpec& ControlSpec::listBlock(std::int32_t length, std::int16_t commandOffset) {
  blockLength_ = length;
  commandOffset_ = commandOffset;
  return *this;
}

PanelBuilder::PanelBuilder(std::int16_t panelType, std::string_view name) : type_(panelType), name_(name) {}

PanelBuilder& PanelBuilder::languages(std::uint16_t count) {
  languages_ = count;
  return *this;
}

PanelBuilder& PanelBuilder::title(Texts texts) {
  title_ = std::move(texts);
  return *this;
}

PanelBuilder& PanelBuilder::size(std::int32_t maxWidth, std::int32_t maxHeight) {
  maxWidth_ = maxWidth;
  maxHeight_ = maxHeight;
  return *this;
}

PanelBuilder& PanelBuilder::style(std::uint32_t style, std::uint32_t styleEx) {
  style_ = style;
  styleEx_ = styleEx;
  return *this;
}

PanelBuilder& PanelBuilder::version(std::uint16_t version) {
  version_ = version;
  return *this;
}

PanelBuilder& PanelBuilder::timeout(char type, int seconds) {
  timeout_ = std::make_pair(type, seconds);
  return *this;
}

// Changes are kept and run in the order given, at the end of build(), so they override the values
// computed there. They alter the header alone: no table moves or grows with them.
PanelBuilder& PanelBuilder::adjust(std::function<void(PanelDefinitionHeader&)> change) {
  adjustments_.push_back(std::move(change));
  return *this;
}

// The reference is to the stored control, so settings chained onto it are what build() later
// reads. The order of these calls fixes the order of fields, list blocks, labels and control
// entries.
ControlSpec& PanelBuilder::control(std::uint16_t type) {
  return controls_.emplace_back(type);
}

// Returns the 1-based number of the mask, its place in the table. The other methods that add an
// entry and return an int number theirs in the same way.
int PanelBuilder::mask(std::vector<std::uint8_t> stored) {
  masks_.push_back(std::move(stored));
  return static_cast<int>(masks_.size());
}

int PanelBuilder::menu(MenuSpec spec) {
  menus_.push_back(std::move(spec));
  return static_cast<int>(menus_.size());
}

int PanelBuilder::page(Texts titleTexts, std::uint32_t flags) {
  pages_.emplace_back(std::move(titleTexts), flags);
  return static_cast<int>(pages_.size());
}

int PanelBuilder::extraString(Texts texts) {
  extras_.push_back(std::move(texts));
  return static_cast<int>(extras_.size());
}

// The caller picks the number, so gaps are filled with empty texts: setting number 3 first makes
// three entries, of which 1 and 2 have no string. Setting a number again replaces its texts.
PanelBuilder& PanelBuilder::toolTip(int number, Texts texts) {
  if (number < 1) return *this;
  if (toolTips_.size() < static_cast<std::size_t>(number)) toolTips_.resize(static_cast<std::size_t>(number));
  toolTips_[static_cast<std::size_t>(number - 1)] = std::move(texts);
  return *this;
}

// The cell and its texts go into two lists that must grow together, since the strings are matched
// to the cells by position.
int PanelBuilder::statusCell(std::uint16_t width, std::int16_t usage, Texts texts) {
  cells_.push_back(StatusBarCell{width, '\0', '\0', usage});
  cellTexts_.push_back(std::move(texts));
  return static_cast<int>(cells_.size());
}

int PanelBuilder::font(const FontEntry& font) {
  fonts_.push_back(font);
  return static_cast<int>(fonts_.size());
}

int PanelBuilder::arrayEntry(const ArrayEntry& entry) {
  arrays_.push_back(entry);
  return static_cast<int>(arrays_.size());
}

int PanelBuilder::color(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  colors_.push_back(ColorRgb{red, green, blue});
  return static_cast<int>(colors_.size());
}

PanelBuilder& PanelBuilder::backgroundOffset(std::int16_t offset) {
  backgroundOffset_ = offset;
  return *this;
}

// Works from the builder without changing it, so it can be called again after more settings. The
// fields are collected first because the help strings and the attribute table need them, and
// panel-1 is laid out before the image because the header records its offsets.
BuiltPanel PanelBuilder::build() const {
  const bool main = isMainPanelType(type_);
  BuiltPanel out;

  // Fields and list blocks, in control order.
  std::vector<ControlOffsetEntry> entries;
  std::vector<const ControlSpec*> fields;
  std::vector<std::vector<std::uint8_t>> records;
  // Data pointers count from 1 while list offsets count from 0. In a panel that is not a main
  // panel, fields of 10 and 5 characters get the pointers 1 and 11, and nextData ends at 16, which
  // makes panel-4 15 bytes long.
  std::uint32_t nextData = main ? kMainPanelGlobals + 1 : 1;
  std::uint32_t nextList = main ? kSignCharacters : 0;
  std::uint32_t heap = 0;
  for (const ControlSpec& c : controls_) {
    ControlOffsetEntry e = c.entry_;
    e.P2_C_CONTROL_TYPE = c.type_;
    if (c.fieldLength_) {
      fields.push_back(&c);
      e.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(fields.size());
      e.P2_C_DATA_POINTER = nextData;
      e.P2_C_DATA_LENGTH = *c.fieldLength_;
      nextData += *c.fieldLength_;
    }
    // Starts as zeros, so whatever is not set below stays zero. A type with record size 0 adds
    // nothing to the definitions and keeps the offset its entry already had.
    std::vector<std::uint8_t> record(typeRecordSize(c.type_), 0);
    if (hasListBlock(c.type_)) {
      ListHeader h{};
      h.LIST_OFFSET = static_cast<std::int32_t>(nextList);
      // The block is two leading bytes, one selection byte per item, then the items. With 10 items
      // of 20 bytes the selections start at 2, the items at 12, and the length is 2 + 10 * 21 =
      // 212.
      h.LIST_LENGTH = c.blockLength_.value_or(2 + c.maxItems_ * (1 + c.itemSize_));
      h.LIST_OFST_CUST = c.commandOffset_;
      h.LIST_OFST_SELS = 2;
      h.LIST_OFST_ITMS = static_cast<std::int16_t>(2 + c.maxItems_);
      h.LIST_MAX_ITEMS = c.maxItems_;
      h.LIST_ITEM_SIZE = c.itemSize_;
      std::memcpy(record.data(), &h, sizeof h);
      nextList += static_cast<std::uint32_t>(h.LIST_LENGTH);
    }
    if (c.type_ == ControlType::kListBox) {
      auto* r = reinterpret_cast<ListboxRuntimeRecord*>(record.data());
      r->LIST_DATA_TYPE = c.itemType_;
      r->LIST_MASK_NUMB = c.itemMask_;
    } else if (c.type_ == ControlType::kValidatedEdit) {
      reinterpret_cast<ValidationRuntimeRecord*>(record.data())->LIST_RANGE_SEP = c.rangeSeparator_;
    } else if (c.type_ == ControlType::kTreeView && c.tree_) {
      auto* r = reinterpret_cast<TreeviewRuntimeRecord*>(record.data());
      r->TREE_DATA_LNGH = c.tree_->valueLength;
      r->TREE_EXRTA_LNG = c.tree_->extraLength;
      r->TREE_SORT_SWIT = c.tree_->sort;
      r->TREE_EVNT_SNGL = c.tree_->eventSingle;
      r->TREE_EVNT_DBLC = c.tree_->eventDouble;
      r->TREE_DATA_TYPE = c.tree_->dataType;
      r->TREE_MASK_NUMB = c.tree_->mask;
    } else if (c.type_ == ControlType::kListView || c.type_ == ControlType::kStaticImage) {
      // A list view's record already holds the list header, so the given bytes go behind it; a
      // static image takes them from the start. Bytes beyond the record's end are dropped, and a
      // short input leaves zeros.
      const std::size_t from = c.type_ == ControlType::kListView ? sizeof(ListHeader) : 0;
      const std::size_t n = std::min(c.recordBytes_.size(), record.size() - from);
      std::copy_n(c.recordBytes_.begin(), n, record.begin() + static_cast<std::ptrdiff_t>(from));
    }
    if (!record.empty()) {
      // Relative to the start of the control definitions, not to the image. It holds because the
      // records are later written in this order with nothing between them.
      e.P2_C_CTRL_OFFSET = heap;
      heap += static_cast<std::uint32_t>(record.size());
      records.push_back(std::move(record));
    }
    entries.push_back(e);
  }
  // Neither area is ever given length 0, even for a panel without fields or lists.
  out.panel4Length = std::max<std::uint32_t>(nextData - 1, 1);
  out.panel3Length = std::max<std::uint32_t>(nextList, 1);

  // Strings, language after language, kind after kind.
  Strings s;
  // A language count of 0 still writes one block of strings, and keeps the division for
  // perLanguage valid. The header gets the count as it was set.
  const std::size_t languageBlocks = std::max<std::size_t>(languages_, 1);
  // The order of the kinds has to match the kindTable calls further down, because the header
  // stores only where each kind starts.
  for (std::size_t l = 0; l < languageBlocks; ++l) {
    s.add(textIn(title_, l));
    for (const MenuSpec& m : menus_) s.add(textIn(m.text, l));
    for (const ControlSpec& c : controls_) s.add(textIn(c.label_, l));
    for (const ControlSpec* f : fields) s.add(textIn(f->help_, l));
    for (const auto& p : pages_) s.add(textIn(p.first, l));
    for (const Texts& t : extras_) s.add(textIn(t, l));
    for (const Texts& t : toolTips_) s.add(textIn(t, l));
    for (const Texts& t : cellTexts_) s.add(textIn(t, l));
  }
  // Divides evenly, since each language adds the same number of entries, empty texts included. A
  // title, two labels and one help text make 4.
  const std::size_t perLanguage = s.pointers.size() / languageBlocks;

  // Panel-1: the fixed part, the page flags, the attribute table, the menu switches, the strings
  // and the time-out block.
  std::vector<char> p1(kPanel1FixedLength, '\0');
  // Points into the buffer of p1, so everything set through it must be set before the first
  // insert, which may move the buffer.
  auto& fixed = *reinterpret_cast<Panel1Fixed*>(p1.data());
  setText(fixed.PANEL_NAME, name_);
  fixed.WORKING_SET = 1;
  fixed.FIELD_COUNT = static_cast<std::int16_t>(fields.size());
  fixed.LANGUAGE_SELECTED = 1;
  fillText(fixed.MESSAGE_TEXT, ' ');
  const auto pageCount = static_cast<std::int16_t>(pages_.size());
  p1.insert(p1.end(), reinterpret_cast<const char*>(&pageCount),
            reinterpret_cast<const char*>(&pageCount) + 2);
  p1.insert(p1.end(), pages_.size(), '\0');
  const std::int32_t attributesAt = fields.empty() ? 0 : static_cast<std::int32_t>(p1.size());
  p1.insert(p1.end(), fields.size() * kAttributeEntry, '\0');
  std::vector<std::int32_t> switchAt;
  std::int32_t switchesAt = 0;
  for (const MenuSpec& m : menus_) {
    if (!m.switches) {
      switchAt.push_back(0);
      continue;
    }
    if (switchesAt == 0) switchesAt = static_cast<std::int32_t>(p1.size());
    // The switch pointer of a menu element counts from 1, whereas switchesAt in the header counts
    // from 0. If p1 holds 500 bytes, switchesAt is 500, and the first two elements with switches
    // get 501 and 503. An element without switches gets 0.
    switchAt.push_back(static_cast<std::int32_t>(p1.size() + 1));
    p1.insert(p1.end(), kMenuSwitches, 'N');
  }
  const auto stringsAt = static_cast<std::int32_t>(p1.size());
  p1.insert(p1.end(), s.part.begin(), s.part.end());
  std::int32_t timeoutsAt = 0;
  if (timeout_) {
    timeoutsAt = static_cast<std::int32_t>(p1.size());
    char block[6];
    block[0] = timeout_->first;
    setDigits(std::span<char>(block + 1, 5), timeout_->second);
    p1.insert(p1.end(), block, block + sizeof block);
  }
  out.panel1 = std::move(p1);

  // The image: header, then the tables in the generator's order.
  std::vector<std::uint8_t> img(sizeof(PanelDefinitionHeader), 0);
  // Filled apart from the image, whose buffer moves as it grows, and copied over the zeros at its
  // front once all offsets and counts are known.
  PanelDefinitionHeader h{};
  // Gives the current end of the image, so it must be called just before its table is appended. An
  // empty table gets offset 0.
  auto tableAt = [&](std::size_t count) { return count == 0 ? 0 : static_cast<std::int32_t>(img.size()); };
  h.OFFSET_2_MASK_POINTER_TABLE = tableAt(masks_.size());
  // Room for the mask pointers is left here and filled when the masks themselves are written,
  // because only then are their positions known.
  const std::size_t maskPointersAt = img.size();
  img.resize(img.size() + masks_.size() * sizeof(MaskPointerEntry));

  const std::int32_t sptAt = static_cast<std::int32_t>(img.size());
  std::int32_t kindAt = sptAt;
  // Computes where a kind starts in the first language's block, before any entry is written. The
  // same kind in the next language lies perLanguage entries further on.
  auto kindTable = [&](std::size_t count) {
    const std::int32_t at = count == 0 ? 0 : kindAt;
    kindAt += static_cast<std::int32_t>(count * sizeof(StringPointerEntry));
    return at;
  };
  h.OFFSET_2_SPT_TITLE = kindTable(1);
  h.OFFSET_2_SPT_MENU = kindTable(menus_.size());
  h.OFFSET_2_SPT_CONTROL_LABELS = kindTable(controls_.size());
  h.OFFSET_2_SPT_FIELD_HELP = kindTable(fields.size());
  h.OFFSET_2_SPT_PAGE_TITLES = kindTable(pages_.size());
  h.OFFSET_2_SPT_EXTRA_STRINGS = kindTable(extras_.size());
  h.OFFSET_2_SPT_TOOLTIPS = kindTable(toolTips_.size());
  h.OFFSET_2_SPT_STATUSBAR = kindTable(cellTexts_.size());
  for (const StringPointerEntry& e : s.pointers) append(img, e);

  h.OFFSET_2_CONTROL_OFFSET_TABLE = tableAt(entries.size());
  for (const ControlOffsetEntry& e : entries) append(img, e);

  h.OFFSET_2_MENU_DEFINITIONS = tableAt(menus_.size());
  // The 1-based number of the first element of type '0', or 0 when there is none.
  std::int16_t firstMainMenu = 0;
  for (std::size_t i = 0; i < menus_.size(); ++i) {
    const MenuSpec& m = menus_[i];
    MenuElement e{};
    e.P2_ME_TYPE = m.type;
    // One character holds the level, so only 0 to 9 give a digit.
    e.P2_ME_LEVEL = static_cast<char>('0' + m.level);
    e.P2_ME_ID = m.id;
    e.P2_ME_ACCELERATOR = m.accelerator;
    e.P2_ME_FLAGS = m.flags;
    e.P2_ME_TOOLBAR = m.toolbar;
    e.P2_ME_SWITCH_PNTR = switchAt[i];
    if (m.type == '0' && firstMainMenu == 0) firstMainMenu = static_cast<std::int16_t>(i + 1);
    append(img, e);
  }

  h.OFFSET_2_PSPAGE_TABLE = tableAt(pages_.size());
  for (const auto& p : pages_) append(img, PropertySheetPageEntry{p.second});

  h.OFFSET_2_CONTROL_DEFINITIONS = tableAt(records.size());
  for (const auto& r : records) img.insert(img.end(), r.begin(), r.end());

  h.OFFSET_2_MASK_DEFINITIONS = tableAt(masks_.size());
  for (std::size_t k = 0; k < masks_.size(); ++k) {
    // The pointer counts from 1 and from the start of the image, unlike the string offsets, which
    // count within the strings part.
    const MaskPointerEntry p{static_cast<std::int32_t>(img.size() + 1),
                             static_cast<std::int16_t>(masks_[k].size())};
    std::memcpy(img.data() + maskPointersAt + k * sizeof p, &p, sizeof p);
    img.insert(img.end(), masks_[k].begin(), masks_[k].end());
  }

  h.OFFSET_2_STATUS_BAR_DEF = tableAt(cells_.size());
  for (const StatusBarCell& c : cells_) append(img, c);
  h.OFFSET_2_FONT_TABLE = tableAt(fonts_.size());
  for (const FontEntry& f : fonts_) append(img, f);
  h.OFFSET_2_ARRAY_TABLE = tableAt(arrays_.size());
  if (!arrays_.empty()) append(img, ArrayTableHead{static_cast<std::int16_t>(arrays_.size())});
  for (const ArrayEntry& a : arrays_) append(img, a);
  h.OFFSET_2_COLOR_TABLE = tableAt(colors_.size());
  if (!colors_.empty()) {
    append(img, ColorTableHead{backgroundOffset_});
    for (const ColorRgb& c : colors_) append(img, c);
    // Leaves one zeroed 32-bit slot per colour behind the colour entries.
    img.resize(img.size() + colors_.size() * sizeof(std::uint32_t));
  }

  h.P2_STRUCTURE_TYPE = kCurrentStructureType;
  // Valid only here, after the last table has been added.
  h.P2_LENGTH = static_cast<std::uint32_t>(img.size());
  h.P2_TYPE = type_;
  h.P1_LENGTH = static_cast<std::uint32_t>(out.panel1.size());
  h.P3_LENGTH = out.panel3Length;
  h.P4_LENGTH = out.panel4Length;
  h.OFFSET_1_TIMEOUTS = timeoutsAt;
  h.OFFSET_1_STRINGS = stringsAt;
  h.OFFSET_1_VARIABLE = static_cast<std::int32_t>(kPanel1FixedLength);
  h.OFFSET_1_FIELD_ATTRIBUTES = attributesAt;
  h.OFFSET_1_MENU_SWITCHES = switchesAt;
  h.P2_VERSION = version_;
  h.P2_LONGEST_STRING = s.longest;
  h.P2_LANGUAGE_COUNT = languages_;
  h.P2_PAGE_COUNT = static_cast<std::uint16_t>(pages_.size());
  h.P2_CONTROL_COUNT = static_cast<std::int16_t>(entries.size());
  h.P2_FIELD_COUNT = static_cast<std::int16_t>(fields.size());
  h.P2_MASK_COUNT = static_cast<std::int16_t>(masks_.size());
  h.P2_MENU_ITEM_COUNT = static_cast<std::int16_t>(menus_.size());
  h.P2_EXTRA_STRING_COUNT = static_cast<std::int32_t>(extras_.size());
  h.P2_PER_LANG_SPT_COUNT = static_cast<std::int32_t>(perLanguage);
  h.P2_STRING_COUNT = static_cast<std::int32_t>(s.pointers.size());
  h.P2_STYLE_EX = styleEx_;
  h.P2_STYLE = style_;
  h.P2_MAX_WIDTH = maxWidth_;
  h.P2_MAX_HEIGHT = maxHeight_;
  h.P2_FONT_COUNT = static_cast<std::int16_t>(fonts_.size());
  h.P2_TOOL_TIP_COUNT = static_cast<std::int16_t>(toolTips_.size());
  h.P2_STATUSBAR_CELLS = static_cast<std::int16_t>(cells_.size());
  h.P2_FIRST_MAIN_MENU_CELL = firstMainMenu;
  h.P2_24BIT_COLOR_COUNT = static_cast<std::int16_t>(colors_.size());
  // Must stay after the assignments above and before the copy into the image, or the changes would
  // be overwritten or lost.
  for (const auto& change : adjustments_) change(h);
  std::memcpy(img.data(), &h, sizeof h);
  out.image = std::move(img);
  return out;
}

std::vector<std::uint8_t> BuiltPanel::packed() const {
  // The editor's generator gives the packer 2-LENGTH + 2000 bytes.
  std::vector<std::uint8_t> area(image.size() + 2000, 0);
  QK_PACK(area.data(), image.data());
  std::uint32_t length = 0;
  // The packed length is read from the packer's output, not from the image. The area is then cut
  // to it, and never extended beyond its own size.
  std::memcpy(&length, area.data() + offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), sizeof length);
  area.resize(std::min<std::size_t>(length, area.size()));
  return area;
}

// Reads the lists back from the finished image, so header changes made through adjust() count here
// too. Each list block gets its maximum item count; all else stays zero.
std::vector<char> BuiltPanel::panel3() const {
  std::vector<char> p3(panel3Length, '\0');
  const DefinitionView view(image);
  for (const ControlOffsetEntry& c : view.controls()) {
    const ListHeader* h = view.listHeader(c);
    if (h == nullptr) continue;
    const MutableListBlock block(
        std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(p3.data()), p3.size()), *h);
    block.setMaxWord(h->LIST_MAX_ITEMS);
  }
  return p3;
}

std::vector<char> BuiltPanel::panel4() const {
  return std::vector<char>(panel4Length, ' ');
}

}  // namespace qv::builder
