// One client connection of the mail and web services over the socket layer QV_NIO: a connection
// record of the service's own, cleared to X'00', and closed with code 8 on every path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/records/connection_record.h"

namespace qv::services {

class SocketClient {
 public:
  SocketClient();
  ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  bool connect(std::string_view host, std::uint16_t port);
  // Every byte, in one send of the socket layer.
  bool send(std::string_view bytes);
  // One receive of at most `room` bytes; the count received, or -1 on an error or a closed peer.
  std::int32_t receive(char* into, std::int32_t room);

  enum class Wait { Readable, TimedOut, Failed };
  // Waits for data in slices of the socket layer's 200 ms, at most `slices` of them.
  Wait waitReadable(std::int32_t slices);

  // The socket layer's last message without its padding; empty when it left none.
  std::string message() const;
  // Ends the connection (code 8); done by the destructor when not before.
  void close();

 private:
  void run(std::int16_t code, void* data = nullptr);
  std::unique_ptr<NioConnectionRecord> record_;
};

// One wait slice of the socket layer, and the slices in a number of seconds.
constexpr std::int32_t kWaitSliceMs = 200;
constexpr std::int32_t slicesOf(std::int32_t seconds) { return seconds * 1000 / kWaitSliceMs; }

}  // namespace qv::services
