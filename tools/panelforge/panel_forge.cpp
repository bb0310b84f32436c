// Every control, string and menu element goes in through QVE-CONTROL-PUT, QVE-STRING-PUT and
// QVE-MENU-ADD, as the editor's own dialogs put them; a refused entry becomes an error of the forge.
// The checks of finish() live in panel_checks.cpp.
#include "tools/panelforge/panel_forge.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/editor_variables.h"
#include "editor/model/key_table.h"
#include "editor/model/list_data.h"
#include "editor/model/list_records.h"
#include "editor/model/list_segments.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/box_answers.h"
#include "tools/panelforge/control_styles.h"

namespace qv::forge {
namespace {

using namespace qv::model;

// Copies an object's bytes as they lie in memory, so T must be a plain record such as the list
// definitions. The result is exactly sizeof v long; store() brings it to the length the control
// table takes.
template <class T>
std::vector<std::uint8_t> bytesOf(const T& v) {
  const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
  return std::vector<std::uint8_t>(b, b + sizeof v);
}

// Starts each control the forge describes itself. The zeroing has to come first, since it covers
// the whole record and would wipe any member set before it. A negative place wraps in the unsigned
// coordinates, and checkRadioGroups() casts it back to a signed number.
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
  // The parameter does not hide the constants here: before :: the language looks only for
  // namespaces, types and templates.
  r.P2_C_STYLE = style::kChild | style;
  return r;
}

// The COBOL picture of a text field: width 20 gives X(20).
std::string picture(int width) {
  return "X(" + std::to_string(width) + ")";
}

// Flag n of the sixteen field-processing flags, flag 1 in X'80' of the first byte.
void setFlag(ControlRecord& r, int n) {
  // Flag 7 has index 6, which is byte 0 and 0x80 >> 6 = X'02'; flag 9 has index 8, which is byte 1
  // and X'80'. The bit is or-ed in, so flags set earlier stay. n must lie between 1 and 16.
  r.P2_C_FLD_PROC_OP[(n - 1) / 8] =
      static_cast<char>(r.P2_C_FLD_PROC_OP[(n - 1) / 8] | (0x80 >> ((n - 1) % 8)));
}

}  // namespace

// owner_ holds the model and m_ refers into it, so owner_ has to be initialised first. The model
// is made an empty panel before anything else is set, and the title goes in last, as string 1 of
// its class.
PanelForge::PanelForge(std::int16_t type, std::string_view name, std::string_view title)
    : owner_(newPanelModel()), m_(*owner_) {
  initialiseEmptyPanel(m_);
  QVE_VARG_PUT_LANGUAGE(0);
  setText(m_.header.PHR_PANEL_NAME, name);
  setText(m_.header.LANGUAGE_NAMES[0], "ENGLISH");
  m_.header.P2_TYPE = type;
  // A sheet's style is its PROPSHEETHEADER flags; every other panel has a caption and a system menu.
  m_.header.P2_STYLE = type == PanelType::kPropertySheet ? 0 : style::kCaption | style::kSystemMenu;
  // A zero type means that the panel has no time-out: checkLayout() accepts it beside '1', '2' and
  // '3'.
  m_.header.TIMEOUT_TYPE = '\0';
  std::memcpy(m_.header.TIMEOUT_SECONDS, "00000", 5);
  put(kClassTitle, 1, title);
}

// Calling this at all, even with 0, 0, marks the panel as placed. finish() then gives a popup the
// exact-position style where it would otherwise centre it.
PanelForge& PanelForge::position(std::int32_t x, std::int32_t y) {
  m_.header.PHR_X_POSITION = x;
  m_.header.PHR_Y_POSITION = y;
  placed_ = true;
  return *this;
}

// For a panel that is not a main panel, checkLayout() takes each extent from 0 to 9999; nothing is
// refused here.
PanelForge& PanelForge::size(std::int32_t width, std::int32_t height) {
  m_.header.P2_MAX_WIDTH = width;
  m_.header.P2_MAX_HEIGHT = height;
  return *this;
}

PanelForge& PanelForge::baseUnits(std::int16_t x, std::int16_t y) {
  m_.header.P2_EDIT_PIXLS_WIDTH = x;
  m_.header.P2_EDIT_PIXLS_HEIGHT = y;
  return *this;
}

// Replaces the whole style, the constructor's caption and system menu included. Call it before
// wizard(), whose flag it would otherwise drop; finish() may still add the centring of a popup.
PanelForge& PanelForge::style(std::int32_t windowStyle) {
  m_.header.P2_STYLE = windowStyle;
  return *this;
}

// Bits add up over several calls, and none can be taken away again. statusCell() uses this for the
// panel's own status bar.
PanelForge& PanelForge::privateStyles(std::int16_t bits) {
  m_.header.P2_PRIVATE_STYLES = static_cast<std::int16_t>(m_.header.P2_PRIVATE_STYLES | bits);
  return *this;
}

PanelForge& PanelForge::globals(std::string_view company, std::string_view application,
                                std::string_view helpType) {
  setText(m_.header.PHR_COMPANY_KEY, company);
  setText(m_.header.PHR_APPLICATION_KEY, application);
  setText(m_.header.PHR_HELP_STYLE, helpType);
  return *this;
}

PanelForge& PanelForge::timeout(char type, int seconds) {
  m_.header.TIMEOUT_TYPE = type;
  // Adding 100000 and cutting the leading 1 keeps the zeros in front: 90 becomes 100090 and then
  // 00090. The clamp holds the sum to six digits, so exactly five remain for the copy, which
  // writes no terminator.
  const std::string digits = std::to_string(100000 + std::clamp(seconds, 0, 99999)).substr(1);
  std::memcpy(m_.header.TIMEOUT_SECONDS, digits.data(), 5);
  return *this;
}

