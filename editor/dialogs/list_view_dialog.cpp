// QVECTL16 on PQVCTL16: the list view's record and definition into the three pages, the column
// list (the key and each column with its heading, data name and PICTURE) rebuilt as they change,
// the element dialog of the key and of each column, headings edited in place with their mnemonic
// checked, the column reorder, the event ids kept registered, and OK's checks (Ctrl+R runs them too).
#include "editor/dialogs/list_view_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/dialogs/column_reorder.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/element_dialog.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVCTL16.h"
#include "editor/dialogs/report_list.h"
#include "editor/model/event_ids.h"
#include "editor/model/extra_strings.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/list_records.h"
#include "editor/model/store_results.h"
#include "editor/model/text_extents.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVCTL16;
static_assert(P::PQVCTL16_4.length == 69 && P::CTL16_FIELD_NAME.offset == 2 && P::CTL16_COLS.offset == 48 &&
              P::CTL16_COLUMNS.offset == 64);
static_assert(P::CTL16_COLS_ROW.length == 170 && P::CTL16_COLS_ROW.count == 16);
static_assert(P::PQVCTL16_CHECK_AND_CLOSE == 5 && P::PQVCTL16_RESEQUENCE == 6 && P::PQVCTL16_TIPS == 7);
static_assert(P::CTL16_COLS_SELECTION == 5005 && P::CTL16_COLS_EDITED == 5003);

constexpr int kColumns = model::kListViewColumnLimit;
constexpr int kNameWidth = 14;
constexpr int kHeadingWidth = 120;
constexpr std::int16_t kPsheetOk = 8020, kPsheetCancel = 8021, kOtherPanel = 8901;
constexpr std::int16_t kCloseWindow = 8003, kCloseAndStop = 8010;
// Headings keep to string numbers 1 to 1000. rebuild gives a column with a number outside that
// range a new string, and headingEdit does not write over one above it.
constexpr std::int16_t kLastHeadingNumber = 1000;

namespace bits {
constexpr std::int32_t kBase = 0x40000000 | 0x10000000;  // child, visible
// The view is a two-bit value, not a set of switches: list is 3, which contains both the report
// bit and the small icon bit, and large icons is 0, which no bit test can find.
constexpr std::int32_t kViewMask = 0x3, kReport = 0x1, kSmallIcons = 0x2, kList = 0x3, kLargeIcons = 0x0;
constexpr std::int32_t kSingleSelection = 0x4, kShowSelection = 0x8, kEditLabels = 0x200;
constexpr std::int32_t kNoSortHeader = 0x8000, kNoHeader = 0x4000;
constexpr std::int32_t kBorder = 0x800000, kTabStop = 0x10000, kStaticEdge = 0x20000;
constexpr std::int32_t kGridLines = 0x1, kFullRow = 0x20, kFlatScroll = 0x100, kLabelTips = 0x4000;
}  // namespace bits

constexpr ShownFlag kFlags[] = {{14, 3}, {11, 0}, {12, 6}, {13, 1}};
constexpr int kFields = 33;

