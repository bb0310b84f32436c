// The panel properties sheet PQVEPAN1 over the model: the staging of the panel's values, the type
// radios and their rules, the options read from and rebuilt into the style words, the page list,
// and the commit on OK. The status-bar cell page is status_bar_cells.cpp.
#include "editor/dialogs/panel_properties.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/field_text.h"
#include "editor/dialogs/panel_sheet.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/message_boxes.h"
#include "runtime/records/services/service_calls.h"

namespace qv::dialogs {
namespace {

using copybook::Item;

// Runs the panel properties sheet as a loop: run stages the model's values, fills the fields, then
// shows the sheet and passes each event to handle until OK or Cancel ends it. Most answers wait in
// staged_, pageTitles_ and the dialog's fields until commit writes them to the model. Some changes
// reach the model earlier, such as the reordering of pages and a new panel's name and folders. The
// type radios steer the rest: a change of type goes through typeChanged, which decides what is
// protected and which defaults apply.
constexpr std::int16_t kHotReturn = 1000;
constexpr std::int16_t kReorderPages = 15, kReorderCells = 16;
constexpr std::int16_t kFirstUsageItem = 1, kLastUsageItem = 14;
// handle compares events with the constants above, so a renumbering in the dialog's copybook stops
// the build here instead of sending events to the wrong branch.
static_assert(P::PQVEPAN1_ORDER_PAGES == kReorderPages && P::PQVEPAN1_ORDER_CELLS == kReorderCells);
static_assert(P::PAN1_PAGES_EDITED == 5003);

// The type radios, fields 1 to 7, and the panel type each chooses.
constexpr int kTypeOfRadio[8] = {0, 6, 7, 1, 4, 2, 5, 3};

// The explanation of each panel type, shown in field 8.
const char* const kExplanations[8] = {
    "",
    "A Base panel always fills the client area of your application main window.  It has a menu.",
    "A Popup window is displayed on top of other windows.  It is usually used to obtain some data from the user "
    "and is then removed.  Popups have a title bar and may be moved.  Popups usually disable windows that were "
    "displayed before them.",
    "Panel is a MDI child, more than one may be displayed at a time, (if so user may switch panels at will). Has "
    "menu, and title bar and may be moved and (optionally) resized by the user.",
    "An embedded window occupies a portion of the client area of your application main window (otherwise used by "
    "a Base panel).  Embedded windows have no title bar but may have a menu.  Embedded windows are used to "
    "construct a window that looks like a base panel but is actually composed of several embedded windows.",
    "A panel consisting of up to 32 pages, which use tabs to select the desired page.  Always modal (disables ALL "
    "other windows in the application).  A property sheet can be moved but not sized.  You can elect to present "
    "the pages sequentially (without tabs) by selecting the Wizard option.",
    "A Standard Main panel is used to initialize your application.  It sets up registry keys used by your "
    "application and specifies the size of the client area (workspace) available for Base and Embedded panels "
    "displayed by your application.  All of your other panels are subordinate to your Main panel.",
    "An MDI Main panel is used for Multiple Document Interface applications, where you may have many of the same "
    "type of documents open at once.  The GUI Quorvel panel editor, for example, is an MDI application.",
};

// Types 6 and 7 are the Standard Main and MDI Main panels of kExplanations. They have registry
// keys and help settings but no time-out.
bool isMain(int type) { return type == 6 || type == 7; }

// A number field's digits; 0 for a blank field, what the digits give otherwise.
std::int32_t digitsOf(std::string_view text) {
  // Characters that are not digits are passed over, so "12 3" gives 123 and a minus sign is lost.
  // The cap at 999999 is applied at each digit, which keeps v small however long the text is.
  std::int64_t v = 0;
  for (const char c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) v = std::min<std::int64_t>(v * 10 + (c - '0'), 999999);
  return static_cast<std::int32_t>(v);
}

}  // namespace

void PanelSheet::stageFromModel() {
  staged_.type = h_.P2_TYPE;
  // The model holds these words signed; they are staged as unsigned bit patterns, and commit casts
  // the rebuilt words back.
  staged_.words = {static_cast<std::uint32_t>(h_.P2_STYLE), static_cast<std::uint32_t>(h_.P2_STYLE_EX),
                   static_cast<std::uint16_t>(h_.P2_PRIVATE_STYLES)};
  staged_.modal = h_.P2_MODAL_SWITCH;
  staged_.pages = h_.P2_PAGE_COUNT;
  staged_.width = h_.P2_MAX_WIDTH;
  staged_.height = h_.P2_MAX_HEIGHT;
  staged_.x = h_.PHR_X_POSITION;
  staged_.y = h_.PHR_Y_POSITION;
  staged_.timeoutType = h_.TIMEOUT_TYPE;
  // Five characters with no X'00' after them: readers must give the length, as showTimeout does.
  std::memcpy(staged_.timeoutSeconds, h_.TIMEOUT_SECONDS, 5);
  std::copy(std::begin(h_.STATUS_BAR_CELLS), std::end(h_.STATUS_BAR_CELLS), staged_.cells.begin());
  std::copy(std::begin(h_.STATUS_BAR_COLORS), std::end(h_.STATUS_BAR_COLORS), staged_.cellColors.begin());
}

// The title may fill its whole area without an X'00', so the search for the end is bounded by the
// area's length.
std::string PanelSheet::titleIn() const { return std::string(title_, strnlen(title_, kPanelTitleLength)); }

void PanelSheet::loadPageTitles() {
  // Each possible page gets a default title first, so that a page added later in the sheet already
  // has one, such as "Page 03". The stored titles then replace those of the pages the model has.
  for (int k = 1; k <= kPageLimit; ++k) pageTitles_[static_cast<std::size_t>(k - 1)] = "Page " + zeroPadded(k, 2);
  const int count = std::clamp<int>(h_.P2_PAGE_COUNT, 0, kPageLimit);
  for (int k = 1; k <= count; ++k)
    pageTitles_[static_cast<std::size_t>(k - 1)] =
        model::stringText(h_, m_.strings, m_.pool, model::kClassPageTitle, k).substr(0, 50);
}

// The page list: one row per staged page, its title first (edited in place), then its number.
void PanelSheet::showPages() {
  const int count = std::clamp<int>(staged_.pages, 0, kPageLimit);
  std::vector<std::vector<std::string>> rows;
  // Fewer than two staged pages give no rows, which shows the list empty.
  for (int k = 1; k <= (count >= 2 ? count : 0); ++k)
    rows.push_back({zeroPadded(k, 2), pageTitles_[static_cast<std::size_t>(k - 1)], zeroPadded(k, 2)});
  showReport(d_, pageList(), rows);
}

// Fills the sheet from the model and staged_. The order counts: the radio is set before the steps
// that ask typeChosen, typeChanged sets the protections for the type, and wizardRule comes last
// because it reads the check boxes that showOptions has just set.
void PanelSheet::loadFields() {
  const std::string title = titleIn();
  d_.put(P::PAN1_TITLE, title.substr(0, 120));
  const std::string description = withoutTrailing(std::string(untilNul(h_.PHR_DESCRIPTION, 60)));
  // A blank description is shown as the first 60 characters of the title; OK then stores that text
  // as the description.
  d_.put(P::PAN1_DESCRIPTION, description.empty() ? title.substr(0, 60) : std::string(h_.PHR_DESCRIPTION, 60));
  // Only a positive string number means that the message box is on; storeStrings sets the number
  // back to 0 when the box is switched off.
  const bool messageBox = h_.P2_MSGBOX_EXTRA_STRNG > 0;
  check(46, messageBox);
  d_.put(P::PAN1_MESSAGE_BOX_TITLE,
         messageBox ? model::stringText(h_, m_.strings, m_.pool, model::kClassExtra, h_.P2_MSGBOX_EXTRA_STRNG) : "");
  check(28, m_.file.PFB_DETAILED_STRINGS == 'Y');
  check(29, m_.file.PFB_NO_ATTRIB_LABELS == 'Y');
  check(30, m_.file.PFB_GLOBAL == 'G');
  check(31, m_.file.PFB_EXTERNAL == 'E');
  showNumbers();
  for (int f = 1; f <= 7; ++f) check(f, false);
  const int type = staged_.type;
  if (const int radio = radioOf(type); radio != 0) check(radio, true);
  if (type == 5) d_.put(P::PAN1_PAGE_COUNT, zeroPadded(std::clamp<int>(staged_.pages, 0, 99), 2));
  showPages();
  if (isMain(type)) {
    d_.put(P::PAN1_COMPANY_KEY, std::string_view(h_.PHR_COMPANY_KEY, 50));
    d_.put(P::PAN1_APPLICATION_KEY, std::string_view(h_.PHR_APPLICATION_KEY, 30));
    const std::string style(h_.PHR_HELP_STYLE, 3);
    for (const int f : {60, 61, 62, 63}) check(f, false);
    // A style other than the three known ones, including one of zeros or spaces, selects 60, the
    // choice for which commit clears the help fields.
    check(style == "CHM" ? 62 : style == "HTM" ? 61 : style == "URL" ? 63 : 60, true);
    const bool located = style != std::string(3, '\0') && style != "   ";
    d_.put(P::PAN1_HELP_LOCATION, located ? std::string(untilNul(h_.PHR_HELP_LOCATION, 55)) : "");
  } else {
    for (const Item* f : {&P::PAN1_COMPANY_KEY, &P::PAN1_APPLICATION_KEY, &P::PAN1_HELP_LOCATION}) d_.put(*f, "");
    for (const int f : {60, 61, 62, 63, 65}) check(f, f == 60);
    for (int f = 58; f <= 65; ++f) protect(f, true);
    std::memset(h_.PHR_HELP_STYLE, 0, sizeof h_.PHR_HELP_STYLE);
    std::memset(h_.PHR_HELP_LOCATION, 0, sizeof h_.PHR_HELP_LOCATION);
  }
  showTimeout(type);
  typeChanged(type, false);
  OptionStates base = openMode_ == kOpenNew ? newPanelOptions(type) : existingOptions(type, staged_.words);
  // A new panel starts from its type's own options, and the staged style words are then read over
  // them. Those words came from the profile through newPanelDefaults, which is why run calls
  // typeChanged before loadFields. An existing panel's options come from its words alone.
  if (openMode_ == kOpenNew) base = readOptions(base, type, staged_.words);
  showOptions(base);
  wizardRule();
}

void PanelSheet::showNumbers() {
  // The fields hold digits only and have fixed widths, so values are limited before padding: 640
  // becomes "00640" and a negative number shows as zeros. X has six digits, the others five.
  d_.put(P::PAN1_WIDTH, zeroPadded(std::clamp(staged_.width, 0, 99999), 5));
  d_.put(P::PAN1_HEIGHT, zeroPadded(std::clamp(staged_.height, 0, 99999), 5));
  d_.put(P::PAN1_X, zeroPadded(std::clamp(staged_.x, 0, 999999), 6));
  d_.put(P::PAN1_Y, zeroPadded(std::clamp(staged_.y, 0, 99999), 5));
}

// The main windows have no time-out; the other types show theirs.
void PanelSheet::showTimeout(int type) {
  for (const int f : {41, 43, 44, 45}) check(f, false);
  if (isMain(type)) {
    for (int f = 41; f <= 45; ++f) protect(f, true);
    d_.put(P::PAN1_TIMEOUT_SECONDS, "00000");
    check(41, true);
    return;
  }
  for (int f = 41; f <= 45; ++f) protect(f, false);
  const char t = staged_.timeoutType;
  // Codes '1', '2' and '3' select 43, 44 and 45, and another code selects 41, no time-out. commit
  // maps the fields back the same way, so the two must change together.
  check(t == '1' ? 43 : t == '2' ? 44 : t == '3' ? 45 : 41, true);
  d_.put(P::PAN1_TIMEOUT_SECONDS, zeroPadded(digitsOf(std::string_view(staged_.timeoutSeconds, 5)), 5));
}

// Steps of a change of type that do not touch the options; `newDefaults` also applies the new
// panel's defaults of a new panel (its name, folders, size, words and cells from the profile).
void PanelSheet::typeChanged(int type, bool newDefaults) {
  // This check also guards the tables indexed by type: kExplanations here and PANEL_TYPE_DEFAULTS,
  // at type - 1, in newPanelDefaults.
  if (type < 1 || type > 7) return;
  d_.put(P::PAN1_EXPLANATION, kExplanations[type]);
  protect(51, type != 5);
  // A property sheet has at least two pages. The staged count and the field are both raised, since
  // commit reads the count from the field; showPages follows so that the list has the new rows.
  if (type == 5 && staged_.pages < 2) {
    staged_.pages = 2;
    d_.put(P::PAN1_PAGE_COUNT, "02");
  }
  showPages();
  const bool keys = type == 6 || (type == 7 && mdi_);
  protect(58, !keys);
  protect(59, !keys);
  if (openMode_ == kOpenNew && newDefaults) newPanelDefaults(type);
  // Every option protected but those the type leaves to the user.
  for (const int f : optionFields()) protect(f, !offered(f, type));
  // A main type has its time-out reset to none. For the other types only the protection is lifted,
  // so seconds already entered survive a change between, say, types 1 and 2.
  if (isMain(type)) showTimeout(type);
  else for (int f = 41; f <= 45; ++f) protect(f, false);
  setOption(49, type == 2 ? '\0' : 'I');
  d_.setFlag(P::PQVEPAN1_DIS_ORDER_PAGES, type == 5 ? ' ' : 'Y');
  protect(50, type != 5);
  // Until this line staged_.type is the previous type. refuseMainType depends on that: handle
  // calls it instead of typeChanged, so the former radio can be put back.
  staged_.type = static_cast<std::int16_t>(type);
}

void PanelSheet::newPanelDefaults(int type) {
  setText(h_.PHR_PANEL_NAME, "Untitled");
  const auto copyPath = [](char* to, const char* from) {
    // The area is cleared first, so a shorter path ends in X'00'. The copy is limited to 255
    // characters, and a path of that length leaves no X'00' within them.
    std::memset(to, 0, 255);
    std::memcpy(to, from, strnlen(from, kPathWidth < 255 ? kPathWidth : 255));
  };
  copyPath(m_.file.PFB_SOURCE_DIRECTORY, profile_.PANEL_SOURCE_DIRECTORY);
  copyPath(m_.file.PFB_BACKUP_DIRECTORY, profile_.PANEL_BACKUP_DIRECTORY);
  copyPath(m_.file.PFB_CODE_DIRECTORY, profile_.GENERATED_PROGRAMS_DIRECTORY);
  m_.file.PFB_HISTORIES = profile_.HISTORIES;
  m_.file.PFB_SOURCE_FORMAT = profile_.SOURCE_FORMAT;
  const PanelTypeDefaults& t = profile_.PANEL_TYPE_DEFAULTS[type - 1];
  // A width or height of zero or less in the type's defaults means none was set, and the general
  // client size is used. The two are tested separately.
  staged_.width = t.WIDTH > 0 ? t.WIDTH : profile_.DEFAULT_CLIENT_WIDTH;
  staged_.height = t.HEIGHT > 0 ? t.HEIGHT : profile_.DEFAULT_CLIENT_HEIGHT;
  staged_.words = {t.WINDOW_STYLE, t.EXTENDED_STYLE, static_cast<std::uint16_t>(t.BEHAVIOUR_FLAGS)};
  staged_.modal = t.MODE_CHARACTER;
  // The type's cells are taken as a set: one cell with a width or usage is enough to use all 20 of
  // them, and the general status bar is used only when all are empty. The two are never mixed.
  const bool ownCells = std::any_of(std::begin(t.STATUS_BAR), std::end(t.STATUS_BAR),
                                    [](const ProfileStatusBarCell& c) { return c.WIDTH != 0 || c.USAGE != 0; });
  const ProfileStatusBarCell* cells = ownCells ? t.STATUS_BAR : profile_.DEFAULT_STATUS_BAR;
  for (int k = 0; k < 20; ++k) {
    staged_.cells[static_cast<std::size_t>(k)].CELL_SIZE = cells[k].WIDTH;
    staged_.cells[static_cast<std::size_t>(k)].CELL_USAGE = cells[k].USAGE;
    staged_.cells[static_cast<std::size_t>(k)].DISPLAY_FEATURE = 0;
    staged_.cells[static_cast<std::size_t>(k)].FOREGROUND_COLOR = 0;
  }
  staged_.x = 0;
  staged_.y = 0;
  // The fields must follow staged_ here, because commit reads size and position from the fields;
  // without this the new type's defaults would be replaced by the old numbers on OK.
  showNumbers();
  showCells();
}

OptionStates PanelSheet::optionsShown() const {
  OptionStates s;
  for (const int f : optionFields()) s.set(f, checked(f));
  return s;
}

void PanelSheet::showOptions(const OptionStates& s) {
  for (const int f : optionFields()) check(f, s.on(f));
}

// "Finish on every page" and "Wizard 97 style" belong to a wizard's sheet only.
void PanelSheet::wizardRule() {
  // Both boxes are unchecked as well as protected when the rule fails, since buildWords is given
  // the boxes as they stand and would otherwise see a choice left from an earlier type.
  const bool wizard = checked(55) && typeChosen() == 5;
  for (const int f : {56, 57}) {
    protect(f, !wizard);
    if (!wizard) check(f, false);
  }
}

// The reverse of kTypeOfRadio, except when mdi_ is off: type 3 then shows on radio 5 and type 7 on
// radio 1, because radios 7 and 2 are not available. An unknown type gives 0, which callers must
// test before they check a radio.
int PanelSheet::radioOf(int type) const {
  return type == 1 ? 3 : type == 2 ? 5 : type == 3 ? (mdi_ ? 7 : 5) : type == 4 ? 4 : type == 5 ? 6
       : type == 6 ? 1 : type == 7 ? (mdi_ ? 2 : 1) : 0;
}

// A main window type chosen for a new panel beside open ones: told at once, before the rest of the
// sheet is filled in, and the type shown goes back to the one before.
void PanelSheet::refuseMainType() {
  mainPanelNotice();
  for (int f = 1; f <= 7; ++f) check(f, false);
  if (const int radio = radioOf(staged_.type); radio != 0) check(radio, true);
}

// The lowest-numbered radio that is on decides, so code that sets a radio clears all seven first.
// The staged type counts only when none is on, as for a type without a radio.
int PanelSheet::typeChosen() const {
  for (int f = 1; f <= 7; ++f)
    if (checked(f)) return kTypeOfRadio[f];
  return staged_.type;
}

// Runs before each display, so rules that depend on check boxes are applied again after each event
// and need no branch of their own in handle.
void PanelSheet::loopTopRules() {
  protect(47, !checked(46));
  const int panelType = h_.P2_TYPE;
  if (openMode_ == kOpenExisting) {
    // An existing panel cannot cross between main and other types. A main panel can use radio 1,
    // and also radio 2 if it is type 7 with mdi_ on; the other panels can use radios 3 to 7.
    if (isMain(panelType)) {
      if (panelType == 7 && !mdi_) h_.P2_TYPE = 6;
      for (int f = 1; f <= 7; ++f) protect(f, !(f == 1 || (f == 2 && mdi_ && h_.P2_TYPE == 7)));
    } else {
      for (int f = 1; f <= 7; ++f) protect(f, f <= 2);
    }
  }
  if (checked(33)) {
    setOption(49, 'I');
    check(49, false);
  }
  const bool exact = checked(27);
  // Fields 25 and 26 are open only while 27 is checked and the chosen type offers 27.
  protect(25, !exact || !offered(27, typeChosen()));
  protect(26, !exact || !offered(27, typeChosen()));
  // With no help chosen the location is emptied on each pass. Another help choice opens it again
  // only under a main radio; for the other types it keeps the protection set by loadFields.
  if (checked(60)) {
    d_.put(P::PAN1_HELP_LOCATION, "");
    protect(64, true);
  } else if (checked(1) || checked(2)) {
    protect(64, false);
  }
  // Radios 2 and 7 stand for MDI Main and MDI child, the two types that need mdi_.
  if (!mdi_) {
    setOption(2, 'I');
    setOption(7, 'I');
  }
}

void PanelSheet::pageCountChanged() {
  if (typeChosen() != 5) return;
  // The limited number is written back, so an entry of 1 or a blank field shows as "02".
  const int n = std::clamp(digitsOf(d_.bytes(P::PAN1_PAGE_COUNT)), 2, kPageLimit);
  d_.put(P::PAN1_PAGE_COUNT, zeroPadded(n, 2));
  attributes(51)[attribute::kStatus] = 'P';
  // Titles past the new count stay in pageTitles_, so a count lowered from 5 to 3 and raised again
  // shows the old titles.
  staged_.pages = static_cast<std::int16_t>(n);
  showPages();
}

void PanelSheet::pageTitleEdited() {
  const int page = digitsOf(d_.bytes(P::PAN1_PAGES_SEL1_KEY));
  // A blank key gives 0 and ends here, which also keeps the index page - 1 within pageTitles_.
  if (page < 1 || page > kPageLimit) return;
  pageTitles_[static_cast<std::size_t>(page - 1)] = std::string(untilNul(reinterpret_cast<const char*>(
                                                                   d_.at(P::PAN1_PAGES_REC1_COL1)), 50));
  showPages();
}

void PanelSheet::reorderPages() {
  // The pages take their order in the model at once; the titles come back from it.
  QVE_PSEQ(&m_.file, &h_, &m_.strings, &m_.pool, &m_.controls, &m_.definitions, &m_.heap, &m_.pages, &m_.menus);
  loadPageTitles();
  showPages();
}

// The message-box title and the page titles first, since the store may refuse them: a refusal
// leaves the model's strings as they were and the sheet open.
bool PanelSheet::storeStrings(int type) {
  model::PanelHeaderRecord& h = h_;
  if (checked(46) && holdsText(d_.text(P::PAN1_MESSAGE_BOX_TITLE))) {
    const std::string text = withoutTrailing(beforeGap(d_.bytes(P::PAN1_MESSAGE_BOX_TITLE), 9)).substr(0, 200);
    // A title that already has a string number keeps it; otherwise the next number is used, so 4
    // extra strings give number 5. The header takes the number only after the store has accepted
    // the text.
    const int number = h.P2_MSGBOX_EXTRA_STRNG != 0 ? std::abs(h.P2_MSGBOX_EXTRA_STRNG) : h.P2_EXTRA_STRING_COUNT + 1;
    model::StringKey key = model::stringKey(model::kClassExtra, number);
    if (model::QVE_STRING_PUT(h, m_.strings, m_.pool, key, text) != model::kDone) {
      refused("the message-box title", text);
      return false;
    }
    h.P2_MSGBOX_EXTRA_STRNG = static_cast<std::int16_t>(number);
  } else if (h.P2_MSGBOX_EXTRA_STRNG > 0) {
    model::StringKey key = model::stringKey(model::kClassExtra, h.P2_MSGBOX_EXTRA_STRNG);
    model::QVE_STRING_DEL(h, m_.strings, m_.pool, m_.controls, m_.definitions, key);
    h.P2_MSGBOX_EXTRA_STRNG = 0;
  }
  // The old count must be taken before P2_PAGE_COUNT is overwritten below, as it tells which
  // titles are surplus. With 5 pages before and 3 now, titles 5 and 4 are deleted; a type other
  // than 5 has count 0 and loses them all.
  const int had = h.P2_PAGE_COUNT;
  const int count = type == 5 ? std::clamp<int>(staged_.pages, 0, kPageLimit) : 0;
  for (int k = 1; k <= count; ++k) {
    const std::string text = withoutTrailing(beforeGap(pageTitles_[static_cast<std::size_t>(k - 1)], 8));
    model::StringKey key = model::stringKey(model::kClassPageTitle, k);
    if (model::QVE_STRING_PUT(h, m_.strings, m_.pool, key, text) != model::kDone) {
      refused("the title of page " + std::to_string(k), text);
      return false;
    }
  }
  for (int k = had; k > count; --k) {
    model::StringKey key = model::stringKey(model::kClassPageTitle, k);
    model::QVE_STRING_DEL(h, m_.strings, m_.pool, m_.controls, m_.definitions, key);
  }
  h.P2_PAGE_COUNT = static_cast<std::int16_t>(count);
  return true;
}

void PanelSheet::refused(const std::string& what, const std::string& text) {
  QVE_XMSG(messageLines("The panel has no room left for " + what + ":", text.substr(0, 120),
                                      "Shorten the panel's texts, or press Cancel."));
}

bool PanelSheet::commit() {
  // Type 7 without mdi_ is stored as type 6, in line with radioOf, which shows both on radio 1.
  const int type = typeChosen() == 7 && !mdi_ ? 6 : typeChosen();
  // The count is read from the field again, so OK does not depend on pageCountChanged having run.
  // It must precede storeStrings, which uses staged_.pages.
  if (type == 5) staged_.pages = static_cast<std::int16_t>(std::clamp(digitsOf(d_.bytes(P::PAN1_PAGE_COUNT)), 2, kPageLimit));
  // The step that can be refused comes before the other values are written; false makes handle
  // keep the sheet open.
  if (!storeStrings(type)) return false;
  // The title, one X'00' after it, spaces to the end.
  const std::string title = withoutTrailing(d_.bytes(P::PAN1_TITLE));
  std::memset(title_, ' ', kPanelTitleLength);
  std::memcpy(title_, title.data(), title.size());
  // titleIn stops at this X'00'; without it the filling spaces would count as title. The text must
  // be shorter than kPanelTitleLength to leave room for it.
  title_[title.size()] = '\0';
  // The model's field sets the length here and for the two keys below, so the dialog's fields must
  // be at least as wide.
  std::memcpy(h_.PHR_DESCRIPTION, d_.at(P::PAN1_DESCRIPTION), sizeof h_.PHR_DESCRIPTION);
  staged_.width = digitsOf(d_.bytes(P::PAN1_WIDTH));
  staged_.height = digitsOf(d_.bytes(P::PAN1_HEIGHT));
  staged_.x = digitsOf(d_.bytes(P::PAN1_X));
  staged_.y = digitsOf(d_.bytes(P::PAN1_Y));
  std::memcpy(h_.PHR_COMPANY_KEY, d_.at(P::PAN1_COMPANY_KEY), sizeof h_.PHR_COMPANY_KEY);
  std::memcpy(h_.PHR_APPLICATION_KEY, d_.at(P::PAN1_APPLICATION_KEY), sizeof h_.PHR_APPLICATION_KEY);
  if (checked(60) || !isMain(type)) {
    std::memset(h_.PHR_HELP_STYLE, 0, sizeof h_.PHR_HELP_STYLE);
    std::memset(h_.PHR_HELP_LOCATION, 0, sizeof h_.PHR_HELP_LOCATION);
  } else {
    // 55 characters come from the dialog; the spaces put in first fill whatever the model's field
    // holds beyond them.
    std::memset(h_.PHR_HELP_LOCATION, ' ', sizeof h_.PHR_HELP_LOCATION);
    std::memcpy(h_.PHR_HELP_LOCATION, d_.at(P::PAN1_HELP_LOCATION), 55);
    std::memcpy(h_.PHR_HELP_STYLE, checked(62) ? "CHM" : checked(61) ? "HTM" : "URL", 3);
  }
  const StyleWords words = buildWords(type, optionsShown());
  dialogTrace().line("Style/Extended Style AFTER         ", TraceValue::hex(words.style),
                     TraceValue::hex(words.extended), TraceValue::hex(words.switches));
  h_.P2_STYLE = static_cast<std::int32_t>(words.style);
  h_.P2_STYLE_EX = static_cast<std::int32_t>(words.extended);
  h_.P2_PRIVATE_STYLES = static_cast<std::int16_t>(words.switches);
  // A box left checked from an earlier type is ignored unless the type being stored offers it.
  h_.P2_MODAL_SWITCH = checked(35) && offered(35, type) ? 'A' : '\0';
  h_.P2_TYPE = static_cast<std::int16_t>(type);
  storeCells();
  h_.PHR_X_POSITION = staged_.x;
  h_.PHR_Y_POSITION = staged_.y;
  h_.P2_MAX_WIDTH = staged_.width;
  h_.P2_MAX_HEIGHT = staged_.height;
  const bool timed = !isMain(type) && !checked(41);
  h_.TIMEOUT_TYPE = !timed ? '\0' : checked(43) ? '1' : checked(44) ? '2' : '3';
  // The field's digits are padded to exactly the five characters copied below: 120 seconds becomes
  // "00120".
  const std::string seconds = timed ? zeroPadded(digitsOf(d_.bytes(P::PAN1_TIMEOUT_SECONDS)), 5) : "00000";
  std::memcpy(h_.TIMEOUT_SECONDS, seconds.data(), 5);
  // These four flags hold their letter or X'00'; loadFields tests for the same letters.
  m_.file.PFB_DETAILED_STRINGS = checked(28) ? 'Y' : '\0';
  m_.file.PFB_NO_ATTRIB_LABELS = checked(29) ? 'Y' : '\0';
  m_.file.PFB_GLOBAL = checked(30) ? 'G' : '\0';
  m_.file.PFB_EXTERNAL = checked(31) ? 'E' : '\0';
  return true;
}

// True when the sheet ends.
bool PanelSheet::handle(std::int16_t event) {
  // A field reports a change as 1000 plus its number, so event 1055 comes from field 55.
  if (event > kHotReturn && event < kHotReturn + 1000)
    dialogTrace().line("PQVEPAN HOT RETURN Event/Cur-Field ", TraceValue::number(event),
                       TraceValue::number(d_.fixed().ACTIVE_FIELD_ID));
  if (event == kReorderPages) {
    reorderPages();
  } else if (event == kReorderCells) {
    reorderCells();
  } else if (event >= kFirstUsageItem && event <= kLastUsageItem) {
    setUsage(event);
  } else if (event == P::PAN1_CELLS_DBLCLICK) {
    editCell();
  } else if (event == P::PAN1_CELLS_EDITED) {
    setWidth();
  } else if (event == P::PAN1_PAGES_EDITED) {
    pageTitleEdited();
  } else if (event == kHotReturn + 9) {
    // Field 9 rules out 10 to 13, which are unchecked and protected. When it is off, those the
    // chosen type offers are opened again.
    const bool none = checked(9);
    for (int f = 10; f <= 13; ++f) {
      if (none) check(f, false);
      protect(f, none || !offered(f, typeChosen()));
    }
  } else if (event == kHotReturn + 51) {
    pageCountChanged();
  } else if (event >= kHotReturn + 1 && event <= kHotReturn + 7) {
    const int type = typeChosen();
    // The radio has already moved when this event arrives, so a refused main type has to be
    // undone; returning here keeps typeChanged from staging it.
    if (besideOthers_ && isMain(type)) {
      refuseMainType();
      return false;
    }
    typeChanged(type, true);
    // A change of type discards the options shown and starts from the new type's own, for an
    // existing panel as well. wizardRule follows because this may change field 55.
    showOptions(newPanelOptions(type));
    wizardRule();
  } else if (event == kHotReturn + 55) {
    wizardRule();
  } else if (event == EventId::kPropertySheetOk) {
    if (!commit()) return false;
    *result_ = kResultOk;
    return true;
  } else if (event == EventId::kPropertySheetCancel || event == EventId::kCloseWindow ||
             event == EventId::kCloseAndStop) {
    *result_ = kResultCancelled;
    return true;
  }
  return false;
}

void PanelSheet::run() {
  for (int f = 1; f <= 7; ++f) setOption(f, '\0');
  attributes(3)[attribute::kStatus] = 'C';
  const wapi::EnvironmentValue talven = wapi::environmentValue("TALVEN");
  // mdi_ is on when the environment variable TALVEN exists and holds text; its content is not
  // looked at.
  mdi_ = talven && holdsText(talven.value);
  if (openMode_ == kOpenNew) {
    // A new panel opens as one of types 1 to 5, never as a main type. A default outside that range
    // becomes 1, in the profile too.
    if (profile_.DEFAULT_PANEL_TYPE < 1 || profile_.DEFAULT_PANEL_TYPE > 5) profile_.DEFAULT_PANEL_TYPE = 1;
    h_.P2_TYPE = profile_.DEFAULT_PANEL_TYPE;
  }
  // Staging and page titles come first, since typeChanged reads the staged type and shows the page
  // list.
  stageFromModel();
  loadPageTitles();
  // A new panel takes its type's defaults from the profile before the fields show them.
  if (openMode_ == kOpenNew) typeChanged(staged_.type, true);
  loadFields();
  showCells();
  *result_ = kResultRunning;
  // The call that sets the sheet's mode returns what the user did while it still showed the sheet
  // (Cancel, the close box at once): that event is taken before the sheet waits again.
  std::int16_t early = openMode_ == kOpenExisting ? d_.show(DisplayOption::kSetPropertySheetMode) : 0;
  while (*result_ == kResultRunning) {
    loopTopRules();
    const std::int16_t event = early != 0 ? early : d_.show(DisplayOption::kDisplay);
    // Without this the early event would be handled again on each pass and the sheet would never
    // wait for the user.
    early = 0;
    if (handle(event)) break;
  }
  // Closed after OK and Cancel alike, and after commit has read the fields.
  d_.show(DisplayOption::kClose);
}

}  // namespace qv::dialogs

