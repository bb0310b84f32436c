// A mail server that follows a script, for the replies a real one will not give: it listens on
// loopback, sends the first reply as its greeting, then answers each command line the client
// sends with the next reply, and after a 3xx reply to DATA reads the mail text up to its final
// period first. It records everything the client sent.
//   "<close>"   closes the connection instead of answering
//   "a|b"       sends a, pauses, then sends b: one reply in two segments
#pragma once

#include <winsock2.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/host_server.h"

namespace qv::test {

class ScriptedSmtpPeer {
 public:
  explicit ScriptedSmtpPeer(std::vector<std::string> replies) : replies_(std::move(replies)) {
    // A start-up of its own, so that the client's clean-up leaves the peer's sockets working.
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = lowPortListener(port_);
    thread_ = std::thread([this] { serve(); });
  }
  ~ScriptedSmtpPeer() {
    closesocket(listener_);
    if (thread_.joinable()) thread_.join();
    WSACleanup();
  }
  ScriptedSmtpPeer(const ScriptedSmtpPeer&) = delete;
  ScriptedSmtpPeer& operator=(const ScriptedSmtpPeer&) = delete;

  std::uint16_t port() const { return port_; }
  // What the client sent, one entry per command line (without CR LF) or mail text (with them),
  // once the peer has ended its connection.
  const std::vector<std::string>& received() {
    if (thread_.joinable()) thread_.join();
    return received_;
  }

 private:
  // Reads up to and including `end`; false when the client closed first.
  bool readUntil(SOCKET s, const std::string& end, std::string& text) {
    text.clear();
    char c;
    while (text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0) {
      if (recv(s, &c, 1, 0) != 1) return false;
      text += c;
    }
    return true;
  }
  void sendReply(SOCKET s, const std::string& reply) {
    const std::size_t cut = reply.find('|');
    const std::string first = reply.substr(0, cut) + (cut == std::string::npos ? "\r\n" : "");
    send(s, first.data(), static_cast<int>(first.size()), 0);
    if (cut == std::string::npos) return;
    // The pause lets the first segment reach the client on its own.
    Sleep(300);
    const std::string rest = reply.substr(cut + 1) + "\r\n";
    send(s, rest.data(), static_cast<int>(rest.size()), 0);
  }
  void serve() {
    SOCKET s = accept(listener_, nullptr, nullptr);
    if (s == INVALID_SOCKET) return;
    const BOOL noDelay = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
    bool inData = false;
    for (std::size_t i = 0; i < replies_.size(); ++i) {
      if (i > 0) {
        std::string text;
        if (!readUntil(s, inData ? "\r\n.\r\n" : "\r\n", text)) break;
        received_.push_back(inData ? text : text.substr(0, text.size() - 2));
      }
      if (replies_[i] == "<close>") break;
      inData = !received_.empty() && received_.back() == "DATA" && replies_[i][0] == '3';
      sendReply(s, replies_[i]);
    }
    // The rest of what the client sends (QUIT, say) is read until it closes.
    std::string rest;
    if (replies_.empty() || replies_.back() != "<close>") readUntil(s, "\r\n", rest);
    closesocket(s);
  }

  std::vector<std::string> replies_;
  std::vector<std::string> received_;
  SOCKET listener_;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

}  // namespace qv::test
