// The typed link: each call sets the record's items for its function code and makes one QV_NIO call.
#include "runtime/records/nio_link.h"

#include <chrono>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv {
namespace {

// Each operation puts its arguments into the one connection record, and nioCall adds the function
// code and hands the record to QV_NIO. Results come back in that same record, so return code,
// length and message belong to the latest call and have to be read before the next one. The wait
// calls turn the return code into an outcome, and receiveWhole and the sliced waitReadable repeat
// the single calls.
NioLink::Wait waitOutcome(std::int32_t returnCode) {
  if (returnCode == kNioDone) return NioLink::Wait::Readable;
  return returnCode == kNioTimedOut ? NioLink::Wait::TimedOut : NioLink::Wait::Failed;
}

}  // namespace

// Zeroing comes first because it also leaves NIO_SOCKET at 0, which endIfHeld takes as holding no
// socket.
NioConnectionRecord freshConnection(char winsockState) {
  NioConnectionRecord r;
  std::memset(&r, 0, sizeof r);
  std::memset(r.NIO_HOST, ' ', sizeof r.NIO_HOST);
  std::memset(r.NIO_MESSAGE, ' ', sizeof r.NIO_MESSAGE);
  std::memset(r.NIO_ADDRESS, ' ', sizeof r.NIO_ADDRESS);
  r.NIO_WINSOCK_STATE = winsockState;
  r.NIO_RECEIVE_BUFFER = kNoFrameBuffer;
  r.NIO_SEND_BUFFER = kNoFrameBuffer;
  return r;
}

bool nioCall(NioConnectionRecord& record, NioCode code, void* data) {
  record.NIO_FUNCTION = static_cast<std::int16_t>(code);
  QV_NIO(&record, data);
  return record.NIO_RETURN_CODE == kNioDone;
}

bool NioLink::call(NioCode code, void* data) { return nioCall(r_, code, data); }

std::string NioLink::message() const {
  return std::string(trimmed(untilNul(r_.NIO_MESSAGE, sizeof r_.NIO_MESSAGE)));
}

bool NioLink::connect(std::string_view host, std::uint16_t port, NioCode how) {
  setText(r_.NIO_HOST, host);
  r_.NIO_PORT = port;
  return call(how);
}

bool NioLink::listen(std::uint16_t port, std::string_view address, NioCode how) {
  setText(r_.NIO_ADDRESS, address);
  r_.NIO_PORT = port;
  return call(how);
}

// The call runs on a copy, so the listening record keeps its own socket and return code. A failed
// accept still returns a link; the caller learns of it from done() on the result.
NioLink NioLink::accept() const {
  NioLink accepted(r_);
  accepted.call(NioCode::Accept);
  return accepted;
}

bool NioLink::takeOver(const void* protocolInfo) {
  return call(NioCode::TakeOverFramed, const_cast<void*>(protocolInfo));
}

bool NioLink::send(const void* bytes, std::int32_t length) {
  r_.NIO_LENGTH = length;
  return call(NioCode::Send, const_cast<void*>(bytes));
}

// NIO_LENGTH carries the room in and the received count out, so it is set anew before every call.
std::int32_t NioLink::receive(void* into, std::int32_t room) {
  r_.NIO_LENGTH = room;
  return call(NioCode::Receive, into) ? r_.NIO_LENGTH : -1;
}

// With length 10 and a first receive of 4, the next asks for 6 at offset 4. On false, the bytes
// already received stay in the buffer, but their count is lost.
bool NioLink::receiveWhole(void* into, std::int32_t length) {
  std::int32_t got = 0;
  while (got < length) {
    const std::int32_t n = receive(static_cast<char*>(into) + got, length - got);
    if (n <= 0) return false;
    got += n;
  }
  return true;
}

bool NioLink::sendRecord(const void* bytes, std::int32_t length) {
  r_.NIO_LENGTH = length;
  return call(NioCode::SendRecord, const_cast<void*>(bytes));
}

std::int32_t NioLink::receiveRecord(void* into, std::int32_t room) {
  r_.NIO_LENGTH = room;
  return call(NioCode::ReceiveRecord, into) ? r_.NIO_LENGTH : -1;
}

NioLink::Wait NioLink::waitReadable() {
  call(NioCode::WaitReadable);
  return waitOutcome(r_.NIO_RETURN_CODE);
}

NioLink::Wait NioLink::pollReadable() {
  call(NioCode::PollReadable);
  return waitOutcome(r_.NIO_RETURN_CODE);
}

NioLink::Wait NioLink::waitReadable(std::int32_t slices) {
  // The slices stand for a length of time: on a busy machine each wait runs late, so the time that
  // passed ends the wait, not the count of waits made.
  using Clock = std::chrono::steady_clock;
  // Five slices give a limit of 1000 ms; the product is formed in 64 bits so that a large count
  // cannot overflow.
  const Clock::time_point limit = Clock::now() + std::chrono::milliseconds(std::int64_t{slices} * kWaitSliceMs);
  while (Clock::now() < limit) {
    const Wait wait = waitReadable();
    if (wait != Wait::TimedOut) return wait;
  }
  return Wait::TimedOut;
}

// A positive count of ready sockets makes call() return false, so its result is ignored here.
std::int32_t NioLink::select() {
  call(NioCode::Select);
  return r_.NIO_RETURN_CODE;
}

bool NioLink::encrypt(CryptControlRecord& crypt) { return call(NioCode::EncryptRecords, &crypt); }

void NioLink::close() { call(NioCode::Close); }

void NioLink::end() { call(NioCode::End); }

void NioLink::endIfHeld() {
  // Both 0 and kNoFrameBuffer mean that no buffer is held.
  const auto holdsBuffer = [](std::uint32_t field) { return field != 0 && field != kNoFrameBuffer; };
  if (r_.NIO_SOCKET == 0 && !holdsBuffer(r_.NIO_RECEIVE_BUFFER) && !holdsBuffer(r_.NIO_SEND_BUFFER)) return;
  end();
  // Cleared fields make a second endIfHeld, such as the one in ScopedLink's destructor, do
  // nothing.
  r_.NIO_SOCKET = 0;
  r_.NIO_RECEIVE_BUFFER = 0;
  r_.NIO_SEND_BUFFER = 0;
}

CryptStatus crypt(CryptControlRecord& record, CryptBuffer& buffer, CryptCode code) {
  record.CRYPT_FUNCTION = static_cast<std::int16_t>(code);
  QV_CRYPT(&record, &buffer);
  return static_cast<CryptStatus>(record.CRYPT_STATUS);
}

bool NioLink::startSockets() { return call(NioCode::StartUp); }

void NioLink::stopSockets() { call(NioCode::CleanUp); }

}  // namespace qv
