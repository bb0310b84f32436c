// The clipboard commands over the model's block entries: a block of the marked controls built in
// a global memory block of exactly the size it needs, handed to the clipboard or a boilerplate
// file; a block from the clipboard or a file inserted whole or refused with the panel untouched.
#include "editor/design/clipboard_commands.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "editor/design/window/design_events.h"
#include "editor/model/boilerplate.h"
#include "editor/model/clipboard_entries.h"
#include "editor/model/clipboard_transfer.h"
#include "editor/model/control_records.h"
#include "editor/model/event_ids.h"
#include "editor/model/store_results.h"
#include "editor/model/whole_paste.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"
#include "runtime/entries/win.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

constexpr std::int16_t kDelete = 31, kCopy = 32, kPaste = 33, kCopyToFile = 337, kPasteFromFile = 338,
                       kPasteAtMouse = 7004, kCopyOne = 8231, kDeleteOne = 8233;
// GMEM_MOVEABLE and GMEM_ZEROINIT.
constexpr std::int32_t kBufferFlags = 0x42;
constexpr std::int32_t kNoAnchor = 999999999;

constexpr std::string_view kNotDeleted = "Some controls not deleted. Remove LOCK or ARRAY definition first...";
constexpr std::string_view kArrayPasted = "Array elements will be pasted as individual fields!";

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QVE-EDIT");
  return registered(t);
}
const DebugBlock& block() { return trace().block(); }

int controlCount(const ClipboardCall& call) {
  return std::clamp<int>(call.model.header->P2_CONTROL_COUNT, 0, model::kControlLimit);
}
model::ControlRecord& controlOf(const ClipboardCall& call, int n) { return model::control(*call.model.controls, n); }
bool anyMarked(const ClipboardCall& call) {
  for (int n = 1; n <= controlCount(call); ++n)
    if (controlOf(call, n).CTL_SELECTED == 'Y') return true;
  return false;
}

void repaint(const ClipboardCall& call) {
  win::invalidateRect(block(), call.designWindow, nullptr, TRUE);
  win::updateWindow(block(), call.designWindow);
}

void clearSelection(const ClipboardCall& call) {
  bool marked = false;
  for (int n = 1; n <= controlCount(call); ++n) {
    model::ControlRecord& r = controlOf(call, n);
    if (r.CTL_SELECTED != '\0') marked = true;
    r.CTL_SELECTED = '\0';
  }
  if (marked) repaint(call);
}

// The design panel's message text, shown in the notice box of these commands when it is not blank.
void showMessage(const ClipboardCall& call) {
  const std::string text(trimmed(untilNul(call.designPanel->MESSAGE_TEXT, sizeof call.designPanel->MESSAGE_TEXT)));
  if (text.empty()) return;
  wapi::messageBox({.caption = "Notice:   ",
                    .lines = {text},
                    .buttons = services::kButtonsOk,
                    .icon = services::kIconExclamation,
                    .owner = call.session->SESSION_WINDOW});
  setText(call.designPanel->MESSAGE_TEXT, "");
}

// DR-CLIP-HANDLE's block while one command fills or reads it: allocated zeroed at exactly the size
// asked, locked, and unlocked and freed when the command is done with it.
class ClipBuffer {
 public:
  ClipBuffer(DesignRecord& d, std::int32_t size) : d_(d) {
    release();
    if (size <= 0) return;
    d_.DR_CLIP_HANDLE = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(win::globalAlloc(block(), kBufferFlags, size)));
    if (d_.DR_CLIP_HANDLE == 0) return;
    address_ = static_cast<std::uint8_t*>(win::globalLock(block(), d_.DR_CLIP_HANDLE));
    if (address_ != nullptr) size_ = static_cast<std::size_t>(size);
  }
  ~ClipBuffer() { release(); }
  ClipBuffer(const ClipBuffer&) = delete;
  ClipBuffer& operator=(const ClipBuffer&) = delete;

  explicit operator bool() const { return address_ != nullptr; }
  std::span<std::uint8_t> bytes() const { return {address_, size_}; }

 private:
  void release() {
    if (d_.DR_CLIP_HANDLE == 0) return;
    if (address_ != nullptr) win::globalUnlock(block(), d_.DR_CLIP_HANDLE);
    d_.DR_CLIP_FREE_RESULT =
        static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(win::globalFree(block(), d_.DR_CLIP_HANDLE)));
    d_.DR_CLIP_HANDLE = 0;
    address_ = nullptr;
    size_ = 0;
  }

  DesignRecord& d_;
  std::uint8_t* address_ = nullptr;
  std::size_t size_ = 0;
};

