// Services 1001, 1002 and 1003: a block of the caller's bytes put on the clipboard, the clipboard's
// block copied into the caller's area, or a test for it, under a clipboard format named by the caller.
#include "runtime/winapi/services/service_rows.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv::services {
namespace {

constexpr std::size_t kPiece = 32000;
constexpr std::size_t kTracedMessage = 80;

// The trace labels of a service: its line on every call and the line of its own failures.
struct Labels {
  std::string_view call;
  std::string_view failure;
};
constexpr Labels kPutLabels = {"FUNC-CLIPBOARD-PUT  (Type/Size/ID)", "Copy to Clipboard failed:"};
constexpr Labels kGetLabels = {"FUNC-CLIPBOARD-GET  (Type/Size/ID)", "Paste from Clipboard failed:"};
constexpr Labels kTestLabels = {"FUNC-CLIPBOARD-TEST (Type/Size/ID)", "Clipboard format not available:"};

constexpr std::string_view kSourceTooSmall =
    "FUNC-CLIPBOARD-PUT source buffer is smaller than specified CLIPBOARD-BUFFER-SIZE.";
constexpr std::string_view kTargetTooSmall =
    "FUNC-CLIPBOARD-GET target buffer is smaller than specified CLIPBOARD-BUFFER-SIZE.";
constexpr std::string_view kUnreadable = "Clipboard memory cannot be read.";
constexpr std::string_view kNotThere = "FUNC-CLIPBOARD-TEST clipboard does not contain data of specified format.";

ClipboardRecord& clipboardRecord(ServiceCall& call) {
  return call.buffer<ClipboardRecord>(0);
}

const DebugBlock* blockOf(ServiceCall& call) {
  return &call.trace.block();
}

// The name up to its first X'00', without the blanks and control characters that end it.
std::string formatName(const ClipboardRecord& r) {
  std::string_view name(r.CLIPBOARD_FORMAT_NAME, sizeof r.CLIPBOARD_FORMAT_NAME);
  while (!name.empty() && static_cast<unsigned char>(name.back()) <= 0x20) name.remove_suffix(1);
  return std::string(untilNul(name.data(), name.size()));
}

// The same name gives the same format id in every program of the desktop.
std::int32_t registeredFormat(ServiceCall& call, const std::string& name) {
  std::int32_t id = 0;
  QX_REGISTERCLIPBOARDFORMAT(blockOf(call), name.c_str(), &id);
  return id;
}

// One of the services' own failures: status 0, code 0, the message, and a trace line with it.
Outcome ownFailure(ServiceCall& call, const Labels& labels, std::string_view message) {
  if (call.trace.on()) {
    LogRecord& line = call.trace.record();
    blankRecord(line);
    setLabel(line, labels.failure);
    setText(std::span<char>(valueArea(line), kTracedMessage), message.substr(0, kTracedMessage));
    writeLine(line, call.trace.block(), {});
  }
  call.record.ERROR_CODE = 0;
  return fail(call, message);
}

// A Windows call failed: the common end reports the error its wrapper kept.
Outcome windowsFailure(ServiceCall& call) {
  call.record.STATUS = 0;
  return Outcome::Done;
}

void copyInPieces(void* to, const void* from, std::size_t size) {
  auto* target = static_cast<char*>(to);
  const auto* source = static_cast<const char*>(from);
  for (std::size_t done = 0; done < size; done += kPiece) {
    std::memcpy(target + done, source + done, std::min(kPiece, size - done));
  }
}

bool isBadRead(ServiceCall& call, const void* area, std::int32_t size) {
  std::int32_t bad = 0;
  QX_ISBADREADPTR(blockOf(call), area, &size, &bad);
  return bad != 0;
}

// The clipboard opened for the caller's window, closed again when the service ends.
class HeldClipboard {
 public:
  HeldClipboard(const DebugBlock* block, std::int32_t owner) : block_(block) {
    std::int32_t opened = 0;
    QX_OPENCLIPBOARD(block_, &owner, &opened);
    opened_ = opened != 0;
  }
  ~HeldClipboard() {
    if (!opened_) return;  // closing a clipboard another program holds would replace the kept error
    std::int32_t closed = 0;
    QX_CLOSECLIPBOARD(block_, &closed);
  }
  HeldClipboard(const HeldClipboard&) = delete;
  HeldClipboard& operator=(const HeldClipboard&) = delete;
  bool opened() const { return opened_; }

 private:
  const DebugBlock* block_;
  bool opened_ = false;
};

// A global memory block of a put: freed unless the clipboard has taken it.
class PutBlock {
 public:
  PutBlock(const DebugBlock* block, std::int32_t size) : block_(block) {
    const std::int32_t movableZeroed = GMEM_MOVEABLE | GMEM_ZEROINIT;
    QX_GLOBALALLOC(block_, &movableZeroed, &size, &handle_);
  }
  ~PutBlock() {
    if (handle_ == 0) return;
    std::int32_t result = 0;
    QX_GLOBALFREE(block_, &handle_, &result);
  }
  PutBlock(const PutBlock&) = delete;
  PutBlock& operator=(const PutBlock&) = delete;
  std::int32_t* handle() { return &handle_; }
  void givenAway() { handle_ = 0; }

