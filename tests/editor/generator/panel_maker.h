// Panels for the generator's and the reader's tests, made in the panel model by the panel builder
// of tools/panelforge: controls with their labels in every language (the language's number behind
// the text from language 2 on), list controls with entries, menus, pages and cells.
//
//   PanelMaker p(PanelType::kPopup, "PCUST", 3);   // three languages
//   p.title({"Customer", "Klant", "Kunde"});
//   p.edit({10, 10, 80, 12}, "CUST-NAME", 20, "SPACE");
//   p.listBox({10, 30, 80, 50}, "CUST-LIST", 10, 20, {"First", "Second"});
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/list_records.h"
#include "editor/model/menu_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/picture_builder.h"
#include "editor/model/string_store.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {

using namespace qv::model;
using forge::Place;

class PanelMaker {
 public:
  PanelMaker(std::int16_t type, std::string_view name, int languages = 1)
      : f_(type, name, std::string(name) + " title 1"), m(f_.model()) {
    m.header.P2_MAX_WIDTH = 220;
    m.header.P2_MAX_HEIGHT = 140;
    m.header.P2_STYLE = 0x00C80000;  // WS_CAPTION | WS_SYSMENU
    static const char* kNames[] = {"ENGLISH", "DUTCH", "GERMAN"};
    for (int l = 1; l <= languages; ++l) {
      setText(m.header.LANGUAGE_NAMES[l - 1], l <= 3 ? kNames[l - 1] : "OTHER");
      if (l > 1) put(kClassTitle, 1, std::string(name) + " title " + std::to_string(l), l);
    }
  }

  PanelModel& model() { return m; }
  int languages() const { return m.header.P2_LANGUAGE_COUNT; }

  void title(const std::vector<std::string>& texts) {
    for (std::size_t l = 0; l < texts.size(); ++l) put(kClassTitle, 1, texts[l], static_cast<int>(l + 1));
  }
  void put(char cls, int number, std::string_view text, int language = 1) {
    f_.text(cls, number, text, language);
    expectOk();
  }

  // A control of the type without data; `label` goes into every language, the language number
  // behind it from language 2 on.
  int add(int type, Place at, std::string_view label = {}) { return store(blank(type, at), label, {}); }

  int edit(Place at, std::string_view name, int length, std::string_view value = "SPACE") {
    return data(1, at, name, length, "X(" + std::to_string(length) + ")", value);
  }
  // A number of that many integer digits and decimals, as the edit field dialog defines it.
  int numberEdit(Place at, std::string_view name, int integers, int decimals) {
    const int n = data(1, at, name, integers + decimals, model::numericPicture(false, integers, decimals), "ZERO");
    control(m.controls, n).P2_C_DATA_TYPE = static_cast<char>(decimals);
    return n;
  }
  // An image whose field holds the picture file's name, as the image dialog leaves it: a PICTURE
  // of four digits, the value LOW-VALUES and the bitmap style.
  int image(Place at, std::string_view name, int length) {
    const int n = data(9, at, name, length, "X(" + std::to_string(10000 + length).substr(1) + ")", "LOW-VALUES");
    control(m.controls, n).P2_C_STYLE = 0x5000000E;  // WS_CHILD | WS_VISIBLE | SS_BITMAP
    return n;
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
    const int n = store(blank(kTypePushButton, at), label, {});
    f_.linkElement(n, e);
    expectOk();
    return n;
  }
  int listBox(Place at, std::string_view name, int items, int size, const std::vector<std::string>& entries) {
    ListBoxDefinition d{};
    d.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
    d.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(size);
    d.LIST_DATA_TYPE = 'A';
    d.ENTRY_FIELD.DATA_TYPE = 'A';
    const int n = data(kTypeListBox, at, name, 4, "9(4)", "ZERO", {}, bytesOf(d));
    fill(n, entries);
    return n;
  }
  int comboBox(Place at, std::string_view name, int items, int size,
               const std::vector<std::string>& entries) {
    ListHeader d{};
    d.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
    d.LIST_ITEM_SIZE = static_cast<std::int16_t>(size);
    const int n =
        data(kTypeComboBox, at, name, size, "X(" + std::to_string(size) + ")", "SPACE", {}, bytesOf(d));
    fill(n, entries);
    return n;
  }
  // Text columns, save those whose data-type code `types` gives ('A' text, 0 to 18 a number).
  int listView(Place at, std::string_view name, int key, std::vector<int> columns, int rows,
               std::vector<char> types = {}) {
    ListViewDefinition v{};
    v.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(rows);
    v.LVEW_KEY_LNGTH = static_cast<std::int16_t>(key);
    v.LVEW_KEY_TYPE = 'A';
    v.KEY_FIELD.DATA_TYPE = 'A';
    for (int length : columns) {
      const int k = v.LVEW_COLUMNS++;
      ListViewColumn& c = v.LVEW_COLUMN[k];
      c.LVEW_COL_LNGTH = static_cast<std::int16_t>(length);
      c.LVEW_COL_WIDTH = 50;
      c.LVEW_COL_TYPE = static_cast<std::size_t>(k) < types.size() ? types[static_cast<std::size_t>(k)] : 'A';
      v.COLUMN_FIELDS[k].FIELD.DATA_TYPE = c.LVEW_COL_TYPE;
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
    t.DATA_FIELD.DATA_TYPE = 'A';
    t.EXTRA_FIELD.DATA_TYPE = 'A';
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
    e.P2_ME_LEVEL = level;
    e.P2_ME_ID = event;
    e.P2_ME_FLAGS = flags;
    e.SWITCH_FLAG = switches ? 'Y' : ' ';
    setText(e.ME_88_NAME, name88);
    const int n = f_.element(e, text);
    expectOk();
    for (int l = 2; l <= languages(); ++l) put(kClassMenuText, n, std::string(text) + " " + std::to_string(l), l);
    return n;
  }
  // A property-sheet page with its title in every language.
  int page(std::string_view title) {
    const int p = f_.page(title);
    expectOk();
    for (int l = 2; l <= languages(); ++l) put(kClassPageTitle, p, std::string(title) + " " + std::to_string(l), l);
    return p;
  }
  void statusCell(std::int16_t width, std::int16_t usage) {
    f_.statusCell(width, usage, {}, false);
    expectOk();
  }

 private:
  template <class T>
  static std::vector<std::uint8_t> bytesOf(const T& v) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
    return std::vector<std::uint8_t>(b, b + sizeof v);
  }

  void expectOk() {
    EXPECT_TRUE(f_.ok()) << f_.errors().front();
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
    return store(r, label, std::move(block));
  }

  int store(const ControlRecord& r, std::string_view label, std::vector<std::uint8_t> block) {
    const int n = f_.control(r, label, std::move(block));
    expectOk();
    if (!label.empty())
      for (int l = 2; l <= languages(); ++l) put(kClassLabel, n, std::string(label) + " " + std::to_string(l), l);
    return n;
  }

  void fill(int n, const std::vector<std::string>& entries) {
    f_.entries(n, entries);
    expectOk();
  }

  forge::PanelForge f_;

 public:
  PanelModel& m;
};

}  // namespace qv::test
