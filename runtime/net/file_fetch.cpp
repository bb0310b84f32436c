// QV_XFER, the remote file fetch: one "FI" request with the times of the cached copy, then the
// "FD" blocks of the file and the closing "FE" with its times, written into the cache folder.
#include <windows.h>

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win_system.h"
#include "runtime/net/cache_folder.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/session_kinds.h"
#include "runtime/records/session_records.h"
#include "runtime/winapi/wrapper_frame.h"

namespace qv::net {
namespace {

// The status QV_XFER returns.
enum FetchStatus : std::int32_t {
  kFetched = 0,           // the local copy is the file's, fetched or current
  kNoCacheFolder = 1,
  kNameRefused = 2,       // the base name could name something other than one file of the cache
  kNoMemory = 3,
  kRequestNotSent = 4,
  kLinkBroken = 5,        // the answer did not come whole; no partial copy stays
  kNotReadable = 6,       // the other end could not read the file; the copy is gone
  kLocalFailure = 7,      // the copy could not be written; no partial copy stays
  kOutOfStep = 8,         // no "FE" came within the bound of stray records
};

constexpr std::int32_t kNameWidth = 1024;
constexpr std::int32_t kRecordRoom = 524290;
constexpr std::int32_t kFrameHeader = 8;
constexpr std::int32_t kRequestLength = kKindLength + sizeof(FileTransferRecord);
// Records of other kinds skipped while waiting for the answer, before the link counts as out of step.
constexpr int kStrayBound = 64;

struct FetchState {
  ProgramTrace trace{"QV_XFER", "004", QV_BUILD_STAMP, '1'};
  bool started = false;
  NioConnectionRecord* link = nullptr;
  CacheFolder folder;
  std::int32_t records = 0;  // the block of the records, once made
};

FetchState& fetchState() {
  static FetchState s;
  return s;
}

const DebugBlock* block() { return &fetchState().trace.block(); }

std::string errorText(std::string_view what, std::int32_t code) { return std::string(what) + signedDisplay(code, 9); }

// The times of the cached copy, or the open failure in the message when there is none.
void cachedTimes(const std::string& path, FileTransferRecord& request) {
  const std::int32_t access = GENERIC_READ, share = FILE_SHARE_READ, disposition = OPEN_EXISTING,
                     flags = FILE_ATTRIBUTE_NORMAL, noTemplate = 0;
  const std::int32_t handle = win::item(
      win::createFile(*block(), path.c_str(), access, share, nullptr, disposition, flags, noTemplate));
  if (handle == 0 || handle == -1) {
    setText(request.FT_MESSAGE, errorText("Open INPUT failed; I/O error: ", win::getLastError(*block())));
    return;
  }
  win::getFileTime(*block(), handle, request.FT_CREATION_TIME, request.FT_LAST_ACCESS_TIME,
                   request.FT_LAST_WRITE_TIME);
  win::closeHandle(*block(), handle);
}

// The local copy as the answer writes it.
class LocalCopy {
 public:
  explicit LocalCopy(std::string path) : path_(std::move(path)) {}
  ~LocalCopy() { close(); }
  bool open() const { return handle_ != 0; }
  bool failed() const { return failed_; }

  void write(const void* data, std::int32_t length) {
    if (failed_) return;
    if (!open() && !create()) return;
    std::int32_t written = 0;
    const bool ok = win::writeFile(*block(), handle_, data, length, &written, nullptr);
    if (!ok || written != length) fail("Write error: ");
  }
  // The file's times from the answer; a file of no bytes is made here, so that no stale copy stays.
  void finish(const FileTransferRecord& answer) {
    if (!open() && !create()) return;
    win::setFileTime(*block(), handle_, answer.FT_CREATION_TIME, answer.FT_LAST_ACCESS_TIME,
                     answer.FT_LAST_WRITE_TIME);
    close();
  }
  void remove() {
    close();
    win::deleteFile(*block(), path_.data());
  }

