// Every control, string and menu element goes in through QVE-CONTROL-PUT, QVE-STRING-PUT and
// QVE-MENU-ADD, as the editor's own dialogs put them; a refused entry becomes an error of the forge.
#include "tools/panelforge/panel_forge.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/editor_variables.h"
#include "editor/model/key_table.h"
#include "editor/model/list_records.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace qv::forge {
namespace {

using namespace qv::model;

constexpr std::int32_t kChild = 0x50010000;  // WS_CHILD | WS_VISIBLE | WS_TABSTOP
constexpr std::int32_t kVisible = 0x10000000;
constexpr std::int32_t kDisabled = 0x08000000;
constexpr std::int32_t kBorder = 0x00800000;
constexpr std::int32_t kVerticalScroll = 0x00200000;
constexpr std::int32_t kAutoScroll = 0x80;   // ES_AUTOHSCROLL
constexpr std::int32_t kAutoCheck = 3;       // BS_AUTOCHECKBOX
constexpr std::int32_t kGroupBoxStyle = 7;   // BS_GROUPBOX
constexpr std::int32_t kDropDown = 2;        // CBS_DROPDOWN: a list and an edit
constexpr std::int32_t kDefaultButton = 1;   // BS_DEFPUSHBUTTON
constexpr std::int32_t kBitmap = 0x0E;       // SS_BITMAP: the static shows the field's picture
constexpr std::int32_t kRightAligned = 0x2;  // ES_RIGHT
constexpr std::int32_t kReport = 0x1;        // LVS_REPORT: rows under column headings
constexpr int kTypeCheckBox = 2;
constexpr int kTypeStaticImage = 9;
constexpr int kTypeGroupBox = 10;

template <class T>
std::vector<std::uint8_t> bytesOf(const T& v) {
  const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
  return std::vector<std::uint8_t>(b, b + sizeof v);
}

ControlRecord blank(int type, Place at, std::int32_t style) {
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
  r.P2_C_STYLE = kChild | style;
  return r;
}

}  // namespace

PanelForge::PanelForge(std::int16_t type, std::string_view name, std::string_view title)
    : owner_(newPanelModel()), m_(*owner_) {
  initialiseEmptyPanel(m_);
  QVE_VARG_PUT_LANGUAGE(0);
  setText(m_.header.PHR_PANEL_NAME, name);
  setText(m_.header.LANGUAGE_NAMES[0], "ENGLISH");
  m_.header.P2_TYPE = type;
  m_.header.P2_STYLE = 0x00C80000;  // WS_CAPTION | WS_SYSMENU
  m_.header.TIMEOUT_TYPE = '\0';
  std::memcpy(m_.header.TIMEOUT_SECONDS, "00000", 5);
  put(kClassTitle, 1, title);
}

PanelForge& PanelForge::position(std::int32_t x, std::int32_t y) {
  m_.header.PHR_X_POSITION = x;
  m_.header.PHR_Y_POSITION = y;
  return *this;
}

PanelForge& PanelForge::size(std::int32_t width, std::int32_t height) {
  m_.header.P2_MAX_WIDTH = width;
  m_.header.P2_MAX_HEIGHT = height;
  return *this;
}

PanelForge& PanelForge::style(std::int32_t windowStyle) {
  m_.header.P2_STYLE = windowStyle;
  return *this;
}

PanelForge& PanelForge::globals(std::string_view company, std::string_view application, std::string_view helpType) {
  setText(m_.header.PHR_COMPANY_KEY, company);
  setText(m_.header.PHR_APPLICATION_KEY, application);
  setText(m_.header.PHR_HELP_STYLE, helpType);
  return *this;
}

PanelForge& PanelForge::timeout(char type, int seconds) {
  m_.header.TIMEOUT_TYPE = type;
  const std::string digits = std::to_string(100000 + std::clamp(seconds, 0, 99999)).substr(1);
  std::memcpy(m_.header.TIMEOUT_SECONDS, digits.data(), 5);
  return *this;
}

int PanelForge::extraString(std::string_view text) {
  const int n = m_.header.P2_EXTRA_STRING_COUNT + 1;
  put(kClassExtra, n, text);
  return n;
}

PanelForge& PanelForge::messageBoxTitle(int extra) {
  m_.header.P2_MSGBOX_EXTRA_STRNG = static_cast<std::int16_t>(extra);
  return *this;
}

