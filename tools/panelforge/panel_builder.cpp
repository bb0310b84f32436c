// The description goes into the panel model through the panel builder's entries (the model's own
// QVE-CONTROL-PUT, QVE-STRING-PUT and QVE-MENU-ADD) and the image and areas come out of the copybook
// generator's build, so that a test's panel is one the editor can make; only the header changes of
// adjust() are made to the built image afterwards.
#include "tools/panelforge/panel_builder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "editor/model/list_records.h"
#include "editor/model/string_records.h"
#include "editor/model/string_store.h"
#include "runtime/entries.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_areas.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::builder {
namespace {

using forge::PanelForge;

// A language without a text gives an empty string rather than an error, so a panel may have fewer
// texts than languages. `language` counts from 0 here, while the model's languages count from 1.
// The static string keeps the returned reference valid.
const std::string& textIn(const Texts& texts, std::size_t language) {
  static const std::string empty;
  return language < texts.size() ? texts[language] : empty;
}

// Gives the bytes of a record as they lie in memory, so T must be a plain record without pointers
// or owned members.
template <class T>
std::vector<std::uint8_t> bytesOf(const T& v) {
  const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
  return std::vector<std::uint8_t>(b, b + sizeof v);
}

// A mask's stored bytes as the field's edit options, from which the generator makes it again.
void setOptions(char (&options)[38], const std::vector<std::uint8_t>& mask) {
  // Clearing first leaves zeros behind a mask shorter than 38 bytes; a longer one is cut to 38.
  std::memset(options, 0, sizeof options);
  std::memcpy(options, mask.data(), std::min(mask.size(), sizeof options));
}

}  // namespace

// The setters of ControlSpec only store what they are given and return the control for chaining.
// What goes into entry_ reaches the model as bytes, copied whole by describe(); the other members
// are read one by one there, in blockOf() or in build().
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

// The length stays outside entry_ because describe() makes both the picture and the data length
// from it, and only for types that have a data item. Without this call such a control gets a
// length of 1.
ControlSpec& ControlSpec::field(std::uint16_t length, char dataType) {
  fieldLength_ = length;
  entry_.P2_C_DATA_TYPE = dataType;
  return *this;
}

// The number is the one PanelBuilder::mask() returned; 0 or a number past the last mask leaves the
// edit options empty.
ControlSpec& ControlSpec::mask(std::uint8_t number) {
  entry_.P2_C_MASK_NUMB = number;
  return *this;
}

// Flags are numbered 1 to 16 from the highest bit of the first byte: 1 is 0x80 of byte 0, 10 is
// 0x40 of byte 1. Other numbers are ignored, and a further call adds flags without clearing
// earlier ones.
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

// 0 stands for no element. Another number is linked only once the control exists, at the end of
// its turn in describe().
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

// Used only for a control with a data item, and stored under the number of the field, not of the
// control.
ControlSpec& ControlSpec::help(Texts texts) {
  help_ = std::move(texts);
  return *this;
}

ControlSpec& ControlSpec::list(std::int16_t maxItems, std::int16_t itemSize) {
  maxItems_ = maxItems;
  itemSize_ = itemSize;
  return *this;
}

// Type and mask count for a list box only.
ControlSpec& ControlSpec::items(char dataType, std::uint8_t mask) {
  itemType_ = dataType;
  itemMask_ = mask;
  return *this;
}

ControlSpec& ControlSpec::rangeSeparator(char separator) {
  rangeSeparator_ = separator;
  return *this;
}

// Shares maxItems_ with list(), so the later of the two calls decides.
ControlSpec& ControlSpec::tree(const TreeSpec& spec, std::int16_t maxItems) {
  tree_ = spec;
  maxItems_ = maxItems;
  return *this;
}

// Read for list views and static images only. For a list view the bytes begin after its list
// header, whose counts come from list().
ControlSpec& ControlSpec::recordBytes(std::vector<std::uint8_t> bytes) {
  recordBytes_ = std::move(bytes);
  return *this;
}

// Takes effect in build(), on the finished image; the offset is written only together with the
// length.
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

// Changes run in the order they were added, on the header of the built image, so nothing the
// generator derived from the old values is made again.
PanelBuilder& PanelBuilder::adjust(std::function<void(PanelDefinitionHeader&)> change) {
  adjustments_.push_back(std::move(change));
  return *this;
}

// The order of these calls numbers the controls from 1, and build() relies on it to find them
// again in the image.
ControlSpec& PanelBuilder::control(std::uint16_t type) {
  return controls_.emplace_back(type);
}