int PanelForge::extraString(std::string_view text) {
  // The text takes the number after the header's count. Nothing here raises that count, so the
  // next call's number rests on the string store having done it.
  const int n = m_.header.P2_EXTRA_STRING_COUNT + 1;
  put(kClassExtra, n, text);
  return n;
}

PanelForge& PanelForge::messageBoxTitle(int extra) {
  m_.header.P2_MSGBOX_EXTRA_STRNG = static_cast<std::int16_t>(extra);
  return *this;
}

// Only notes the wish; settleSave() turns it into the no-pack switch when build() runs.
PanelForge& PanelForge::plainImage() {
  plain_ = true;
  return *this;
}

// Every text of the panel passes through here. A refusal is recorded as an error and the caller
// carries on, so a method may return a number although its text was not stored.
void PanelForge::put(char cls, int number, std::string_view text, int language) {
  StringKey key = stringKey(cls, number, language);
  if (QVE_STRING_PUT(m_.header, m_.strings, m_.pool, key, text) != kDone)
    fail("the string store refused \"" + std::string(text) + "\"");
}

void PanelForge::text(char stringClass, int number, std::string_view text, int language) {
  put(stringClass, number, text, language);
}

// Names fill the slots from the first on, so the first one replaces the constructor's ENGLISH. One
// name too many is an error, and those before it stay set.
PanelForge& PanelForge::languages(std::initializer_list<std::string_view> names) {
  int l = 0;
  for (std::string_view name : names) {
    if (l >= kLanguageLimit) {
      fail("a panel has at most 10 languages");
      break;
    }
    setText(m_.header.LANGUAGE_NAMES[l++], name);
  }
  return *this;
}

// The common way in for every new control: the page and array marks go on the record, the control
// table stores it, and the label follows. It returns the control's number, or 0 when the table
// refused it. The record is taken by value, so the marks never reach the caller's copy.
int PanelForge::store(ControlRecord r, std::string_view label, std::vector<std::uint8_t> block) {
  // The control table is handed a buffer of one fixed size whatever the type: a shorter definition
  // is filled up with zeros, and a control without one gets zeros alone.
  block.resize(kDefinitionBufferSize, 0);
  if (page_ > 0) r.P2_C_PSPAGEID = static_cast<std::uint16_t>(page_);
  const bool field = hasDataItem(capabilitiesOf(r.P2_C_CONTROL_TYPE));
  if (array_ > 0) {
    // An array's controls carry its number; 'A' marks each as one of its elements (endArray()
    // marks the replicates).
    r.CTL_SUBCLASS_CODE[0] = 'A';
    // The number is kept as a binary value from 1 to 9, not as a digit character. endArray() finds
    // the members again by their array number.
    r.CTL_SUBCLASS_CODE[2] = static_cast<char>(array_);
    ArrayDefinition& a = m_.header.ARRAYS[array_ - 1];
    // An edit and its static label thus add one to each count. The counts run on over all
    // occurrences until endArray() divides them.
    if (field)
      ++a.FIELDS_PER_OCCURRENCE;
    else
      ++a.CONTROLS_PER_OCCURRENCE;
  }
  // 0 asks for a new control, and the put returns its number here; change() passes an existing
  // number instead.
  std::int16_t n = 0;
  if (QVE_CONTROL_PUT(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus, r, n,
                      block) != kDone) {
    fail("the control table refused control " + std::string(trimmed(r.CTL_DATA_NAME)));
    return 0;
  }
  // The label can only follow the put, because its string is numbered by the control. An empty
  // label stores no string at all.
  if (!label.empty()) put(kClassLabel, n, label);
  return n;
}

// Takes a record the caller has filled in. Its field number is noted for checkFields() only when
// the type has a data item and the number is above 0.
int PanelForge::control(const ControlRecord& r, std::string_view label, std::vector<std::uint8_t> block) {
  if (hasDataItem(capabilitiesOf(r.P2_C_CONTROL_TYPE)) && r.P2_C_ATTRIB_NUMB > 0)
    fieldNumbers_.push_back(r.P2_C_ATTRIB_NUMB);
  return store(r, label, std::move(block));
}

// The common path of the field makers. The caller chooses the field number, and fields may be made
// in any order, since checkFields() sorts the numbers before it asks for 1 to n without a gap or a
// repeat.
int PanelForge::data(int number, int type, Place at, std::string_view name, int length,
                     const std::string& pic, std::string_view value, std::string_view label,
                     std::int32_t style, std::vector<std::uint8_t> block, const ValueForm& form) {
  ControlRecord r = blank(type, at, style);
  setText(r.CTL_DATA_NAME, name);
  setText(r.CTL_PICTURE, pic);
  setText(r.CTL_VALUE, value);
  r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(length);
  r.P2_C_DATA_TYPE = form.type;
  // A mask that is too long is an error, yet the method goes on, so the copy below is held to the
  // size of the record's member.
  if (form.mask.size() > sizeof r.CTL_EDIT_OPTIONS) fail("the mask of " + std::string(name) + " is too long");
  std::memcpy(r.CTL_EDIT_OPTIONS, form.mask.data(), std::min(form.mask.size(), sizeof r.CTL_EDIT_OPTIONS));
  r.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(number);
  fieldNumbers_.push_back(number);
  return store(r, label, std::move(block));
}

