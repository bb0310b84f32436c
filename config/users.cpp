// The user dialog: set-up from the record (the bulk template shows the import's placeholders and
// keeps them), its display loop with the user's menu, and the store of its fields; the user ID is
// kept in upper case.
#include "config/users.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "config/applications.h"
#include "config/csv_import.h"
#include "config/field_states.h"
#include "config/list_sources.h"
#include "config/panels/PBRUSERS.h"
#include "config/panels/PSUADDUP.h"
#include "config/panels/PSUADSET.h"
#include "config/record_fields.h"
#include "config/record_page.h"
#include "config/settings_sheet.h"
#include "config/tool_trace.h"
#include "config/user_menu.h"
#include "floor/compiled_panel.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_areas.h"

namespace qv::config {
namespace {

using files::UserRecord;

// The dialog's fields are the record's first 108 bytes but for the list between them.
static_assert(PSUADDUP::USER_PASSWORD.offset == 65 && PSUADDUP::USER_MENU.offset == 107 &&
              PSUADDUP::USER_DEFAULT_MENU.offset == 116);
// The rows begin 37 bytes into the list's block and are 99 bytes long, which holds the 87
// characters UserMenu::show() puts together (4 + 40 + 40 + 3). A panel generated with another
// layout stops the build here.
static_assert(PSUADDUP::USER_MENU_ROW.offset - PSUADDUP::USER_MENU_LISTVIEW.offset == 37 &&
              PSUADDUP::USER_MENU_ROW.length == 99 && PSUADDUP::USER_MENU_ROW.count == 30);

// The placeholders are text like any other: complete() accepts them, and store() writes them into
// the template's record.
constexpr std::string_view kFromCsv = "FROM CSV LIST";
constexpr std::string_view kFromCsvPassword = "FROM CSV L";

// The span lies over the record itself, so the shared list and page code reaches the ID in place.
std::span<char> userKey(UserRecord& u) { return u.USR_ID; }

// One run of the dialog over the caller's record, which is held by reference and must outlive it.
// Edits live in the panel and in menu_ until store(), so the record keeps its contents until the
// dialog ends.
class UserDialog {
 public:
  UserDialog(ServerFiles& files, UserRecord& user) : files_(files), user_(user) {}
  void run();

 private:
  void setUp();
  void showMenu(int first = 1);
  void menuRequest(std::int16_t event);
  void itemSettings(int entry);
  void addMenuItem();
  bool complete();
  void store();

