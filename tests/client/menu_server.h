// The real QVSERVER.exe that the client's tests log in to: registered users only, the user ANNE
// (Anne SMITH, password SECRET) whose menu holds the server's applications in their order: ORDERS
// alone (a program that is never started), or the job program of the client's tests under the
// tails that script it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/server/server_fixture.h"

namespace qv::test {

std::unique_ptr<TestServer> startMenuServer(const std::string& name);

// An application of the job program: its menu name and the command tail that is its script; or,
// with `executable`, a program of that path (a bare file name: that program of the build, copied
// beside the server).
struct JobApplication {
  std::string name;
  std::string tail;
  std::string executable = {};
};
inline constexpr char kClientJobProgram[] = "qv_client_job.exe";
std::unique_ptr<TestServer> startJobServer(const std::string& name, const std::vector<JobApplication>& applications,
                                           const std::map<std::string, std::string>& environment);

// The port as the client's five digits.
std::string portDigits(std::uint16_t port);

}  // namespace qv::test
