// The launch request's decisions, the job's command line and the process that runs it.
#include "server/job_launch.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries/frame.h"
#include "runtime/entries/win.h"
#include "runtime/records/rc_info_record.h"
#include "server/console_fields.h"
#include "server/files/server_files.h"
#include "server/files/password_hash.h"
#include "server/connections.h"
#include "server/log_texts.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"
#include "server/server_trace.h"

namespace qv::server {
namespace {

// launchApplication fills this from the application's record, refuse can turn it into a start of
// the message program, and startJob only reads it. When message is true, tail carries the reason
// code and the user's run limit is left alone.
struct Start {
  std::string executable;  // without trailing blanks and control bytes
  std::string directory;   // the working directory; empty: the server's own
  std::string tail;
  bool message = false;
};

// The text ends at the first X'00', then trailing bytes up to and including the blank are dropped;
// leading blanks stay. The cast to unsigned matters: with a signed char, letters above X'7F' would
// compare as negative and be cut off too.
std::string field(std::string_view text) {
  std::string t(untilNul(text.data(), text.size()));
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.pop_back();
  return t;
}

// Access 0 asks for the file's attributes only, and the wide sharing lets a program that is
// already running be opened. Because of the backup flag a folder opens as well, so this answers
// for any path, not just for programs. A creation time of zero counts as not there.
bool exists(const std::string& path) {
  const DebugBlock& b = serverBlock();
  const HANDLE h = win::createFile(b, path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, 0);
  if (h == INVALID_HANDLE_VALUE) return false;
  FILETIME created{};
  const bool got = win::getFileTime(b, h, &created, nullptr, nullptr);
  win::closeHandle(b, h);
  return got && (created.dwLowDateTime != 0 || created.dwHighDateTime != 0);
}

// Replaces whatever was prepared, so the client still gets a program that tells why. The tail is
// the two-character code and 38 blanks, 40 characters in all.
void refuse(Server& s, Start& start, const char* reason) {
  start.executable = s.install.messageProgram;
  start.directory = s.install.folder;
  start.tail = std::string(reason) + std::string(38, ' ');
  start.message = true;
}

// The tail of a registered login's own menu item, when it sets one.
std::string tailFor(Server& s, int k, const files::ApplicationRecord& app) {
  const LoginUser& login = s.tables.side(k).login;
  // The application's own tail is the fallback for every way out: a login that is not registered,
  // a user record that cannot be read, an item the user does not have, or an item whose tail is
  // blank.
  const std::string own = field(textOf(app.APP_COMMAND_TAIL));
  if (login.LOGIN_REGISTERED != 'Y') return own;
  files::UserRecord u{};
  std::memcpy(u.USR_ID, login.LOGIN_USER, sizeof login.LOGIN_USER);
  if (s.files.users(files::Operation::kRead, u) != files::FileStatus::kOk) return own;
  for (const files::UserMenuItem& item : u.USR_MENU_ITEM) {
    if (std::memcmp(item.USR_ITEM, app.APP_ITEM, 4) != 0) continue;
    const std::string tail = field(textOf(item.USR_ITEM_TAIL));
    return tail.empty() ? own : tail;
  }
  return own;
}

// A real start uses up one of the user's launches of the item: a limit of 001 to 998 goes down
// by one, 000 and 999 (unlimited) stay. Refused launches and failed starts cost nothing.
void countDownRunLimit(Server& s, const LoginUser& login, const files::ApplicationRecord& app) {
  if (s.config.CFG_FARM_MODE == '1' || login.LOGIN_REGISTERED != 'Y' || isBlank(textOf(login.LOGIN_USER))) return;
  files::UserRecord u{};
  std::memcpy(u.USR_ID, login.LOGIN_USER, sizeof login.LOGIN_USER);
  // The record is read with a lock, so two launches of the same user cannot both count down from
  // the same number. From here on each path has to reach the release at the end.
  if (s.files.users(files::Operation::kReadLocked, u) != files::FileStatus::kOk) return;
  for (files::UserMenuItem& item : u.USR_MENU_ITEM) {
    if (std::memcmp(item.USR_ITEM, app.APP_ITEM, 4) != 0) continue;
    // "120" is rewritten as "119". A field that is not a number gives no value and stays as it is.
    // The first entry for the item decides; later ones are not looked at.
    const auto left = digitsValue(std::string_view(item.USR_ITEM_RUN_LIMIT, 3));
    if (left && *left > 0 && *left < 999) {
      std::memcpy(item.USR_ITEM_RUN_LIMIT, zeroPadded(static_cast<int>(*left - 1), 3).data(), 3);
      s.files.users(files::Operation::kRewrite, u);
    }
    break;
  }
  s.files.users(files::Operation::kRelease, u);
}

// A ticket of nine random digits, the first not 0, that no live launch holds.
std::int32_t freshTicket(Server& s) {
  // Repeats until random bytes were delivered and the ticket is free. Free means absent from
  // s.launches, which startJob fills once the process runs.
  for (;;) {
    std::array<std::uint8_t, 4> bytes{};
    if (!files::randomBytes(bytes)) continue;
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data(), 4);
    // The remainder is 0 to 899999999, so the ticket lies between 100000000 and 999999999: nine
    // digits without padding, and within a signed 32-bit number. For v = 4000000000 the remainder
    // is 400000000 and the ticket 500000000.
    const std::int32_t ticket = static_cast<std::int32_t>(100000000u + v % 900000000u);
    if (!s.launches.contains(ticket)) return ticket;
  }
}

// "C:\APPS\PAY.EXE" gives "PAY.EXE"; a path without a backslash is taken whole. The cut to 20
// characters comes last, so it shortens the name and not the path.
std::string programName(const std::string& executable) {
  const std::size_t slash = executable.rfind('\\');
  return executable.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 20);
}