 private:
  bool create() {
    const std::int32_t access = GENERIC_WRITE, share = FILE_SHARE_WRITE, disposition = CREATE_ALWAYS,
                       flags = FILE_ATTRIBUTE_NORMAL, noTemplate = 0;
    const std::int32_t handle = win::item(
        win::createFile(*block(), path_.c_str(), access, share, nullptr, disposition, flags, noTemplate));
    if (handle == 0 || handle == -1) {
      fail("Open OUTPUT failed; I/O error: ");
      return false;
    }
    handle_ = handle;
    return true;
  }
  void fail(std::string_view what) {
    message_ = errorText(what, win::getLastError(*block()));
    failed_ = true;
  }
  void close() {
    if (handle_ == 0) return;
    win::closeHandle(*block(), handle_);
    handle_ = 0;
  }
  std::string path_;
  std::int32_t handle_ = 0;
  bool failed_ = false;
  std::string message_;
};

// The fixed block of the records, made by the first fetch and kept for the next ones: a block this
// large comes as fresh pages of the system each time, which the receive then has to fault in.
char* recordBlock() {
  std::int32_t& handle = fetchState().records;
  if (handle == 0) handle = win::item(win::globalAlloc(*block(), 0, kRecordRoom));
  return reinterpret_cast<char*>(static_cast<std::uintptr_t>(handle));
}

bool sendRequest(NioConnectionRecord& link, char* records, const FileTransferRecord& request) {
  ProgramTrace& trace = fetchState().trace;
  std::memcpy(records, kind::kFileRequest, kKindLength);
  std::memcpy(records + kKindLength, &request, sizeof request);
  trace.line("Sending file request", TraceValue::number(sizeof request));
  trace.line("FILE-REQ (payload/package/TcpSize) ", TraceValue::number(sizeof request),
             TraceValue::number(kRequestLength), TraceValue::number(kRequestLength + kFrameHeader),
             TraceValue::text(kind::kFileRequest));
  link.NIO_LENGTH = kRequestLength;
  nioCall(link, NioCode::SendRecord, records);
  if (link.NIO_RETURN_CODE == 0) return true;
  trace.line("Send-Failed:", TraceValue::text(std::string_view(link.NIO_MESSAGE, 23)));
  return false;
}

// One record of the answer; its payload length, below 0 for a record shorter than its kind. The
// link's return code tells a failed receive.
std::int32_t receive(NioConnectionRecord& link, char* records) {
  ProgramTrace& trace = fetchState().trace;
  link.NIO_LENGTH = kRecordRoom;
  nioCall(link, NioCode::ReceiveRecord, records);
  if (link.NIO_RETURN_CODE != 0) {
    trace.line("Recv-Failed:", TraceValue::text(std::string_view(link.NIO_MESSAGE, 23)));
    return -1;
  }
  const std::int32_t payload = link.NIO_LENGTH - kFrameHeader - kKindLength;
  trace.line("FILE-RECV(payload/package/TcpSize) ", TraceValue::number(payload),
             TraceValue::number(link.NIO_LENGTH - kFrameHeader), TraceValue::number(link.NIO_LENGTH),
             TraceValue::text(std::string_view(records, payload >= 0 ? kKindLength : 0)));
  return payload;
}

// Takes the answer until its "FE". Records of other kinds are skipped, within a bound, so that the
// link stays in step; a copy that did not come whole is removed rather than kept as the file.
std::int32_t takeAnswer(NioConnectionRecord& link, char* records, LocalCopy& copy) {
  for (int stray = 0; stray <= kStrayBound;) {
    const std::int32_t payload = receive(link, records);
    if (link.NIO_RETURN_CODE != 0) {
      if (copy.open()) copy.remove();
      return kLinkBroken;
    }
    // A record too short for its kind is as stray as one of another kind.
    if (payload >= 0 && std::memcmp(records, kind::kFileBlock, kKindLength) == 0) {
      copy.write(records + kKindLength, payload);
      continue;
    }
    if (payload < 0 || std::memcmp(records, kind::kFileEnd, kKindLength) != 0) {
      ++stray;
      continue;
    }
    FileTransferRecord answer{};
    std::memcpy(&answer, records + kKindLength, std::min<std::size_t>(std::max(payload, 0), sizeof answer));
    if (answer.FT_STATUS == 'F') {
      copy.remove();
      return kNotReadable;
    }
    if (copy.failed()) {
      copy.remove();
      return kLocalFailure;
    }
    if (answer.FT_STATUS == 'S' && !copy.open()) return kFetched;
    copy.finish(answer);
    if (copy.failed()) {
      copy.remove();
      return kLocalFailure;
    }
    return kFetched;
  }
  if (copy.open()) copy.remove();
  return kOutOfStep;
}

std::int32_t fetch(char* fileName) {
  FetchState& s = fetchState();
  if (s.folder.status != 0 || s.link == nullptr) return kNoCacheFolder;
  const std::string remote(untilNul(fileName, kNameWidth));
  const std::optional<std::string> local = cachePath(s.folder, remote);
  if (!local) {
    s.trace.line("Name refused (Length)", TraceValue::number(static_cast<std::int64_t>(remote.size())));
    return kNameRefused;
  }
  FileTransferRecord request;
  std::memset(&request, 0, sizeof request);
  request.FT_STATUS = ' ';
  std::memset(request.FT_MESSAGE, ' ', sizeof request.FT_MESSAGE);
  cachedTimes(*local, request);
  std::memcpy(request.FT_FILE_NAME, fileName, kNameWidth);
  std::memset(fileName, 0, kNameWidth);
  std::memcpy(fileName, local->data(), local->size());

  char* const records = recordBlock();
  if (records == nullptr) return kNoMemory;
  if (!sendRequest(*s.link, records, request)) return kRequestNotSent;
  LocalCopy copy(*local);
  return takeAnswer(*s.link, records, copy);
}

}  // namespace
}  // namespace qv::net

extern "C" std::int32_t QV_XFER(const std::uint32_t* connection, char* fileName) try {
  using namespace qv::net;
  FetchState& s = fetchState();
  if (!s.started) {
    s.started = true;
    s.trace.registerOnce();
    s.link = reinterpret_cast<NioConnectionRecord*>(static_cast<std::uintptr_t>(*connection));
    s.folder = prepareCacheFolder(s.trace);
  }
  const std::int32_t status = fetch(fileName);
  s.trace.line("Fetch ended (Status)", qv::TraceValue::number(status));
  return status;
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QV_XFER);
  return qv::net::kNoMemory;
}
