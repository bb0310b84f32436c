// Panels for the generator's tests, made in the panel model through its own entries: controls
// with their labels in every language, list controls with entries, menus, pages and cells.
//
//   PanelMaker p(PanelType::kPopup, "PCUST", 3);   // three languages
//   p.title({"Customer", "Klant", "Kunde"});
//   p.edit({10, 10, 80, 12}, "CUST-NAME", 20, "SPACE");
//   p.listBox({10, 30, 80, 50}, "CUST-LIST", 10, 20, {"First", "Second"});
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/editor_variables.h"
#include "editor/model/list_data.h"
#include "editor/model/list_records.h"
#include "editor/model/list_segments.h"
#include "editor/model/menu_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace qv::test {

using namespace qv::model;

struct Place {
  std::int32_t x, y, cx, cy;
};

class PanelMaker {
 public:
  PanelMaker(std::int16_t type, std::string_view name, int languages = 1)
      : owner_(newPanelModel()), m(*owner_) {
    initialiseEmptyPanel(m);
    QVE_VARG_PUT_LANGUAGE(0);
    setText(m.header.PHR_PANEL_NAME, name);
    m.header.P2_TYPE = type;
    m.header.P2_MAX_WIDTH = 220;
    m.header.P2_MAX_HEIGHT = 140;
    m.header.P2_STYLE = 0x00C80000;  // WS_CAPTION | WS_SYSMENU
    m.header.TIMEOUT_TYPE = '\0';
    std::memcpy(m.header.TIMEOUT_SECONDS, "00000", 5);
    static const char* kNames[] = {"ENGLISH", "DUTCH", "GERMAN"};
    for (int l = 1; l <= languages; ++l) {
      setText(m.header.LANGUAGE_NAMES[l - 1], l <= 3 ? kNames[l - 1] : "OTHER");
      put(kClassTitle, 1, std::string(name) + " title " + std::to_string(l), l);
    }
  }

  PanelModel& model() { return m; }
  int languages() const { return m.header.P2_LANGUAGE_COUNT; }

  void title(const std::vector<std::string>& texts) {
    for (std::size_t l = 0; l < texts.size(); ++l) put(kClassTitle, 1, texts[l], static_cast<int>(l + 1));
  }
  void put(char cls, int number, std::string_view text, int language = 1) {
    StringKey key = stringKey(cls, number, language);
    EXPECT_EQ(QVE_STRING_PUT(m.header, m.strings, m.pool, key, text), kDone);
  }

  // A control of the type without data; `label` goes into every language, the language number
  // behind it from language 2 on.
  int add(int type, Place at, std::string_view label = {}) {
    pending_ = blank(type, at);
    return store(label, {});
  }