void PanelForge::put(char cls, int number, std::string_view text) {
  StringKey key = stringKey(cls, number, 1);
  if (QVE_STRING_PUT(m_.header, m_.strings, m_.pool, key, text) != kDone)
    fail("the string store refused \"" + std::string(text) + "\"");
}

int PanelForge::store(ControlRecord r, std::string_view label, std::vector<std::uint8_t> block) {
  block.resize(kDefinitionBufferSize, 0);
  std::int16_t n = 0;
  if (QVE_CONTROL_PUT(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus, r, n, block) !=
      kDone) {
    fail("the control table refused control " + std::string(trimmed(r.CTL_DATA_NAME)));
    return 0;
  }
  if (!label.empty()) put(kClassLabel, n, label);
  return n;
}

int PanelForge::data(int number, int type, Place at, std::string_view name, int length, const std::string& picture,
                     std::string_view value, std::string_view label, std::int32_t style,
                     std::vector<std::uint8_t> block, const ValueForm& form) {
  ControlRecord r = blank(type, at, style);
  setText(r.CTL_DATA_NAME, name);
  setText(r.CTL_PICTURE, picture);
  setText(r.CTL_VALUE, value);
  r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(length);
  r.P2_C_DATA_TYPE = form.type;
  if (form.mask.size() > sizeof r.CTL_EDIT_OPTIONS) fail("the mask of " + std::string(name) + " is too long");
  std::memcpy(r.CTL_EDIT_OPTIONS, form.mask.data(), std::min(form.mask.size(), sizeof r.CTL_EDIT_OPTIONS));
  r.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(number);
  fieldNumbers_.push_back(number);
  return store(r, label, std::move(block));
}

int PanelForge::staticText(Place at, std::string_view label, std::int32_t style) {
  return store(blank(kTypeStaticText, at, style & ~0x00010000), label);
}

int PanelForge::groupBox(Place at, std::string_view label) {
  return store(blank(kTypeGroupBox, at, kGroupBoxStyle), label);
}

int PanelForge::pushButton(Place at, std::string_view label, std::int16_t event, std::string_view name88,
                           bool isDefault, bool switched) {
  const int e = addElement(kMenuPushButton, '1', event, label, name88, switched, 0);
  const int n = store(blank(kTypePushButton, at, isDefault ? kDefaultButton : 0), label);
  if (n == 0 || e == 0) return n;
  // A new control starts without a menu element; the changed one takes it.
  ControlRecord r = control(m_.controls, n);
  r.P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(e);
  std::vector<std::uint8_t> block(kDefinitionBufferSize, 0);
  std::int16_t k = static_cast<std::int16_t>(n);
  if (QVE_CONTROL_PUT(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus, r, k, block) !=
      kDone)
    fail("the push button " + std::string(label) + " did not take its menu element");
  return n;
}

int PanelForge::edit(int number, Place at, std::string_view name, int width, std::string_view value,
                     std::int32_t style) {
  return data(number, kTypeEdit, at, name, width, "X(" + std::to_string(width) + ")", value, {},
              kBorder | kAutoScroll | style);
}

int PanelForge::checkBox(int number, Place at, std::string_view name, std::string_view label) {
  return data(number, kTypeCheckBox, at, name, 1, "X", "'0'", label, kAutoCheck);
}

int PanelForge::comboBox(int number, Place at, std::string_view name, int items, int width) {
  ListDefinitionHead d{};
  d.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
  d.LIST_ITEM_SIZE = static_cast<std::int16_t>(width);
  return data(number, kTypeComboBox, at, name, width, "X(" + std::to_string(width) + ")", "SPACE", {},
              kVerticalScroll | kDropDown | 0x40 /* CBS_AUTOHSCROLL */, bytesOf(d));
}

int PanelForge::staticImage(int number, Place at, std::string_view name, int width) {
  return data(number, kTypeStaticImage, at, name, width, "X(" + std::to_string(width) + ")", "SPACE", {}, kBitmap);
}

int PanelForge::numberEdit(int number, Place at, std::string_view name, int digits, int decimals,
                           std::vector<std::uint8_t> mask) {
  const std::string picture = "9(" + std::to_string(digits - decimals) + ")" +
                              (decimals > 0 ? "V9(" + std::to_string(decimals) + ")" : "");
  return data(number, kTypeEdit, at, name, digits, picture, "ZERO", {}, kBorder | kAutoScroll | kRightAligned, {},
              {static_cast<char>(decimals), std::move(mask)});
}