// Field numbers start at 1 and are the places in this table. The panel's field events are the same
// numbers plus 1000, as handle shows with 1023 for field 23, so the order must not change. n must
// lie in 1 to 33, as slot 0 is empty.
const copybook::Item& fieldItem(int n) {
  static const copybook::Item* const items[kFields + 1] = {
      nullptr,
      &P::CTL16_SUNKEN,       &P::CTL16_BORDER,          &P::CTL16_FIELD_NAME,         &P::CTL16_GET_NEXT,
      &P::CTL16_EDITED,       &P::CTL16_SELECTION,       &P::CTL16_AUTOMATIC_IDS,      &P::CTL16_TAB_STOP,
      &P::CTL16_SELECTION_PERSISTS, &P::CTL16_EDIT_IN_PLACE, &P::CTL16_LEAVING,        &P::CTL16_EACH_CHANGE,
      &P::CTL16_LEAVING_CHANGED, &P::CTL16_ENTERING,     &P::CTL16_HEADINGS_EVENT,     &P::CTL16_HEADINGS_SILENT,
      &P::CTL16_NO_HEADINGS,  &P::CTL16_LIST,            &P::CTL16_REPORT,             &P::CTL16_MULTIPLE,
      &P::CTL16_LARGE_ICONS,  &P::CTL16_SMALL_ICONS,     &P::CTL16_START_AT,           &P::CTL16_COLS,
      &P::CTL16_BUFFER_ROWS,  &P::CTL16_GRIDLINES,       &P::CTL16_FULL_ROW,           &P::CTL16_TOOLTIP,
      &P::CTL16_FLAT_SCROLL,  &P::CTL16_COLUMNS,         &P::CTL16_NORMAL,             &P::CTL16_ACCUMULATE,
      &P::CTL16_PRELOAD};
  return *items[n];
}

// The event id fields and the place of each in the definition.
struct IdField {
  int field;
  std::int16_t model::ListViewDefinition::*id;
};
// handle lists the events of these fields by number (1004, 1005, 1006 and 1023), so a field added
// here needs its case there too.
constexpr IdField kIdFields[] = {{4, &model::ListViewDefinition::LVEW_EVNT_GET},
                                 {5, &model::ListViewDefinition::LVEW_EVNT_COL1},
                                 {6, &model::ListViewDefinition::LVEW_EVNT_SELL},
                                 {23, &model::ListViewDefinition::LVEW_EVNT_STRT}};

std::string twoDigits(int n) { return digits(n, 2); }

// The text of an extra string, up to its X'00'; false when there is none of that number.
bool extraString(std::int16_t number, std::string& text) {
  model::ExtraStringRequest r{};
  r.NUMBER = number;
  if (model::QVE_EXTRA_STRING_GET(r) != model::kDone) return false;
  text = std::string(untilNul(r.TEXT, sizeof r.TEXT));
  return true;
}

// Stores the text under `number` (0: a new one); the number used.
std::int16_t storeExtraString(std::int16_t number, std::string_view text) {
  model::ExtraStringRequest r{};
  r.NUMBER = number;
  const std::size_t n = std::min(text.size(), sizeof r.TEXT - 1);
  std::memcpy(r.TEXT, text.data(), n);
  // A store that fails returns the number passed in, so a failed new string stays 0 and rebuild
  // tries again with a default heading.
  return model::QVE_EXTRA_STRING_PUT(r) == model::kDone ? r.NUMBER : number;
}

ProgramTrace& listViewTrace() {
  static ProgramTrace trace = editorTrace("QVECTL16");
  return trace;
}

const DialogPlaces& listViewPlaces() {
  static const DialogPlaces places{P::kAreas,          P::PQVCTL16_ATTRIBUTE_TABLE, kFields, &P::PQVCTL16_PAGE_FLAG, 3,
                                   &P::PQVCTL16_DIS_TIPS, &P::CTL16_FIELD_NAME,    3,       "pqvctl16"};
  return places;
}

// The dialog works on def_, a copy of the definition at the head of the text area: load fills it,
// the element dialogs and rebuild change it, afterDisplay takes the panel's switches into it after
// an event, and confirm writes it back. The record's fields are changed directly. columnsDefined_
// says whether the key and the counted columns have a length; rebuild and afterDisplay work it out
// anew, and confirm depends on it.
class ListViewDialog : public ControlDialog {
 public:
  explicit ListViewDialog(const ControlCall& call)
      : ControlDialog(listViewTrace(), listViewPlaces(), call), d_(panel()), r_(record()),
        text_(reinterpret_cast<std::uint8_t*>(call.textArea)) {}

 protected:
  void start() override { columnsDefined_ = false; }
  void load() override;
  void settle() override;
  void beforeDisplay() override;
  void handle(std::int16_t event) override;

