// A session with a job: the launch, the hook, the dispatch of the job's records until the session
// stops, and the end.
#include "client/job_session.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "client/client_trace.h"
#include "client/job_link.h"
#include "client/job_services.h"
#include "client/job_windows.h"
#include "client/main_window.h"
#include "client/login_flow.h"
#include "client/session_atom.h"
#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"

namespace qv::client {
namespace {

// The count is raised before it is compared, so bad records 1, 2 and 3 each ask for a repeat and
// the fourth ends the session.
constexpr int kRetriesAsked = 3;
constexpr std::size_t kLaunchFailedText = 255;

bool zeroToken(const link::MenuEntry& e) {
  static constexpr std::uint8_t kZeros[8] = {};
  return std::memcmp(&e.ENTRY_TOKEN, kZeros, 8) == 0;
}

// The fourth unreadable record: the box, and the client's error help page in the browser.
void threeAttemptsFailed() {
  win::messageBox(clientBlock(), 0,
                  "Three attempts to receive data from server\rhave FAILED. Unknown Network problem.\r",
                  "GUI Quorvel Network Client", MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION);
  openPage("ErrorHelpPage");
}

// Members are built in the order declared, and windows and services take the link by reference, so
// the link must stand before them.
struct Session {
  ClientState& s;
  JobLink link;
  JobWindows windows{link};
  JobServices services{link, servedFolders(), allowedServices()};
  int badRecords = 0;
  bool first = true;

  explicit Session(ClientState& state) : s(state), link(state.link.transport()) {}

  void stop(std::string why) {
    clientTrace().line("Session ended by the client", TraceValue::text(why.substr(0, 40)));
    s.pendingMenuMessage = std::move(why);
    link.state = SessionState::kStopping;
  }

  void unreadable() {
    clientTrace().line(link.payloadLength() <= 0 ? ">>>EMPTY BUFFER RECEIVED" : ">>>Garbage buffer received - skipping");
    if (++badRecords <= kRetriesAsked) {
      link.send(kind::kRetry, 0);
      return;
    }
    link.state = SessionState::kStopping;
    threeAttemptsFailed();
  }

  void dispatch() {
    std::string refused;
    // Taken before the flag is cleared: a first record that is neither a launch failure nor a key
    // ends the session, whatever keyed() says.
    const bool firstRecord = first;
    first = false;
    if (link.is(kind::kLaunchFailed)) {
      s.pendingMenuMessage = std::string(link.payload(), kLaunchFailedText);
      link.state = SessionState::kStopping;
      return;
    }
    if (link.is(kind::kPublicKey)) {
      if (!link.acceptJobKey(s.link.serverKey(), refused)) stop(refused);
      return;
    }
    // The job's link is encrypted from its first record on, or the session does not go on.
    if (firstRecord || !link.keyed()) return stop("The job's link is not encrypted; the session was ended.");
    if (link.is(kind::kServiceLengths)) {
      // A service or panel call starts the count again, so bad records add up only between such
      // calls. A file request leaves the count as it is.
      badRecords = 0;
      services.forwardedCall(refused);
    } else if (link.is(kind::kPanelCallLengths)) {
      badRecords = 0;
      windows.exchange(s.current.ENTRY_KEEP_ALIVE == '1', refused);
    } else if (link.is(kind::kFileRequest)) {
      services.answerFileRequest();
    } else {
      unreadable();
    }
    if (!refused.empty()) stop(refused);
  }

  // The end: the job's windows closed before their areas go, the link closed, the key dropped.
  void end() {
    // This must come before release(), which frees the areas of windows no longer open and keeps
    // those of open ones.
    if (link.state == SessionState::kStopping) windows.closeOpenWindows();
    const int stillOpen = windows.release();
    s.openCellCount = link.state == SessionState::kActive ? stillOpen : 0;
    closeServerLink(s);
    link.dropJobKey();
  }
};

}  // namespace

bool startable(const ClientState& s, int item) {
  // The range test comes first because item - 1 indexes both arrays: item 1 reads element 0, and
  // item 0 would read before the start.
  if (item < 1 || item > link::kMenuEntries) return false;
  return holdsText(std::string_view(s.lastReply.REPLY_NAMES[item - 1], 40)) &&
         !zeroToken(s.lastReply.REPLY_ENTRIES[item - 1]);
}

void runSession(ClientState& s, int item) {
  closeMainWindow();
  clientTrace().line("Starting application (Item)", TraceValue::number(item));
  SessionState state = SessionState::kActive;
  {
    // The inner scope destroys the session, with its link and window areas, before the client is
    // ended or its main window restored; the state is copied out for the test that follows.
    Session session(s);
    // The item indexes the entries without a check here, so the caller must have made sure of its
    // range, as startable() does.
    if (!s.link.send(launchRequest(s.lastReply.REPLY_ENTRIES[item - 1], std::string_view(s.current.ENTRY_USER_ID, 20)))) {
      session.link.state = SessionState::kLost;
      errorBox("Send-Failed: Lost Connection to Server!");
    }
    session.windows.hook(s.link.transport().record());
    while (!session.link.stopped()) {
      session.windows.release();
      if (!session.link.receive()) break;
      session.dispatch();
    }
    // A reason noted by the link becomes the menu message. As stop() also sets kStopping, a
    // session that was lost then closes its windows and does not end the client below.
    if (!session.link.stopReason.empty()) session.stop(session.link.stopReason);
    state = session.link.state;
    session.end();
  }
  if (state == SessionState::kLost) endClient(s);
  if (!s.exitAfterSession) restoreMainWindow();
}

}  // namespace qv::client