int PanelForge::dateEdit(int number, Place at, std::string_view name, std::vector<std::uint8_t> mask) {
  return data(number, kTypeEdit, at, name, 8, "9(8)", "ZERO", {}, kBorder | kAutoScroll, {}, {'N', std::move(mask)});
}

int PanelForge::listView(int number, Place at, std::string_view name, int rows, int keyLength,
                         std::initializer_list<Column> columns, ViewEvents events) {
  ListViewDefinition v{};
  v.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(rows);
  v.LVEW_KEY_LNGTH = static_cast<std::int16_t>(keyLength);
  v.LVEW_KEY_TYPE = 'A';
  v.KEY_FIELD.DATA_TYPE = 'A';
  v.LVEW_EVNT_GET = events.getRows;
  v.LVEW_EVNT_STRT = events.firstRows;
  v.LVEW_EVNT_COL1 = events.columnClick;
  v.LVEW_EVNT_SELL = events.select;
  if (columns.size() > static_cast<std::size_t>(kListViewColumnLimit))
    fail("list view " + std::string(name) + " has more than 15 columns");
  for (const Column& c : columns) {
    if (v.LVEW_COLUMNS >= kListViewColumnLimit) break;
    const int k = v.LVEW_COLUMNS++;
    ListViewColumn& column = v.LVEW_COLUMN[k];
    column.LVEW_COL_LNGTH = static_cast<std::int16_t>(c.length);
    column.LVEW_COL_TYPE = c.dataType;
    column.LVEW_COL_WIDTH = static_cast<std::int16_t>(c.width);
    column.LVEW_COL_FLAGS = c.alignment;
    column.LVEW_COL_STRNG = static_cast<std::int16_t>(extraString(c.title));
    v.COLUMN_FIELDS[k].FIELD.DATA_TYPE = c.dataType;
  }
  return data(number, kTypeListView, at, name, 9, "9(9)", "ZERO", {}, kBorder | kReport, bytesOf(v));
}

void PanelForge::tooltip(int control, std::string_view text) {
  const int e = model::control(m_.controls, control).P2_C_MENU_ELEMENT;
  if (e == 0) return fail("a tooltip needs a control with a menu element of its own");
  put(kClassTooltip, e, text);
}

void PanelForge::fieldHelp(int field, std::string_view text) {
  put(kClassFieldHelp, field, text);
}

void PanelForge::hidden(int n) {
  ControlRecord r = control(m_.controls, n);
  r.P2_C_STYLE = (r.P2_C_STYLE & ~kVisible) | kDisabled;
  std::vector<std::uint8_t> block(kDefinitionBufferSize, 0);
  std::int16_t k = static_cast<std::int16_t>(n);
  if (QVE_CONTROL_PUT(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus, r, k, block) !=
      kDone)
    fail("the control " + std::to_string(n) + " could not be hidden");
}

int PanelForge::addElement(char kind, char level, std::int16_t event, std::string_view text, std::string_view name88,
                           bool switches, std::int32_t flags, std::int16_t key) {
  model::MenuElement e{};
  e.P2_ME_TYPE = kind;
  e.P2_ME_ID = event;
  e.P2_ME_FLAGS = flags;
  e.P2_ME_ACCELERATOR = key;
  e.SWITCH_FLAG = switches ? 'Y' : ' ';
  setText(e.ME_88_NAME, name88);
  std::int16_t n = 0;
  if (QVE_MENU_ADD(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n, e, text, "") != kDone) {
    fail("the menu table refused \"" + std::string(text) + "\"");
    return 0;
  }
  element(m_.menus, n).P2_ME_LEVEL = level;
  return n;
}

int PanelForge::menu(char level, std::int16_t event, std::string_view text, std::string_view name88,
                     std::int32_t flags) {
  return addElement(kMenuBar, level, event, text, name88, false, flags);
}

int PanelForge::accelerator(std::string_view keyName, std::int16_t event, std::string_view name88) {
  const auto keys = keyTable();
  const auto k = std::find_if(keys.begin(), keys.end(), [&](const KeyEquivalent& e) { return e.name == keyName; });
  if (k == keys.end()) {
    fail("no accelerator key is named " + std::string(keyName));
    return 0;
  }
  return addElement(kMenuBlind, '1', event, keyName, name88, false, 0, k->number);
}

bool PanelForge::finish() {
  std::vector<int> numbers = fieldNumbers_;
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] != static_cast<int>(i + 1)) {
      fail("the fields are not numbered 1 to " + std::to_string(numbers.size()) + " without a gap");
      break;
    }
  return ok();
}

}  // namespace qv::forge