// A tab stop in the caller's style is taken out, because a static text has nothing for the focus
// to act on.
int PanelForge::staticText(Place at, std::string_view label, std::int32_t style) {
  return store(blank(kTypeStaticText, at, style & ~style::kTabStop), label);
}

int PanelForge::groupBox(Place at, std::string_view label) {
  return store(blank(ControlType::kGroupBox, at, style::kGroupBox), label);
}

int PanelForge::horizontalLine(Place at) {
  return store(blank(ControlType::kHorizontalLine, at, 0), {});
}

int PanelForge::verticalLine(Place at) {
  return store(blank(ControlType::kVerticalLine, at, 0), {});
}

// A button is two entries: a menu element that carries its event and 88-level name, and the
// control itself. They are joined only when both were stored, as either number is 0 after a
// refusal. checkEvents() later takes the event from the element.
int PanelForge::pushButton(Place at, std::string_view label, std::int16_t event, std::string_view name88,
                           bool isDefault, bool switched, std::int32_t buttonStyle) {
  const int e = addElement(kMenuPushButton, '1', event, label, name88, switched, 0);
  const int n = store(blank(kTypePushButton, at, (isDefault ? style::kDefaultButton : 0) | buttonStyle), label);
  if (n != 0 && e != 0) linkElement(n, e);
  return n;
}

void PanelForge::linkElement(int n, int e) {
  // A new control starts without a menu element; the changed one takes it.
  change(
      n,
      [](ControlRecord& r, std::int32_t first) { r.P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(first); },
      e);
}

// The given style is added to the border and the scrolling, so a caller can extend these but not
// remove them.
int PanelForge::edit(int number, Place at, std::string_view name, int width, std::string_view value,
                     std::int32_t style) {
  return data(number, kTypeEdit, at, name, width, picture(width), value, {},
              style::kBorder | style::kAutoScroll | style);
}

// A read-only edit that the program fills. With digits, a width of 6 gives the picture 9(6) and
// the start value ZERO; without, X(6) and SPACE. The type stays that of an ordinary edit.
int PanelForge::display(int number, Place at, std::string_view name, int width, bool digits,
                        std::int32_t style) {
  return untabbed(data(number, kTypeEdit, at, name, width, digits ? "9(" + std::to_string(width) + ")" : picture(width),
                       digits ? "ZERO" : "SPACE", {}, style::kBorder | style::kAutoScroll | style::kReadOnly | style));
}

int PanelForge::multiLineEdit(int number, Place at, std::string_view name, int width, std::int32_t style,
                              std::string_view value) {
  return data(number, ControlType::kMultiLineEdit, at, name, width, picture(width), value, {},
              style::kBorder | style::kMultiLine | style::kVerticalScroll | style::kAutoVerticalScroll |
                  style::kWantReturn | style);
}

// Unlike multiLineEdit() it has neither border nor scroll bar, so the place must be large enough
// to show the whole text.
int PanelForge::readOnlyText(int number, Place at, std::string_view name, int width) {
  return untabbed(data(number, ControlType::kMultiLineEdit, at, name, width, picture(width), "SPACE", {},
                       style::kMultiLine | style::kAutoVerticalScroll | style::kReadOnly));
}

// The field is a single digit that starts at 0. In Win32 the low four bits of a button style are
// one number, not separate flags, so or-ing two kinds would yield a third: 3 | 6 is 7.
int PanelForge::checkBox(int number, Place at, std::string_view name, std::string_view label,
                         std::int32_t style) {
  // A button kind in the style (a three-state box) takes the place of the plain check box.
  const std::int32_t kind = (style & 0xF) != 0 ? 0 : style::kAutoCheck;
  return data(number, ControlType::kCheckBox, at, name, 1, "9", "0", label, kind | style);
}

int PanelForge::radioButton(int number, Place at, std::string_view name, std::string_view label, int group,
                            std::int32_t buttonStyle) {
  // The group style goes on a button whose group differs from that of the radio button made just
  // before. After the buttons of group 1, the first of group 2 gets it and the second does not.
  // Make each group's buttons in one run: coming back to an earlier group would start it again,
  // and checkRadioGroups() refuses that.
  if (group <= 0) fail("radio button " + std::string(name) + " needs a group above 0");
  const std::int32_t start = group != lastRadioGroup_ ? style::kGroup : 0;
  lastRadioGroup_ = group;
  const int n =
      data(number, ControlType::kRadioButton, at, name, 1, "9", "0", label, style::kAutoRadio | start | buttonStyle);
  // data() has no parameter for the group, so it is written straight into the stored record, once
  // the control has a number.
  if (n != 0) model::control(m_.controls, n).CTL_GROUP_NUMBER = static_cast<std::int16_t>(group);
  return n;
}

// One width serves both the field in panel-4 and the entries of the list, so an entry fits the
// field exactly.
int PanelForge::comboBox(int number, Place at, std::string_view name, int items, int width, std::int32_t kind) {
  ListHeader d{};
  d.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
  d.LIST_ITEM_SIZE = static_cast<std::int16_t>(width);
  return data(number, kTypeComboBox, at, name, width, picture(width), "SPACE", {}, style::kVerticalScroll | kind,
              bytesOf(d));
}

int PanelForge::listBox(int number, Place at, std::string_view name, int items, int itemSize, char dataType) {
  return list(number, at, name, items, itemSize, dataType, 0);
}

int PanelForge::multiSelectionListBox(int number, Place at, std::string_view name, int items, int itemSize) {
  return list(number, at, name, items, itemSize, 'A', style::kMultipleSelection);
}

