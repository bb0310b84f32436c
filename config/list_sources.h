// The five lists of records as their rows show them: the applications page and pick list, the
// users page and pick list, and the addresses page, each one source over its keyed file.
#pragma once

#include <string_view>

#include "config/record_lists.h"

namespace qv::config {

using ApplicationSource = FileListSource<files::ApplicationArea>;
using UserSource = FileListSource<files::UserRecord>;
using AddressSource = FileListSource<files::SubnetRecord>;

// Item#, title, run limit ('0' and the launch limit), availability (YES, DFL, No or blank).
ApplicationSource applicationRows();
// The title alone.
ApplicationSource applicationTitles();
// Last and first name, last login date and address, the menu's kind and its number of items.
UserSource userRows();
// Last and first name.
UserSource userNames();
// The address and the bound user's last name.
AddressSource addressRows();

// A user's menu items in use (item numbers of four digits above 0000), and the menu's kind:
// "Both", "DFL ", "CUS " or "None".
int menuItemCount(const files::UserRecord& user);
std::string_view menuKind(const files::UserRecord& user);
// Whether a menu slot or an application's item holds a number of four digits above 0000.
bool usedItemNumber(const char (&item)[4]);

}  // namespace qv::config