 private:
  bool on(int n) const { return d_.flag(fieldItem(n)) == '1'; }
  void setOn(int n, bool value) const { d_.setFlag(fieldItem(n), value ? '1' : '0'); }
  std::int64_t number(int n) const { return readDigits(d_.bytes(fieldItem(n))); }
  void putNumber(int n, std::int64_t value) const { d_.put(fieldItem(n), digits(value, fieldItem(n).length)); }
  void protect(int n, bool value) const { enable(n, !value); }
  // Holds the typed count within the column array, so loops may index LVEW_COLUMN up to this value
  // whatever the field says; 0 stays 0 and leaves the loops empty.
  int columns() const { return static_cast<int>(std::clamp<std::int64_t>(number(30), 0, kColumns)); }
  std::int16_t headingWidth(const std::string& text) const;
  std::int16_t namedColor(int k) const {
    std::int16_t c = 0;
    std::memcpy(&c, d_.at(P::PQVCTL16_NAMED_COLORS) + 2 * k, sizeof c);
    return c;
  }

  void splitSharedHeadings();
  void rebuild();
  void afterDisplay();
  void keyElement();
  void columnElement(int k);
  void columnEdit(std::int16_t event);
  void headingEdit();
  void mnemonicCheck(const std::string& text);
  void confirm();

  const CompiledPanel& d_;
  model::ControlRecord& r_;
  std::uint8_t* text_;
  model::ListViewDefinition def_{};
  bool columnsDefined_ = false;
  std::string longName_;  // a stored name longer than the name field, said at the first display
};

std::int16_t ListViewDialog::headingWidth(const std::string& text) const {
  model::TextExtents e{};
  model::QVE_STRING_EXTENTS(static_cast<std::int32_t>(d_.fixed().HWND), 0, text.c_str(), e);
  return static_cast<std::int16_t>(e.WIDTH + 8);
}

// A heading is edited in place under its string number, so two columns with one number would
// change together. The first column keeps the number and later ones get copies: with string 12 in
// columns 1, 3 and 5, the first pass gives 3 and 5 new numbers and 1 keeps 12. A shared string
// that cannot be read is left alone here; rebuild then repairs each column separately.
void ListViewDialog::splitSharedHeadings() {
  const int n = std::clamp<int>(def_.LVEW_COLUMNS, 0, kColumns);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      model::ListViewColumn& a = def_.LVEW_COLUMN[i];
      model::ListViewColumn& b = def_.LVEW_COLUMN[j];
      std::string text;
      if (a.LVEW_COL_STRNG > 0 && a.LVEW_COL_STRNG == b.LVEW_COL_STRNG && extraString(a.LVEW_COL_STRNG, text))
        b.LVEW_COL_STRNG = storeExtraString(0, text);
    }
}

