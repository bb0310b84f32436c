// The user's side of a job's session on the login's own socket.
#include "tests/server/job_session.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/fixed_text.h"

namespace qv::test {

std::string Call::name() const { return std::string(trimmed(std::string_view(p1.data(), 8))); }

std::optional<Call> UserSession::next() {
  const auto p0 = end_.receive(20000);
  // Only a missing or different opening message fails the test here; an area that doesn't arrive
  // later just gives nullopt.
  if (!p0 || p0->type != "P0") {
    ADD_FAILURE() << "no panel call, got " << (p0 ? p0->type : std::string("nothing"));
    return std::nullopt;
  }
  Call c;
  // The areas are told apart by their order of arrival alone, P2 ahead of P1.
  for (std::string* area : {&c.p2, &c.p1, &c.p3, &c.p4}) {
    const auto r = end_.receive();
    if (!r) return std::nullopt;
    *area = r->payload;
  }
  // fixed() and reply() view p1 as a Panel1Fixed, so a shorter one must not get out.
  if (c.p1.size() < sizeof(Panel1Fixed)) return std::nullopt;
  return c;
}

void UserSession::reply(const Call& c, std::int16_t event) {
  // Changes go into a copy, so the caller's call stays as received; P2 is not sent back.
  std::string p1 = c.p1;
  reinterpret_cast<Panel1Fixed*>(p1.data())->EVENT_ID = event;
  reinterpret_cast<Panel1Fixed*>(p1.data())->HWND = 0x5151;
  end_.send("P1", p1);
  end_.send("P3", c.p3);
  end_.send("P4", c.p4);
}

std::string tokenFor(const server::LoginReply& r, std::string_view name) {
  // Name and token share an index, and the first match wins.
  for (int i = 0; i < server::kMenuEntries; ++i)
    if (trimmed(std::string_view(r.REPLY_NAMES[i], 40)) == name)
      return std::string(reinterpret_cast<const char*>(&r.REPLY_ENTRIES[i].ENTRY_TOKEN), 8);
  return {};
}

server::ClientRequest launchRequest(const std::string& token) {
  server::ClientRequest r = clientRequest("", "SOMEONE");
  // The token takes the place of the request code and must hold eight bytes, which tokenFor's
  // empty result does not.
  std::memcpy(r.REQ_CODE, token.data(), 8);
  return r;
}

}  // namespace qv::test
