// The panel builder for authoring the programs' own panels: a panel described in C++ (fields with
// their numbers and widths, controls of every kind, labels, menus with ids and switches, lists,
// pages, bars, colours, arrays, time-outs and strings) is made in the panel model through the
// model's own entries, so that the real generator saves it as the copybook the programs compile in.
//
//   PanelForge f(PanelType::kPopup, "PCLCONN", "Connect to Server:");
//   f.edit(1, {60, 8, 30, 12}, "CONN-PORT", 5);      // field 1, 5 bytes of panel-4
//   f.panel4At(1, 0);                                  // the program reads it at +0
//   f.pushButton({10, 80, 50, 14}, "Connect", 1, "CONNECT", true);
//   if (!f.finish()) report(f.errors());
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/generator/save_request.h"
#include "editor/model/control_records.h"
#include "editor/model/menu_records.h"
#include "editor/model/panel_model.h"
#include "tools/panelforge/control_styles.h"

namespace qv::model {
struct KeyEquivalent;
}

namespace qv::forge {

// A control's place and size in dialog units.
struct Place {
  std::int32_t x, y, cx, cy;
};

// A column of a list view: its title, the bytes of its data in a row and its width in dialog units.
struct Column {
  std::string_view title;
  int length;
  int width = 50;
  char dataType = 'A';
  std::uint8_t alignment = 0;  // 2 right, 3 centred, otherwise left
  std::int16_t event = 0;      // reported when the user clicks the column's title; 0 none
};

// The data-type code of a field's value ('A' text, 0 to 18 a number with so many decimals, 'N' a
// date) and the bytes of its edit mask.
struct ValueForm {
  char type = 'A';
  std::vector<std::uint8_t> mask;
};

// The event ids a list view reports: the rows before its cache, its first rows, a first column the
// user edited, a selection (its negative the double click on a row); 0 for none. With
// `editInPlace` the user edits the first column in place (the view takes label edits).
struct ViewEvents {
  std::int16_t getRows = 0, firstRows = 0, firstColumnEdited = 0, select = 0;
  bool editInPlace = false;
};

class PanelForge {
 public:
  PanelForge(std::int16_t type, std::string_view name, std::string_view title);

  model::PanelModel& model() { return m_; }
  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

  // Panel settings. A popup with no place of its own is centred over its owner.
  PanelForge& position(std::int32_t x, std::int32_t y);
  PanelForge& size(std::int32_t width, std::int32_t height);
  // The base units (pixels) of the display the panel's fonts were last scaled for.
  PanelForge& baseUnits(std::int16_t x, std::int16_t y);
  PanelForge& style(std::int32_t windowStyle);
  PanelForge& privateStyles(std::int16_t bits);  // PrivateStyle bits, added to those set
  // The registry keys and help of a main panel's global items.
  PanelForge& globals(std::string_view company, std::string_view application, std::string_view helpType);
  // '1' to '3' and the seconds.
  PanelForge& timeout(char type, int seconds);
  // A string of its own (an extra string), e.g. a message-box title the program rewrites.
  int extraString(std::string_view text);
  // The extra string that titles the panel's message boxes.
  PanelForge& messageBoxTitle(int extra);
  // The image is kept unpacked in the copybook, for a program that patches it.
  PanelForge& plainImage();

  // Controls without data; each returns its control number.
  int staticText(Place at, std::string_view label, std::int32_t style = 0);
  int groupBox(Place at, std::string_view label);
  // A horizontal line across the place (its height is the line's).
  int horizontalLine(Place at);
  // A vertical line down the place (its width is the line's).
  int verticalLine(Place at);
  // A push button reporting `event`, with the switch of its menu element when `switched`.
  int pushButton(Place at, std::string_view label, std::int16_t event, std::string_view name88,
                 bool isDefault = false, bool switched = false, std::int32_t style = 0);

