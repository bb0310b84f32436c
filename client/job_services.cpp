// The job's forwarded services calls and its file requests, each within what the client allows.
#include "client/job_services.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "client/client_trace.h"
#include "common/byte_order.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "floor/qv_stub.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"

namespace qv::client {
namespace {

// Runs the services calls a job forwards and streams it the files it asks for, refusing both
// outside set limits. forwardedCall takes the announced lengths, then the record and its buffers,
// checks them against the service facts and the settings, and sends record and buffers back
// whether the call ran or was refused. Files chosen in a forwarded open dialog land in picked_,
// which answerFileRequest consults next to the configured folders, so a file outside those folders
// needs its dialog first. Paths are compared only after canonicalFileName and lowerCase. The
// settings come from an INI file beside the program.
constexpr int kBuffers = 6;
// Indexed like n, buffers and kLetters in forwardedCall; the entries are pointers to the arrays
// because JobLink::send takes its type as a reference to char[3].
constexpr const char (*kBufferKinds[kBuffers])[3] = {&kind::kServiceBufferA, &kind::kServiceBufferB,
                                                     &kind::kServiceBufferC, &kind::kServiceBufferD,
                                                     &kind::kServiceBufferE, &kind::kServiceBufferF};
constexpr char kLetters[] = "ABCDEF";
constexpr int kChosenPath = 4;  // buffer E of the open dialog: the chosen path
constexpr std::int32_t kAccessDenied = ERROR_ACCESS_DENIED;
constexpr std::int32_t kNotFound = ERROR_FILE_NOT_FOUND;
constexpr char kSection[] = "Client";

// Folds ASCII letters only, whatever the locale. Roots, picked files and requested paths all go
// through it, so they must keep sharing one folding.
std::string lowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The most a buffer of the code may carry, as the forwarding rule sends it; 0 for a code the rule
// never sends to the client.
std::uint32_t largestTravel(const services::ServiceFacts& facts, int buffer) {
  const services::TravelLength& t = facts.lengths[buffer];
  // The floor of 1 lets a buffer the service does not use still be announced with one byte: a
  // fixed length of 0 gives a limit of 1.
  return static_cast<std::uint32_t>(std::max<std::int32_t>(t.fixed() ? t.bytes : t.largest, 1));
}

// A null `facts`, for a code without an entry, counts as not forwarded; forwardedCall relies on
// this before it dereferences the pointer.
bool forwardedToClients(const services::ServiceFacts* facts) {
  return facts != nullptr &&
         (facts->rule == services::JobRule::Forwarded || facts->rule == services::JobRule::AlwaysForwarded);
}

// The code is padded to ten digits, so kNotFound (2) ends the text with "0000000002".
std::string errorText(std::string_view what, std::int32_t code) { return std::string(what) + zeroPadded(code, 10); }

}  // namespace

// Returns an empty string for each name it rejects, and callers must treat that as a refusal.
// "C:/data/../x.txt" becomes "C:\x.txt", while "C:\a.txt:s" is rejected for its second colon.
std::string canonicalFileName(std::string_view name) {
  if (name.empty() || name.size() >= MAX_PATH) return {};
  std::string text(name);
  std::replace(text.begin(), text.end(), '/', '\\');
  if (text.rfind("\\\\", 0) == 0) return {};  // UNC, "\\?\" and "\\.\" names
  char full[MAX_PATH], filePart[MAX_PATH];
  const std::int32_t size = sizeof full;
  std::int32_t n = 0;
  // Resolves "." and "..", so a prefix comparison in servable cannot be led out of a root. A
  // result that does not fit reports a length of at least `size`, which the next line rejects.
  QX_GETFULLPATHNAME(&clientBlock(), text.c_str(), &size, full, filePart, &n);
  if (n <= 0 || n >= size) return {};
  std::string path(full, static_cast<std::size_t>(n));
  // A colon after the drive's names an alternate stream; a device has no drive.
  if (path.size() < 3 || path[1] != ':' || path.find(':', 2) != std::string::npos || path.rfind("\\\\", 0) == 0)
    return {};
  return path;
}

// Compares the scheme with its "://", so case and surrounding blanks do not matter, but a longer
// scheme that merely begins with "http" does not pass.
bool webAddress(std::string_view address) {
  const std::string a = lowerCase(std::string(trimmed(address)));
  return a.rfind("http://", 0) == 0 || a.rfind("https://", 0) == 0;
}

void openPage(std::string_view setting) {
  const std::string page = clientSetting(setting);
  if (webAddress(page)) wapi::launch({.document = page, .verb = "open", .applicationType = "http"});
}

std::string clientSettingsFile() {
  char program[MAX_PATH] = {};
  const std::int32_t n = win::getModuleFileName(clientBlock(), 0, program, sizeof program);
  std::string folder(program, static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, MAX_PATH - 1)));
  // Keeps the trailing backslash. Without a backslash, npos + 1 wraps to 0 and the folder becomes
  // empty.
  folder.resize(folder.find_last_of('\\') + 1);
  return folder + "QVCLIENT.INI";
}

