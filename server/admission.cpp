// The client tests of a login.
#include "server/admission.h"

#include <cstring>

#include "common/fixed_text.h"
#include "server/farm.h"
#include "server/files/server_files.h"
#include "server/log_texts.h"
#include "server/login_reply.h"
#include "server/menu_tokens.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";

// Another client connection, or a running job, from the same address.
bool addressInUse(Server& s, const LoginContext& login, std::string_view address) {
  for (int k = 1; k <= s.tables.socketCount(); ++k)
    if (k != login.place && s.tables.connection(k).CON_KIND == ConnectionKind::kClient &&
        clientAddress(s, k) == address)
      return true;
  for (int j = 1; j <= s.tables.jobCount(); ++j)
    if (withoutTrailing(textOf(s.tables.job(j).JOB_CLIENT_IP)) == address) return true;
  return false;
}

// The address record of the address itself, else of its prefixes 192.168.1.*, 192.168.*, 192.*.
bool findAddressRecord(Server& s, std::string address, files::SubnetRecord& found) {
  for (int form = 0; form < 4; ++form) {
    if (form > 0) {
      if (form > 1) address.resize(address.size() - 2);  // the ".*" of the form before
      const auto dot = address.find_last_of('.');
      if (dot == std::string::npos) return false;
      address = address.substr(0, dot) + ".*";
    }
    files::SubnetRecord r{};
    std::memset(&r, ' ', sizeof r);
    r.SUB_TYPE = 'N';
    setText(r.SUB_ADDRESS, address);
    if (s.files.addresses(files::Operation::kRead, r) == files::FileStatus::kOk) {
      found = r;
      return true;
    }
  }
  return false;
}

void duplicateAddressTest(Server& s, const LoginContext& login) {
  const std::string address(clientAddress(s, login.place));
  if (s.config.CFG_SEVERAL_PER_IP != '1' && address != kLoopback && addressInUse(s, login, address))
    setStatus(s, Reason::kDuplicateAddress);
}

void registeredAddressTest(Server& s, const LoginContext& login) {
  if (s.config.CFG_REQUIRE_REGISTERED_IP != '1') return;
  files::SubnetRecord r{};
  if (!findAddressRecord(s, std::string(clientAddress(s, login.place)), r)) {
    setStatus(s, Reason::kUnlistedAddress);
    return;
  }
  const std::string_view bound = textOf(r.SUB_USER_ID);
  if (!isBlank(bound) && bound != textOf(login.request.REQ_USER_ID)) setStatus(s, Reason::kBoundElsewhere);
}

}  // namespace

void addressTests(Server& s, const LoginContext& login) {
  duplicateAddressTest(s, login);
  registeredAddressTest(s, login);
}

void firstEntryAdmission(Server& s, const LoginContext& login) {
  allocateSequence(s.tables);
  serverDataPass(s, login);
  routeLogin(s, login);
  // The address tests ran before the password as well; here they run in their order, with the
  // registered-users test between them, so that the last failing test decides as always.
  duplicateAddressTest(s, login);
  if (s.config.CFG_REQUIRE_REGISTERED_USERS == '1' && !login.registered) setStatus(s, Reason::kUnlistedUser);
  registeredAddressTest(s, login);
}

}  // namespace qv::server
