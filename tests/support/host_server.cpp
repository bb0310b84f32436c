// Host servers for the network tests: started in the background through the machine's shell, found
// ready by the file they write, stopped by the pid they wrote there.
#include "tests/support/host_server.h"

#include <winsock2.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "tests/support/bounded_wait.h"
#include "tests/support/host_command.h"
#include "tests/support/port_claim.h"

#ifndef QV_HOST_SERVERS
#error QV_HOST_SERVERS names the folder of the server scripts
#endif

namespace qv::test {
namespace {

std::atomic<int> servers{0};

bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  bytes = text.str();
  return true;
}

}  // namespace

HostServer::HostServer(const std::string& script, DWORD readyMs) : HostServer(script, std::string(), readyMs) {}

HostServer::HostServer(const std::string& script, const std::string& arguments, DWORD readyMs)
    : hostFolder_("/tmp/qv-server-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++servers)) {
  const std::string scriptPath = std::string(QV_HOST_SERVERS) + "/" + script;
  const HostRun made = runHostCommand("rm -rf " + shellQuoted(hostFolder_) + " && mkdir -p " + shellQuoted(hostFolder_));
  if (!made.finished || made.exitCode != 0) return;
  // The server keeps running after the shell that started it has ended; its output goes to a log,
  // and it writes no compiled files beside the scripts.
  runHostCommand("/usr/bin/python3 -B " + shellQuoted(scriptPath) + " " + shellQuoted(hostFolder_) + " " + arguments + " >" +
                 shellQuoted(hostFolder_ + "/log") + " 2>&1 </dev/null &");
  std::string line;
  if (!waitUntil([&] { return readFile(folder() + "\\ready", line); }, readyMs)) return;
  std::istringstream fields(line);
  unsigned port = 0;
  fields >> port >> pid_;
  port_ = static_cast<std::uint16_t>(port);
}

HostServer::~HostServer() {
  std::string command;
  if (pid_ != 0) command = "kill " + std::to_string(pid_) + "; ";
  runHostCommand(command + "rm -rf " + shellQuoted(hostFolder_));
}

std::string HostServer::folder() const { return windowsPathOf(hostFolder_); }

std::string HostServer::waitForFile(const std::string& name, DWORD timeoutMs) const {
  std::string bytes;
  waitUntil([&] { return readFile(folder() + "\\" + name, bytes); }, timeoutMs);
  return bytes;
}

unsigned lowPortListener(std::uint16_t& port) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    port = claimedPorts();
    if (port == 0) break;
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(s, 4) == 0) return static_cast<unsigned>(s);
    closesocket(s);
  }
  port = 0;
  return static_cast<unsigned>(INVALID_SOCKET);
}

std::uint16_t unusedPort() { return claimedPorts(); }

}  // namespace qv::test
