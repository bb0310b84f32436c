// The profile dialog's loop over the sheet QVEPROFL: the pages filled from the record, the shown
// panel type saved and shown as the user switches types, the status-bar cells edited in their
// list, the folder browser, and the record stored on Apply and on OK.
#include "editor/dialogs/profile_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/base/profile_values.h"
#include "editor/dialogs/appearance_options.h"
#include "editor/dialogs/field_text.h"
#include "editor/dialogs/panels/QVEPROFL.h"
#include "editor/dialogs/status_bar_copy.h"
#include "floor/compiled_panel.h"
#include "floor/folder_files.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"
#include "runtime/records/services/service_calls.h"

namespace qv::dialogs {
namespace {

using copybook::Item;
namespace P = QVEPROFL;

// The numbers by which the program knows the sheet's parts.
static_assert(P::PROFL_BAR_TYPE.area == 4 && P::PROFL_SHOW_BASE.area == 4);
static_assert(P::QVEPROFL_DO_RETURN_PROFL_CELLS == -66, "the report list is control 66");
static_assert(P::PROFL_CELLS_ROW.count == 20 && P::PROFL_CELLS__KEY.length == 2 && P::PROFL_CELLS_COL1.length == 3);
static_assert(P::PROFL_CELLS_EDITED == 5003);

constexpr int kBarTypeField = 7;
constexpr int kFirstTypeField = 39;
constexpr int kFirstOptionField = 48;
constexpr std::int16_t kHotReturn = 1000;
constexpr std::int16_t kFirstBrowse = 29;
constexpr std::int16_t kFirstUsage = 15, kLastUsage = 28;
constexpr std::int32_t kFullPercent = 100000000;

ProgramTrace& dialogTrace() {
  static ProgramTrace trace = editorTrace("QVE-PROF");
  return registered(trace);
}

// The panel types of the type radios, fields 39 to 45 in their order.
constexpr int kRadioTypes[kPanelTypeCount] = {1, 2, 4, 5, 6, 7, 3};
const Item* const kTypeRadios[kPanelTypeCount] = {&P::PROFL_SHOW_BASE,     &P::PROFL_SHOW_POPUP, &P::PROFL_SHOW_EMBEDDED,
                                                  &P::PROFL_SHOW_SHEET,    &P::PROFL_SHOW_MAIN,  &P::PROFL_SHOW_MDI_MAIN,
                                                  &P::PROFL_SHOW_MDI_WINDOW};
const Item* const kOptionFields[kOptionCount] = {
    &P::PROFL_NO_TITLE_BAR, &P::PROFL_MAXIMIZE_MINIMIZE, &P::PROFL_CONTEXT_HELP, &P::PROFL_NO_BUTTONS,
    &P::PROFL_SYSTEM_MENU,  &P::PROFL_SCROLLBARS,        &P::PROFL_ON_TOP,       &P::PROFL_DROPPED_FILES,
    &P::PROFL_TRANSPARENT,  &P::PROFL_RAISED,            &P::PROFL_SUNKEN,       &P::PROFL_STATIC_EDGE,
    &P::PROFL_SAVED_STATE,  &P::PROFL_NOT_CAPTIVE,       &P::PROFL_MODAL};

// The fields of the record's directories, their browse titles, and the other tables of fields.
const Item* const kDirectoryFields[] = {&P::PROFL_SOURCE_DIRECTORY, &P::PROFL_BACKUP_DIRECTORY,
                                        &P::PROFL_PROGRAMS_DIRECTORY};
const char* const kBrowseTitles[] = {"Select Directory for Panel Source", "Select Directory for Panel BACKUPs",
                                     "Select Directory for Generated programs"};
const Item* const kFormats[] = {&P::PROFL_FORMAT_STANDARD, &P::PROFL_FORMAT_SHIFTED, &P::PROFL_FORMAT_LONG};
const Item* const kSnaps[] = {&P::PROFL_SNAP_OFF, &P::PROFL_SNAP_FINE, &P::PROFL_SNAP_COARSE};
constexpr char kSnapCodes[] = {'N', 'F', 'C'};
const Item* const kLanguages[kLanguageNames] = {
    &P::PROFL_LANGUAGE_1, &P::PROFL_LANGUAGE_2, &P::PROFL_LANGUAGE_3, &P::PROFL_LANGUAGE_4, &P::PROFL_LANGUAGE_5,
    &P::PROFL_LANGUAGE_6, &P::PROFL_LANGUAGE_7, &P::PROFL_LANGUAGE_8, &P::PROFL_LANGUAGE_9, &P::PROFL_LANGUAGE_10};
const Item* const kAddInFields[kAddIns] = {&P::PROFL_ADDIN_1, &P::PROFL_ADDIN_2, &P::PROFL_ADDIN_3,
                                      &P::PROFL_ADDIN_4, &P::PROFL_ADDIN_5, &P::PROFL_ADDIN_6};
const Item* const kLaunches[kAddIns] = {&P::PROFL_AUTO_LAUNCH_1, &P::PROFL_AUTO_LAUNCH_2, &P::PROFL_AUTO_LAUNCH_3,
                                        &P::PROFL_AUTO_LAUNCH_4, &P::PROFL_AUTO_LAUNCH_5, &P::PROFL_AUTO_LAUNCH_6};
constexpr int kFirstAddInField = 23;

char* directoryOf(ApplicationProfile& p, int k) {
  char* const fields[] = {p.PANEL_SOURCE_DIRECTORY, p.PANEL_BACKUP_DIRECTORY, p.GENERATED_PROGRAMS_DIRECTORY};
  return fields[k];
}

char onOff(bool on) { return on ? '1' : '0'; }

// A path item's text up to its X'00'.
std::string pathOf(const char* item) { return std::string(untilNul(item, kPathWidth)); }

// The digits of a field, blanks aside; -1 when anything else stands in it or it is blank.
std::int32_t digitsOf(std::string_view text) {
  std::int64_t v = 0;
  bool any = false;
  for (const char c : text) {
    if (c == ' ' || c == '\0') continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    v = std::min<std::int64_t>(v * 10 + (c - '0'), 999999999);
    any = true;
  }
  return any ? static_cast<std::int32_t>(v) : -1;
}

class ProfileDialog {
 public:
  ProfileDialog(char* path, ApplicationProfile& profile) : path_(path), p_(profile), d_(P::kAreas), bars_(profile) {}
  void run();

