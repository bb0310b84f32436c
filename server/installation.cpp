// The installation's settings: the own folder and QVSERVER.INI, read through the runtime's INI
// services; a value that is given but wrong is an error the start-up reports.
#include "server/installation.h"

#include <optional>

#include "common/display_number.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"
#include "server/server_trace.h"

namespace qv::server {
namespace {

constexpr int kLargestS = 700;  // keeps N within the 1500 sockets of the transport's sets
constexpr char kSection[] = "Server";

// The folder of the running program, from its module: under Wine the command line begins with a
// quoted path, and a relative start names no folder at all.
std::string ownFolder() {
  char path[260] = {};
  const std::int32_t n = win::getModuleFileName(serverBlock(), 0, path, static_cast<std::int32_t>(sizeof path));
  const std::string full(path, n > 0 && n < static_cast<std::int32_t>(sizeof path) ? n : 0);
  const auto cut = full.find_last_of('\\');
  return cut == std::string::npos ? std::string() : full.substr(0, cut + 1);
}

bool dottedAddress(const std::string& text) {
  int parts = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t dot = text.find('.', at);
    const std::string part = text.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
    const auto value = digitsValue(part);
    if (part.empty() || part.size() > 3 || !value || *value > 255) return false;
    ++parts;
    if (dot == std::string::npos) break;
    at = dot + 1;
  }
  return parts == 4;
}

std::string value(const std::string& file, const char* key) {
  const wapi::IniRead r = wapi::iniGet(file, kSection, key, "");
  return r ? r.value : std::string();
}

}  // namespace

Installation readInstallation() {
  Installation i;
  i.folder = ownFolder();
  i.messageProgram = i.folder + "QVSRVMSG.EXE";
  const std::string ini = i.folder + "QVSERVER.INI";
  const std::string clients = value(ini, "MaximumClients");
  if (!clients.empty()) {
    const auto s = digitsValue(clients);
    if (!s || *s < 1 || *s > kLargestS) {
      i.error = "MaximumClients in " + ini + " is not a number from 1 to 700.";
      return i;
    }
    i.maximumClients = static_cast<int>(*s);
  }
  const std::string identity = value(ini, "ServerIdentity");
  if (!identity.empty()) {
    if (identity.size() > 5 || !digitsValue(identity)) {
      i.error = "ServerIdentity in " + ini + " is not a number of up to five digits.";
      return i;
    }
    i.identity = zeroPadded(*digitsValue(identity), 5);
  }
  const std::string address = value(ini, "ListenAddress");
  if (!address.empty()) {
    if (!dottedAddress(address)) {
      i.error = "ListenAddress in " + ini + " is not a dotted address.";
      return i;
    }
    i.listenAddress = address;
  }
  i.updateHost = value(ini, "UpdateHost");
  if (i.updateHost.size() > 50 || i.updateHost.find_first_of(" /\\") != std::string::npos) {
    i.error = "UpdateHost in " + ini + " is not a host name of up to 50 characters.";
    return i;
  }
  const std::string port = value(ini, "UpdatePort");
  if (!port.empty()) {
    const auto p = digitsValue(port);
    if (!p || *p < 1 || *p > 65535) {
      i.error = "UpdatePort in " + ini + " is not a port from 1 to 65535.";
      return i;
    }
    i.updatePort = static_cast<int>(*p);
  }
  const std::string notice = value(ini, "UpdateNoticePage");
  if (!notice.empty()) {
    if (notice[0] != '/' || notice.find_first_of(" \"\\") != std::string::npos) {
      i.error = "UpdateNoticePage in " + ini + " is not a page path beginning with /.";
      return i;
    }
    i.updateNotice = notice;
  }
  return i;
}

}  // namespace qv::server