  int edit(Place at, std::string_view name, int length, std::string_view value = "SPACE") {
    return data(1, at, name, length, "X(" + std::to_string(length) + ")", value);
  }
  int staticText(Place at, std::string_view label) { return add(kTypeStaticText, at, label); }
  int groupBox(Place at, std::string_view label) { return add(10, at, label); }
  int checkBox(Place at, std::string_view name, std::string_view label) {
    return data(2, at, name, 1, "9", "0", label);
  }
  int radio(Place at, std::string_view name, std::string_view label, int group) {
    const int n = data(4, at, name, 1, "9", "0", label);
    control(m.controls, n).CTL_GROUP_NUMBER = static_cast<std::int16_t>(group);
    return n;
  }
  // A push button with its own menu element (kind '8') that reports `event`.
  int pushButton(Place at, std::string_view label, std::int16_t event, std::string_view name88) {
    const int e = menu(kMenuPushButton, '1', event, label, name88, true);
    pending_ = blank(kTypePushButton, at);
    std::int16_t n = static_cast<std::int16_t>(store(label, {}));
    // A new control starts without a menu element; the changed one takes it.
    ControlRecord r = control(m.controls, n);
    r.P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(e);
    std::vector<std::uint8_t> block(kDefinitionBufferSize, 0);
    EXPECT_EQ(
        QVE_CONTROL_PUT(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.menus, r, n, block),
        kDone);
    return n;
  }
  int listBox(Place at, std::string_view name, int items, int size, const std::vector<std::string>& entries) {
    ListBoxDefinition d{};
    d.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
    d.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(size);
    d.LIST_DATA_TYPE = 'A';
    const int n = data(kTypeListBox, at, name, 4, "9(4)", "ZERO", {}, bytesOf(d));
    fillEntries(n, entries);
    return n;
  }
  int comboBox(Place at, std::string_view name, int items, int size,
               const std::vector<std::string>& entries) {
    ListDefinitionHead d{};
    d.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
    d.LIST_ITEM_SIZE = static_cast<std::int16_t>(size);
    const int n =
        data(kTypeComboBox, at, name, size, "X(" + std::to_string(size) + ")", "SPACE", {}, bytesOf(d));
    fillEntries(n, entries);
    return n;
  }
  int listView(Place at, std::string_view name, int key, std::vector<int> columns, int rows) {
    ListViewDefinition v{};
    v.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(rows);
    v.LVEW_KEY_LNGTH = static_cast<std::int16_t>(key);
    for (int length : columns) {
      ListViewColumn& c = v.LVEW_COLUMN[v.LVEW_COLUMNS++];
      c.LVEW_COL_LNGTH = static_cast<std::int16_t>(length);
      c.LVEW_COL_WIDTH = 50;
    }
    v.LVEW_EVNT_GET = 601;
    v.LVEW_EVNT_STRT = 602;
    return data(kTypeListView, at, name, 9, "9(9)", "ZERO", {}, bytesOf(v));
  }
  int treeView(Place at, std::string_view name, int items, int valueLength, int extraLength = 0) {
    TreeViewDefinition t{};
    t.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
    t.TREE_DATA_LNGH = static_cast<std::int16_t>(valueLength);
    t.TREE_EXRTA_LNG = static_cast<std::int16_t>(extraLength);
    t.TREE_SORT_SWIT = 'L';
    t.TREE_DATA_TYPE = 'A';
    return data(kTypeTreeView, at, name, 4, "9(4)", "ZERO", {}, bytesOf(t));
  }

  int validatedEdit(Place at, std::string_view name, int items, int size) {
    ValidatedEditDefinition d{};
    d.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
    d.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(size);
    d.LIST_RANGE_SEP = '-';
    return data(kTypeValidatedEdit, at, name, size, "X(" + std::to_string(size) + ")", "SPACE", {},
                bytesOf(d));
  }
  // A selector field (type 22): one character of data.
  int selector(Place at, std::string_view name) { return data(22, at, name, 1, "X", "SPACE"); }

  // A menu element; `level` '1' to '9'. Returns its number.
  int menu(char kind, char level, std::int16_t event, std::string_view text, std::string_view name88,
           bool switches = false, std::int32_t flags = 0) {
    model::MenuElement e{};
    e.P2_ME_TYPE = kind;
    e.P2_ME_ID = event;
    e.P2_ME_FLAGS = flags;
    e.SWITCH_FLAG = switches ? 'Y' : ' ';
    setText(e.ME_88_NAME, name88);
    std::int16_t n = 0;
    EXPECT_EQ(QVE_MENU_ADD(m.header, m.strings, m.pool, m.controls, m.menus, n, e, text, ""), kDone);
    element(m.menus, n).P2_ME_LEVEL = level;
    for (int l = 2; l <= languages(); ++l)
      put(kClassMenuText, n, std::string(text) + " " + std::to_string(l), l);
    return n;
  }
  // A property-sheet page with its title in every language.
  int page(std::string_view title) {
    const int p = m.header.P2_PAGE_COUNT + 1;
    for (int l = 1; l <= languages(); ++l)
      put(kClassPageTitle, p, std::string(title) + (l > 1 ? " " + std::to_string(l) : ""), l);
    return p;
  }
  void statusCell(std::int16_t width, std::int16_t usage) {
    StatusBarCellDefinition& c = m.header.STATUS_BAR_CELLS[m.header.P2_STATUSBAR_CELLS++];
    c = StatusBarCellDefinition{width, 0, 0, usage};
  }

