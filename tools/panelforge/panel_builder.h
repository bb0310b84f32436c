// Builds a panel for a test from a short C++ description, through the panel model and the copybook
// generator, as the panel builder of tools/panelforge makes the programs' panels: the panel-2
// definition image (plain or packed), the initial panel-1, panel-3 and panel-4 the copybook declares.
//
//   PanelBuilder b(PanelType::kPopup, "PCUST");
//   b.languages(2).title({"Customer", "Klant"}).size(200, 120);
//   const int menuFile = b.menu({.id = 0, .text = {"File", "Bestand"}});
//   b.menu({.level = 2, .id = 101, .text = {"Open", "Open"}});
//   b.control(ControlType::kEdit).at(10, 10, 80, 12).field(20, 'A').label({"Name", "Naam"});
//   b.control(ControlType::kListBox).at(10, 30, 80, 50).field(2).list(10, 20);
//   const BuiltPanel p = b.build();   // p.image, p.packed(), p.panel1, p.panel3Length, p.panel4Length
//
// Every control of a type that has data is a field (of one byte when no field() says otherwise);
// fields take field numbers and panel-4 positions in control order, list blocks panel-3 offsets in
// the same order, and each list's sizes are the editor's. A main panel's fields start after its
// 388-byte global items and its list blocks after the 6 sign characters of panel-3. A panel the
// model or the generator refuses throws, with their reasons. Only adjust() and listBlock() change
// the built image afterwards, for images no editor makes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"

namespace qv::forge {
class PanelForge;
}

namespace qv::builder {

// One text per language, language 0 first; missing languages get the empty string.
using Texts = std::vector<std::string>;

struct TreeSpec {
  std::int16_t valueLength = 20;
  std::int16_t extraLength = 0;
  char sort = 'L';
  std::int16_t eventSingle = 0;
  std::int16_t eventDouble = 0;
  char dataType = 'A';
  std::uint8_t mask = 0;
};

class ControlSpec {
 public:
  explicit ControlSpec(std::uint16_t type) : type_(type) {}

  ControlSpec& at(std::uint32_t x, std::uint32_t y, std::int32_t cx, std::int32_t cy);
  ControlSpec& style(std::uint32_t style, std::uint32_t styleEx = 0);
  // Makes the control a data field of `length` bytes in panel-4.
  ControlSpec& field(std::uint16_t length, char dataType = 'A');
  ControlSpec& mask(std::uint8_t number);
  // Field-processing flags by number (1 to 16).
  ControlSpec& flags(std::initializer_list<int> numbers);
  ControlSpec& page(std::uint16_t number);
  ControlSpec& menuElement(std::uint16_t number);
  ControlSpec& color(unsigned char first, unsigned char second);
  ControlSpec& font(std::uint8_t number);
  ControlSpec& label(Texts texts);
  ControlSpec& help(Texts texts);
  // The list block of a list-type control: item slots with selection flags.
  ControlSpec& list(std::int16_t maxItems, std::int16_t itemSize);
  // List boxes: the data type and mask of the items.
  ControlSpec& items(char dataType, std::uint8_t mask = 0);
  // Validated edits: the range separator.
  ControlSpec& rangeSeparator(char separator);
  // Tree views: the record; the item size follows from the value and extra lengths.
  ControlSpec& tree(const TreeSpec& spec, std::int16_t maxItems);
  // List views and images: bytes of the type record after the list header (list views) or from
  // its start (images); the rest of the record is zeros.
  ControlSpec& recordBytes(std::vector<std::uint8_t> bytes);
  // List views: a list block length and command block offset of their own, written into the built
  // image over the editor's.
  ControlSpec& listBlock(std::int32_t length, std::int16_t commandOffset);

