// The command tail a desktop shortcut starts the client with: up to seven tokens separated by runs
// of blanks, server list, port, user ID, password token, menu item, exit flag and keep-alive flag.
#pragma once

#include <string>
#include <string_view>

namespace qv::client {

struct CommandTail {
  std::string serverList;         // up to 1000 characters, blank when missing
  std::string port = "00000";     // 9(5): right-justified with '0', a longer token keeps its last five
  std::string userId;             // up to 20 characters, upper-cased
  std::string password;           // up to 10 characters: "*" ask, "#" the credential store, else literal
  std::string item = "00";        // 9(2), the same way
  char exitFlag = '0';            // the token's last character
  char keepAlive = '0';

  bool asksPassword() const { return password == "*"; }
  bool storedPassword() const { return password == "#"; }
  bool literalPassword() const { return !password.empty() && !asksPassword() && !storedPassword(); }
  // 1 to 30 when the item names a place in a menu, else 0.
  int itemNumber() const;
};

// The tail as the program got it, at most 1024 characters read; blanks and control characters
// before the first token are skipped.
CommandTail parseCommandTail(std::string_view tail);

}  // namespace qv::client
