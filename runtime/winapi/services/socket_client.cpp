// The services' client connection: each step one QV_NIO call on the service's own record.
#include "runtime/winapi/services/socket_client.h"

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv::services {

SocketClient::SocketClient() : record_(std::make_unique<NioConnectionRecord>()) {
  std::memset(record_.get(), 0, sizeof *record_);
}

SocketClient::~SocketClient() { close(); }

void SocketClient::run(std::int16_t code, void* data) {
  record_->NIO_FUNCTION = code;
  QV_NIO(record_.get(), data);
}

// The host text is ended by X'00'.
bool SocketClient::connect(std::string_view host, std::uint16_t port) {
  copyTerminated(record_->NIO_HOST, host);
  record_->NIO_PORT = port;
  run(4);
  return record_->NIO_RETURN_CODE == 0;
}

bool SocketClient::send(std::string_view bytes) {
  record_->NIO_LENGTH = static_cast<std::int32_t>(bytes.size());
  run(5, const_cast<char*>(bytes.data()));
  return record_->NIO_RETURN_CODE == 0;
}

std::int32_t SocketClient::receive(char* into, std::int32_t room) {
  record_->NIO_LENGTH = room;
  run(6, into);
  return record_->NIO_RETURN_CODE == 0 ? record_->NIO_LENGTH : -1;
}

SocketClient::Wait SocketClient::waitReadable(std::int32_t slices) {
  for (std::int32_t slice = 0; slice < slices; ++slice) {
    run(9);
    if (record_->NIO_RETURN_CODE == 0) return Wait::Readable;
    if (record_->NIO_RETURN_CODE != 2) return Wait::Failed;
  }
  return Wait::TimedOut;
}

std::string SocketClient::message() const {
  return std::string(trimmed(untilNul(record_->NIO_MESSAGE, sizeof record_->NIO_MESSAGE)));
}

// Whatever the connect left, a socket or frame buffers, code 8 takes back; a record that holds
// neither is not closed, since closing socket 0 would count off a socket the record never had.
void SocketClient::close() {
  const auto holdsBuffer = [](std::uint32_t field) { return field != 0 && field != kNoFrameBuffer; };
  const NioConnectionRecord& r = *record_;
  if (r.NIO_SOCKET == 0 && !holdsBuffer(r.NIO_RECEIVE_BUFFER) && !holdsBuffer(r.NIO_SEND_BUFFER)) return;
  run(8);
  record_->NIO_SOCKET = 0;
  record_->NIO_RECEIVE_BUFFER = 0;
  record_->NIO_SEND_BUFFER = 0;
}

}  // namespace qv::services