// The field itself is a four-digit number whatever the item size; the entries lie in the list
// block. The data type goes into both the list definition and its entry field, and checkLists()
// refuses a list box where the former is zero.
int PanelForge::list(int number, Place at, std::string_view name, int items, int itemSize, char dataType,
                     std::int32_t kind) {
  ListBoxDefinition d{};
  d.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
  d.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(itemSize);
  d.LIST_DATA_TYPE = dataType;
  d.ENTRY_FIELD.DATA_TYPE = dataType;
  return data(number, kTypeListBox, at, name, 4, "9(4)", "ZERO", {},
              style::kBorder | style::kVerticalScroll | style::kListNotify | kind, bytesOf(d));
}

// The field is a nine-digit number. Events that are not 0 are claimed in checkEvents(), so each
// must be an id an element may report and one that nothing else on the panel uses.
int PanelForge::listView(int number, Place at, std::string_view name, int rows, int keyLength,
                         std::initializer_list<Column> columns, ViewEvents events, bool oneRow) {
  ListViewDefinition v{};
  v.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(rows);
  v.LVEW_KEY_LNGTH = static_cast<std::int16_t>(keyLength);
  v.LVEW_KEY_TYPE = 'A';
  v.KEY_FIELD.DATA_TYPE = 'A';
  v.LVEW_EVNT_GET = events.getRows;
  v.LVEW_EVNT_STRT = events.firstRows;
  v.LVEW_EVNT_COL1 = events.firstColumnEdited;
  v.LVEW_EVNT_SELL = events.select;
  // Too many columns are an error, but the loop still stores the first ones up to the limit, which
  // keeps the writes inside the column arrays.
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
    column.LVEW_COL_EVENT = c.event;
    // Each title becomes an extra string of the panel, so a list view with three columns uses up
    // three extra numbers. Extra strings made afterwards are numbered behind them.
    column.LVEW_COL_STRNG = static_cast<std::int16_t>(extraString(c.title));
    v.COLUMN_FIELDS[k].FIELD.DATA_TYPE = c.dataType;
  }
  const std::int32_t editable = events.editInPlace ? style::kEditLabels : 0;
  // Selecting one whole row needs two settings in two places: the extended style here in the
  // definition, and the single-selection style below on the control.
  if (oneRow) v.LVEW_STYLEEX = style::kFullRowSelect;
  return data(number, kTypeListView, at, name, 9, "9(9)", "ZERO", {},
              style::kBorder | style::kReport | editable |
                  (oneRow ? style::kSingleSelection | style::kShowSelection : 0),
              bytesOf(v));
}

// The value and the extra data are both typed as text, in the definition and in its field entries
// alike. The third event, TREE_EVNT_TPBT, stays 0, which checkEvents() passes over.
int PanelForge::treeView(int number, Place at, std::string_view name, int items, int valueLength,
                         int extraLength, std::int16_t clickEvent, std::int16_t doubleClickEvent) {
  TreeViewDefinition t{};
  t.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(items);
  t.TREE_DATA_LNGH = static_cast<std::int16_t>(valueLength);
  t.TREE_EXRTA_LNG = static_cast<std::int16_t>(extraLength);
  t.TREE_SORT_SWIT = 'L';
  t.TREE_DATA_TYPE = 'A';
  t.TREE_EXTR_TYPE = 'A';
  t.DATA_FIELD.DATA_TYPE = 'A';
  t.EXTRA_FIELD.DATA_TYPE = 'A';
  t.TREE_EVNT_SNGL = clickEvent;
  t.TREE_EVNT_DBLC = doubleClickEvent;
  return data(number, kTypeTreeView, at, name, 4, "9(4)", "ZERO", {}, style::kBorder | style::kTreeLines,
              bytesOf(t));
}

// The list holds the values as entries of the field's own width; separator is the character that
// marks a range among them.
int PanelForge::validatedEdit(int number, Place at, std::string_view name, int values, int width,
                              char separator) {
  ValidatedEditDefinition d{};
  d.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(values);
  d.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(width);
  d.LIST_RANGE_SEP = separator;
  return data(number, kTypeValidatedEdit, at, name, width, picture(width), "SPACE", {},
              style::kBorder | style::kAutoScroll, bytesOf(d));
}

// The field number also fixes an event: field 12 reports 6012. checkEvents() refuses a menu
// element or view that claims the same id.
int PanelForge::selector(int number, Place at, std::string_view name, int width, std::string_view value) {
  return data(number, ControlType::kSelector, at, name, width, picture(width), value, {}, 0);
}

int PanelForge::progressBar(int number, Place at, std::string_view name, int percent, std::int32_t barStyle) {
  // A start value out of range is recorded as an error and the control is made all the same. Three
  // digits are needed because 100 is a valid value.
  if (percent < 0 || percent > 100)
    fail("progress bar " + std::string(name) + " starts outside 0 to 100 per cent");
  return data(number, ControlType::kProgress, at, name, 3, "9(3)",
              percent == 0 ? "ZERO" : std::to_string(percent), {}, style::kBorder | barStyle);
}

int PanelForge::staticImage(int number, Place at, std::string_view name, int width, std::int32_t style) {
  return data(number, ControlType::kStaticImage, at, name, width, picture(width), "SPACE", {},
              style::kBitmap | style);
}

