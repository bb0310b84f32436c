// The real QVSERVER.exe that the client's tests log in to: registered users only, the user ANNE
// (Anne SMITH, password SECRET) whose menu holds the one application ORDERS.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tests/server/server_fixture.h"

namespace qv::test {

std::unique_ptr<TestServer> startMenuServer(const std::string& name);
// The port as the client's five digits.
std::string portDigits(std::uint16_t port);

}  // namespace qv::test