std::string clientSetting(std::string_view key) {
  return std::string(trimmed(wapi::iniGet(clientSettingsFile(), kSection, key, "").value));
}

// Splits at ";" and drops blank pieces: "C:\a; ;D:\b" gives two folders. They stay as written
// here; the JobServices constructor makes them canonical.
std::vector<std::string> servedFolders() {
  std::vector<std::string> folders;
  const std::string all = clientSetting("ServedFolders");
  std::string_view rest = all;
  while (!rest.empty()) {
    const auto end = rest.find(';');
    const std::string_view one = trimmed(rest.substr(0, end));
    if (!one.empty()) folders.emplace_back(one);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return folders;
}

std::set<int> allowedServices() {
  std::set<int> codes;
  const std::string text = clientSetting("AllowServices");
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(" ,;", at);
    const std::string one = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (const auto code = digitsValue(one)) codes.insert(static_cast<int>(*code));
    // Steps past one separator at a time, so "12, 40" yields "12", an empty piece and "40"; pieces
    // without a digits value add no code.
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return codes;
}

JobServices::JobServices(JobLink& link, const std::vector<std::string>& folders, const std::set<int>& allowed)
    : link_(link), allowed_(allowed) {
  for (const std::string& f : folders) {
    std::string root = canonicalFileName(f);
    // A folder without a canonical form is dropped, so nothing is served from it.
    if (root.empty()) continue;
    // The closing backslash makes the prefix test stop at a folder boundary: "c:\data\" does not
    // match "c:\database\x.txt".
    if (root.back() != '\\') root += '\\';
    roots_.push_back(lowerCase(root));
  }
}

void JobServices::notePicked(const std::vector<char>& chosen) {
  // One file, or a folder followed by the names picked in it, each ended by X'00'.
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < chosen.size() && chosen[at] != '\0';) {
    const std::size_t end = std::find(chosen.begin() + at, chosen.end(), '\0') - chosen.begin();
    parts.emplace_back(chosen.data() + at, end - at);
    at = end + 1;
  }
  // A single part is already the full path. The empty second part makes the loop below run once
  // and take parts[0] alone; "C:\pics", "a.jpg", "b.jpg" instead gives two joined paths.
  if (parts.size() == 1) parts.push_back({});
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string path = canonicalFileName(parts.size() == 2 && parts[1].empty() ? parts[0] : parts[0] + "\\" + parts[i]);
    if (!path.empty()) picked_.insert(lowerCase(path));
  }
}

// Expects a path from canonicalFileName. A root itself is not servable, since the path must be
// longer than the root it starts with.
bool JobServices::servable(const std::string& path) const {
  const std::string p = lowerCase(path);
  if (picked_.count(p) != 0) return true;
  return std::any_of(roots_.begin(), roots_.end(),
                     [&](const std::string& root) { return p.size() > root.size() && p.rfind(root, 0) == 0; });
}