// The returned number counts from 1, so that 0 can mean no mask in a control, a list entry or a
// tree.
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

// The caller gives the number here; one below 1 is dropped without an error.
PanelBuilder& PanelBuilder::toolTip(int number, Texts texts) {
  if (number >= 1) toolTips_.emplace_back(number, std::move(texts));
  return *this;
}

// cells_ and cellTexts_ must grow together: describe() reads both with one index.
int PanelBuilder::statusCell(std::uint16_t width, std::int16_t usage, Texts texts) {
  cells_.push_back(StatusBarCell{width, '\0', '\0', usage});
  cellTexts_.push_back(std::move(texts));
  return static_cast<int>(cells_.size());
}

// Counts from 1; ControlSpec::font() takes this number, and describe() copies the entry into the
// control's record.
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

// The control's own block in the model: its list definition, or its record's bytes.
std::vector<std::uint8_t> PanelBuilder::blockOf(const ControlSpec& c) const {
  // Sets the data type in any case, but the edit options only for a mask that exists; otherwise
  // they stay as the definition was initialised.
  const auto options = [&](std::uint8_t number, model::FieldDescription& f, char type) {
    f.DATA_TYPE = type;
    if (number >= 1 && number <= masks_.size()) setOptions(f.EDIT_OPTIONS, masks_[number - 1]);
  };
  switch (c.type_) {
    case ControlType::kListBox: {
      model::ListBoxDefinition d{};
      d.HEAD.LIST_MAX_ITEMS = c.maxItems_;
      d.HEAD.LIST_ITEM_SIZE = c.itemSize_;
      d.LIST_DATA_TYPE = c.itemType_;
      options(c.itemMask_, d.ENTRY_FIELD, c.itemType_);
      return bytesOf(d);
    }
    case ControlType::kComboBox:
    case ControlType::kOlderList: {
      ListHeader d{};
      d.LIST_MAX_ITEMS = c.maxItems_;
      d.LIST_ITEM_SIZE = c.itemSize_;
      return bytesOf(d);
    }
    case ControlType::kValidatedEdit: {
      model::ValidatedEditDefinition d{};
      d.HEAD.LIST_MAX_ITEMS = c.maxItems_;
      d.HEAD.LIST_ITEM_SIZE = c.itemSize_;
      d.LIST_RANGE_SEP = c.rangeSeparator_;
      return bytesOf(d);
    }
    case ControlType::kTreeView: {
      model::TreeViewDefinition d{};
      d.HEAD.LIST_MAX_ITEMS = c.maxItems_;
      const TreeSpec t = c.tree_.value_or(TreeSpec{});
      d.TREE_DATA_LNGH = t.valueLength;
      d.TREE_EXRTA_LNG = t.extraLength;
      d.TREE_SORT_SWIT = t.sort;
      d.TREE_EVNT_SNGL = t.eventSingle;
      d.TREE_EVNT_DBLC = t.eventDouble;
      d.TREE_DATA_TYPE = t.dataType;
      options(t.mask, d.DATA_FIELD, t.dataType);
      return bytesOf(d);
    }
    case ControlType::kListView: {
      // The record's bytes after its list header, as the image carries them.
      model::ListViewDefinition d{};
      d.HEAD.LIST_MAX_ITEMS = c.maxItems_;
      d.HEAD.LIST_ITEM_SIZE = c.itemSize_;
      std::vector<std::uint8_t> block = bytesOf(d);
      // Copying starts behind the list header so that the two counts set above survive. Bytes
      // beyond the block are dropped.
      const std::size_t from = sizeof(ListHeader);
      std::copy_n(c.recordBytes_.begin(), std::min(c.recordBytes_.size(), block.size() - from),
                  block.begin() + from);
      return block;
    }
    case ControlType::kStaticImage: {
      // The block has the full record size whatever was given: fewer bytes are followed by zeros,
      // more are cut.
      std::vector<std::uint8_t> block(kImageRecordSize, 0);
      std::copy_n(c.recordBytes_.begin(), std::min(c.recordBytes_.size(), block.size()), block.begin());
      return block;
    }
    default:
      return {};
  }
}