int PanelForge::numberEdit(int number, Place at, std::string_view name, int digits, int decimals,
                           std::vector<std::uint8_t> mask) {
  // digits is the total: 7 digits with 2 decimals give 9(5)V9(2) and a field of 7 bytes, as the V
  // marks the decimal point without taking a byte. The local name hides the function picture()
  // from here on.
  const std::string picture = "9(" + std::to_string(digits - decimals) + ")" +
                              (decimals > 0 ? "V9(" + std::to_string(decimals) + ")" : "");
  // The data type of a number is its count of decimals as a binary value: 2 is stored as the byte
  // X'02', not as the character '2'.
  return data(number, kTypeEdit, at, name, digits, picture, "ZERO", {}, style::kBorder | style::kAutoScroll | style::kRightAligned, {},
              {static_cast<char>(decimals), std::move(mask)});
}

int PanelForge::dateEdit(int number, Place at, std::string_view name, std::vector<std::uint8_t> mask) {
  return data(number, kTypeEdit, at, name, 8, "9(8)", "ZERO", {}, style::kBorder | style::kAutoScroll, {}, {'N', std::move(mask)});
}

void PanelForge::entries(int n, std::initializer_list<std::string_view> values) {
  entries(n, std::vector<std::string>(values.begin(), values.end()));
}

// Writes start values straight into the list block on the heap, so the control must have been made
// before. A second call starts at the first entry again, and entries beyond the given values are
// left as they were.
void PanelForge::entries(int n, const std::vector<std::string>& values) {
  if (!isControl(m_.header, n)) return fail("entries for control " + std::to_string(n) + ", which is none");
  ControlRecord& c = model::control(m_.controls, n);
  const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
  ListDefinition d;
  HeapRecords heap{m_.header, m_.controls, m_.definitions, m_.heap};
  if (!hasListData(caps) || !storedDefinition(heap, c, caps.EDITOR_BLOCK_LENGTH, d))
    return fail("control " + std::to_string(n) + " keeps no list entries");
  ListSizes s;
  QVE_LSSZ(c, d, s);
  // Tested before the first write, so a list with too little room is left untouched. A negative
  // maximum counts as no room.
  if (values.size() > static_cast<std::size_t>(std::max<int>(s.MAX_ITEMS, 0)))
    return fail("control " + std::to_string(n) + " has room for " + std::to_string(s.MAX_ITEMS) + " entries");
  std::size_t i = 0;
  for (const std::string& v : values) {
    // The makers leave LIST_OFFSET at 0, so it has to be read from the stored definition. With a
    // header of 6 bytes and items of 10, the third entry starts 6 + 2 * 10 = 26 bytes into the
    // block.
    std::uint8_t* slot =
        m_.heap.BYTES + d.HEAD.LIST_OFFSET + s.HEADER_LENGTH + i++ * static_cast<std::size_t>(s.ITEM_SIZE);
    // Blanks first, then the text: a short value is padded on the right, and one longer than the
    // item is cut.
    std::memset(slot, ' ', static_cast<std::size_t>(s.ITEM_SIZE));
    std::memcpy(slot, v.data(), std::min<std::size_t>(v.size(), static_cast<std::size_t>(s.ITEM_SIZE)));
  }
}