  // Fields: `number` is the field number the program and its events know the field by.
  int edit(int number, Place at, std::string_view name, int width, std::string_view value = "SPACE",
           std::int32_t style = 0);
  int multiLineEdit(int number, Place at, std::string_view name, int width, std::int32_t style = 0,
                    std::string_view value = "SPACE");
  // Text of `width` bytes the program writes and the user only reads, over several lines, without
  // a frame, passed over by Tab: an explanation that changes with the user's choices.
  int readOnlyText(int number, Place at, std::string_view name, int width);
  // A field the program shows and the user only reads: a read-only edit of `width` bytes, PIC 9(n)
  // when it holds digits, which Tab passes over.
  int display(int number, Place at, std::string_view name, int width, bool digits = false, std::int32_t style = 0);
  // A check box holds '1' set and '0' clear; a three-state one (style::kAutoThreeState) also '2' grey;
  // with style::kPushLike it is a button that stays pressed while checked.
  int checkBox(int number, Place at, std::string_view name, std::string_view label, std::int32_t style = 0);
  // A radio button of `group`: the buttons of one group lie together and the first starts it.
  int radioButton(int number, Place at, std::string_view name, std::string_view label, int group,
                  std::int32_t style = 0);
  // A combo box of `items` entries; `kind` its CBS styles: a drop-down with an edit unless it says
  // otherwise, sorted or upper case where it adds kSorted or kUpperCaseList.
  int comboBox(int number, Place at, std::string_view name, int items, int width,
               std::int32_t kind = style::kDropDown | style::kComboAutoScroll);
  // A list of `items` entries of `itemSize` bytes, each of the data type ('A' text, '9' digits).
  int listBox(int number, Place at, std::string_view name, int items, int itemSize, char dataType = 'A');
  // A list of text entries of which the user marks any number, each click marking or unmarking one;
  // the program reads the marks in panel-3.
  int multiSelectionListBox(int number, Place at, std::string_view name, int items, int itemSize);
  // A report-style list view of `rows` rows: a key of `keyLength` bytes, then the columns; with
  // `oneRow` the user selects one whole row at a time, and the selection stays shown without the focus.
  int listView(int number, Place at, std::string_view name, int rows, int keyLength,
               std::initializer_list<Column> columns, ViewEvents events = {}, bool oneRow = false);
  // A tree of `items` items, each a value and extra data; events of a click and a double click.
  int treeView(int number, Place at, std::string_view name, int items, int valueLength, int extraLength = 0,
               std::int16_t clickEvent = 0, std::int16_t doubleClickEvent = 0);
  // An edit that takes only the values (and ranges "from<separator>to") of its list.
  int validatedEdit(int number, Place at, std::string_view name, int values, int width, char separator = '-');
  // A button whose caption is its field; a click reports event 6000 + the field number.
  int selector(int number, Place at, std::string_view name, int width, std::string_view value = "SPACE");
  // A progress bar showing its field, three digits of per cent; `barStyle` e.g. style::kSmooth.
  int progressBar(int number, Place at, std::string_view name, int percent = 0, std::int32_t barStyle = 0);
  // A static image whose value names a bitmap resource (X'FF' and its name); with style::kNotify a
  // click on it reports -(6000 + its number).
  int staticImage(int number, Place at, std::string_view name, int width, std::int32_t style = 0);
  // A number of `digits` digits, `decimals` of them after the point, shown and read through the
  // numeric edit mask `mask` (its option bytes, separators and signs).
  int numberEdit(int number, Place at, std::string_view name, int digits, int decimals,
                 std::vector<std::uint8_t> mask);
  // A date of eight digits, in the order the date mask's first byte gives, shown through that mask.
  int dateEdit(int number, Place at, std::string_view name, std::vector<std::uint8_t> mask);

  // The entries a list, combo box or validated edit starts with in panel-3.
  void entries(int control, std::initializer_list<std::string_view> values);
  void entries(int control, const std::vector<std::string>& values);
  // A hot field reports event 1000 + its number when the user leaves it, or only when the user
  // changed it; a list field reports -(4000 + its number) when its selection changes.
  void hot(int control, bool onlyWhenChanged = false);
  void reportsSelection(int control);
  // A field the user cannot change: it is shown disabled whatever its option byte says.
  void protect(int control);
  // The tooltip of a push button (its menu element's) and that of a field (its field help).
  void tooltip(int control, std::string_view text);
  // Once all fields are made: a field's help is a string of its number.
  void fieldHelp(int field, std::string_view text);
  // A field that only shows its value, as text the user cannot enter.
  void outputOnly(int control);
  // Makes a field invisible and disabled from the start.
  void hidden(int control);
  // The control shows its text in a font of its own: a face, a height in pixels, a weight and the
  // character set (2 for a symbol font such as Wingdings).
  void font(int control, std::string_view face, int height, int weight = 400, std::uint8_t charset = 0);
  // The field starts at this offset of panel-4; finish() holds the laid-out panel to it.
  void panel4At(int field, int offset);

