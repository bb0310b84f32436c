// Shortcut tails and files.
#include "client/shortcut_maker.h"

#include <windows.h>

#include "client/panels/PCLSHORT.h"
#include "client/server_list.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "floor/compiled_panel.h"
#include "runtime/records/services/service_calls.h"

namespace qv::client {
namespace {

// Lets the user tick menu entries and writes a shortcut to the client for each. makeShortcuts runs
// the panel and calls writeShortcut per ticked item, which stores the password if wanted and takes
// the arguments from shortcutTail. The password itself never enters the arguments, just a mark for
// it.
constexpr std::size_t kArgumentsWidth = 250;

// The text up to its first two blanks in a row.
std::string_view upToDoubleBlank(std::string_view text) { return text.substr(0, std::min(text.find("  "), text.size())); }

bool includesPassword(const ServerEntry& e, bool includePassword) {
  return includePassword && holdsText(std::string_view(e.ENTRY_PASSWORD, 10));
}

}  // namespace

// The tokens are told apart by position, so their order must stay. Server "host1", port "01875",
// user "USER1", item 3, password included and keep-alive "1" give "host1 01875 USER1 # 03 1 1 ";
// without the password "*" replaces "#".
std::string shortcutTail(const ServerEntry& e, int item, bool includePassword) {
  std::string tail;
  tail += std::string(upToDoubleBlank(std::string_view(e.ENTRY_SERVER, 120))) + " ";
  tail += std::string(e.ENTRY_PORT, 5) + " ";
  tail += std::string(upToDoubleBlank(std::string_view(e.ENTRY_USER_ID, 20))) + " ";
  tail += includesPassword(e, includePassword) ? "# " : "* ";
  tail += zeroPadded(item, 2) + " ";
  tail += "1 ";
  tail += std::string(1, e.ENTRY_KEEP_ALIVE) + " ";
  // Full server and user fields with a two-digit item make 157 characters, so the cut takes effect
  // only if the tokens grow.
  return tail.substr(0, std::min(tail.size(), kArgumentsWidth));
}

std::string clientProgramPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string upper = upperCase(path);
  // Searched in the upper-case copy so that ".exe" in any case is found; the path is returned in
  // upper case and ends after the first match.
  const std::size_t exe = upper.find(".EXE");
  return exe == std::string::npos ? upper : upper.substr(0, exe + 4);
}

std::string writeShortcut(const ServerEntry& e, int item, std::string_view name, bool includePassword,
                          std::string_view folder) {
  const std::string tail = shortcutTail(e, item, includePassword);
  if (includesPassword(e, includePassword)) {
    // Under the server text, port and user exactly as the tail's first three tokens give them.
    const std::string server(upToDoubleBlank(std::string_view(e.ENTRY_SERVER, 120)));
    const std::string user(upToDoubleBlank(std::string_view(e.ENTRY_USER_ID, 20)));
    // Stored before the shortcut is made: if this fails, no file is written whose "#" has no
    // stored password behind it.
    if (!storePassword(server, std::string_view(e.ENTRY_PORT, 5), user, std::string_view(e.ENTRY_PASSWORD, 10)))
      return {};
  }
  const wapi::MadeShortcut made = wapi::createShortcut(
      {.name = trimmed(name), .folder = folder, .target = clientProgramPath(), .arguments = tail});
  return made ? made.folder : std::string();
}

std::vector<std::string> makeShortcuts(const link::LoginReply& reply, const ServerEntry& entry) {
  constexpr std::int16_t kCreate = 2, kExit = 1, kCloseWindow = 8003, kCloseAndStop = 8010;
  constexpr int kItems = 30;
  const CompiledPanel d(PCLSHORT::kAreas);
  d.setNumber(PCLSHORT::SHORT_APPLICATIONS_MAX, kItems);
  d.fill(PCLSHORT::SHORT_APPLICATIONS_SELS, '\0');
  d.fill(PCLSHORT::SHORT_APPLICATIONS_TBL, '\0');
  d.setFlag(PCLSHORT::SHORT_PASSWORD, '0');
  for (int n = 1; n <= kItems; ++n) {
    const std::string_view name(reply.REPLY_NAMES[n - 1], 40);
    // The names end at the first blank one. Item n on the panel is name n - 1 of the reply, and n
    // is also the number that goes into the tail.
    if (!holdsText(name)) break;
    d.put(PCLSHORT::SHORT_APPLICATIONS_ITM, name, n);
  }
  std::vector<std::string> written;
  for (;;) {
    const std::int16_t event = d.show(DisplayOption::kDisplay);
    if (event == kExit || event == kCloseWindow || event == kCloseAndStop) break;
    const auto selected = digitsValue(d.bytes(PCLSHORT::SHORT_APPLICATIONS));
    // Create with nothing selected just shows the panel again; after a successful Create it also
    // stays open, until one of the three closing events.
    if (event != kCreate || !selected || *selected <= 0) continue;
    for (int n = 1; n <= kItems; ++n) {
      if (d.flag(PCLSHORT::SHORT_APPLICATIONS_SEL, n) != 'S') continue;
      const std::string name(trimmed(std::string_view(reply.REPLY_NAMES[n - 1], 40)));
      const std::string folder = writeShortcut(entry, n, name, d.flag(PCLSHORT::SHORT_PASSWORD) == '1');
      // A shortcut that failed is left out of the result, and the remaining ticked items are still
      // tried.
      if (!folder.empty()) written.push_back(folder + "\\" + name + ".lnk");
    }
  }
  d.show(DisplayOption::kClose);
  return written;
}

}  // namespace qv::client