void ListViewDialog::load() {
  setOn(7, true);  // event ids assigned automatically
  const std::string name(trimmed(textOf(r_.CTL_DATA_NAME)));
  d_.put(P::CTL16_FIELD_NAME, name.substr(0, kNameWidth));
  if (name.size() > static_cast<std::size_t>(kNameWidth)) longName_ = name;
  setText(r_.CTL_PICTURE, "9(4)");
  setText(r_.CTL_VALUE, "ZERO");
  r_.P2_C_DATA_LENGTH = 4;
  std::memcpy(&def_, text_, sizeof def_);
  splitSharedHeadings();
  // X'00' is normal caching, 'A' accumulate and 'P' preload. Another value leaves all three
  // switches off, and afterDisplay would then store X'00'.
  const char caching = def_.LVEW_BEHAVIOR;
  setOn(31, caching == '\0');
  setOn(32, caching == 'A');
  setOn(33, caching == 'P');
  const OptionFlags flags = OptionFlags::unpacked(block(), r_.P2_C_FLD_PROC_OP);
  for (const ShownFlag& f : kFlags) setOn(f.field, flags[f.flag]);
  // A definition not yet filled in has 0 here; the panel starts such a one with 1 column and 15
  // buffer rows, both within the limits confirm checks. A stored 1 for the buffer also becomes 15,
  // since confirm demands at least 2.
  putNumber(30, def_.LVEW_COLUMNS <= 1 ? 1 : def_.LVEW_COLUMNS);
  putNumber(25, def_.HEAD.LIST_MAX_ITEMS <= 1 ? 15 : def_.HEAD.LIST_MAX_ITEMS);
  for (const IdField& f : kIdFields) putNumber(f.field, std::max<std::int16_t>(def_.*f.id, 0));
  const std::int32_t style = r_.P2_C_STYLE;
  const auto has = [this](std::int32_t word, std::int32_t mask) { return styleHas(block(), word, mask); };
  setOn(10, has(style, bits::kEditLabels));
  setOn(9, has(style, bits::kShowSelection));
  // Multiple selection is switched off and protected, so afterDisplay stores the single selection
  // style.
  setOn(20, false);
  protect(20, true);
  setOn(15, true);
  setOn(16, has(style, bits::kNoSortHeader));
  setOn(17, has(style, bits::kNoHeader));
  // List has to be tested first: its value 3 includes the small icon bit, so in another order a
  // list would be taken for small icons. With no view bit set the view is large icons.
  const int view = has(style, bits::kList) ? 18 : has(style, bits::kSmallIcons) ? 22 : has(style, bits::kReport) ? 19 : 21;
  for (int n : {18, 19, 21, 22}) setOn(n, n == view);
  setOn(2, has(style, bits::kBorder));
  setOn(8, has(style, bits::kTabStop));
  setOn(1, has(r_.P2_C_STYLEEX, bits::kStaticEdge));
  setOn(26, has(def_.LVEW_STYLEEX, bits::kGridLines));
  setOn(27, has(def_.LVEW_STYLEEX, bits::kFullRow));
  setOn(28, has(def_.LVEW_STYLEEX, bits::kLabelTips));
  setOn(29, has(def_.LVEW_STYLEEX, bits::kFlatScroll));
}

// Brings the definition in line with the column count and then shows it. Row 1 is the key with the
// number 00, and column k stands in row k + 1. On the way missing headings are stored, columns
// beyond the count are cleared and columnsDefined_ is worked out anew, so it has to run after a
// change to the count, the headings or the lengths.
void ListViewDialog::rebuild() {
  const int n = columns();
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> undefined;
  const auto pictureOf = [this](std::int16_t length, const model::FieldDescription& description, bool& missing) {
    // A length of zero or less marks a field not yet described in the element dialog; one such
    // field is enough to clear columnsDefined_.
    missing = length <= 0;
    if (missing) columnsDefined_ = false;
    return missing ? std::string("undefined!") : elementPicture(length, description);
  };
  if (number(30) > 0) {
    columnsDefined_ = true;
    bool missing = false;
    const std::string picture = pictureOf(def_.LVEW_KEY_LNGTH, def_.KEY_FIELD, missing);
    rows.push_back({"00", "[invisible key column]", "--key", picture});
    undefined.push_back(missing);
  } else {
    columnsDefined_ = false;
  }
  for (int k = 1; k <= kColumns; ++k) {
    model::ListViewColumn& c = def_.LVEW_COLUMN[k - 1];
    if (k > n) {
      // Lowering the count discards the column's length, width and heading number, while its name
      // and description in COLUMN_FIELDS stay. Going from 5 columns to 3 and back to 5 shows
      // columns 4 and 5 as Col-04 and Col-05, with their old names and undefined! as the picture.
      std::memset(&c, 0, sizeof c);
      continue;
    }
    std::string heading;
    if (c.LVEW_COL_STRNG <= 0 || c.LVEW_COL_STRNG > kLastHeadingNumber) {
      heading = "Col-" + twoDigits(k);
      c.LVEW_COL_STRNG = storeExtraString(0, heading);
      if (c.LVEW_COL_WIDTH <= 0) c.LVEW_COL_WIDTH = headingWidth(heading);
    } else if (!extraString(c.LVEW_COL_STRNG, heading)) {
      // A heading whose string has gone is repaired with one of its own.
      c.LVEW_COL_STRNG = storeExtraString(0, "???");
      heading = "??? ";
    }
    bool missing = false;
    const std::string picture = pictureOf(c.LVEW_COL_LNGTH, def_.COLUMN_FIELDS[k - 1].FIELD, missing);
    rows.push_back({twoDigits(k), heading.substr(0, kHeadingWidth),
                    std::string(textOf(def_.COLUMN_FIELDS[k - 1].DATA_NAME)), picture});
    undefined.push_back(missing);
  }
  const ReportList list{P::CTL16_COLS_INIT, 'R', P::CTL16_COLS_ROW, P::CTL16_COLS__SELECT,
                        P::CTL16_COLS__PERCENT, P::CTL16_COLS__KEY,
                        {&P::CTL16_COLS_COL1, &P::CTL16_COLS_COL2, &P::CTL16_COLS_COL3}};
  showReport(d_, list, rows);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::int16_t color = namedColor(undefined[k] ? 1 : 0);
    std::memcpy(d_.inRow(P::CTL16_COLS__COLOR, P::CTL16_COLS_ROW, static_cast<std::uint32_t>(k + 1)),
                &color, sizeof color);
  }
}

