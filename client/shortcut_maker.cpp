// Shortcut tails and files.
#include "client/shortcut_maker.h"

#include <windows.h>

#include "client/server_list.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/records/services/service_calls.h"

namespace qv::client {
namespace {

constexpr std::size_t kArgumentsWidth = 250;

// The text up to its first two blanks in a row.
std::string_view upToDoubleBlank(std::string_view text) { return text.substr(0, std::min(text.find("  "), text.size())); }

bool includesPassword(const ServerEntry& e, bool includePassword) {
  return includePassword && holdsText(std::string_view(e.ENTRY_PASSWORD, 10));
}

}  // namespace

std::string shortcutTail(const ServerEntry& e, int item, bool includePassword) {
  std::string tail;
  tail += std::string(upToDoubleBlank(std::string_view(e.ENTRY_SERVER, 120))) + " ";
  tail += std::string(e.ENTRY_PORT, 5) + " ";
  tail += std::string(upToDoubleBlank(std::string_view(e.ENTRY_USER_ID, 20))) + " ";
  tail += includesPassword(e, includePassword) ? "# " : "* ";
  tail += zeroPadded(item, 2) + " ";
  tail += "1 ";
  tail += std::string(1, e.ENTRY_KEEP_ALIVE) + " ";
  return tail.substr(0, std::min(tail.size(), kArgumentsWidth));
}

std::string clientProgramPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string upper = upperCase(path);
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
    if (!storePassword(server, std::string_view(e.ENTRY_PORT, 5), user, std::string_view(e.ENTRY_PASSWORD, 10)))
      return {};
  }
  const wapi::MadeShortcut made = wapi::createShortcut(
      {.name = trimmed(name), .folder = folder, .target = clientProgramPath(), .arguments = tail});
  return made ? made.folder : std::string();
}

}  // namespace qv::client