// A change of a stored control goes back in through QVE-CONTROL-PUT, as the property dialogs put it.
void PanelForge::change(int n, void (*edit)(ControlRecord&, std::int32_t), std::int32_t value) {
  // edit is a plain function pointer, so the lambdas passed in cannot capture anything; whatever
  // they need travels through value.
  if (!isControl(m_.header, n)) return fail("a change of control " + std::to_string(n) + ", which is none");
  // The edit works on a copy, and the table receives the result only through the put.
  ControlRecord r = model::control(m_.controls, n);
  edit(r, value);
  std::vector<std::uint8_t> block(kDefinitionBufferSize, 0);
  // The put takes record and definition together. Without this copy, a changed list control would
  // go back in with a definition of zeros. Types without a definition have length 0 and pass the
  // empty buffer.
  const int length = capabilitiesOf(r.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
  if (length > 0)
    std::memcpy(block.data(), m_.definitions.BYTES + r.P2_C_CTRL_OFFSET, static_cast<std::size_t>(length));
  std::int16_t k = static_cast<std::int16_t>(n);
  if (QVE_CONTROL_PUT(m_.header, m_.strings, m_.pool, m_.controls, m_.definitions, m_.heap, m_.menus, r, k,
                      block) != kDone)
    fail("control " + std::to_string(n) + " refused its change");
}

void PanelForge::hot(int n, bool onlyWhenChanged) {
  // Flag 2 stands for the report on change only, flag 1 for the other. Flags are only ever added,
  // so calling this both ways leaves both set.
  change(
      n, [](ControlRecord& r, std::int32_t flag) { setFlag(r, flag); }, onlyWhenChanged ? 2 : 1);
}

void PanelForge::reportsSelection(int n) {
  change(
      n, [](ControlRecord& r, std::int32_t flag) { setFlag(r, flag); }, 7);
}

// A text the user only reads is passed over by Tab: the focus goes to what the user can change.
int PanelForge::untabbed(int n) {
  change(
      n, [](ControlRecord& r, std::int32_t) { r.P2_C_STYLE &= ~style::kTabStop; }, 0);
  // Handing the number back lets a maker wrap its data() call in this one.
  return n;
}

// Works through the window style, while outputOnly() sets a field-processing flag and leaves the
// style alone.
void PanelForge::protect(int n) {
  change(
      n, [](ControlRecord& r, std::int32_t) { r.P2_C_STYLE |= style::kDisabled; }, 0);
}

void PanelForge::outputOnly(int n) {
  change(
      n, [](ControlRecord& r, std::int32_t flag) { setFlag(r, flag); }, FieldFlag::kOutputOnly);
}

void PanelForge::hidden(int n) {
  change(
      n,
      [](ControlRecord& r, std::int32_t) {
        // Disabled as well as hidden, because Windows can still bring the focus to a hidden
        // control by its mnemonic key while it is enabled.
        r.P2_C_STYLE = (r.P2_C_STYLE & ~style::kVisible) | style::kDisabled;
      },
      0);
}

void PanelForge::font(int n, std::string_view face, int height, int weight, std::uint8_t charset) {
  if (!isControl(m_.header, n)) return fail("a font for control " + std::to_string(n) + ", which is none");
  // The face must leave one byte of the member free: the entry starts as zeros, and that byte ends
  // the name.
  if (face.empty() || face.size() >= sizeof(model::FontEntry::FNT_FACENAME))
    return fail("a font face of 1 to 31 characters for control " + std::to_string(n));
  // The font goes directly into the stored record, without a put through change().
  ControlRecord& r = model::control(m_.controls, n);
  model::FontEntry f{};
  f.FNT_HEIGHT = static_cast<std::int16_t>(-height);  // negative: the height of the characters
  f.FNT_WEIGHT = static_cast<std::int16_t>(weight);
  f.FNT_CHARSET = charset;
  std::memcpy(f.FNT_FACENAME, face.data(), face.size());
  r.FONT_ENTRY = f;
}

void PanelForge::colors(int n, int text, int background) {
  // With a colour table the first number is the background, counted from the table's leading
  // value, and the second the text colour, counted from the table's start.
  const int first = background - m_.header.COLOR_TABLE_LEAD;
  // change() carries a single number, so both colours are packed into it: 3 and 7 become 0x0307
  // and are taken apart again into the bytes 3 and 7. Each colour therefore has one byte.
  change(
      n,
      [](ControlRecord& r, std::int32_t both) {
        r.P2_C_COLOR_DATA[0] = static_cast<std::uint8_t>(both >> 8);
        r.P2_C_COLOR_DATA[1] = static_cast<std::uint8_t>(both);
      },
      (first << 8) | (text & 0xFF));
}

// The text is numbered by the menu element, not by the control. A push button has such an element
// from the start, other controls once contextItem() or contextSubmenu() has given them one.
void PanelForge::tooltip(int n, std::string_view text) {
  const int e = model::control(m_.controls, n).P2_C_MENU_ELEMENT;
  if (e == 0) return fail("a tooltip needs a control with a menu element of its own");
  put(kClassTooltip, e, text);
}

// Call this after the fields are made: help for a number above those made so far raises the
// panel's field count, and checkFields() then reports the mismatch.
void PanelForge::fieldHelp(int field, std::string_view text) {
  put(kClassFieldHelp, field, text);
}

// Moves nothing; it states where a field is expected, and checkLayout() compares that with the
// built panel. Offsets count from 0 and the data pointer from 1, so a stated 388 matches a pointer
// of 389.
void PanelForge::panel4At(int field, int offset) {
  panel4Places_.emplace_back(field, offset);
}

int PanelForge::color(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  PanelHeaderRecord& h = m_.header;
  if (h.P2_24BIT_COLOR_COUNT >= kPanelColorLimit) {
    fail("a panel's colour table holds at most 510 colours");
    return 0;
  }
  // The count before the increment is the free slot, and after it the colour's number: the first
  // colour lies in slot 0 and is number 1.
  std::uint8_t* t = h.COLOR_TRIPLES[h.P2_24BIT_COLOR_COUNT];
  t[0] = red, t[1] = green, t[2] = blue;
  return ++h.P2_24BIT_COLOR_COUNT;
}

// Takes the first entry that is not yet defined. Both colours are numbers as color() returns them,
// so make the colours first.
void PanelForge::namedColor(std::string_view name, int text, int background) {
  NamedColorTable& t = m_.colors;
  for (NamedColorEntry& e : t.ENTRIES) {
    if (definedColor(e)) continue;
    setText(e.NAME, name);
    // The text colour counts from the table's leading value, the background from its start.
    e.FOREGROUND_VALUE = static_cast<std::int16_t>(text - m_.header.COLOR_TABLE_LEAD);
    e.BACKGROUND_VALUE = static_cast<std::int16_t>(background);
    // Copies the colour's three bytes beside its number. A number outside the table copies
    // nothing.
    const auto rgb = [&](int k, std::uint8_t(&out)[3]) {
      if (k >= 1 && k <= m_.header.P2_24BIT_COLOR_COUNT) std::memcpy(out, m_.header.COLOR_TRIPLES[k - 1], 3);
    };
    rgb(text, e.FOREGROUND_RGB);
    rgb(background, e.BACKGROUND_RGB);
    // The same test that found the entry free now shows whether the colours defined it; if not,
    // the entry still counts as free.
    if (!definedColor(e)) fail("the named colour " + std::string(name) + " names no colour of the table");
    return;
  }
  fail("a panel has at most 50 named colours");
}

int PanelForge::page(std::string_view title, std::int32_t flags) {
  const int p = m_.header.P2_PAGE_COUNT + 1;
  // Tested before the title is stored, so a refused page leaves neither a string nor a higher
  // count behind.
  if (p > 32) {
    fail("a property sheet has at most 32 pages");
    return 0;
  }
  put(kClassPageTitle, p, title);
  m_.header.P2_PAGE_COUNT = static_cast<std::int16_t>(p);
  m_.pages.PAGE_FLAGS[p - 1] = flags;
  return p;
}

// Holds for every control made from now on, until the next call. Pages count from 1, so there is
// no way back to controls without a page.
PanelForge& PanelForge::onPage(int p) {
  if (p < 1 || p > m_.header.P2_PAGE_COUNT) fail("page " + std::to_string(p) + " is not a page of the sheet");
  page_ = p;
  return *this;
}

PanelForge& PanelForge::wizard() {
  m_.header.P2_STYLE |= style::kWizard;
  return *this;
}

int PanelForge::statusCell(int width, std::int16_t usage, std::string_view text, bool ownBar) {
  PanelHeaderRecord& h = m_.header;
  if (h.P2_STATUSBAR_CELLS >= 20) {
    fail("a status bar has at most 20 cells");
    return 0;
  }
  // The count is the new cell's index here and, once raised, its number from 1, under which its
  // text is stored.
  h.STATUS_BAR_CELLS[h.P2_STATUSBAR_CELLS] =
      StatusBarCellDefinition{static_cast<std::int16_t>(width), 0, 0, usage};
  const int n = ++h.P2_STATUSBAR_CELLS;
  if (!text.empty()) put(kClassStatusBar, n, text);
  // The bit belongs to the whole panel: one cell that asks for it is enough, and a later cell
  // without it does not clear it.
  if (ownBar) privateStyles(PrivateStyle::kOwnStatusBar);
  return n;
}

// Until endArray(), every control that is stored joins this array. Make them one occurrence after
// the other, since endArray() tells the first occurrence from the rest by table order alone.
PanelForge& PanelForge::beginArray(std::string_view name, int outer, int inner, int fieldsPerOccurrence) {
  PanelHeaderRecord& h = m_.header;
  if (array_ > 0) fail("an array begins inside another");
  if (h.ARRAY_COUNT >= 9) {
    fail("a panel has at most 9 arrays");
    return *this;
  }
  // Counts from 1, because 0 means that no array is open; store() and finish() rely on that.
  array_ = ++h.ARRAY_COUNT;
  ArrayDefinition& a = h.ARRAYS[array_ - 1];
  a = ArrayDefinition{0, static_cast<std::int16_t>(inner), static_cast<std::int16_t>(outer), 0, 0};
  setText(h.ARRAY_NAME_TABLE[array_ - 1].NAME, name);
  arrayFields_ = fieldsPerOccurrence;
  return *this;
}

PanelForge& PanelForge::endArray() {
  if (array_ == 0) {
    fail("an array ends that never began");
    return *this;
  }
  ArrayDefinition& a = m_.header.ARRAYS[array_ - 1];
  // At least 1, so that an array given a zero dimension does not lead to a division by zero below.
  const int occurrences = std::max(1, a.ROW_COUNT * a.COLUMN_COUNT);
  // Counted over every occurrence; the definition keeps the members of one.
  if (a.FIELDS_PER_OCCURRENCE != arrayFields_ * occurrences || a.CONTROLS_PER_OCCURRENCE % occurrences != 0)
    fail("array " + std::string(trimmed(m_.header.ARRAY_NAME_TABLE[array_ - 1].NAME)) + " holds " +
         std::to_string(a.FIELDS_PER_OCCURRENCE) + " fields, not " + std::to_string(occurrences) +
         " occurrences of " + std::to_string(arrayFields_));
  // Five occurrences of a field with its label arrive as 5 fields and 5 controls and are kept as 1
  // and 1. The marking below needs these divided counts.
  a.FIELDS_PER_OCCURRENCE = static_cast<std::int16_t>(a.FIELDS_PER_OCCURRENCE / occurrences);
  a.CONTROLS_PER_OCCURRENCE = static_cast<std::int16_t>(a.CONTROLS_PER_OCCURRENCE / occurrences);
  // The reader takes an occurrence of one control for a field of its own.
  if (a.FIELDS_PER_OCCURRENCE + a.CONTROLS_PER_OCCURRENCE < 2)
    fail("an occurrence of array " + std::string(trimmed(m_.header.ARRAY_NAME_TABLE[array_ - 1].NAME)) +
         " needs two controls at least, a field and its label");
  // As the array dialog's Generate leaves them: the first occurrence's controls are the sources
  // ('A'), the later ones its replicates ('R'), which the dialog's Remove deletes.
  int members = 0;
  // With two members to an occurrence, the first two controls of the array keep their 'A' and the
  // third and later ones become 'R'.
  for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n) {
    ControlRecord& c = model::control(m_.controls, n);
    if (arrayOf(c) != array_) continue;
    if (++members > a.FIELDS_PER_OCCURRENCE + a.CONTROLS_PER_OCCURRENCE) lockOf(c) = 'R';
  }
  // Closes the array, and only now, as the loop above still compares with its number.
  array_ = 0;
  return *this;
}