 private:
  template <class T>
  static std::vector<std::uint8_t> bytesOf(const T& v) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
    return std::vector<std::uint8_t>(b, b + sizeof v);
  }

  ControlRecord blank(int type, Place at) {
    ControlRecord r;
    std::memset(&r, 0, sizeof r);
    r.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(type);
    setText(r.CTL_DATA_NAME, "");
    setText(r.CTL_PICTURE, "");
    setText(r.CTL_VALUE, "");
    r.P2_C_X = static_cast<std::uint32_t>(at.x);
    r.P2_C_Y = static_cast<std::uint32_t>(at.y);
    r.P2_C_CXDLGUNITS = at.cx;
    r.P2_C_CYDLGUNITS = at.cy;
    r.P2_C_STYLE = 0x50010000 | typeStyle(type);  // WS_CHILD | WS_VISIBLE | WS_TABSTOP
    return r;
  }

  // The styles the editor's control defaults give each kind, so that a shown panel looks right.
  static std::int32_t typeStyle(int type) {
    constexpr std::int32_t kBorder = 0x00800000, kVerticalScroll = 0x00200000;
    switch (type) {
      case 1:
        return kBorder | 0x80;  // ES_AUTOHSCROLL
      case 2:
        return 3;  // BS_AUTOCHECKBOX
      case 4:
        return 9;  // BS_AUTORADIOBUTTON
      case kTypeListBox:
        return kBorder | kVerticalScroll | 1;  // LBS_NOTIFY
      case kTypeComboBox:
        return kVerticalScroll | 3;  // CBS_DROPDOWNLIST
      case 10:
        return 7;  // BS_GROUPBOX
      case kTypeListView:
        return kBorder | 1;  // LVS_REPORT
      case kTypeTreeView:
        return kBorder | 7;  // TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT
      default:
        return 0;
    }
  }

  int data(int type, Place at, std::string_view name, int length, const std::string& picture,
           std::string_view value, std::string_view label = {}, std::vector<std::uint8_t> block = {}) {
    ControlRecord r = blank(type, at);
    setText(r.CTL_DATA_NAME, name);
    setText(r.CTL_PICTURE, picture);
    setText(r.CTL_VALUE, value);
    r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(length);
    r.P2_C_DATA_TYPE = 'A';
    pending_ = r;
    return store(label, std::move(block));
  }

  int store(std::string_view label, std::vector<std::uint8_t> block) {
    block.resize(kDefinitionBufferSize, 0);
    std::int16_t n = 0;
    ControlRecord r = pending_;
    EXPECT_EQ(
        QVE_CONTROL_PUT(m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.menus, r, n, block),
        kDone);
    pending_ = {};
    if (!label.empty())
      for (int l = 1; l <= languages(); ++l)
        put(kClassLabel, n, std::string(label) + (l > 1 ? " " + std::to_string(l) : ""), l);
    return n;
  }

  void fillEntries(int n, const std::vector<std::string>& entries) {
    ControlRecord& c = control(m.controls, n);
    ListDefinition d;
    HeapRecords heap{m.header, m.controls, m.definitions, m.heap};
    ASSERT_TRUE(storedDefinition(heap, c, capabilitiesOf(c.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH, d));
    ListSizes s;
    QVE_LSSZ(c, d, s);
    for (std::size_t i = 0; i < entries.size() && static_cast<int>(i) < s.MAX_ITEMS; ++i) {
      std::uint8_t* slot =
          m.heap.BYTES + d.HEAD.LIST_OFFSET + s.HEADER_LENGTH + i * static_cast<std::size_t>(s.ITEM_SIZE);
      std::memset(slot, ' ', static_cast<std::size_t>(s.ITEM_SIZE));
      std::memcpy(slot, entries[i].data(),
                  std::min<std::size_t>(entries[i].size(), static_cast<std::size_t>(s.ITEM_SIZE)));
    }
  }

  std::unique_ptr<PanelModel> owner_;
  ControlRecord pending_{};

 public:
  PanelModel& m;
};

}  // namespace qv::test