void ListViewDialog::beforeDisplay() {
  protect(24, number(30) == 0);
  for (int n : {4, 5, 6, 23}) protect(n, on(7));
  tipsRule();
  enableButton(P::PQVCTL16_DIS_RESEQUENCE, r_.P2_C_ATTRIB_NUMB > 0 && on(19) && columnsDefined_);
  // A view without columns has no grid, row highlight or tips of long content.
  const bool plain = on(18) || on(21) || on(22);
  for (int n : {26, 27, 28}) {
    if (plain) setOn(n, false);
    protect(n, plain);
  }
}

// Takes the panel's values into the record and def_ before handle looks at the event, so the
// commands work with what the user sees. It runs for a cancel too; the dialog state is then what
// tells the caller to discard the changes.
void ListViewDialog::afterDisplay() {
  columnsDefined_ = true;
  for (const IdField& f : kIdFields) {
    auto id = static_cast<std::int16_t>(number(f.field));
    model::QVE_GVNT_PRESERVE(id, model::kControlEventId);
    putNumber(f.field, std::max<std::int16_t>(id, 0));
  }
  if (def_.LVEW_KEY_LNGTH <= 0) columnsDefined_ = false;
  for (int k = 1; k <= columns(); ++k) {
    model::ListViewColumn& c = def_.LVEW_COLUMN[k - 1];
    if (c.LVEW_COL_LNGTH <= 0) columnsDefined_ = false;
    model::QVE_GVNT_PRESERVE(c.LVEW_COL_EVENT, model::kControlEventId);
  }
  // This may be above kColumns until confirm has checked it, so code that walks the columns after
  // load goes by columns() and not by this field.
  def_.LVEW_COLUMNS = static_cast<std::int16_t>(std::clamp<std::int64_t>(number(30), 0, 99));
  OptionFlags flags;
  for (const ShownFlag& f : kFlags) flags.set(f.flag, on(f.field));
  flags.pack(block(), r_.P2_C_FLD_PROC_OP);
  def_.LVEW_BEHAVIOR = on(32) ? 'A' : on(33) ? 'P' : '\0';
  const std::int32_t view =
      on(18) ? bits::kList : on(19) ? bits::kReport : on(21) ? bits::kLargeIcons : on(22) ? bits::kSmallIcons : 0;
  // The word is built up from the base, so a switch turned off loses its bit without being
  // cleared. Old bits outside the list are dropped, except those in kGroupStyle, which are carried
  // over from the previous word.
  r_.P2_C_STYLE = StyleWord(block(), bits::kBase)
                      .with(on(10), bits::kEditLabels)
                      .with(on(9), bits::kShowSelection)
                      .with(!on(20), bits::kSingleSelection)
                      .with(on(16), bits::kNoSortHeader)
                      .with(on(17), bits::kNoHeader)
                      .with(view != 0, view)
                      .with(on(2), bits::kBorder)
                      .with(on(8), bits::kTabStop)
                      .carried(r_.P2_C_STYLE, kGroupStyle)
                      .word();
  // The view may have changed in this very display, after beforeDisplay had set the switches, so
  // grid and full row are dropped again before the extended style is put together.
  if (on(18) || on(21) || on(22)) {
    setOn(26, false);
    setOn(27, false);
  }
  r_.P2_C_STYLEEX = on(1) ? bits::kStaticEdge : 0;
  std::int32_t extended = 0;
  if (on(26)) extended |= bits::kGridLines;
  if (on(27)) extended |= bits::kFullRow;
  if (on(28)) extended |= bits::kLabelTips;
  if (on(29)) extended |= bits::kFlatScroll;
  def_.LVEW_STYLEEX = extended;
}