// level is the character '1', '2' and so on, not a number; checkMenus() lets it rise by at most
// one from an element to the next.
int PanelForge::addElement(char kind, char level, std::int16_t event, std::string_view text,
                           std::string_view name88, bool switches, std::int32_t flags, std::int16_t key) {
  model::MenuElement e{};
  e.P2_ME_TYPE = kind;
  e.P2_ME_LEVEL = level;
  e.P2_ME_ID = event;
  e.P2_ME_FLAGS = flags;
  e.P2_ME_ACCELERATOR = key;
  e.SWITCH_FLAG = switches ? 'Y' : ' ';
  setText(e.ME_88_NAME, name88);
  return element(e, text);
}

// Returns the element's number, or 0 when the table refused it, which the callers test before they
// link anything to it.
int PanelForge::element(const model::MenuElement& e, std::string_view text) {
  std::int16_t n = 0;
  if (QVE_MENU_ADD(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, n, e, text, "") != kDone) {
    fail("the menu table refused \"" + std::string(text) + "\"");
    return 0;
  }
  // Set again after the add, so that the stored element has the caller's level whatever the add
  // made of it.
  model::element(m_.menus, n).P2_ME_LEVEL = e.P2_ME_LEVEL;
  // The menu bar begins at its first element, as the menu dialog notes it.
  if (e.P2_ME_TYPE == kMenuBar && m_.header.P2_FIRST_MAIN_MENU_CELL == 0)
    m_.header.P2_FIRST_MAIN_MENU_CELL = static_cast<std::int16_t>(n);
  return n;
}

