// Wrappers of the window-message calls. Their result lines name the message from the
// message-name table and carry the window, the message and its parameters.
#include <array>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/trace/message_names.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// Looks the message up for a result line; a found message also sets the current mark.
const qv::MessageName* lookUp(std::int32_t message) {
  const qv::MessageName* entry = qv::findMessage(message);
  if (entry) qv::winapi::wrapperState().messageMark = entry->noiseClass;
  return entry;
}

// The label: a fixed head, then the message's name (cut to fill the label) or "WM_OTHER", with a
// four-character caption over its tail.
void messageLabel(Frame& f, std::string_view head, const qv::MessageName* entry, std::string_view tail) {
  std::string text(head);
  text += entry ? entry->name : "WM_OTHER";
  f.label(text);
  std::memcpy(f.record().LABEL + sizeof f.record().LABEL - 4, tail.data(), 4);
}

// Captions in the last three characters of value fields 1 to 4, just before the value they name.
using Captions = std::array<std::string_view, 4>;
constexpr Captions kSentCaptions = {"Ms-", "wP-", "lP-", "Rc:"};
constexpr Captions kRetrievedCaptions = {"Ms_", "wP_", "lP_", "Rc:"};
constexpr Captions kDispatchedCaptions = {"Ms!", "wP!", "lP!", "RC!"};

void captions(Frame& f, const Captions& names, bool withResult) {
  for (int n = 1; n <= (withResult ? 4 : 3); ++n) {
    std::span<char> field = qv::valueField(f.record(), n);
    std::memcpy(field.data() + field.size() - 3, names[n - 1].data(), 3);
  }
}

void messageValues(Frame& f, const MSG& m) {
  f.value(1, TraceValue::hex(qv::winapi::resultItem(m.hwnd)));
  f.value(2, TraceValue::hex(static_cast<std::int32_t>(m.message)));
  f.value(3, TraceValue::hex(static_cast<std::int32_t>(m.wParam)));
  f.value(4, TraceValue::hex(static_cast<std::int32_t>(m.lParam)));
}

// Values are written before the captions: a caption stands after the 11 characters of a value.
void traceMessageLine(Frame& f, std::string_view head, const MSG& m, std::string_view tail,
                      const Captions& names, const TraceValue& result, bool withResult) {
  messageValues(f, m);
  if (withResult) f.value(5, result);
  messageLabel(f, head, lookUp(static_cast<std::int32_t>(m.message)), tail);
  captions(f, names, withResult);
  f.write();
}

MSG messageOf(const std::int32_t* hwnd, const std::int32_t* message, const std::int32_t* wparam,
              std::int32_t lparam) {
  MSG m{};
  m.hwnd = qv::winapi::handleOf<HWND>(*hwnd);
  m.message = static_cast<UINT>(*message);
  m.wParam = static_cast<WPARAM>(*wparam);
  m.lParam = lparam;
  return m;
}

void send(Frame& f, std::string_view nameText, const std::int32_t* hwnd, const std::int32_t* message,
          const std::int32_t* wparam, std::int32_t lparam, std::int32_t* result) {
  const LRESULT r = f.callOut([&] {
    return SendMessageA(qv::winapi::handleOf<HWND>(*hwnd), static_cast<UINT>(*message),
                        static_cast<WPARAM>(*wparam), lparam);
  });
  if (f.tracing()) {
    const MSG m = messageOf(hwnd, message, wparam, lparam);
    messageValues(f, m);
    f.value(5, TraceValue::hex(static_cast<std::int32_t>(r)));
    messageLabel(f, std::string(nameText) + " ", lookUp(*message), " hW-");
    captions(f, kSentCaptions, true);
    f.write();
  }
  *result = static_cast<std::int32_t>(r);
}

}  // namespace

extern "C" void QX_GETMESSAGE(const DebugBlock* caller, void* message, const std::int32_t* hwnd,
                              const std::int32_t* first, const std::int32_t* last, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETMESSAGE);
  *result = f.call<&GetMessageA>(message, hwnd, first, last);
  if (!f.tracing()) return;
  const MSG& m = *static_cast<const MSG*>(message);
  const qv::MessageName* entry = qv::findMessage(static_cast<std::int32_t>(m.message));
  // Frequent messages (mouse moves, cursor tests) would drown the log.
  if (!entry || entry->noiseClass != '1') {
    traceMessageLine(f, "GetMessage     ", m, " hW_", kRetrievedCaptions, TraceValue::number(*result), true);
  } else {
    lookUp(static_cast<std::int32_t>(m.message));
  }
  qv::blankRecord(f.record());
  if (*result == 0) {
    f.label(">GetMessage    0 (QUIT)");
    f.write();
  } else if (*result == -1) {
    f.label(">GetMessage   -1 (ERROR)");
    f.keepWindowsError();
  }
}

