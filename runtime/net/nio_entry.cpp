// QV_NIO, the socket layer: what every call does first, the automatic start-up, and the table
// that sends each function code to its steps.
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {
namespace {

constexpr std::int32_t kWaitMicroseconds = 200000;
constexpr std::int32_t kPollMicroseconds = 250;

// The codes that need a socket, and so start Windows Sockets when the record has not.
bool needsStartUp(std::int16_t code) {
  switch (code) {
    case 1: case 2: case 4: case 100: case 200: case 300: case 400: case 710: case 711:
      return true;
    default:
      return false;
  }
}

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

bool withBuffers(NioConnectionRecord& r, bool connected) { return connected && provideFrameBuffers(r); }

void perform(NioConnectionRecord& r, void* data) {
  NioState& state = nioState();
  switch (r.NIO_FUNCTION) {
    case 1:
      if (listenSetUp(r)) acceptConnection(r);
      break;
    case 2: listenSetUp(r); break;
    case 3: acceptConnection(r); break;
    case 4: connectToHost(r); break;
    case 5: sendData(r, data); break;
    case 6: receiveData(r, data); break;
    case 7: closeSocket(r); break;
    case 8: endConnection(r); break;
    case 9: waitReadable(r, kWaitMicroseconds); break;
    case 10: selectSets(r, kWaitMicroseconds); break;
    case 19: waitReadable(r, kPollMicroseconds); break;
    case 21: selectSets(r, kPollMicroseconds); break;
    case 90:
      if (startUp(r)) state.startupMode = 'E';
      break;
    case 91:
      cleanUp(r);
      if (r.NIO_RETURN_CODE == 0) state.startupMode = 'E';
      break;
    case 100: withBuffers(r, listenSetUp(r)); break;
    case 200: withBuffers(r, connectToHost(r)); break;
    case 300:
      if (withBuffers(r, listenSetUp(r))) acceptOnce(r);
      break;
    case 400:
      withBuffers(r, socketFromProtocolInfo(r, data) && peerName(r));
      break;
    case 450: withBuffers(r, peerName(r)); break;
    case 705: keepAlive(r); break;
    case 710:
      state.connectMode = 'N';
      connectToHost(r);
      break;
    case 711:
      state.connectMode = 'N';
      withBuffers(r, connectToHost(r));
      break;
    case 720:
      state.switchValue = 1;
      switchBlocking(r);
      break;
    case 721:
      state.switchValue = 0;
      switchBlocking(r);
      break;
    case 800: sendRecord(r, data); break;
    case 900: receiveRecord(r, data); break;
    case 988:
      state.cryptRecord = data;
      r.NIO_RETURN_CODE = 0;
      break;
    default:
      break;
  }
}

}  // namespace
}  // namespace qv::net

extern "C" void QV_NIO(NioConnectionRecord* record, void* data) {
  using namespace qv::net;
  NioConnectionRecord& r = *record;
  beginCall(r);
  if (r.NIO_WINSOCK_STATE != 'S' && needsStartUp(r.NIO_FUNCTION)) {
    if (!startUp(r)) return;
    nioState().startupMode = 'A';
  }
  perform(r, data);
}