// The caption the element dialog shows: the list view's name up to its last character, then `tail`.
std::string captionOf(const std::string& name, const char* tail) { return std::string(trimmed(name)) + tail; }

// The key's type is held twice, in LVEW_KEY_TYPE and in its description. The first one is handed
// to the element dialog and both are set from its answer, so they leave here equal. Without 'O'
// nothing is changed.
void ListViewDialog::keyElement() {
  model::FieldDescription key = def_.KEY_FIELD;
  key.DATA_TYPE = def_.LVEW_KEY_TYPE;
  ElementRecord e = elementRecord(1, key, def_.LVEW_KEY_LNGTH, kJustifyNone, kModeControlField,
                                  captionOf(d_.bytes(P::CTL16_FIELD_NAME), "--"), "KEY");
  QVECTLXX(&e);
  if (e.ELEMENT_STATE != 'O') return;
  def_.KEY_FIELD = e.ELEMENT_FIELD;
  def_.LVEW_KEY_TYPE = e.ELEMENT_FIELD.DATA_TYPE;
  def_.LVEW_KEY_LNGTH = e.ELEMENT_LENGTH;
}

// k counts from 1 and must not exceed columns(). The column's layout is in LVEW_COLUMN and its
// name and description in COLUMN_FIELDS, both under k - 1; the answer has to go into both, or they
// describe different fields.
void ListViewDialog::columnElement(int k) {
  model::ListViewColumn& c = def_.LVEW_COLUMN[k - 1];
  model::ListViewColumnDescription& f = def_.COLUMN_FIELDS[k - 1];
  f.FIELD.DATA_TYPE = c.LVEW_COL_TYPE;
  const std::string name(trimmed(textOf(f.DATA_NAME)));
  // A column after the first without a justification is offered as left justified, while column 1
  // keeps none. A column without a name is offered one from its number, COL-03 for the third.
  ElementRecord e = elementRecord(k, f.FIELD, c.LVEW_COL_LNGTH,
                                  c.LVEW_COL_FLAGS == kJustifyNone && k > 1 ? kJustifyLeft : c.LVEW_COL_FLAGS,
                                  kModeNamed, captionOf(d_.bytes(P::CTL16_FIELD_NAME), "-"),
                                  name.empty() ? "COL-" + twoDigits(k) : std::string(textOf(f.DATA_NAME)));
  QVECTLXX(&e);
  if (e.ELEMENT_STATE != 'O') return;
  std::memcpy(f.DATA_NAME, e.ELEMENT_NAME, sizeof f.DATA_NAME);
  f.FIELD = e.ELEMENT_FIELD;
  c.LVEW_COL_LNGTH = e.ELEMENT_LENGTH;
  c.LVEW_COL_TYPE = e.ELEMENT_FIELD.DATA_TYPE;
  c.LVEW_COL_FLAGS = e.ELEMENT_JUSTIFY;
}