// A command, an environment change, synthetic keys, and registry work outside the application's
// own key reach past the application: a job gets them only where the user's settings allow them.
bool JobServices::refusedByDefault(std::int16_t code, const std::vector<char>& b,
                                   const std::vector<char>& d) const {
  using namespace services;
  // A page of the web type is an address of the web, never a file that the browser would run.
  if (code == kFunctionLaunch && lowerCase(std::string(untilNul(b.data(), 100))) == "http" &&
      !webAddress(untilNul(d.data(), 1024)))
    return true;
  // For the registry codes, buffer B decides: when it starts with X'00' the call is not risky. The
  // web address rule above returns first, so allowing the launch code in the settings does not
  // lift it.
  const bool risky = code == kFunctionWinExec || code == kFunctionSetEnvironmentVariable ||
                     code == kFunctionKeyboardEvent ||
                     (code >= kFunctionExRegistryPut && code <= kFunctionExRegistryDeleteKey && b[0] != '\0');
  return risky && allowed_.count(code) == 0;
}

void JobServices::forwardedCall(std::string& refused) {
  const auto& lengths = *reinterpret_cast<const WinapiLengths*>(link_.payload());
  const std::uint32_t record = big32(lengths.RECORD_LENGTH);
  std::array<std::uint32_t, kBuffers> n{};
  for (int k = 0; k < kBuffers; ++k) n[k] = big32(lengths.BUFFER_LENGTH[k]);
  clientTrace().line("WinAPI lengths       (WA/WB/WC/WD) ", TraceValue::number(n[0]), TraceValue::number(n[1]),
                     TraceValue::number(n[2]), TraceValue::number(n[3]));
  // This has to precede the copies below: each n[k] is later the byte count read out of the link's
  // payload, which has room for kLargestPayload bytes.
  const bool fits = record == sizeof(WinapiRecord) &&
                    std::all_of(n.begin(), n.end(), [](std::uint32_t l) { return l <= kLargestPayload; });
  if (!fits) {
    refused = "The job's services call announced more than its records hold; the session was ended.";
    link_.state = SessionState::kStopping;
    return;
  }
  WinapiRecord call{};
  if (!link_.receive()) return;
  // `call` is a copy because the receives that follow overwrite the link's one buffer. If the
  // record came shorter, the rest reads as zeros, since receive clears what lies beyond it.
  std::memcpy(&call, link_.payload(), sizeof call);
  // Every buffer has at least the services' own room, whatever the job announced.
  std::array<std::vector<char>, kBuffers> buffers;
  for (int k = 0; k < kBuffers; ++k) {
    if (n[k] > 1) clientTrace().line(std::string("Allocate WinAPI ") + kLetters[k] + " buffer   (bytes) ", TraceValue::number(n[k]));
    buffers[k].assign(std::max<std::uint32_t>(n[k], kServiceBufferSize), '\0');
    if (!link_.receive()) return;
    std::memcpy(buffers[k].data(), link_.payload(), n[k]);
  }
  const services::ServiceFacts* facts = services::serviceFactsFor(call.FUNCTION_CODE);
  // The order matters: largestTravel dereferences `facts`, so the loop runs only once
  // forwardedToClients has ruled out null. One buffer above its limit refuses the whole call.
  bool allowed = forwardedToClients(facts);
  for (int k = 0; allowed && k < kBuffers; ++k) allowed = n[k] <= largestTravel(*facts, k);
  allowed = allowed && !refusedByDefault(call.FUNCTION_CODE, buffers[1], buffers[3]);
  clientTrace().line("Call QVWAPI   api#", TraceValue::number(call.FUNCTION_CODE));
  if (allowed) {
    QVWINAPI(&call, buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data(), buffers[4].data(),
             buffers[5].data());
    // The picks are taken from the buffer after the call has filled it, and only when the dialog
    // reported success.
    if (call.FUNCTION_CODE == services::kFunctionOpenFileDialog && call.STATUS != 0) notePicked(buffers[kChosenPath]);
  } else {
    // The job's application sees a failed call, as for any service that cannot run.
    clientTrace().line("Services call refused (api#)", TraceValue::number(call.FUNCTION_CODE));
    // The job waits for the record and six buffers in either case, so a refusal only fills in the
    // result fields and then takes the same way back.
    call.STATUS = 0;
    call.ERROR_CODE = kAccessDenied;
    setText(call.MESSAGE, "The network client does not run this service for a job.");
  }
  // The record and its six buffers go in one send.
  link_.sendTogether([&] {
    clientTrace().line("Returning WP (RC/Error code)", TraceValue::number(sizeof call),
                       TraceValue::number(call.ERROR_CODE));
    if (!link_.send(kind::kServiceRecord, &call, sizeof call)) return false;
    for (int k = 0; k < kBuffers; ++k) {
      clientTrace().line(std::string("Returning W") + kLetters[k], TraceValue::number(n[k]));
      // Sends the announced length, not the padded size of the vector; whatever a service writes
      // past n[k] stays here.
      if (!link_.send(*kBufferKinds[k], buffers[k].data(), static_cast<std::int32_t>(n[k]))) return false;
    }
    return true;
  });
}

