// The column texts of each list, written at their widths one after the other, as the list
// view's columns follow each other in its rows.
#include "config/list_sources.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace qv::config {
namespace {

using files::ApplicationArea;
using files::SubnetRecord;
using files::UserRecord;

// Columns written left to right into a row.
class Columns {
 public:
  // The row is borrowed, not copied: the texts go straight into the caller's memory, which must
  // outlive this object.
  explicit Columns(std::span<char> row) : row_(row) {}
  // The column is blanked first, so a short text is padded and a long one cut. The position moves
  // on by the full width even when the row ends earlier: in a row of 10, two columns of 6 get 6
  // and 4 characters.
  Columns& put(std::string_view text, std::size_t width) {
    const std::size_t room = at_ < row_.size() ? std::min(width, row_.size() - at_) : 0;
    std::fill_n(row_.data() + at_, room, ' ');
    std::memcpy(row_.data() + at_, text.data(), std::min(text.size(), room));
    at_ += width;
    return *this;
  }
  // Takes the field's whole array as text and its size as the column width, so a change to a
  // record field's size also shifts the columns after it.
  template <std::size_t N>
  Columns& put(const char (&field)[N]) {
    return put(std::string_view(field, N), N);
  }

 private:
  std::span<char> row_;
  std::size_t at_ = 0;
};

// The three key functions give a view into the record itself, so writing through it changes the
// record's key.
std::span<char> applicationKey(ApplicationArea& a) { return a.APP_RECORD.APP_ITEM; }
std::span<char> userKey(UserRecord& u) { return u.USR_ID; }
std::span<char> addressKey(SubnetRecord& s) { return s.SUB_ADDRESS; }

// Each text fills its three columns, and an unknown code shows as blanks.
std::string_view availability(char code) {
  switch (code) {
    case 'A':
      return "YES";
    case 'D':
      return "DFL";
    case 'N':
      return "No ";
    default:
      return "   ";
  }
}

void applicationColumns(const ApplicationArea& a, std::span<char> row) {
  const files::ApplicationRecord& r = a.APP_RECORD;
  // The limit's three characters get a leading zero to fill four columns: "025" shows as "0025".
  // The temporary string lives until the end of the whole statement, long enough for put to copy
  // it.
  Columns(row).put(r.APP_ITEM).put(r.APP_NAME).put("0" + std::string(r.APP_LAUNCH_LIMIT, 3), 4).put(
      availability(r.APP_AVAILABILITY), 3);
}

void titleColumns(const ApplicationArea& a, std::span<char> row) {
  Columns(row).put(a.APP_RECORD.APP_NAME);
}

// A user with the default menu and own items is "Both"; with neither, "None". The shorter words
// are padded to the column's four characters.
std::string_view kindOf(const UserRecord& user, int items) {
  const bool defaults = user.USR_DEFAULT_MENU == '1', own = items > 0;
  if (defaults) return own ? "Both" : "DFL ";
  return own ? "CUS " : "None";
}

void userColumns(const UserRecord& u, std::span<char> row) {
  // The menu's items are counted once for both columns that show them.
  const int items = menuItemCount(u);
  // Two digits by hand: 12 items give '1' and '2', none gives "00". This holds for counts up to
  // 99.
  const char count[2] = {static_cast<char>('0' + items / 10), static_cast<char>('0' + items % 10)};
  Columns(row)
      .put(u.USR_LAST_NAME)
      .put(u.USR_FIRST_NAME)
      .put(u.USR_LAST_LOGIN_DATE)
      .put(u.USR_LAST_LOGIN_IP)
      .put(kindOf(u, items), 4)
      .put(std::string_view(count, 2), 2);
}

void nameColumns(const UserRecord& u, std::span<char> row) {
  Columns(row).put(u.USR_LAST_NAME).put(u.USR_FIRST_NAME);
}

void addressColumns(const SubnetRecord& s, std::span<char> row) {
  Columns(row).put(s.SUB_ADDRESS).put(s.SUB_LAST_NAME);
}

}  // namespace

// "0000" stands for an empty entry, and an item number with a blank or any other character that is
// not a digit does not count either.
bool usedItemNumber(const char (&item)[4]) {
  const bool digits = std::all_of(item, item + 4, [](char c) { return c >= '0' && c <= '9'; });
  return digits && std::string_view(item, 4) != "0000";
}

// Looks at the whole table, so used entries are counted even when empty ones lie between them.
int menuItemCount(const UserRecord& user) {
  return static_cast<int>(std::count_if(std::begin(user.USR_MENU_ITEM), std::end(user.USR_MENU_ITEM),
                                        [](const files::UserMenuItem& m) { return usedItemNumber(m.USR_ITEM); }));
}

std::string_view menuKind(const UserRecord& user) {
  return kindOf(user, menuItemCount(user));
}

// A source joins the file's access method, its key and its column writer. The two application
// sources differ only in the columns, as do the two for users.
ApplicationSource applicationRows() {
  return {&ServerFiles::applications, applicationKey, applicationColumns};
}

ApplicationSource applicationTitles() {
  return {&ServerFiles::applications, applicationKey, titleColumns};
}

UserSource userRows() {
  return {&ServerFiles::users, userKey, userColumns};
}

UserSource userNames() {
  return {&ServerFiles::users, userKey, nameColumns};
}

AddressSource addressRows() {
  return {&ServerFiles::addresses, addressKey, addressColumns};
}

}  // namespace qv::config