 private:
  const DebugBlock* block_;
  std::int32_t handle_ = 0;
};

// The memory behind a global block, locked while the service copies, unlocked when it ends.
class LockedBlock {
 public:
  LockedBlock(const DebugBlock* block, const std::int32_t* handle) : block_(block), handle_(handle) {
    QX_GLOBALLOCK(block_, handle_, &address_);
  }
  ~LockedBlock() {
    if (!address_) return;
    std::int32_t result = 0;
    QX_GLOBALUNLOCK(block_, handle_, &result);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  void* address() const { return address_; }

 private:
  const DebugBlock* block_;
  const std::int32_t* handle_;
  void* address_ = nullptr;
};

}  // namespace

// A size of 0 or less puts nothing and leaves the clipboard as it is.
Outcome clipboardPutService(ServiceCall& call) {
  const ClipboardRecord& r = clipboardRecord(call);
  const std::string name = formatName(r);
  std::int32_t format = registeredFormat(call, name);
  const std::int32_t size = r.CLIPBOARD_BUFFER_SIZE;
  call.trace.line(kPutLabels.call, TraceValue::text(name), TraceValue::number(size), TraceValue::number(format));
  if (size <= 0) return Outcome::Done;
  // A name that gives no format ends the put before the clipboard is emptied.
  if (format == 0) return windowsFailure(call);
  const void* source = call.buffers[1];
  if (isBadRead(call, source, size)) return ownFailure(call, kPutLabels, kSourceTooSmall);

  PutBlock memory(blockOf(call), size);
  if (*memory.handle() == 0) return windowsFailure(call);
  {
    const LockedBlock locked(blockOf(call), memory.handle());
    if (!locked.address()) return windowsFailure(call);
    copyInPieces(locked.address(), source, static_cast<std::size_t>(size));
  }
  const HeldClipboard clipboard(blockOf(call), r.CLIPBOARD_OWNER);
  if (!clipboard.opened()) return windowsFailure(call);
  std::int32_t emptied = 0, placed = 0;
  QX_EMPTYCLIPBOARD(blockOf(call), &emptied);
  if (emptied == 0) return windowsFailure(call);
  QX_SETCLIPBOARDDATA(blockOf(call), &format, memory.handle(), &placed);
  if (placed == 0) return windowsFailure(call);
  memory.givenAway();
  return Outcome::Done;
}

// A format the clipboard does not hold changes nothing; data larger than the room leaves its size
// in the record, so that the caller can come again with a larger area.
Outcome clipboardGetService(ServiceCall& call) {
  ClipboardRecord& r = clipboardRecord(call);
  const std::string name = formatName(r);
  const std::int32_t format = registeredFormat(call, name);
  std::int32_t room = r.CLIPBOARD_BUFFER_SIZE;
  call.trace.line(kGetLabels.call, TraceValue::text(name), TraceValue::number(room), TraceValue::number(format));
  void* target = call.buffers[1];
  std::int32_t bad = 0;
  QX_ISBADWRITEPTR(blockOf(call), target, &room, &bad);
  if (bad != 0) return ownFailure(call, kGetLabels, kTargetTooSmall);
  std::int32_t available = 0;
  QX_ISCLIPBOARDFORMATAVAILABLE(blockOf(call), &format, &available);
  if (available == 0) return Outcome::Done;

  const HeldClipboard clipboard(blockOf(call), r.CLIPBOARD_OWNER);
  if (!clipboard.opened()) return windowsFailure(call);
  std::int32_t data = 0, size = 0;
  QX_GETCLIPBOARDDATA(blockOf(call), &format, &data);
  if (data != 0) QX_GLOBALSIZE(blockOf(call), &data, &size);
  r.CLIPBOARD_DATA_SIZE = size;
  if (data == 0) return windowsFailure(call);
  if (size > room) return ownFailure(call, kGetLabels, kTargetTooSmall);
  const LockedBlock locked(blockOf(call), &data);
  if (!locked.address()) return windowsFailure(call);
  if (isBadRead(call, locked.address(), size)) return ownFailure(call, kGetLabels, kUnreadable);
  copyInPieces(target, locked.address(), static_cast<std::size_t>(size));
  return Outcome::Done;
}

Outcome clipboardTestService(ServiceCall& call) {
  const std::string name = formatName(clipboardRecord(call));
  const std::int32_t format = registeredFormat(call, name);
  call.trace.line(kTestLabels.call, TraceValue::text(name));
  std::int32_t available = 0;
  QX_ISCLIPBOARDFORMATAVAILABLE(blockOf(call), &format, &available);
  if (available == 0) return ownFailure(call, kTestLabels, kNotThere);
  return Outcome::Done;
}

}  // namespace qv::services