void ListViewDialog::columnEdit(std::int16_t event) {
  (void)event;
  const std::string selected = d_.bytes(P::CTL16_COLS);
  if (selected.find_first_not_of('0') == std::string::npos) {
    keyElement();
    rebuild();
    return;
  }
  // The column list says which rows are selected when asked by a control command.
  d_.setNumber(P::CTL16_COLS_SELECTION_INDEX, 0);
  const std::int16_t answer = d_.show(P::PQVCTL16_DO_RETURN_CTL16_COLS);
  if (answer == P::CTL16_COLS_SELECTION) {
    const int first = static_cast<int>(readDigits(d_.bytes(P::CTL16_COLS_SEL1_KEY)));
    const int last = static_cast<int>(readDigits(d_.bytes(P::CTL16_COLS_SEL2_KEY)));
    // A single row may come with 0 as its last row, and max then makes the range one row long: 3
    // and 0 open column 3, 2 and 4 open columns 2, 3 and 4 in turn, and a range from 0 begins with
    // the key.
    for (int row = first; row <= std::max(first, last); ++row) {
      if (row == 0) keyElement();
      else if (row <= columns()) columnElement(row);
    }
  }
  rebuild();
}

// Warns without refusing: headingEdit stores the text whatever happens here. The key is the
// character after the first ampersand, so Na&me asks about ALT+m; an ampersand at the end or
// before a blank names no key.
void ListViewDialog::mnemonicCheck(const std::string& text) {
  const std::size_t amp = text.find('&');
  if (amp == std::string::npos || amp + 1 >= text.size() || static_cast<unsigned char>(text[amp + 1]) <= ' ') return;
  const char key = text[amp + 1];
  char name[model::kKeyNameWidth];
  setText(name, std::string("ALT+") + key);
  std::int16_t number = 0;
  model::QVE_KEQV_ACCEL(name, number);
  if (number == 0) return;
  char keyName[model::kKeyNameWidth];
  std::memcpy(keyName, name, sizeof keyName);
  if (model::QVE_KEQV_CHECK(number, 0, 0, keyName) != model::kNotAvailable) return;
  // An information box with OK.
  d_.messageBox(std::string("The &") + key + " in this text (or " + std::string(trimmed(name)) +
                    ") is already be in use, and may conflict.",
                '0', '0');
  d_.show(P::PQVCTL16_DO_DISPLAY);
}

void ListViewDialog::headingEdit() {
  const int k = static_cast<int>(readDigits(d_.bytes(P::CTL16_COLS_SEL1_KEY)));
  // Row 0 is the key, whose heading is fixed; rebuild puts the old text back over what was typed.
  if (k == 0 || k > columns()) {
    rebuild();
    return;
  }
  model::ListViewColumn& c = def_.LVEW_COLUMN[k - 1];
  if (c.LVEW_COL_STRNG > kLastHeadingNumber) c.LVEW_COL_STRNG = 0;
  std::string text = d_.bytes(P::CTL16_COLS_REC1_COL1).substr(0, kHeadingWidth);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  mnemonicCheck(text);
  // Writing under the column's present number replaces its text; number 0 creates a string, and
  // the number returned must be kept or the heading is lost.
  c.LVEW_COL_STRNG = storeExtraString(c.LVEW_COL_STRNG, text);
  if (c.LVEW_COL_WIDTH <= 0) c.LVEW_COL_WIDTH = headingWidth(text);
  rebuild();
}