// A client connection has no frame buffers of its own: the one framed record it gets is built in
// two of the server's, and the transport record keeps its own afterwards.
bool sendFramedOnce(Server& s, std::uint32_t socket, const void* bytes, std::int32_t length) {
  // Static, because the transport record holds plain 32-bit addresses of them. All calls share the
  // two buffers, so a second call must not begin before the first has returned.
  static std::array<std::uint8_t, 1024> receive, send;
  NioConnectionRecord& r = s.transport.record();
  const NioConnectionRecord kept = r;
  const auto address = [](std::uint8_t* p) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p)); };
  r.NIO_SOCKET = socket;
  r.NIO_RECEIVE_BUFFER = address(receive.data());
  r.NIO_SEND_BUFFER = address(send.data());
  const bool sent = s.transport.sendRecord(bytes, length);
  // Without this the transport record would go on pointing at the static buffers, and the next
  // record of the server's own would be built there.
  r.NIO_RECEIVE_BUFFER = kept.NIO_RECEIVE_BUFFER;
  r.NIO_SEND_BUFFER = kept.NIO_SEND_BUFFER;
  return sent;
}

void launchFailed(Server& s, std::uint32_t socket, const std::string& commandLine, const std::string& directory) {
  RcInfoRecord rc{};
  QK_GET_RC_INFO(&rc);
  // Nine digits, a blank and 245 characters of text make 255, which with the two of "LF" fill the
  // 257 bytes of lf exactly. Changing one width means changing the buffer too.
  std::string line = zeroPadded(rc.ERROR_CODE, 9) + " " + std::string(rc.ERROR_TEXT, 245);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  if (!s.log->fileLogging()) s.log->loggingOn();
  logText(s, "JOB LAUNCH FAILED: Cmd Line = ");
  // Cut before QV_SOCK, so the ticket does not get into the log.
  logText(s, commandLine.substr(0, commandLine.find("QV_SOCK")));
  logText(s, "WorkDir: " + directory);
  logText(s, line.substr(0, 200));
  char lf[257];
  std::memset(lf, ' ', sizeof lf);
  std::memcpy(lf, "LF", 2);
  std::memcpy(lf + 2, line.data(), line.size());
  // After a successful send the connection stays open and is not marked as launched, so the idle
  // pass still watches it. A client that cannot even be told is closed.
  if (!sendFramedOnce(s, socket, lf, sizeof lf)) closeClient(s, socket);
}

