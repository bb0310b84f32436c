// The conversion of one legacy panel into the panel model, and what the run gives it: the options
// as normalised, the layout factors, the edit masks, the labels and flags "KEYNAMES.NEW" gives the
// legacy keys, the bold Arial font and the open library. The steps are methods of one converter
// whose files each hold one job: the screen analysis, the key items and menus, the field controls,
// and the texts, lines and boxes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "converter/legacy/legacy_keys.h"
#include "converter/legacy/legacy_library.h"
#include "converter/legacy/legacy_records.h"
#include "converter/panels/edit_masks.h"
#include "converter/panels/layout_factors.h"
#include "editor/base/application_profile.h"
#include "editor/model/panel_model.h"

namespace qv::panels {

using Options = std::array<char, 21>;

// What "KEYNAMES.NEW" gives a row of the legacy key table.
struct KeyName {
  std::string label;
  char flag = ' ';
};

struct RunSettings {
  Options options{};
  const ApplicationProfile* profile = nullptr;
  LayoutFactors factors{};
  EditMaskTable masks;
  std::array<KeyName, legacy::kLegacyKeyCount> keyNames{};
  model::FontEntry boldArial{};
  bool dayMonthYear = false;
  std::string libraryPath;
};

// KEY-ITEM: a key of the panel, from a key line, the program's hot keys or "KEYNAMES.NEW".
struct KeyItem {
  char kind = 0;             // 'M', 'A', 'C', 'S', 'B'; 'N' once it is a key push button
  std::string name;          // upper case; the key table's name when recognised
  std::string designation;   // as written
  std::string delimiter;     // after the designation: "=" when a label follows
  std::string label;
  std::string labelDelimiter;
  int event = 0;             // the legacy key code
  int keyNumber = 0;         // the editor's key of the accelerator
  int element = 0;
  int control = 0;
};

constexpr std::size_t kKeyItemLimit = 1120;

// One panel's conversion into a model emptied for it. `note` writes a line of the panel's notes.
class PanelConverter {
 public:
  PanelConverter(RunSettings& run, legacy::LegacyLibrary& library, model::PanelModel& model,
                 const legacy::LegacyHeader& header, std::function<void(std::string_view)> note);

  // The reference file's values: the program's hot keys (100 four-digit codes) and four key lines.
  void setReference(std::vector<std::string> hotKeys, std::array<std::string, 4> keyLines);
  // The title the notes gave the panel (the header's, or "Untitled panel").
  void setTitle(std::string title) { title_ = std::move(title); }
  void convert();

  const std::vector<KeyItem>& keyItems() const { return items_; }

 private:
  // Screen analysis.
  void windowTypeAndColour();
  void readScreenRows();
  void popupGeometry();
  void markFieldAreas();
  void screenPasses();
  void fieldPass();
  void titleAndDescription();
  void pushButtons();
  void finalGeometry();
  bool isPopup() const { return header_.POPUP == 'Y'; }
  void eachField(const std::function<void(const legacy::LegacyField&)>& visit);

  // Key items and menus.
  void addKeyLine(std::string line, char kind);
  void recogniseKeys();
  void hotKeys();
  void keyNameKeys();
  void joinLabels();
  void enterKey();
  void menus();
  void menuItem(KeyItem& item, char kind, bool& first, int& previous, int topMenu);
  void labelFromRow(KeyItem& item, int row, bool always);
  bool hasEvent(int event) const;
  KeyItem* newItem();

  // Field controls.
  void fieldControl(const legacy::LegacyField& f);
  bool fieldPushButton(const legacy::LegacyField& f, const std::string& value);
  void keyPushButtons();
  void compactFieldNumbers();
  void writeValues(int n, const std::string& values, char separator, int count);
  int nextFieldNumber(int given, std::string_view name);
  std::string initialValue(const legacy::LegacyField& f) const;
  void fieldPlace(model::ControlRecord& r, int row, int column, int length, bool numeric) const;
  void fieldColours(model::ControlRecord& r, const legacy::LegacyField& f) const;
  void fieldMask(model::ControlRecord& r, const legacy::LegacyField& f, std::string& maskText);
  void noteOverlap(const model::ControlRecord& r, const std::string& name);
  void dataDecimals(model::ControlRecord& r, std::string_view picture, std::string_view name, int mask);

  // Texts, lines and boxes.
  void box(int r, int c);
  void line(int r, int c);
  int text(int r, int c);
  void screenColours(model::ControlRecord& rec, int r, int c) const;
  int measure(std::string_view text) const;

  // The model.
  int addControl(model::ControlRecord& r, std::vector<std::uint8_t> block, std::string_view what);
  void putString(char cls, int number, std::string_view text);
  model::ControlRecord blankControl(int type) const;
  void setFont(model::ControlRecord& r, bool on) const;
  int originX() const { return m_.header.PHR_X_POSITION; }
  int originY() const { return m_.header.PHR_Y_POSITION; }
  char option(int byte) const { return run_.options[static_cast<std::size_t>(byte)]; }
  int F(int n) const { return run_.factors[static_cast<std::size_t>(n)]; }

  RunSettings& run_;
  legacy::LegacyLibrary& library_;
  model::PanelModel& m_;
  legacy::LegacyHeader header_;
  std::function<void(std::string_view)> note_;
  std::string title_ = "Untitled panel";
  std::vector<std::string> hotKeys_;
  std::array<std::string, 4> keyLines_{};

  unsigned char text_[legacy::kScreenRows][legacy::kScreenColumns]{};
  unsigned char colour_[legacy::kScreenRows][legacy::kScreenColumns]{};
  int textRows_ = 0, colourRows_ = 0;
  int firstRow_ = 1, lastRow_ = 25, firstColumn_ = 1, lastColumn_ = 80, rows_ = 25, columns_ = 80;

  std::vector<KeyItem> items_;
  int fieldCount_ = 0;
  std::set<int> fieldNumbers_;
  std::set<int> reservedNumbers_;  // the numbers the library gives the panel's fields
  // The fields placed so far, in dialog units.
  struct Placed {
    int left, top, right, bottom;
    std::string name;
  };
  std::vector<Placed> placed_;
  bool enterMark_ = false;
  int keyColumn_ = 1;
};

// The converter's font for its texts and, on request, its controls: bold Arial of 11 pixels,
// without a handle yet.
model::FontEntry boldArialFont();

// The legacy colours 0 to 15 (a number taken modulo 16).
model::ColorSlot legacyColour(int code);

}  // namespace qv::panels