  // Colours: a colour of the panel's table (its number), a control's first (text) and second
  // (background) colour by those numbers, and a named colour the program can give its fields.
  int color(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  void colors(int control, int text, int background);
  void namedColor(std::string_view name, int text, int background);

  // Property-sheet pages: each returns its number; the controls made after onPage() lie on it.
  int page(std::string_view title, std::int32_t flags = 0);
  PanelForge& onPage(int page);
  // The sheet goes from page to page with Back and Next.
  PanelForge& wizard();

  // A cell of the status bar, of `width` and a usage (15: the program's text in panel-1); the
  // panel's own bar when `ownBar`, else the main window's.
  int statusCell(int width, std::int16_t usage, std::string_view text = {}, bool ownBar = true);

  // The fields made between beginArray() and endArray() form an array of `outer` x `inner`
  // occurrences of `fieldsPerOccurrence` fields each, occurrence after occurrence.
  PanelForge& beginArray(std::string_view name, int outer, int inner, int fieldsPerOccurrence);
  PanelForge& endArray();

  // Menu elements; `level` '1' to '9'. Each returns its element number.
  int menu(char level, std::int16_t event, std::string_view text, std::string_view name88,
           std::int32_t flags = 0);
  // A menu item the program may grey or check (its switch in panel-1) and whose command a key gives
  // too, the key named as the key table names it; no key when `keyName` is empty.
  int menuItem(char level, std::int16_t event, std::string_view text, std::string_view name88,
               std::int32_t flags, bool switched, std::string_view keyName = {});
  // A key that reports `event` without a menu item, named as the key table names it in any case.
  int accelerator(std::string_view keyName, std::int16_t event, std::string_view name88);
  // An item of a control's context menu, or of the panel's own when `control` is 0; with its switch
  // in panel-1 when `switched`. At `level` '2' and deeper it lies in the submenu opened above it.
  int contextItem(int control, std::int16_t event, std::string_view text, std::string_view name88,
                  bool switched = false, char level = '1');
  // A submenu of a context menu at `level`: it reports nothing and opens the items made after it
  // one level deeper.
  int contextSubmenu(int control, std::string_view text, std::string_view name88, char level = '1');

  // Any control, element or string as the model's records give them, for descriptions the kinds
  // above do not cover (the tests' panels). Each returns its number.
  int control(const model::ControlRecord& r, std::string_view label = {},
              std::vector<std::uint8_t> block = {});
  int element(const model::MenuElement& e, std::string_view text);
  // The control names the element: a push button its own, another control its context menu's first.
  void linkElement(int control, int element);
  void text(char stringClass, int number, std::string_view text, int language = 1);
  // The panel's languages by name, the first language first.
  PanelForge& languages(std::initializer_list<std::string_view> names);

  // Settles what the description leaves open (a popup without a place is centred) and checks what
  // it promises: fields numbered 1 to n, event ids unique and in their ranges, menus well formed,
  // every list with a data type, the sizes within the runtime's limits and the panel-4 places
  // stated. False, with the reasons in errors(), when a promise is broken.
  bool finish();
  // The save's options of the programs' panels: format 1, no histories, detailed strings, packed
  // unless plainImage().
  void settleSave();
  // What a save writes into the copybook, made in memory (settleSave() first); a box the save
  // shows is answered and becomes an error.
  generator::CopybookBuild build();

 private:
  int store(model::ControlRecord r, std::string_view label, std::vector<std::uint8_t> block = {});
  int data(int number, int type, Place at, std::string_view name, int length, const std::string& picture,
           std::string_view value, std::string_view label, std::int32_t style, std::vector<std::uint8_t> block = {},
           const ValueForm& form = {});
  int addElement(char kind, char level, std::int16_t event, std::string_view text, std::string_view name88,
                 bool switches, std::int32_t flags, std::int16_t key = 0);
  int contextElement(int control, std::int16_t event, std::string_view text, std::string_view name88,
                     bool switched, char level, std::int32_t flags);
  const model::KeyEquivalent* namedKey(std::string_view keyName);
  int list(int number, Place at, std::string_view name, int items, int itemSize, char dataType,
           std::int32_t kind);
  void change(int control, void (*edit)(model::ControlRecord&, std::int32_t), std::int32_t value);
  int untabbed(int control);  // the control without its tab stop; its number
  void put(char cls, int number, std::string_view text, int language = 1);
  void fail(std::string message) { errors_.push_back(std::move(message)); }
  void checkFields();
  void checkRadioGroups();
  void checkEvents();
  void checkMenus();
  void checkLists();
  void checkLayout();

  std::unique_ptr<model::PanelModel> owner_;
  model::PanelModel& m_;
  std::vector<std::string> errors_;
  std::vector<int> fieldNumbers_;
  std::vector<std::pair<int, int>> panel4Places_;  // field number, offset
  bool placed_ = false;
  bool plain_ = false;
  int page_ = 0;
  int array_ = 0;
  int arrayFields_ = 0;
  int lastRadioGroup_ = 0;
};

}  // namespace qv::forge