// The block of the marked controls in the buffer; an empty buffer when none is marked, when the
// buffer was not obtained, or when the block did not fit (the model has said so), so that nothing
// of a broken block goes on.
std::unique_ptr<ClipBuffer> builtBlock(const ClipboardCall& call) {
  if (!anyMarked(call)) return nullptr;
  const model::PanelRecords& m = call.model;
  std::int32_t size = 0;
  model::withRecords(m, model::QVE_CALC_CLIP_SIZE, size);
  if (size <= 0) return nullptr;
  auto buffer = std::make_unique<ClipBuffer>(*call.design, size);
  if (!*buffer) return nullptr;
  const std::int16_t rc = model::withRecords(m, model::QVE_COPY_TO_CLIP, buffer->bytes());
  trace().line("Clipboard block built (Size/Rc)", TraceValue::number(size), TraceValue::number(rc));
  if (rc != model::kDone) return nullptr;
  return buffer;
}

// False when marked controls could not be put on the clipboard.
bool copySelection(const ClipboardCall& call) {
  if (!anyMarked(call)) return true;
  const std::unique_ptr<ClipBuffer> buffer = builtBlock(call);
  if (buffer != nullptr && model::putClipboardBlock(model::kControlsFormat, call.designWindow, buffer->bytes()))
    return true;
  QVE_XMSG(messageLines("QVE-EDIT", "The controls could not be put on the clipboard."));
  return false;
}

// A block inserted at the point with all its controls, or refused whole: the box names where it
// came from. Pasted array elements become single fields, with the notice.
void insertBlock(const ClipboardCall& call, std::span<const std::uint8_t> data, model::PastePoint point,
                 std::string_view from) {
  const model::PanelRecords& m = call.model;
  DesignState& s = call.design->DR_DESIGN_STATE;
  s.DS_FIRST_NEW_CONTROL = static_cast<std::int16_t>(controlCount(call) + 1);
  s.DS_SELECTION_LEFT = s.DS_SELECTION_TOP = kNoAnchor;
  // The automatic ids start again from the panel's highest.
  static model::EventIdCounters counters;
  counters = {};
  model::withRecords(m, model::QVE_GVNT_POINT, counters);
  const std::int16_t rc = model::pasteControlsWhole(m, data, point);
  trace().line("Clipboard block inserted (Size/Rc)", TraceValue::number(static_cast<std::int64_t>(data.size())),
               TraceValue::number(rc));
  if (rc == model::kWrongBlock || rc == model::kBlockCut) {
    QVE_XMSG(messageLines("QVE-EDIT", std::string(from) + " holds no whole block of controls;",
                                        "nothing was pasted."));
    return;
  }
  if (rc != model::kDone) {
    QVE_XMSG(messageLines("QVE-EDIT", "The panel has no room for these controls;", "nothing was pasted."));
    return;
  }
  if (controlCount(call) < s.DS_FIRST_NEW_CONTROL) return;
  setText(call.designPanel->MESSAGE_TEXT, "");
  for (int n = s.DS_FIRST_NEW_CONTROL; n <= controlCount(call); ++n) {
    model::ControlRecord& r = controlOf(call, n);
    if (model::arrayOf(r) != 0) {
      model::arrayOf(r) = 0;
      model::lockOf(r) = '\0';
      model::bindGroupOf(r) = 0;
      setText(call.designPanel->MESSAGE_TEXT, kArrayPasted);
    }
    s.DS_SELECTION_LEFT = std::min(s.DS_SELECTION_LEFT, static_cast<std::int32_t>(r.P2_C_X));
    s.DS_SELECTION_TOP = std::min(s.DS_SELECTION_TOP, static_cast<std::int32_t>(r.P2_C_Y));
  }
  showMessage(call);
  win::postMessage(block(), call.designWindow, PrivateMessage::kControlAdd, 0, 0);
}

