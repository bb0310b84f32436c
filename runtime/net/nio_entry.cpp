// QV_NIO, the socket layer: what every call does first, the automatic start-up, and the table
// that sends each function code to its steps.
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"
#include "runtime/records/rc_info_record.h"
#include "runtime/records/transport_codes.h"
#include "runtime/winapi/wrapper_frame.h"

namespace qv::net {
namespace {

// In microseconds: codes 9 and 10 wait up to 200 ms, while codes 19 and 21 use the 250 below,
// which is under selectWithin's 1000 limit and so takes its loop of selects that do not wait.
constexpr std::int32_t kWaitMicroseconds = 200000;
constexpr std::int32_t kPollMicroseconds = 250;

// The first call of the process also registers the trace. The resets below that branch run on
// every call, so no error or connect mode leaks from one call into the next; the crypt record is
// not among them and stays in force for later calls.
void beginCall(NioConnectionRecord& r) {
  NioState& state = nioState();
  if (!state.started) {
    state.started = true;
    state.trace.registerOnce();
    state.cryptRecord = nullptr;
    state.trace.line("Program started");
  }
  setMessage(r, "");
  state.lastError.ERROR_CODE = 0;
  setText(state.lastError.ERROR_TEXT, "");
  state.connectMode = 'B';
  state.switchValue = 0;
}

// The connection step is the argument, so it has already run when this is entered; buffers are
// provided only if it succeeded. The result is false when either part failed.
bool withBuffers(NioConnectionRecord& r, bool connected) { return connected && provideFrameBuffers(r); }

// A code without a case changes nothing in the record beyond the message that beginCall blanked,
// so the return code stays as the caller left it.
void perform(NioConnectionRecord& r, void* data) {
  NioState& state = nioState();
  switch (static_cast<NioCode>(r.NIO_FUNCTION)) {
    case NioCode::ListenAndAccept:
      if (listenSetUp(r)) acceptConnection(r);
      break;
    case NioCode::Listen: listenSetUp(r); break;
    case NioCode::Accept: acceptConnection(r); break;
    case NioCode::Connect: connectToHost(r); break;
    case NioCode::Send: sendData(r, data); break;
    case NioCode::Receive: receiveData(r, data); break;
    case NioCode::Close: closeSocket(r); break;
    case NioCode::End: endConnection(r); break;
    case NioCode::WaitReadable: waitReadable(r, kWaitMicroseconds); break;
    case NioCode::Select: selectSets(r, kWaitMicroseconds); break;
    case NioCode::PollReadable: waitReadable(r, kPollMicroseconds); break;
    case NioCode::PollSelect: selectSets(r, kPollMicroseconds); break;
    case NioCode::StartUp:
      // 'E' keeps closeSocket from cleaning up when the last socket closes, since it does so only
      // under 'A'.
      if (startUp(r)) state.startupMode = 'E';
      break;
    case NioCode::CleanUp:
      cleanUp(r);
      if (r.NIO_RETURN_CODE == 0) state.startupMode = 'E';
      break;
    case NioCode::ListenFramed: withBuffers(r, listenSetUp(r)); break;
    case NioCode::ConnectFramed: withBuffers(r, connectToHost(r)); break;
    case NioCode::AcceptOneFramed:
      if (withBuffers(r, listenSetUp(r))) acceptOnce(r);
      break;
    case NioCode::TakeOverFramed:
      // The order matters: the peer's name can be asked for only once the socket exists, and the
      // buffers come last.
      withBuffers(r, socketFromProtocolInfo(r, data) && peerName(r));
      break;
    case NioCode::PeerNameFramed: withBuffers(r, peerName(r)); break;
    case NioCode::KeepAlive: keepAlive(r); break;
    case NioCode::ConnectWithoutBlocking:
      // This must be set before the connect, which takes no mode argument; the next call's
      // beginCall puts 'B' back.
      state.connectMode = 'N';
      connectToHost(r);
      break;
    case NioCode::ConnectWithoutBlockingFramed:
      state.connectMode = 'N';
      withBuffers(r, connectToHost(r));
      break;
    case NioCode::StopBlocking:
      state.switchValue = 1;
      switchBlocking(r);
      break;
    case NioCode::Block:
      state.switchValue = 0;
      switchBlocking(r);
      break;
    case NioCode::SendRecord: sendRecord(r, data); break;
    case NioCode::ReceiveRecord: receiveRecord(r, data); break;
    case NioCode::EncryptRecords:
      // Only the pointer is kept, so the caller's area must stay valid for as long as records are
      // sent or received with it.
      state.cryptRecord = data;
      r.NIO_RETURN_CODE = 0;
      break;
    default:
      break;
  }
}

// A failure inside a call ends it as a failed call, with the kept error and its text in the record.
void callFailed(NioConnectionRecord* r) noexcept {
  winapi::entryFailed(Entry::QV_NIO);
  if (r == nullptr) return;
  RcInfoRecord info;
  QK_GET_RC_INFO(&info);
  r->NIO_RETURN_CODE = kNioFailed;
  r->NIO_ERROR_CODE = info.ERROR_CODE;
  const std::string_view text(info.ERROR_TEXT, sizeof info.ERROR_TEXT);
  // Only the first line of the text is kept; with no line break, find_first_of gives npos and
  // substr takes the whole text.
  setMessage(*r, trimmed(text.substr(0, text.find_first_of("\r\n"))));
}

}  // namespace
}  // namespace qv::net

// The try block covers the whole body, so that no C++ exception leaves through the C interface.
extern "C" void QV_NIO(NioConnectionRecord* record, void* data) try {
  using namespace qv::net;
  NioConnectionRecord& r = *record;
  beginCall(r);
  // The state is read from the record, not from the process. If the start-up fails, the function
  // is not performed and the record already carries startUp's message and return code -1.
  if (r.NIO_WINSOCK_STATE != 'S' && qv::startsSockets(r.NIO_FUNCTION)) {
    if (!startUp(r)) return;
    nioState().startupMode = 'A';
  }
  perform(r, data);
} catch (...) {
  // The handler can reach the parameters but not the local reference r, so it passes the pointer.
  qv::net::callFailed(record);
}