 private:
  unsigned char* attributes(int field) const { return d_.attributes(P::QVEPROFL_ATTRIBUTE_TABLE, field); }
  void setOption(int field, char option) const {
    attributes(field)[attribute::kOption] = static_cast<unsigned char>(option);
  }
  bool checked(const Item& field) const { return d_.flag(field) == '1'; }
  void check(const Item& field, bool on) const { d_.setFlag(field, onOff(on)); }

  void fillPages();
  void showType(int type);
  void saveShownType();
  void showBarRow(int row, int selectedCell = 0);
  int selectedBarRow() const;
  int typeChosen() const;
  bool storeEverything();
  bool fitsFile(const std::string& text, int field);
  void browse(int k);
  void setUsage(std::int16_t event);
  void setWidth();
  bool handle(std::int16_t event);

  char* path_;
  ApplicationProfile& p_;
  CompiledPanel d_;
  StatusBarCopy bars_;
  int shownType_ = 1;
  int shownRow_ = 0;
  bool mdiTypes_ = false;
};

void ProfileDialog::fillPages() {
  for (int k = 0; k < 3; ++k) d_.put(*kDirectoryFields[k], pathOf(directoryOf(p_, k)));
  d_.put(P::PROFL_EXTENSION, std::string_view(p_.COPYBOOK_EXTENSION, sizeof p_.COPYBOOK_EXTENSION));
  for (int k = 0; k < 3; ++k) check(*kFormats[k], p_.SOURCE_FORMAT == '1' + k);
  check(P::PROFL_HISTORIES, p_.HISTORIES == '1');
  check(P::PROFL_OLD_CONTINUATION, p_.OLD_CONTINUATION == '1');
  if (p_.DEFAULT_PANEL_TYPE < 1 || p_.DEFAULT_PANEL_TYPE > 2) p_.DEFAULT_PANEL_TYPE = 1;
  d_.fill(P::PROFL_DEFAULT_TYPE_SELS, '\0');
  d_.setFlag(P::PROFL_DEFAULT_TYPE_SEL, 'S', static_cast<std::uint32_t>(p_.DEFAULT_PANEL_TYPE));
  for (int k = 0; k < kLanguageNames; ++k) d_.put(*kLanguages[k], std::string_view(p_.LANGUAGE_NAMES[k], 20));
  for (int k = 0; k < kAddIns; ++k) {
    d_.put(*kAddInFields[k], pathOf(p_.ADDIN_PROGRAMS[k]));
    check(*kLaunches[k], p_.ADDIN_AUTO_LAUNCH[k] == '1');
  }
  check(P::PROFL_SUPPRESS_SPLASH, p_.SUPPRESS_SPLASH == '1');
  const int snap = p_.SNAP == 'F' ? 1 : p_.SNAP == 'C' ? 2 : 0;
  for (int k = 0; k < 3; ++k) check(*kSnaps[k], k == snap);
  check(P::PROFL_AUTO_GROUP, p_.AUTO_GROUP != 'N');
  check(P::PROFL_SHOW_VALUES, p_.SHOW_VALUES == 'Y');
  check(P::PROFL_PREVENT_UPDATE, p_.PREVENT_UPDATE_CHECK == 'Y');
}

// The type's size and options; an option the type does not offer is clear and disabled.
void ProfileDialog::showType(int type) {
  shownType_ = type;
  const PanelTypeDefaults& words = p_.PANEL_TYPE_DEFAULTS[type - 1];
  const OptionStates states = dialogs::showType(words, type);
  for (int o = 0; o < kOptionCount; ++o) {
    check(*kOptionFields[o], states[o].checked);
    setOption(kFirstOptionField + o, states[o].enabled ? '\0' : 'P');
  }
  d_.put(P::PROFL_WIDTH, zeroPadded(std::clamp(words.WIDTH, 0, 999999999), 9));
  d_.put(P::PROFL_HEIGHT, zeroPadded(std::clamp(words.HEIGHT, 0, 999999999), 9));
  dialogTrace().line("Show panel type          (Type)    ", TraceValue::number(type));
}

void ProfileDialog::saveShownType() {
  PanelTypeDefaults& words = p_.PANEL_TYPE_DEFAULTS[shownType_ - 1];
  const std::int32_t width = digitsOf(d_.bytes(P::PROFL_WIDTH)), height = digitsOf(d_.bytes(P::PROFL_HEIGHT));
  words.WIDTH = std::max(width, 0);
  words.HEIGHT = std::max(height, 0);
  OptionStates states{};
  for (int o = 0; o < kOptionCount; ++o) states[o].checked = checked(*kOptionFields[o]);
  dialogs::saveType(words, shownType_, states);
}

int ProfileDialog::typeChosen() const {
  for (int k = 0; k < kPanelTypeCount; ++k)
    if (checked(*kTypeRadios[k])) return kRadioTypes[k];
  return shownType_;
}

// The twenty cells of a layout, handed to the list whole (the first at 0 %, the last at 100 %), so
// that the list never asks for more; a changed cell stays selected.
void ProfileDialog::showBarRow(int row, int selectedCell) {
  shownRow_ = row;
  const StatusBarLayout& layout = bars_.row(row);
  d_.setFlag(P::PROFL_CELLS_INIT, P::PROFL_CELLS_RESET[0]);
  for (std::uint32_t k = 1; k <= P::PROFL_CELLS_ROW.count; ++k) {
    const ProfileStatusBarCell& cell = layout.cells[k - 1];
    const int number = static_cast<int>(k);
    std::memset(d_.inRow(P::PROFL_CELLS_ROW, P::PROFL_CELLS_ROW, k), 0, P::PROFL_CELLS_ROW.length);
    *d_.inRow(P::PROFL_CELLS__SELECT, P::PROFL_CELLS_ROW, k) = number == selectedCell ? 'S' : '\0';
    const std::int32_t percent = static_cast<std::int32_t>(static_cast<std::int64_t>(k - 1) * kFullPercent /
                                                           (P::PROFL_CELLS_ROW.count - 1));
    std::memcpy(d_.inRow(P::PROFL_CELLS__PERCENT, P::PROFL_CELLS_ROW, k), &percent, sizeof percent);
    const std::string key = zeroPadded(number, 2);
    const std::string width = zeroPadded(std::clamp<int>(cell.WIDTH, 0, 999), 3);
    std::string usage = usageText(cell.USAGE, number);
    usage.resize(P::PROFL_CELLS_COL3.length, ' ');
    std::memcpy(d_.inRow(P::PROFL_CELLS__KEY, P::PROFL_CELLS_ROW, k), key.data(), key.size());
    std::memcpy(d_.inRow(P::PROFL_CELLS_COL1, P::PROFL_CELLS_ROW, k), width.data(), width.size());
    std::memcpy(d_.inRow(P::PROFL_CELLS_COL2, P::PROFL_CELLS_ROW, k), key.data(), key.size());
    std::memcpy(d_.inRow(P::PROFL_CELLS_COL3, P::PROFL_CELLS_ROW, k), usage.data(), usage.size());
  }
}

// The entry of the type list that is selected; none counts as the default layout.
int ProfileDialog::selectedBarRow() const {
  for (std::uint32_t k = 1; k <= P::PROFL_BAR_TYPE_SEL.count; ++k)
    if (d_.flag(P::PROFL_BAR_TYPE_SEL, k) == 'S') return static_cast<int>(k) - 1;
  return 0;
}

// A cell number 1 to 20 of the list's first selected key, 0 for anything else.
int cellOfKey(const std::string& key) {
  const std::int32_t n = digitsOf(key);
  return n >= 1 && n <= kStatusBarCells ? n : 0;
}

void ProfileDialog::setUsage(std::int16_t event) {
  const std::int16_t usage = usageOfEvent(event);
  d_.show(P::QVEPROFL_DO_RETURN_PROFL_CELLS);
  d_.fixed().EVENT_ID = event;
  const int cell = cellOfKey(d_.bytes(P::PROFL_CELLS_SEL1_KEY));
  dialogTrace().line("Status bar cell usage (Cell/Usage) ", TraceValue::number(cell), TraceValue::number(usage));
  if (cell == 0 || usage < 0) return;
  bars_.row(shownRow_).cells[static_cast<std::size_t>(cell - 1)].USAGE = usage;
  showBarRow(shownRow_, cell);
}

// Any width from 0 to 999 is taken; the profile file keeps the ones below 300.
void ProfileDialog::setWidth() {
  const int cell = cellOfKey(d_.bytes(P::PROFL_CELLS_SEL1_KEY));
  const std::int32_t width = digitsOf(d_.bytes(P::PROFL_CELLS_REC1_COL1));
  dialogTrace().line("Status bar cell width (Cell/Width) ", TraceValue::number(cell), TraceValue::number(width));
  if (cell == 0 || width < 0 || width > 999) return;
  bars_.row(shownRow_).cells[static_cast<std::size_t>(cell - 1)].WIDTH = static_cast<std::int16_t>(width);
}

// A path the profile file cannot keep whole is refused with a message, the cursor in its field.
bool ProfileDialog::fitsFile(const std::string& text, int field) {
  if (text.size() <= profile::kValueWidth) return true;
  QVE_XMSG(messageLines("The path is longer than the " + std::to_string(profile::kValueWidth) +
                                          " characters the profile file keeps:",
                                      text.substr(0, 120)));
  attributes(field)[attribute::kStatus] = 'C';
  return false;
}

// Every page into the record; false, with nothing stored, when a path does not fit.
bool ProfileDialog::storeEverything() {
  std::string directories[3], addIns[kAddIns];
  for (int k = 0; k < 3; ++k) {
    directories[k] = beforeGap(d_.bytes(*kDirectoryFields[k]), 3);
    if (!fitsFile(directories[k], k + 1)) return false;
  }
  for (int k = 0; k < kAddIns; ++k) {
    addIns[k] = beforeGap(d_.bytes(*kAddInFields[k]), 3);
    if (!fitsFile(addIns[k], kFirstAddInField + k)) return false;
  }
  for (int k = 0; k < 3; ++k) {
    char* record = directoryOf(p_, k);
    std::memset(record, 0, kPathWidth);
    std::memcpy(record, directories[k].data(), directories[k].size());
    char folder[kFolderPathLength];
    std::memcpy(folder, record, sizeof folder);
    std::int32_t made = 0;
    QVE_DIRM(folder, made);
  }
  p_.HISTORIES = onOff(checked(P::PROFL_HISTORIES));
  p_.OLD_CONTINUATION = onOff(checked(P::PROFL_OLD_CONTINUATION));
  std::memcpy(p_.COPYBOOK_EXTENSION, d_.at(P::PROFL_EXTENSION), sizeof p_.COPYBOOK_EXTENSION);
  for (int k = 0; k < 3; ++k)
    if (checked(*kFormats[k])) p_.SOURCE_FORMAT = static_cast<char>('1' + k);
  p_.DEFAULT_PANEL_TYPE = d_.flag(P::PROFL_DEFAULT_TYPE_SEL, 2) == 'S' ? 2 : 1;
  for (int k = 0; k < kLanguageNames; ++k) std::memcpy(p_.LANGUAGE_NAMES[k], d_.at(*kLanguages[k]), 20);
  bars_.storeInto(p_);
  p_.SUPPRESS_SPLASH = onOff(checked(P::PROFL_SUPPRESS_SPLASH));
  for (int k = 0; k < 3; ++k)
    if (checked(*kSnaps[k])) p_.SNAP = kSnapCodes[k];
  p_.AUTO_GROUP = checked(P::PROFL_AUTO_GROUP) ? 'Y' : 'N';
  p_.SHOW_VALUES = checked(P::PROFL_SHOW_VALUES) ? 'Y' : 'N';
  p_.PREVENT_UPDATE_CHECK = checked(P::PROFL_PREVENT_UPDATE) ? 'Y' : 'N';
  for (int k = 0; k < kAddIns; ++k) {
    p_.ADDIN_AUTO_LAUNCH[k] = onOff(checked(*kLaunches[k]));
    std::memset(p_.ADDIN_PROGRAMS[k], 0, kPathWidth);
    std::memcpy(p_.ADDIN_PROGRAMS[k], addIns[k].data(), addIns[k].size());
  }
  return true;
}

// The folder dialog starts at the field's folder without its final backslash; a folder chosen
// replaces the field's text, anything else leaves it and puts the cursor there.
void ProfileDialog::browse(int k) {
  const Item& field = *kDirectoryFields[k];
  std::string folder = beforeGap(d_.bytes(field), 2);
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  const wapi::ChosenFolder chosen = wapi::browseFolder({.owner = static_cast<std::int32_t>(d_.fixed().HWND),
                                                        .title = kBrowseTitles[k],
                                                        .root = folder,
                                                        .editBox = true,
                                                        .fileSystemOnly = true,
                                                        .newDialogStyle = true});
  dialogTrace().line("Browse for folder        (Field)   ", TraceValue::number(k + 1),
                     TraceValue::text(chosen.folder.substr(0, 20)));
  if (chosen && holdsText(chosen.folder) && fitsFile(chosen.folder, k + 1)) {
    d_.put(field, chosen.folder);
    return;
  }
  attributes(k + 1)[attribute::kStatus] = 'C';
}

// True when the dialog ends.
bool ProfileDialog::handle(std::int16_t event) {
  if (event >= kFirstBrowse && event < kFirstBrowse + 3) {
    browse(event - kFirstBrowse);
  } else if (event >= kFirstUsage && event <= kLastUsage) {
    setUsage(event);
  } else if (event == P::PROFL_CELLS_EDITED) {
    setWidth();
  } else if (event == kHotReturn + kBarTypeField) {
    showBarRow(selectedBarRow());
  } else if (event >= kHotReturn + kFirstTypeField && event < kHotReturn + kFirstTypeField + kPanelTypeCount) {
    saveShownType();
    showType(typeChosen());
  } else if (event == EventId::kPropertySheetApply) {
    saveShownType();
    storeEverything();
  } else if (event == EventId::kPropertySheetOk) {
    saveShownType();
    if (!storeEverything()) return false;
    QVE_PROF_WRITE(path_, &p_);
    d_.show(DisplayOption::kClose);
    return true;
  } else if (event == EventId::kPropertySheetCancel || event == EventId::kCloseWindow ||
             event == EventId::kCloseAndStop) {
    d_.show(DisplayOption::kClose);
    return true;
  }
  return false;
}

void ProfileDialog::run() {
  const wapi::EnvironmentValue talven = wapi::environmentValue("TALVEN");
  mdiTypes_ = talven && !talven.value.empty() && static_cast<unsigned char>(talven.value[0]) > ' ';
  for (int k = 0; k < kPanelTypeCount; ++k) check(*kTypeRadios[k], k == 0);
  fillPages();
  d_.fill(P::PROFL_BAR_TYPE_SELS, '\0');
  d_.setFlag(P::PROFL_BAR_TYPE_SEL, 'S', 1);
  showBarRow(0);
  showType(kRadioTypes[0]);
  for (;;) {
    // The MDI types are offered only where the environment asks for them.
    for (const int field : {kFirstTypeField + 5, kFirstTypeField + 6}) setOption(field, mdiTypes_ ? '\0' : 'I');
    const std::int16_t event = d_.show(DisplayOption::kDisplay);
    dialogTrace().line("Profile dialog event     (Event)   ", TraceValue::number(event));
    if (handle(event)) return;
  }
}

}  // namespace
}  // namespace qv::dialogs

extern "C" void QVE_PROF_EDIT(char* path, qv::ApplicationProfile* profile) try {
  qv::dialogs::ProfileDialog(path, *profile).run();
} catch (...) {
  // Nothing thrown leaves the entry; the record keeps what was stored.
}

extern "C" void QVE_PROF(char* path, qv::ApplicationProfile* profile) {
  QVE_PROF_EDIT(path, profile);
}