void paste(const ClipboardCall& call, model::PastePoint point) {
  clearSelection(call);
  if (!model::clipboardHoldsBlock(model::kControlsFormat, call.designWindow)) return;
  // The data's true size goes on with it; a size no block has is refused before anything is taken.
  const std::vector<std::uint8_t> data = model::getClipboardBlock(model::kControlsFormat, call.designWindow);
  insertBlock(call, data, point, "The clipboard");
}

void copyToFile(const ClipboardCall& call) {
  const std::unique_ptr<ClipBuffer> buffer = builtBlock(call);
  if (buffer == nullptr) return;
  model::BoilerplateName name{};
  model::QVE_PUT_BOILERPLATE(buffer->bytes(), static_cast<std::int32_t>(buffer->bytes().size()), name, *call.session);
}

void pasteFromFile(const ClipboardCall& call) {
  clearSelection(call);
  model::BoilerplateName name{};
  std::int32_t size = 0;
  model::QVE_SIZE_BOILERPLATE(size, name, *call.session);
  if (size <= 0) return;  // none chosen, or a box has said what is wrong with the file
  const ClipBuffer buffer(*call.design, size);
  if (!buffer) return;
  if (model::QVE_GET_BOILERPLATE(buffer.bytes(), size, name, *call.session) != model::kBoilerplateDone) return;
  insertBlock(call, buffer.bytes(), {0, 0}, "The boilerplate file");
}

// Walked from the last control, so that the numbers not yet visited stay valid; locked controls
// and array elements stay, marked, and one notice says so. Nothing is deleted whose copy could not
// be put on the clipboard.
void deleteSelection(const ClipboardCall& call) {
  if (!copySelection(call)) return;
  setText(call.designPanel->MESSAGE_TEXT, "");
  DesignState& s = call.design->DR_DESIGN_STATE;
  for (int n = controlCount(call); n >= 1; --n) {
    const model::ControlRecord& r = controlOf(call, n);
    if (r.CTL_SELECTED != 'Y') continue;
    if (model::isLocked(r) || model::arrayOf(r) > 0) {
      setText(call.designPanel->MESSAGE_TEXT, kNotDeleted);
      continue;
    }
    s.DS_CONTROL_INDEX = static_cast<std::int16_t>(n);
    designEventStep({kDeleteOne, call.model, call.design, call.profile, call.designWindow});
  }
  s.DS_CONTROL_INDEX = 0;
  repaint(call);
  showMessage(call);
}

}  // namespace

bool clipboardCommand(const ClipboardCall& call, std::int16_t event) {
  switch (event) {
    case kDelete:
      deleteSelection(call);
      return true;
    case kCopy:
      copySelection(call);
      return true;
    case kCopyOne: {
      // The control of the context menu alone.
      const std::int16_t n = call.design->DR_DESIGN_STATE.DS_CONTROL_INDEX;
      if (!model::isControl(*call.model.header, n)) return true;
      clearSelection(call);
      controlOf(call, n).CTL_SELECTED = 'Y';
      repaint(call);
      copySelection(call);
      return true;
    }
    case kPaste:
      paste(call, {0, 0});
      return true;
    case kPasteAtMouse: {
      const DesignState& s = call.design->DR_DESIGN_STATE;
      paste(call, {s.DS_MOUSE_X, s.DS_MOUSE_Y});
      return true;
    }
    case kCopyToFile:
      copyToFile(call);
      return true;
    case kPasteFromFile:
      pasteFromFile(call);
      return true;
    default:
      return false;
  }
}

}  // namespace qv::design