  ServerFiles& files_;
  UserRecord& user_;
  CompiledPanel d_{PSUADDUP::kAreas};
  UserMenu menu_;
  ListBlock block_{PSUADDUP_P3, PSUADDUP::USER_MENU_LISTVIEW, PSUADDUP::USER_MENU__KEY, PSUADDUP::USER_MENU_ROW};
};

// The user ID decides what is shown: blank for a new user, the bulk ID for an import's template,
// anything else for a stored user.
void UserDialog::setUp() {
  const std::string id = shown(user_.USR_ID);
  d_.put(PSUADDUP::USER_ID, id);
  // Only a new user's ID can be typed. For the others it is protected, so that an edit cannot move
  // the record to another key, and deleting is enabled.
  const bool added = isBlank(id);
  d_.setFlag(PSUADDUP::PSUADDUP_DIS_DELETE_USER,
             (added ? PSUADDUP::PSUADDUP_DELETE_USER_DISABLED : PSUADDUP::PSUADDUP_DELETE_USER_ENABLED)[0]);
  d_.setFlag(PSUADDUP::USER_ID_O, added ? kNormal : kProtected);
  d_.setFlag(PSUADDUP::USER_ID_P, added ? kActiveField : kNormal);
  const bool bulk = trimmed(id) == kBulkUserId;
  if (bulk) {
    d_.put(PSUADDUP::USER_LAST_NAME, kFromCsv);
    d_.put(PSUADDUP::USER_FIRST_NAME, kFromCsv);
    d_.put(PSUADDUP::USER_PASSWORD, kFromCsvPassword);
  } else {
    d_.put(PSUADDUP::USER_LAST_NAME, shown(user_.USR_LAST_NAME));
    d_.put(PSUADDUP::USER_FIRST_NAME, shown(user_.USR_FIRST_NAME));
    // The password field as it stands: a kept verifier's marker shows as a masked value.
    std::memcpy(d_.field(PSUADDUP::USER_PASSWORD).data(), user_.USR_PASSWORD, sizeof user_.USR_PASSWORD);
  }
  // The template's names and password are protected, so the placeholders cannot be typed over.
  for (const copybook::Item& f : {PSUADDUP::USER_LAST_NAME_O, PSUADDUP::USER_FIRST_NAME_O, PSUADDUP::USER_PASSWORD_O})
    d_.setFlag(f, bulk ? kProtected : kNormal);
  d_.put(PSUADDUP::USER_LAST_LOGIN, shown(user_.USR_LAST_LOGIN_DATE));
  d_.put(PSUADDUP::USER_LAST_IP, shown(user_.USR_LAST_LOGIN_IP));
  d_.put(PSUADDUP::USER_PASSWORD_DATE, shown(user_.USR_PASSWORD_DATE));
  d_.setFlag(PSUADDUP::USER_BLOCKED, user_.USR_BLOCKED);
  d_.setFlag(PSUADDUP::USER_DEFAULT_MENU, user_.USR_DEFAULT_MENU);
  menu_.load(files_, user_);
  showMenu();
}

// The list starts again and shows the menu from an entry on.
void UserDialog::showMenu(int first) {
  block_.command() = 'R';
  if (!menu_.entries.empty()) menu_.show(block_, first);
}

// Answers the list's requests from the entries in memory; no file is read. A request other than
// the two named here starts the list again at entry 1.
void UserDialog::menuRequest(std::int16_t event) {
  if (menu_.entries.empty()) return;
  if (event == PSUADDUP::USER_MENU_START_AT) {
    menu_.show(block_, menu_.entryAt(block_.requestPosition()));
  } else if (event == PSUADDUP::USER_MENU_GET_NEXT) {
    // The key is the two digits UserMenu::show() gave the row: "07" is 0 * 10 + 7, entry 7. A key
    // that is too short or not numeric leaves the block as it was.
    const std::string key = block_.startKey();
    if (key.size() >= 2 && std::isdigit(static_cast<unsigned char>(key[0])) &&
        std::isdigit(static_cast<unsigned char>(key[1])))
      menu_.show(block_, (key[0] - '0') * 10 + (key[1] - '0'));
  } else {
    showMenu();
  }
}

void UserDialog::itemSettings(int entry) {
  // The number comes from a row key of the screen, so it is held against the list before it is
  // used as an index.
  if (entry < 1 || entry > static_cast<int>(menu_.entries.size())) return;
  // This refers into the vector of entries and is no longer valid once remove() has erased one,
  // which is why the delete case ends the loop without touching it again.
  MenuEntry& e = menu_.entries[static_cast<std::size_t>(entry - 1)];
  CompiledPanel item(PSUADSET::kAreas);
  item.put(PSUADSET::ITEM_TAIL, e.tail);
  item.put(PSUADSET::ITEM_RUN_LIMIT, e.runLimit);
  for (bool done = false; !done;) {
    switch (item.show(DisplayOption::kDisplay)) {
      case PSUADSET::PSUADSET_OK:
        // Only OK copies the panel back; the other ways out leave the tail and limit as they were.
        e.tail = item.bytes(PSUADSET::ITEM_TAIL);
        e.runLimit = item.bytes(PSUADSET::ITEM_RUN_LIMIT);
        done = true;
        break;
      case PSUADSET::PSUADSET_DELETE:
        menu_.remove(entry);
        done = true;
        break;
      case PSUADSET::PSUADSET_CANCEL:
      case EventId::kCloseWindow:
      case EventId::kCloseAndStop:
        done = true;
        break;
      default:
        break;
    }
  }
  // Every way out of the loop closes the item's panel. The list is then shown anew, because a
  // removal moves the later entries up and changes their row keys.
  item.show(DisplayOption::kClose);
  showMenu();
}

void UserDialog::addMenuItem() {
  files::ApplicationArea application;
  // Low-values before the call make the test after it meaningful: an area still all low-values
  // means that no application was chosen.
  clearToLowValues(application);
  QVCAPBRO(files_, application);
  if (allLowValues(application)) return;
  // store() has only 15 slots to fill, so a sixteenth entry would be lost; it is turned away here
  // with the list unchanged.
  if (menu_.full()) {
    d_.message("Menu Full", kMessageBarBeep);
    return;
  }
  menu_.add(application.APP_RECORD);
  showMenu();
}

bool UserDialog::complete() {
  for (const copybook::Item& f : {PSUADDUP::USER_ID, PSUADDUP::USER_LAST_NAME, PSUADDUP::USER_FIRST_NAME,
                                  PSUADDUP::USER_PASSWORD}) {
    // Blanks or low-values are missing; a kept password's marker (X'FF') is there.
    if (!holdsText(d_.bytes(f))) return false;
  }
  return true;
}

void UserDialog::store() {
  // The upper-casing works in place on this copy, which keeps its length; the panel's own field is
  // not changed.
  std::string id = d_.bytes(PSUADDUP::USER_ID);
  win::charUpperBuff(toolTrace().block(), id.data(), static_cast<std::int32_t>(id.size()));
  copyInto(user_.USR_ID, id);
  copyInto(user_.USR_LAST_NAME, d_.bytes(PSUADDUP::USER_LAST_NAME));
  copyInto(user_.USR_FIRST_NAME, d_.bytes(PSUADDUP::USER_FIRST_NAME));
  // A password nobody typed over goes back as the bytes setUp() copied into the panel, a kept
  // password's marker among them.
  copyInto(user_.USR_PASSWORD, d_.bytes(PSUADDUP::USER_PASSWORD));
  copyInto(user_.USR_LAST_LOGIN_DATE, d_.bytes(PSUADDUP::USER_LAST_LOGIN));
  copyInto(user_.USR_LAST_LOGIN_IP, d_.bytes(PSUADDUP::USER_LAST_IP));
  copyInto(user_.USR_PASSWORD_DATE, d_.bytes(PSUADDUP::USER_PASSWORD_DATE));
  // A box never clicked (a new user's) reads as clear: the server knows only '1' and '0'.
  user_.USR_BLOCKED = d_.flag(PSUADDUP::USER_BLOCKED) == '1' ? '1' : '0';
  user_.USR_DEFAULT_MENU = d_.flag(PSUADDUP::USER_DEFAULT_MENU) == '1' ? '1' : '0';
  // Additions, removals and item settings reach the record only here, so cancelling the dialog
  // drops them too.
  menu_.store(user_);
}

// Shows the panel until OK with complete fields, a confirmed delete or a cancel. OK leaves the
// edited record for the caller; the other two leave all low-values, the sign that there is nothing
// to store.
void UserDialog::run() {
  setUp();
  for (;;) {
    const std::int16_t event = d_.show(DisplayOption::kDisplay);
    switch (event) {
      case PSUADDUP::PSUADDUP_OK:
        // Tested before store(), so an incomplete dialog stays open and the record is still
        // untouched.
        if (complete()) {
          store();
          d_.show(DisplayOption::kClose);
          return;
        }
        d_.message("Missing Key, Name, or password", kMessageBarBeep);
        d_.fixed().EVENT_ID = 0;
        break;
      case PSUADDUP::PSUADDUP_DELETE_USER:
        // The answer arrives as an event of a later show(). This is the only box put up through
        // d_, so OK or Yes below can only mean this question; a second box would have to be told
        // apart from it.
        d_.messageBox("Are you sure?", '2', '2');
        break;
      case EventId::kMessageBoxOk:
      case EventId::kMessageBoxYes:
        // The template of an import names no stored user: nothing to delete is no failure.
        if (const FileStatus deleted = files_.users(Operation::kDelete, user_);
            deleted != FileStatus::kOk && deleted != FileStatus::kNotFound)
          reportFailure("User " + std::string(trimmed(user_.USR_ID)) + " was not deleted.",
                        "File status " + files_.statusCode() + ".");
        // Cleared only now, since the delete and the failure's text both need the user ID. The
        // dialog also ends after a failed delete, once that has been reported.
        clearToLowValues(user_);
        d_.show(DisplayOption::kClose);
        return;
      case PSUADDUP::PSUADDUP_ADD_MENU_ITEM:
        addMenuItem();
        break;
      case PSUADDUP::USER_MENU_DBLCLICK: {
        // Row keys are entry numbers, read as in menuRequest(); itemSettings() drops a number
        // outside the list.
        const std::string key = block_.selectedKey();
        if (key.size() >= 2 && std::isdigit(static_cast<unsigned char>(key[0])) &&
            std::isdigit(static_cast<unsigned char>(key[1])))
          itemSettings((key[0] - '0') * 10 + (key[1] - '0'));
        break;
      }
      case PSUADDUP::USER_MENU_START_AT:
      case PSUADDUP::USER_MENU_GET_NEXT:
      case PSUADDUP::USER_MENU_GET_PRIOR:
        menuRequest(event);
        break;
      case PSUADDUP::PSUADDUP_CANCEL:
      case EventId::kCloseWindow:
      case EventId::kCloseAndStop:
        clearToLowValues(user_);
        d_.show(DisplayOption::kClose);
        return;
      // Any other event, such as a No to the delete question, just shows the dialog again.
      default:
        break;
    }
  }
}

}  // namespace

// Each call makes its own dialog, so no menu entries pass from one user to the next.
void QVCUADUP(ServerFiles& files, UserRecord& user) {
  UserDialog(files, user).run();
}

void QVCUSBRO(ServerFiles& files, UserRecord& user) {
  // Made at the first call and kept for later ones, while the panel and the list are new each
  // time.
  static UserSource names = userNames();
  CompiledPanel pick(PBRUSERS::kAreas);
  RecordList list(ListBlock(PBRUSERS_P3, PBRUSERS::PICK_USERS_LISTVIEW, PBRUSERS::PICK_USERS__KEY,
                            PBRUSERS::PICK_USERS_ROW),
                  names, {PBRUSERS::PICK_USERS_GET_NEXT, PBRUSERS::PICK_USERS_START_AT});
  // Ties the shared picker to the users: their file and key, the button and the double click that
  // choose, and the event that cancels.
  pickRecord<UserRecord>({pick, list, &ServerFiles::users, userKey, PBRUSERS::PICK_USERS, PBRUSERS::PBRUSERS_SELECT,
                          PBRUSERS::PICK_USERS_DBLCLICK, PBRUSERS::PBRUSERS_CANCEL},
                         files, user);
}

// Add Multiple belongs to this page alone and always counts as handled. Other events go to the
// shared page code, with QVCUADUP as the dialog for one record, and its answer is returned.
bool usersPageEvent(SettingsSheet& s, std::int16_t event) {
  const RecordPage<UserRecord> page{s.users, s.userSource, &ServerFiles::users, userKey, QVCUADUP, "User"};
  if (event != PSRCONF::PSRCONF_ADD_MULTIPLE)
    return recordPageEvent(page, s.run.files, event, PSRCONF::PSRCONF_ADD_USER, PSRCONF::USER_LIST_DBLCLICK);
  importUsers(s);
  return true;
}

}  // namespace qv::config