// The order matters: menu elements go in before the controls that link to them, and a text in a
// further language goes in after its element, control or page, whose number it needs.
void PanelBuilder::describe(PanelForge& f) const {
  model::PanelModel& m = f.model();
  const int languages = std::max<int>(languages_, 1);
  for (int l = 1; l <= languages; ++l) {
    setText(m.header.LANGUAGE_NAMES[l - 1], l == 1 ? "ENGLISH" : "LANGUAGE-" + std::to_string(l));
    f.text(model::kClassTitle, 1, textIn(title_, l - 1), l);
  }
  m.header.P2_STYLE = static_cast<std::int32_t>(style_);
  m.header.P2_STYLE_EX = static_cast<std::int32_t>(styleEx_);
  m.header.P2_MAX_WIDTH = maxWidth_;
  m.header.P2_MAX_HEIGHT = maxHeight_;
  m.header.P2_VERSION = static_cast<std::int16_t>(version_);
  if (timeout_) f.timeout(timeout_->first, timeout_->second);

  for (std::size_t i = 0; i < menus_.size(); ++i) {
    const MenuSpec& s = menus_[i];
    model::MenuElement e{};
    e.P2_ME_TYPE = s.type;
    // The level is stored as a digit character, 2 as '2', so it has to lie between 0 and 9.
    e.P2_ME_LEVEL = static_cast<char>('0' + s.level);
    e.P2_ME_ID = s.id;
    e.P2_ME_ACCELERATOR = s.accelerator;
    e.P2_ME_FLAGS = static_cast<std::int32_t>(s.flags);
    e.P2_ME_TOOLBAR = s.toolbar;
    e.SWITCH_FLAG = s.switches ? 'Y' : ' ';
    setText(e.ME_88_NAME, "ELEMENT-" + std::to_string(i + 1));
    const int n = f.element(e, textIn(s.text, 0));
    for (int l = 2; l <= languages; ++l) f.text(model::kClassMenuText, n, textIn(s.text, l - 1), l);
  }

  // Fields are counted apart from controls: if a control without a data item comes first, the next
  // one that has such an item is control 2 but field 1, named FIELD-1.
  int fields = 0;
  for (const ControlSpec& c : controls_) {
    model::ControlRecord r;
    // The entry's bytes go to the start of the record, and clearing it first makes what lies
    // behind them zero.
    std::memset(&r, 0, sizeof r);
    std::memcpy(&r, &c.entry_, sizeof c.entry_);
    r.P2_C_CONTROL_TYPE = c.type_;
    setText(r.CTL_DATA_NAME, "");
    setText(r.CTL_PICTURE, "");
    setText(r.CTL_VALUE, "");
    const bool field = model::hasDataItem(model::capabilitiesOf(c.type_));
    if (field) {
      ++fields;
      const int length = c.fieldLength_.value_or(1);
      setText(r.CTL_DATA_NAME, "FIELD-" + std::to_string(fields));
      // field(5) gives the picture X(5), whatever the data type.
      setText(r.CTL_PICTURE, "X(" + std::to_string(length) + ")");
      setText(r.CTL_VALUE, "SPACE");
      r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(length);
      r.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(fields);
      if (c.entry_.P2_C_MASK_NUMB >= 1 && c.entry_.P2_C_MASK_NUMB <= masks_.size())
        setOptions(r.CTL_EDIT_OPTIONS, masks_[c.entry_.P2_C_MASK_NUMB - 1]);
    }
    if (c.entry_.P2_C_FONT_NUMBER >= 1 && c.entry_.P2_C_FONT_NUMBER <= fonts_.size())
      std::memcpy(&r.FONT_ENTRY, &fonts_[c.entry_.P2_C_FONT_NUMBER - 1], sizeof(FontEntry));
    const int n = f.control(r, textIn(c.label_, 0), blockOf(c));
    for (int l = 2; l <= languages; ++l) f.text(model::kClassLabel, n, textIn(c.label_, l - 1), l);
    if (field)
      for (int l = 1; l <= languages; ++l) f.text(model::kClassFieldHelp, fields, textIn(c.help_, l - 1), l);
    // A new control takes no menu element; the stored one takes it as a changed control would.
    if (c.entry_.P2_C_MENU_ELEMENT != 0) f.linkElement(n, c.entry_.P2_C_MENU_ELEMENT);
  }

  for (const auto& [titles, flags] : pages_) {
    const int p = f.page(textIn(titles, 0), static_cast<std::int32_t>(flags));
    for (int l = 2; l <= languages; ++l) f.text(model::kClassPageTitle, p, textIn(titles, l - 1), l);
  }
  for (const Texts& t : extras_) {
    const int e = f.extraString(textIn(t, 0));
    for (int l = 2; l <= languages; ++l) f.text(model::kClassExtra, e, textIn(t, l - 1), l);
  }
  for (const auto& [number, texts] : toolTips_)
    for (int l = 1; l <= languages; ++l) f.text(model::kClassTooltip, number, textIn(texts, l - 1), l);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    m.header.STATUS_BAR_CELLS[k] = model::StatusBarCellDefinition{
        static_cast<std::int16_t>(cells_[k].SBC_LENGTH), 0, 0, cells_[k].SBC_USAGE};
    m.header.P2_STATUSBAR_CELLS = static_cast<std::int16_t>(k + 1);
    // Unlike the texts above, an empty one is not put in here.
    for (int l = 1; l <= languages; ++l)
      if (!textIn(cellTexts_[k], l - 1).empty())
        f.text(model::kClassStatusBar, static_cast<int>(k + 1), textIn(cellTexts_[k], l - 1), l);
  }
  m.header.ARRAY_COUNT = static_cast<std::int16_t>(arrays_.size());
  for (std::size_t k = 0; k < arrays_.size(); ++k)
    std::memcpy(&m.header.ARRAYS[k], &arrays_[k], sizeof(ArrayEntry));
  for (const ColorRgb& c : colors_) f.color(c.RED, c.GREEN, c.BLUE);
  m.header.COLOR_TABLE_LEAD = backgroundOffset_;
}