// A menu bar entry with neither switches nor a key. To open a submenu it needs event 0 and the
// popup flag, with deeper elements following, or checkMenus() refuses it.
int PanelForge::menu(char level, std::int16_t event, std::string_view text, std::string_view name88,
                     std::int32_t flags) {
  return addElement(kMenuBar, level, event, text, name88, false, flags);
}

// The key of the key table named so in any case; null (and a failure) when there is none.
const KeyEquivalent* PanelForge::namedKey(std::string_view keyName) {
  // Built on the first call and kept until the program ends, so the returned pointer stays good.
  static const auto keys = keyTable();
  const auto same = [&](const KeyEquivalent& k) {
    // The lengths are compared first, because std::equal would otherwise read past the end of a
    // shorter keyName.
    return k.name.size() == keyName.size() &&
           std::equal(k.name.begin(), k.name.end(), keyName.begin(), [](char a, char b) {
             // The casts matter: toupper() is undefined for a negative char.
             return std::toupper(static_cast<unsigned char>(a)) ==
                    std::toupper(static_cast<unsigned char>(b));
           });
  };
  const auto k = std::find_if(keys.begin(), keys.end(), same);
  if (k != keys.end()) return &*k;
  fail("no accelerator key is named " + std::string(keyName));
  return nullptr;
}

int PanelForge::menuItem(char level, std::int16_t event, std::string_view text, std::string_view name88,
                         std::int32_t flags, bool switched, std::string_view keyName) {
  const KeyEquivalent* key = keyName.empty() ? nullptr : namedKey(keyName);
  // An empty name means no key, but an unknown one is an error, and then the whole item is left
  // out.
  if (!keyName.empty() && key == nullptr) return 0;
  return addElement(kMenuBar, level, event, text, name88, switched, flags, key == nullptr ? std::int16_t{0} : key->number);
}

// A key may share its event with a menu item or button, provided that one stands earlier in the
// table: checkEvents() goes through it in order and refuses an item that repeats an earlier key's
// event.
int PanelForge::accelerator(std::string_view keyName, std::int16_t event, std::string_view name88) {
  const KeyEquivalent* key = namedKey(keyName);
  if (key == nullptr) return 0;
  // The element's text is the key's name as the table spells it.
  return addElement(kMenuBlind, '1', event, key->name, name88, false, 0, key->number);
}

// n is the control that owns the menu, or 0 for the panel's own context menu.
int PanelForge::contextItem(int n, std::int16_t event, std::string_view text, std::string_view name88,
                             bool switched, char level) {
  return contextElement(n, event, text, name88, switched, level, 0);
}

// Add its items right after it, one level deeper: checkMenus() refuses a submenu without any.
int PanelForge::contextSubmenu(int n, std::string_view text, std::string_view name88, char level) {
  return contextElement(n, 0, text, name88, false, level, model::kMenuPopupFlag);
}

int PanelForge::contextElement(int n, std::int16_t event, std::string_view text, std::string_view name88,
                               bool switched, char level, std::int32_t flags) {
  if (n != 0 && !isControl(m_.header, n)) {
    fail("a context menu for control " + std::to_string(n) + ", which is none");
    return 0;
  }
  const int e =
      addElement(n == 0 ? kMenuPanelContext : kMenuControlContext, level, event, text, name88, switched, flags);
  // An element of the panel's own menu needs no owner, so only a control's goes on to the links
  // below.
  if (e == 0 || n == 0) return e;
  // The runtime finds a control's items by the control's number in the element's toolbar word.
  model::element(m_.menus, e).OWNER_CONTROL = static_cast<std::int16_t>(n);
  model::element(m_.menus, e).P2_ME_TOOLBAR = static_cast<std::int16_t>(n);
  // The control names the first element of its menu.
  if (model::control(m_.controls, n).P2_C_MENU_ELEMENT == 0) linkElement(n, e);
  return e;
}

// Runs at the start of every build(), so plainImage() takes effect whenever it is called before
// that.
void PanelForge::settleSave() {
  PanelFileBlock& f = m_.file;
  f.PFB_SOURCE_FORMAT = '1';
  f.PFB_OLD_CONTINUE = '0';
  f.PFB_HISTORIES = '0';
  f.PFB_DETAILED_STRINGS = 'Y';
  f.PFB_NO_PACK = plain_ ? 'Y' : ' ';
}

generator::CopybookBuild PanelForge::build() {
  settleSave();
  // Has to exist before the generator runs, as it gathers the boxes shown meanwhile. Each box
  // becomes an error, even when the build ends with status 0.
  BoxAnswers boxes;
  generator::CopybookBuild b = generator::buildCopybook(m_);
  for (const std::string& box : boxes.seen()) fail("the generator says: " + box);
  // The result is returned in either case, so a caller looks at its status or at ok().
  // checkLayout() builds too, which means that finish() followed by build() runs the generator
  // twice.
  if (b.status != 0) fail("the generator did not build it (status " + std::to_string(b.status) + ")");
  return b;
}

}  // namespace qv::forge