// The try block spans the whole body, so an exception ends as a cancelled sheet and does not cross
// the C interface. Changes already made to the caller's areas are not undone.
extern "C" void QVE_PANL(qv::ApplicationProfile* profile, qv::model::PanelFileBlock* file,
                         qv::model::PanelHeaderRecord* header, char* openMode, qv::model::ControlTable* controls,
                         qv::model::ControlDefinitionArea* definitions, qv::model::StringPointerTable* strings,
                         qv::model::StringTextPool* pool, qv::model::ControlHeap* heap,
                         qv::model::PropertySheetPageTable* pages, qv::model::MenuTable* menus, char* result,
                         char* title) try {
  // The braces follow PanelSheet's order, not that of the parameters: strings and pool come before
  // controls and definitions.
  qv::dialogs::PanelSheet({*file, *header, *strings, *pool, *controls, *definitions, *heap, *pages, *menus}, *profile,
                          *openMode, result, title)
      .run();
} catch (...) {
  *result = qv::dialogs::kResultCancelled;
}

// Takes the same parameters as QVE_PANL and does nothing; the result area is left as the caller
// set it.
extern "C" void QVE_PANL_D(qv::ApplicationProfile*, qv::model::PanelFileBlock*, qv::model::PanelHeaderRecord*, char*,
                           qv::model::ControlTable*, qv::model::ControlDefinitionArea*, qv::model::StringPointerTable*,
                           qv::model::StringTextPool*, qv::model::ControlHeap*, qv::model::PropertySheetPageTable*,
                           qv::model::MenuTable*, char*, char*) {}