// The checks run on after a failure, so several fields can be marked while message keeps the last
// text: with a bad name and an undefined column, both fields are marked and the box speaks of the
// column. The state becomes confirmed only when message is empty. A name that nameAccepted refuses
// ends the method before the definition is written.
void ListViewDialog::confirm() {
  std::string message;
  const auto fail = [this, &message](int field, const char* text) {
    markError(field);
    message = text;
  };
  const std::string name = d_.bytes(P::CTL16_FIELD_NAME);
  if (!nameGiven(name) || trimmed(name) == "FILLER") fail(3, "FIELD NAME error");
  else if (nameAccepted()) setText(r_.CTL_DATA_NAME, trimmed(name));
  else return;  // a name no copybook can carry, said in a box
  const std::int64_t rows = number(25);
  if (rows < 2 || rows > 100) fail(25, "Need Listview Buffer size(2=minimum 100=Maximum");
  else def_.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(rows);
  const std::int64_t count = number(30);
  if (count == 0 || count > kColumns) fail(30, "Need Maximum COLUMNS in this listview");
  else def_.LVEW_COLUMNS = static_cast<std::int16_t>(count);
  if (!columnsDefined_) {
    fail(30, "One or more COLUMNS undefined");
    rebuild();
  }
  for (const IdField& f : kIdFields) {
    def_.*f.id = 0;
    auto id = static_cast<std::int16_t>(number(f.field));
    model::QVE_GVNT(id, model::kControlEventId);
    putNumber(f.field, std::max<std::int16_t>(id, 0));
    // An id is stored only from 5001 to 5999; with 5000 or 6000 the definition keeps the 0 set
    // above.
    if (id > 5000 && id < 6000) def_.*f.id = id;
  }
  // The text area is written also after a failed check; the caller goes by the dialog state, and
  // the next OK writes it again.
  std::memcpy(text_, &def_, sizeof def_);
  setText(r_.CTL_VALUE, "ZERO");
  setText(r_.CTL_PICTURE, "9(9)");
  r_.P2_C_DATA_LENGTH = 9;
  if (message.empty()) {
    setState(dialog_state::kConfirmed);
    return;
  }
  d_.messageBox(message, '3', '2');  // a stop box with OK and Cancel
}

void ListViewDialog::settle() {
  if (state() != dialog_state::kRunning) return;
  rebuild();
  if (!longName_.empty())
    QVE_WMSG(messageLines("The list view's name " + longName_ + " is longer than the 14 characters "
                                        "its field shows.",
                                        "OK keeps its first 14 characters."));
}

void ListViewDialog::handle(std::int16_t event) {
  // Error marks from the previous OK last for one display; they are removed here before confirm
  // can set new ones.
  for (int n = 1; n <= kFields; ++n) attributes(n)[attribute::kStatus] = '\0';
  if (event == kOtherPanel) return;
  afterDisplay();
  switch (event) {
    case kPsheetOk:
    case P::PQVCTL16_CHECK_AND_CLOSE: confirm(); break;  // Ctrl+R checks as OK does
    case kPsheetCancel:
    case kCloseWindow:
    case kCloseAndStop: cancel(); break;
    case P::PQVCTL16_RESEQUENCE:
      if (reorderColumns(def_, columns())) rebuild();
      break;
    case 1030: rebuild(); break;
    case P::PQVCTL16_TIPS: showTips(); break;
    case P::CTL16_COLS_SELECTION:
    case P::CTL16_COLS_DBLCLICK: columnEdit(event); break;
    case P::CTL16_COLS_EDITED: headingEdit(); break;
    case 1004:
    case 1005:
    case 1006:
    case 1023: {
      const int field = event - 1000;
      auto id = static_cast<std::int16_t>(number(field));
      model::QVE_GVNT(id, model::kControlEventId);
      putNumber(field, std::max<std::int16_t>(id, 0));
      break;
    }
    default: break;
  }
}

}  // namespace
}  // namespace qv::dialogs

// An exception must not cross the C linkage; it ends as 'C', so the caller discards what was half
// done.
void QVECTL16(qv::model::ControlRecord* record, std::uint8_t* textArea, char* dialogState) try {
  qv::dialogs::ListViewDialog({record, reinterpret_cast<char*>(textArea), dialogState}).run();
} catch (...) {
  *dialogState = 'C';
}

void QV_CTL16_D(char*) {}
