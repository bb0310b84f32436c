// The panel builder for authoring the programs' own panels: a panel described in C++ (fields with
// their numbers and widths, controls, labels, menus with ids and switches, lists, time-outs and
// strings) is made in the panel model through the model's own entries, so that the real generator
// saves it as the copybook the programs compile in.
//
//   PanelForge f(PanelType::kPopup, "PCLCONN", "Connect to Server:");
//   f.edit(1, {60, 8, 30, 12}, "CONN-PORT", 5);      // field 1, 5 bytes of panel-4
//   f.pushButton({10, 80, 50, 14}, "Connect", 1, "CONNECT", true);
//   if (!f.ok()) report(f.errors());
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/control_records.h"
#include "editor/model/panel_model.h"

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
};

// The data-type code of a field's value ('A' text, 0 to 18 a number with so many decimals, 'N' a
// date) and the bytes of its edit mask.
struct ValueForm {
  char type = 'A';
  std::vector<std::uint8_t> mask;
};

// The event ids a list view reports: the rows after (its negative: before) a key, the rows at a
// place of the file, a click on a column title, a double click on a row; 0 for none.
struct ViewEvents {
  std::int16_t getRows = 0, firstRows = 0, columnClick = 0, select = 0;
};

class PanelForge {
 public:
  PanelForge(std::int16_t type, std::string_view name, std::string_view title);

  model::PanelModel& model() { return m_; }
  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

  PanelForge& position(std::int32_t x, std::int32_t y);
  PanelForge& size(std::int32_t width, std::int32_t height);
  PanelForge& style(std::int32_t windowStyle);
  // The registry keys and help of a main panel's global items.
  PanelForge& globals(std::string_view company, std::string_view application, std::string_view helpType);
  // '1' to '3' and the seconds.
  PanelForge& timeout(char type, int seconds);
  // A string of its own (an extra string), e.g. a message-box title the program rewrites.
  int extraString(std::string_view text);
  // The extra string that titles the panel's message boxes.
  PanelForge& messageBoxTitle(int extra);

  // Controls without data; each returns its control number.
  int staticText(Place at, std::string_view label, std::int32_t style = 0);
  int groupBox(Place at, std::string_view label);
  // A push button reporting `event`, with the switch of its menu element when `switched`.
  int pushButton(Place at, std::string_view label, std::int16_t event, std::string_view name88, bool isDefault = false,
                 bool switched = false);

  // Fields: `number` is the field number the program and its events know the field by.
  int edit(int number, Place at, std::string_view name, int width, std::string_view value = "SPACE",
           std::int32_t style = 0);
  int checkBox(int number, Place at, std::string_view name, std::string_view label);
  int comboBox(int number, Place at, std::string_view name, int items, int width);
  // A static image whose value names a bitmap resource (X'FF' and its name).
  int staticImage(int number, Place at, std::string_view name, int width);
  // A number of `digits` digits, `decimals` of them after the point, shown and read through the
  // numeric edit mask `mask` (its option bytes, separators and signs).
  int numberEdit(int number, Place at, std::string_view name, int digits, int decimals,
                 std::vector<std::uint8_t> mask);
  // A date of eight digits, in the order the date mask's first byte gives, shown through that mask.
  int dateEdit(int number, Place at, std::string_view name, std::vector<std::uint8_t> mask);
  // A report-style list view of `rows` rows: a key of `keyLength` bytes, then the columns.
  int listView(int number, Place at, std::string_view name, int rows, int keyLength,
               std::initializer_list<Column> columns, ViewEvents events = {});

  // The tooltip of a push button (its menu element's) and that of a field (its field help).
  void tooltip(int control, std::string_view text);
  void fieldHelp(int field, std::string_view text);
  // Makes a field invisible and disabled from the start.
  void hidden(int control);

  // Menu elements; `level` '1' to '9'. Each returns its element number.
  int menu(char level, std::int16_t event, std::string_view text, std::string_view name88, std::int32_t flags = 0);
  // A key that reports `event` without a menu item, named as the accelerator list names it ("Ctrl+A").
  int accelerator(std::string_view keyName, std::int16_t event, std::string_view name88);

  // Checks what the description promises: fields numbered 1 to n without a gap.
  bool finish();

 private:
  int store(model::ControlRecord r, std::string_view label, std::vector<std::uint8_t> block = {});
  int data(int number, int type, Place at, std::string_view name, int length, const std::string& picture,
           std::string_view value, std::string_view label, std::int32_t style, std::vector<std::uint8_t> block = {},
           const ValueForm& form = {});
  int addElement(char kind, char level, std::int16_t event, std::string_view text, std::string_view name88,
                 bool switches, std::int32_t flags, std::int16_t key = 0);
  void put(char cls, int number, std::string_view text);
  void fail(std::string message) { errors_.push_back(std::move(message)); }

  std::unique_ptr<model::PanelModel> owner_;
  model::PanelModel& m_;
  std::vector<std::string> errors_;
  std::vector<int> fieldNumbers_;
};

}  // namespace qv::forge
