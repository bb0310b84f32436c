// What a job may do on the user's machine: the services calls its runtime forwards ("W0"), run
// here only for the codes the forwarding rule sends to the client and within their lengths, and
// never (unless the client's settings allow the code) a command, an environment change, synthetic
// keys or a registry write outside the application's key; and the files it asks for ("FI"), served
// only when the user picked them in a forwarded open dialog of this session or they lie below a
// folder the client's settings name.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/job_link.h"

namespace qv::client {

class JobServices {
 public:
  // `servedFolders`: the folders of the client's settings, as they stand there; `allowed`: the codes
  // of the default refusals that the settings allow.
  JobServices(JobLink& link, const std::vector<std::string>& servedFolders, const std::set<int>& allowed);

  // Serves the forwarded services call of the "W0" in the link's buffer. A call that announces more than a
  // record or buffer can hold ends the session with the reason in `refused`.
  void forwardedCall(std::string& refused);
  // Answers the file request of the "FI" in the link's buffer.
  void answerFileRequest();

 private:
  void notePicked(const std::vector<char>& chosen);
  bool servable(const std::string& path) const;
  bool refusedByDefault(std::int16_t code, const std::vector<char>& b, const std::vector<char>& d) const;

  JobLink& link_;
  std::vector<std::string> roots_;  // canonical, lower case, each ending in "\"
  std::set<std::string> picked_;    // canonical, lower case
  std::set<int> allowed_;
};

// The canonical form of a file name that names one file of a drive: full, "." and ".." resolved,
// "/" as "\"; empty for device, UNC, "\\?\" and alternate-stream names.
std::string canonicalFileName(std::string_view name);

// Whether the text is an address of the web (http or https).
bool webAddress(std::string_view address);
// The page a setting names opened in the user's browser, when it is an address of the web.
void openPage(std::string_view setting);

// The client's settings file beside QVCLIENT.EXE and the values it reads there.
std::string clientSettingsFile();
std::string clientSetting(std::string_view key);
std::vector<std::string> servedFolders();
// AllowServices: the codes of the default refusals the user allows, as numbers between blanks or commas.
std::set<int> allowedServices();

}  // namespace qv::client