extern "C" void QX_PEEKMESSAGE(const DebugBlock* caller, void* message, const std::int32_t* hwnd,
                               const std::int32_t* first, const std::int32_t* last,
                               const std::int32_t* remove, std::int32_t* result) {
  Frame f(caller, Entry::QX_PEEKMESSAGE);
  *result = f.call<&PeekMessageA>(message, hwnd, first, last, remove);
  if (!f.tracing() || *result == 0) return;
  const MSG& m = *static_cast<const MSG*>(message);
  const qv::MessageName* entry = qv::findMessage(static_cast<std::int32_t>(m.message));
  if (entry && entry->noiseClass == '1') {
    lookUp(static_cast<std::int32_t>(m.message));
    return;
  }
  traceMessageLine(f, "PeekMessage ", m, " hW_", kRetrievedCaptions, {}, false);
}

extern "C" void QX_POSTMESSAGE(const DebugBlock* caller, const std::int32_t* hwnd,
                               const std::int32_t* message, const std::int32_t* wparam,
                               const std::int32_t* lparam, std::int32_t* result) try {
  Frame f(caller, Entry::QX_POSTMESSAGE);
  f.preCall("PostMessage");
  const std::int32_t r = f.call<&PostMessageA>(hwnd, message, wparam, lparam);
  if (f.tracing()) {
    traceMessageLine(f, "PostMessage     ", messageOf(hwnd, message, wparam, *lparam), " hW-", kSentCaptions,
                     TraceValue::number(r), true);
  }
  *result = r;
  if (r == 0) {
    f.label(">PostMessage failed!");
    f.keepWindowsError();
  }
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_POSTMESSAGE);
}

extern "C" void QX_POSTQUITMESSAGE(const DebugBlock* caller, const std::int32_t* exitCode) {
  Frame f(caller, Entry::QX_POSTQUITMESSAGE);
  f.preCall("PostQuitMessage");
  f.call<&PostQuitMessage>(exitCode);
}

// lParam is the address of the caller's fifth item: a record, a text or a 4-byte value that the
// message expects by address.
extern "C" void QX_SENDMESSAGE(const DebugBlock* caller, const std::int32_t* hwnd,
                               const std::int32_t* message, const std::int32_t* wparam, void* lparam,
                               std::int32_t* result) try {
  Frame f(caller, Entry::QX_SENDMESSAGE);
  f.preCall("SendMessage");
  send(f, "SendMessage", hwnd, message, wparam, qv::winapi::resultItem(lparam), result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SENDMESSAGE);
}

extern "C" void QX_SENDMESSAGEBYCONTENT(const DebugBlock* caller, const std::int32_t* hwnd,
                                        const std::int32_t* message, const std::int32_t* wparam,
                                        const std::int32_t* lparam, std::int32_t* result) try {
  Frame f(caller, Entry::QX_SENDMESSAGEBYCONTENT);
  f.preCall("SendMessageByContent");
  send(f, "SendMessageByC", hwnd, message, wparam, *lparam, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SENDMESSAGEBYCONTENT);
}

extern "C" void QX_ISDIALOGMESSAGE(const DebugBlock* caller, const std::int32_t* dialog, void* message,
                                   std::int32_t* result) {
  Frame f(caller, Entry::QX_ISDIALOGMESSAGE);
  const MSG& m = *static_cast<const MSG*>(message);
  if (f.tracing()) {
    f.value(2, TraceValue::hex(*dialog));
    f.value(3, TraceValue::hex(qv::winapi::resultItem(m.hwnd)));
    f.preCall("IsDialogMessage     (hDlg/hWndMsg)");
  }
  *result = f.call<&IsDialogMessageA>(dialog, message);
  if (!f.tracing()) return;
  traceMessageLine(f, "IsDialogMessage ", m, " hW-", kSentCaptions, TraceValue::number(*result), true);
}

// Frequent and timer messages (marks "1" and "2") get no result line. A message that the table
// does not hold, a registered one for instance, is named "WM_OTHER" and always traced.
extern "C" void QX_DISPATCHMESSAGE(const DebugBlock* caller, const void* message, std::int32_t* result) {
  Frame f(caller, Entry::QX_DISPATCHMESSAGE);
  f.preCall("DispatchMessage");
  *result = static_cast<std::int32_t>(f.call<&DispatchMessageA>(message));
  if (!f.tracing()) return;
  const MSG m = qv::winapi::recordOf<MSG>(message);
  const qv::MessageName* entry = lookUp(static_cast<std::int32_t>(m.message));
  if (entry && entry->noiseClass != '0') return;
  traceMessageLine(f, "DispatchMessage ", m, " hW!", kDispatchedCaptions, TraceValue::number(*result), true);
}