 private:
  friend class PanelBuilder;
  std::uint16_t type_;
  ControlOffsetEntry entry_{};
  std::optional<std::uint16_t> fieldLength_;
  Texts label_, help_;
  std::int16_t maxItems_ = 0, itemSize_ = 0;
  std::optional<std::int32_t> blockLength_;
  std::int16_t commandOffset_ = 0;
  char itemType_ = 'A';
  std::uint8_t itemMask_ = 0;
  char rangeSeparator_ = '-';
  std::optional<TreeSpec> tree_;
  std::vector<std::uint8_t> recordBytes_;
};

struct MenuSpec {
  char type = '0';
  int level = 1;
  std::int16_t id = 0;  // 0 opens a submenu
  std::int16_t accelerator = 0;
  std::uint32_t flags = 0;
  Texts text;
  std::int16_t toolbar = 0;
  bool switches = true;  // two menu switches in panel-1
};

struct BuiltPanel {
  std::vector<std::uint8_t> image;  // 2-PACKED-LENGTH 0
  std::vector<char> panel1;         // 1-LENGTH bytes
  std::uint32_t panel3Length = 0;
  std::uint32_t panel4Length = 0;
  std::vector<char> initialPanel3, initialPanel4;

  // The image packed with QK_PACK, cut to its 2-PACKED-LENGTH.
  std::vector<std::uint8_t> packed() const;
  // Panel-3 and panel-4 as the copybook starts them: every list block's -MAX word, the fields'
  // values (blanks for text), a main panel's global items.
  std::vector<char> panel3() const;
  std::vector<char> panel4() const;
  const PanelDefinitionHeader& header() const {
    return *reinterpret_cast<const PanelDefinitionHeader*>(image.data());
  }
};

class PanelBuilder {
 public:
  explicit PanelBuilder(std::int16_t panelType, std::string_view name = "PTEST");

  PanelBuilder& languages(std::uint16_t count);
  PanelBuilder& title(Texts texts);
  PanelBuilder& size(std::int32_t maxWidth, std::int32_t maxHeight);
  PanelBuilder& style(std::uint32_t style, std::uint32_t styleEx = 0);
  PanelBuilder& version(std::uint16_t version);
  // The time-out block, the last item of panel-1: its type character and seconds.
  PanelBuilder& timeout(char type, int seconds);
  // Any header field the methods do not set, applied last.
  PanelBuilder& adjust(std::function<void(PanelDefinitionHeader&)> change);

  // Each returns the new item's number (1-based) or the control's spec.
  ControlSpec& control(std::uint16_t type);
  int mask(std::vector<std::uint8_t> stored);
  int menu(MenuSpec spec);
  int page(Texts titleTexts, std::uint32_t flags = 0);
  int extraString(Texts texts);
  // Tool tips are numbered by the menu element of their push button.
  PanelBuilder& toolTip(int number, Texts texts);
  int statusCell(std::uint16_t width, std::int16_t usage, Texts texts = {});
  int font(const FontEntry& font);
  int arrayEntry(const ArrayEntry& entry);
  int color(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  PanelBuilder& backgroundOffset(std::int16_t offset);

  BuiltPanel build() const;

 private:
  std::vector<std::uint8_t> blockOf(const ControlSpec& c) const;
  void describe(forge::PanelForge& f) const;

  std::int16_t type_;
  std::string name_;
  std::uint16_t languages_ = 1;
  Texts title_;
  std::int32_t maxWidth_ = 0, maxHeight_ = 0;
  std::uint32_t style_ = 0, styleEx_ = 0;
  std::uint16_t version_ = 1;
  std::optional<std::pair<char, int>> timeout_;
  std::vector<std::function<void(PanelDefinitionHeader&)>> adjustments_;
  std::deque<ControlSpec> controls_;
  std::vector<std::vector<std::uint8_t>> masks_;
  std::vector<MenuSpec> menus_;
  std::vector<std::pair<Texts, std::uint32_t>> pages_;
  std::vector<Texts> extras_;
  std::vector<std::pair<int, Texts>> toolTips_;
  std::vector<StatusBarCell> cells_;
  std::vector<Texts> cellTexts_;
  std::vector<FontEntry> fonts_;
  std::vector<ArrayEntry> arrays_;
  std::vector<ColorRgb> colors_;
  std::int16_t backgroundOffset_ = 0;
};

}  // namespace qv::builder