void startJob(Server& s, const ClientPlace& c, const files::ApplicationRecord& app, const Start& start) {
  const int k = c.place;
  const std::uint32_t socket = c.socket;
  const ConnectionEntry& connection = s.tables.connection(k);
  const LoginUser login = s.tables.side(k).login;
  const std::int32_t ticket = freshTicket(s);
  // Job numbers run from 1 to 999999999 and then begin at 1 again. The counter is stored after the
  // attempt whether or not it succeeded, so a failed start uses up its number.
  const std::int32_t job = s.jobCounter >= 999999999 ? 1 : s.jobCounter + 1;
  const std::string program = programName(start.executable);
  // The quotes keep a path with blanks in one piece. With ticket 123456789 and server port 8000
  // the line ends in QV_SOCK:12345678908001: nine digits of ticket, then five of the port one
  // above the server's.
  const std::string commandLine = "\"" + start.executable + "\"  " + start.tail + " QV_SOCK:" + zeroPadded(ticket, 9) +
                                  zeroPadded(s.port + 1, 5);
  logText(s, "START OF JOB#" + number9(job) + " " + std::string(untilBlank(program)) + "  For " +
                 std::string(untilBlank(textOf(login.LOGIN_USER))));
  if (s.console.detailed) logText(s, commandLine.substr(0, commandLine.find("QV_SOCK:")));
  // The room is looked at first: a process without a launch entry would wait for ever.
  LaunchEntry* entry = s.tables.launchCount() < s.tables.capacity().n ? s.tables.addLaunch() : nullptr;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::array<char, 1024> line{};
  // At most 1023 bytes are copied into the zeroed buffer, so a closing X'00' is always left.
  std::memcpy(line.data(), commandLine.data(), std::min(commandLine.size(), line.size() - 1));
  const bool created =
      entry != nullptr && win::createProcess(serverBlock(), nullptr, line.data(), nullptr, nullptr, 0, 0, nullptr,
                                             start.directory.empty() ? nullptr : start.directory.c_str(), &startup,
                                             &process);
  s.jobCounter = job;
  showNumber(ASERVER::SRV_TOTAL_JOBS, job);
  ++s.loop.hourlyLaunches;
  if (!created) {
    // Takes back the entry added above, which is the last one, so its place equals the count.
    if (entry != nullptr) s.tables.removeLaunch(s.tables.launchCount());
    return launchFailed(s, socket, commandLine, start.directory);
  }
  LaunchEntry& e = *entry;
  // The process and thread handles are not closed here; they stay open in the launch entry.
  e.LNC_PROCESS_ID = static_cast<std::int32_t>(process.dwProcessId);
  e.LNC_PROCESS_HANDLE = win::item(process.hProcess);
  e.LNC_THREAD_HANDLE = win::item(process.hThread);
  e.LNC_TICKET = ticket;
  e.LNC_CLIENT_SOCKET = static_cast<std::int32_t>(socket);
  std::memcpy(e.LNC_CLIENT_IP, connection.CON_ADDRESS, sizeof e.LNC_CLIENT_IP);
  setText(e.LNC_APP_NAME, std::string_view(app.APP_NAME, 20));
  setText(e.LNC_PROGRAM, program);
  std::memcpy(e.LNC_USER_ID, login.LOGIN_USER, sizeof e.LNC_USER_ID);
  std::memset(e.LNC_RESERVED, '0', sizeof e.LNC_RESERVED);
  std::memcpy(e.LNC_TICKET_TEXT, zeroPadded(ticket, 9).data(), 9);
  e.LNC_ENCRYPT = std::any_of(std::begin(connection.CON_CRYPT), std::end(connection.CON_CRYPT),
                              [](std::uint8_t b) { return b != 0; })
                      ? 'T'
                      : '\0';
  const std::string idle(app.APP_IDLE_MINUTES, 4);
  const bool digits = std::all_of(idle.begin(), idle.end(), [](char c) { return c >= '0' && c <= '9'; });
  // "0030" becomes "000000030". Anything but four digits, blanks for instance, becomes nine zeros.
  std::memcpy(e.LNC_IDLE_MINUTES, digits ? ("00000" + idle).data() : "000000000", 9);
  std::memcpy(e.LNC_TERMINATION, app.APP_TERMINATION, 5);
  e.LNC_LAUNCH_MINUTE = s.clock.minuteOfDay();
  s.launches[ticket] = {job, s.clock.minutes(), false};
  if (!start.message) countDownRunLimit(s, login, app);
  // The client's socket belongs to the job from now on: no pass of the server reads or shuts it.
  s.tables.side(k).launched = true;
}

}  // namespace

// The checks run in a fixed order and the first one that fails names the reason. A refusal does
// not end the request: it goes through startJob like a real start, with the message program in
// place of the application.
void launchApplication(Server& s, const ClientPlace& c, const files::ApplicationRecord& app) {
  Start start;
  start.executable = field(textOf(app.APP_EXECUTABLE));
  start.directory = field(textOf(app.APP_DIRECTORY));
  if (start.executable.empty()) {
    refuse(s, start, "R9");
  } else if (app.APP_AVAILABILITY != 'A' && app.APP_AVAILABILITY != 'D') {
    refuse(s, start, "R3");
  } else if (s.tables.jobCount() + s.tables.launchCount() >= s.install.maximumClients) {
    // Launches that are not yet jobs take up room too. With 100 clients allowed, 97 jobs and 3
    // open launches refuse the next request.
    refuse(s, start, "R2");
  } else if (!normalRunMode()) {
    refuse(s, start, "R1");
  }
  // Skipped after a refusal, as start.executable then already names the message program.
  if (!start.message && !exists(start.executable)) {
    if (!s.log->fileLogging()) s.log->loggingOn();
    logText(s, "JOB: " + std::string(app.APP_NAME, 40));
    logText(s, "CMD line: " + start.executable);
    logText(s, "NOT FOUND ON SERVER, CAN'T LAUNCH!");
    refuse(s, start, "R9");
  }
  if (!start.message) {
    // Set only for a real start; for a refused one it would overwrite the reason code.
    start.tail = tailFor(s, c.place, app);
    if (start.directory.empty()) {
      const std::size_t slash = start.executable.rfind('\\');
      // "C:\APPS\PAY.EXE" runs in "C:\APPS\". A bare program name leaves the directory empty, and
      // the process then inherits the server's current one.
      if (slash != std::string::npos) start.directory = start.executable.substr(0, slash + 1);
    }
  }
  startJob(s, c, app, start);
}

}  // namespace qv::server