void JobServices::answerFileRequest() {
  FileTransferRecord request{};
  std::memcpy(&request, link_.payload(), sizeof request);
  request.FT_STATUS = '?';
  const std::string_view name = untilNul(request.FT_FILE_NAME, sizeof request.FT_FILE_NAME);
  // A name that fills the whole field has no ending X'00' and may be cut short, so it is given an
  // empty path and refused.
  const std::string path = name.size() < sizeof request.FT_FILE_NAME ? canonicalFileName(name) : std::string();
  std::int32_t handle = 0;
  if (!path.empty() && servable(path)) {
    handle = win::item(win::createFile(clientBlock(), path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0));
    // createFile reports failure as -1; folding it into 0 lets 0 alone mean "no open file" in the
    // tests below.
    if (handle == -1) handle = 0;
    if (handle == 0)
      setText(request.FT_MESSAGE, errorText("Open INPUT failed; I/O error: ", win::getLastError(clientBlock())));
    else
      clientTrace().line("File served to the job (Length)", TraceValue::number(static_cast<std::int64_t>(path.size())));
  } else {
    // Outside what the user allowed: answered as not found, so the job learns nothing of it.
    clientTrace().line("File request refused (Length)", TraceValue::number(static_cast<std::int64_t>(name.size())));
    setText(request.FT_MESSAGE, errorText("Open INPUT failed; I/O error: ", kNotFound));
  }
  if (handle == 0) request.FT_STATUS = 'F';
  while (handle != 0) {
    std::int32_t got = 0;
    // Reads straight into the link's payload. payloadToFill marks the full block as written, so a
    // later receive also clears bytes that were read but not sent.
    if (!win::readFile(clientBlock(), handle, link_.payloadToFill(kFileBlockSize), kFileBlockSize, &got, nullptr)) {
      request.FT_STATUS = 'F';
      setText(request.FT_MESSAGE, errorText("Unknown I/O error: ", win::getLastError(clientBlock())));
      break;
    }
    // A successful read of 0 bytes is the end of the file. An empty file therefore sends no block,
    // only the end record.
    if (got <= 0) {
      setText(request.FT_MESSAGE, "End of file encountered");
      std::memset(request.FT_LAST_ACCESS_TIME, 0, 24);
      break;
    }
    // A failed send has already stopped the session, so the loop ends; the end record below is
    // then not sent either, but the handle is still closed.
    if (!link_.send(kind::kFileBlock, std::min(got, kFileBlockSize))) break;
  }
  clientTrace().line("Sending EOF", TraceValue::number(sizeof request));
  // Refusal, failed open, read error and normal end all meet here, so the job gets its closing
  // record with the status and message in each case.
  link_.send(kind::kFileEnd, &request, sizeof request);
  if (handle != 0) win::closeHandle(clientBlock(), handle);
}

}  // namespace qv::client