// Each call fills a new PanelForge from the stored description, which stays unchanged. The
// status-bar strings are deleted before the errors are checked, since the throw would otherwise
// leave them to the next panel. The exception carries all errors of the forge, one per line.
BuiltPanel PanelBuilder::build() const {
  PanelForge f(type_, name_, "");
  describe(f);
  const generator::CopybookBuild made = f.build();
  // The editor keeps one count of status-bar strings for all its panels and stores none itself:
  // a test's are deleted once its panel is built, so that the next panel starts without them.
  model::PanelModel& m = f.model();
  for (int k = static_cast<int>(cellTexts_.size()); k >= 1; --k) {
    model::StringKey key = model::stringKey(model::kClassStatusBar, k, 1);
    model::QVE_STRING_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, key);
  }
  if (!f.ok()) {
    std::string why = "the panel " + name_ + " cannot be made:";
    for (const std::string& e : f.errors()) why += "\n  " + e;
    throw std::runtime_error(why);
  }
  BuiltPanel out;
  out.image = made.image;
  out.panel1 = made.areas.panel1;
  out.initialPanel3 = made.areas.panel3;
  out.initialPanel4 = made.areas.panel4;
  out.panel3Length = static_cast<std::uint32_t>(made.areas.panel3.size());
  out.panel4Length = static_cast<std::uint32_t>(made.areas.panel4.size());
  MutableDefinitionView view(out.image);
  int n = 0;
  for (const ControlSpec& c : controls_) {
    // Counted before any control is skipped, so that n stays the control's number in the image.
    ++n;
    // Null both for a control without listBlock() and for one in which the view finds no list
    // header.
    ListHeader* h = c.blockLength_ ? view.listHeader(*view.control(n)) : nullptr;
    if (h == nullptr) continue;
    h->LIST_LENGTH = *c.blockLength_;
    h->LIST_OFST_CUST = c.commandOffset_;
  }
  if (!adjustments_.empty()) {
    // All changes work on one copy of the header, so a later change sees what an earlier one did,
    // and the copy then goes back in one piece.
    PanelDefinitionHeader h;
    std::memcpy(&h, out.image.data(), sizeof h);
    for (const auto& change : adjustments_) change(h);
    std::memcpy(out.image.data(), &h, sizeof h);
  }
  return out;
}

std::vector<std::uint8_t> BuiltPanel::packed() const {
  // The editor's generator gives the packer 2-LENGTH + 2000 bytes.
  std::vector<std::uint8_t> area(image.size() + 2000, 0);
  QK_PACK(area.data(), image.data());
  std::uint32_t length = 0;
  std::memcpy(&length, area.data() + offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), sizeof length);
  // The length comes from the header of the packed image and is held to the size of the area, so
  // an image of 5000 bytes gives at most 7000.
  area.resize(std::min<std::size_t>(length, area.size()));
  return area;
}

// The areas as the generator made them, at the lengths the panel now gives them: a test that
// moves its fields further out gets the room they need, never a write past the area.
std::vector<char> BuiltPanel::panel3() const {
  std::vector<char> p3 = initialPanel3;
  p3.resize(panel3Length, '\0');
  return p3;
}

std::vector<char> BuiltPanel::panel4() const {
  std::vector<char> p4 = initialPanel4;
  // Blanks fill the added bytes here, where panel3() uses zero bytes; a length set lower than the
  // area cuts it.
  p4.resize(panel4Length, ' ');
  return p4;
}

}  // namespace qv::builder
