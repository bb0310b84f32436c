// Service 1008, FUNC-LAUNCH: finds the application type of a document and its verb's command
// template under HKEY_CLASSES_ROOT, fills the template's placeholders and starts the command.
// Inside the network client a document file is the server's: its fetched copy is opened, unless
// its type runs code.
#include "runtime/winapi/services/service_rows.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/program_start.h"
#include "runtime/winapi/services/remote_file_fetch.h"
#include "runtime/winapi/services/runtime_record.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

constexpr std::size_t kCommandWidth = kStartCommandWidth;
constexpr std::size_t kValueRoom = 1024;
constexpr std::size_t kNameItemWidth = 255;
constexpr std::size_t kVariableNameWidth = 120;
constexpr std::size_t kVariableValueWidth = 121;
constexpr std::size_t kLaunchShown = 247;   // after "LAUNCH: ", to fill the message
constexpr std::int32_t kFirstStarted = 32;  // WinExec gives an error number below 32

// The texts of one default-value read that fails.
struct ValueMessages {
  std::string_view missing;
  std::string_view notText;
  std::string_view empty;
};
constexpr ValueMessages kTypeMessages = {"APP (Default) value not present in registry.",
                                         "APP (Default) data is not TEXT format.",
                                         "APP (Default) value is empty in the registry."};
constexpr ValueMessages kVerbMessages = {"Requested Verb is not present in the registry.",
                                         "(Default) verb data is not TEXT format.",
                                         "(Default) for verb is empty in the registry."};

// A key below HKEY_CLASSES_ROOT, opened for reading its default value and closed on every path.
class ClassesKey {
 public:
  // The subkey goes to the wrapper in a work text of its full width, as its trace shows the item.
  ClassesKey(const DebugBlock* block, std::string_view path) : block_(block) {
    const std::int32_t root = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(HKEY_CLASSES_ROOT));
    const std::int32_t options = 0, access = KEY_QUERY_VALUE;
    char subkey[kValueRoom + 1] = {};
    std::memcpy(subkey, path.data(), std::min(path.size(), kValueRoom));
    std::int32_t rc = 0;
    QX_REGOPENKEYEX(block_, &root, subkey, &options, &access, &key_, &rc);
    if (rc != 0) key_ = 0;
  }
  ~ClassesKey() {
    if (key_ == 0) return;
    std::int32_t rc = 0;
    QX_REGCLOSEKEY(block_, &key_, &rc);
  }
  ClassesKey(const ClassesKey&) = delete;
  ClassesKey& operator=(const ClassesKey&) = delete;

  bool found() const { return key_ != 0; }

  // The default value's text up to its X'00'; an empty text comes with the message of the way the
  // read failed.
  struct DefaultValue {
    std::string text;
    std::string_view failure;
  };
  DefaultValue readDefault(const ValueMessages& messages) {
    const char defaultName[kNameItemWidth] = {};  // the empty name: the key's default value
    char data[kValueRoom] = {};
    std::int32_t type = 0, length = static_cast<std::int32_t>(kValueRoom), rc = 0;
    QX_REGQUERYVALUEEX(block_, &key_, defaultName, nullptr, &type, data, &length, &rc);
    if (rc != 0) return {{}, messages.missing};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {{}, messages.notText};
    std::string text(
        untilNul(data, std::clamp<std::int32_t>(length, 0, static_cast<std::int32_t>(kValueRoom))));
    if (text.empty()) return {{}, messages.empty};
    return {std::move(text), {}};
  }

 private:
  const DebugBlock* block_;
  std::int32_t key_ = 0;
};

bool isEnclosed(std::string_view text) {
  return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// The document may be enclosed in one pair of double quotes; any other double quote in it could
// end the command's quoting and add arguments of the caller's choosing.
bool hasLooseQuote(std::string_view document) {
  if (isEnclosed(document)) document = document.substr(1, document.size() - 2);
  return document.find('"') != std::string_view::npos;
}

std::string environmentValue(const DebugBlock* block, const std::string& name) {
  if (name.empty()) return {};
  std::vector<char> value(32768, '\0');
  const std::int32_t room = static_cast<std::int32_t>(value.size());
  std::int32_t length = 0;
  QX_GETENVIRONMENTVARIABLE(block, name.c_str(), value.data(), &room, &length);
  if (length <= 0 || length >= room) return {};
  return std::string(untilNul(value.data(), std::min<std::size_t>(length, kVariableValueWidth)));
}

// Fills a command template: %1 the document, %2 to %7 the caller's parameters, %NAME% an
// environment variable; %0, %8 and %9 stay as they are.
class CommandBuilder {
 public:
  CommandBuilder(const DebugBlock* block, std::string_view document, const LaunchParameters& parameters)
      : block_(block), document_(document), parameters_(parameters) {}

  // The command, or false with the refusal when a parameter would bring its own quotes.
  bool build(std::string_view tmpl, std::string& refusal) {
    std::size_t i = 0;
    while (i < tmpl.size() && command_.size() < kCommandWidth) {
      const char c = tmpl[i];
      const char next = i + 1 < tmpl.size() ? tmpl[i + 1] : '\0';
      if (c != '%' || next == '0' || next == '8' || next == '9') {
        command_ += c;
        ++i;
      } else if (next == '1') {
        append(documentText(tmpl, i));
        i += 2;
      } else if (next >= '2' && next <= '7') {
        const std::string parameter = parameterText(next - '2');
        if (parameter.find('"') != std::string::npos) {
          refusal = std::string("Double quote inside parameter %") + next + " not allowed.";
          return false;
        }
        append(parameter);
        i += 2;
      } else {
        i = appendVariable(tmpl, i + 1);
      }
    }
    command_.resize(kCommandWidth, '\0');
    blankEmptyQuotes();
    return true;
  }
  std::string& command() { return command_; }

 private:
  void append(std::string_view text) {
    command_ += text.substr(0, kCommandWidth - std::min(command_.size(), kCommandWidth));
  }

  // A quoted document in a template that quotes %1 itself goes in without its own pair, so that
  // the doubled quotes do not end the quoting of a path with blanks.
  std::string_view documentText(std::string_view tmpl, std::size_t at) const {
    const bool quotedInTemplate =
        at > 0 && tmpl[at - 1] == '"' && at + 2 < tmpl.size() && tmpl[at + 2] == '"';
    if (quotedInTemplate && isEnclosed(document_)) return document_.substr(1, document_.size() - 2);
    return document_;
  }

  std::string parameterText(int index) const {
    const std::string closed = closedText(parameters_.PARAMETER[index], sizeof parameters_.PARAMETER[index]);
    return std::string(untilNul(closed.data(), closed.size()));
  }

  // The reference's name runs to the next "%", or to the template's end when none follows.
  std::size_t appendVariable(std::string_view tmpl, std::size_t nameStart) {
    const std::size_t close = tmpl.find('%', nameStart);
    const std::size_t nameEnd = close == std::string_view::npos ? tmpl.size() : close;
    const std::string name(tmpl.substr(nameStart, std::min(nameEnd - nameStart, kVariableNameWidth)));
    append(environmentValue(block_, name));
    return close == std::string_view::npos ? tmpl.size() : close + 1;
  }

  // An empty quoted parameter becomes two spaces.
  void blankEmptyQuotes() {
    for (std::size_t at = 0; (at = command_.find("\"\"", at)) != std::string::npos; at += 2) {
      command_.replace(at, 2, "  ");
    }
  }

  const DebugBlock* block_;
  std::string_view document_;
  const LaunchParameters& parameters_;
  std::string command_;
};

// Without %1 the template gets the document (quoted unless it brings its quotes) and %2 to %6.
std::string completedTemplate(std::string tmpl, std::string_view document) {
  if (tmpl.find("%1") != std::string::npos) return tmpl;
  if (!document.empty()) tmpl += document.front() == '"' ? " %1" : " \"%1\"";
  for (char n = '2'; n <= '6'; ++n) tmpl += std::string(" \"%") + n + "\"";
  tmpl.resize(std::min(tmpl.size(), kValueRoom));
  return tmpl;
}

// The document's file type: from its last "." on, without what follows a double quote.
std::string fileTypeOf(std::string_view document) {
  const std::size_t dot = document.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view type = document.substr(dot);
  return std::string(type.substr(0, type.find('"')));
}

// File types and application types are compared as Windows compares key names, in any case.
bool sameLetters(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

// The file types whose documents run code when they are opened.
constexpr std::string_view kRunnableTypes[] = {".exe", ".com", ".bat", ".cmd", ".pif", ".scr", ".js", ".jse",
                                               ".vbs", ".vbe", ".wsf", ".hta", ".lnk", ".msi", ".ps1"};

// A fetched document runs code by its own file type (Windows ignores trailing dots and blanks of a
// name), or by an application type that Windows registers for such a file type.
bool runsCode(const DebugBlock* block, std::string_view document, std::string_view applicationType) {
  while (!document.empty() && (document.back() == '.' || document.back() == ' ')) document.remove_suffix(1);
  const std::string fileType = fileTypeOf(document);
  for (const std::string_view runnable : kRunnableTypes) {
    if (sameLetters(fileType, runnable)) return true;
    ClassesKey key(block, runnable);
    if (key.found() && sameLetters(key.readDefault(kTypeMessages).text, applicationType)) return true;
  }
  return false;
}

// Addresses of the web and of file transfer are opened as they are, not fetched.
bool isAddress(const DebugBlock* block, std::string_view document) {
  char head[8] = {};
  std::memcpy(head, document.data(), std::min(document.size(), sizeof head));
  const std::int32_t count = sizeof head;
  std::int32_t converted = 0;
  QX_CHARUPPERBUFF(block, head, &count, &converted);
  const std::string_view upper(head, sizeof head);
  for (const std::string_view scheme : {"HTTP:", "HTTPS:", "FTP:"}) {
    if (upper.starts_with(scheme) || (upper.front() == '"' && upper.substr(1).starts_with(scheme))) return true;
  }
  return false;
}

// Inside the network client: the server's document is fetched and its local copy, enclosed in
// the document's own quotes, stands for it. False with the call's own result when the document is
// not to be opened or did not arrive.
bool fetchDocument(ServiceCall& call, std::string& document, std::string_view applicationType) {
  const DebugBlock* block = &call.trace.block();
  if (document.empty() || isAddress(block, document)) return true;
  if (runsCode(block, document, applicationType)) {
    fail(call, "Not opened: a fetched document of a type that runs code: " + document);
    return false;
  }
  const bool quoted = isEnclosed(document);
  std::string name = quoted ? document.substr(1, document.size() - 2) : document;
  if (!fetchRemoteFile(call, name)) return false;
  const std::string local(untilNul(name.data(), name.size()));
  document = quoted ? '"' + local + '"' : local;
  return true;
}

// Finds the application type from the document's file type (the text from its last "." on, without
// what follows a double quote) and puts it into the caller's field; the message when none is found.
std::string findApplicationType(const DebugBlock* block, std::string_view document, char* type) {
  if (document.rfind('.') == std::string_view::npos) return "No app-type or file-url given";
  const std::string fileType = fileTypeOf(document);

  ClassesKey key(block, fileType);
  if (!key.found()) return "No default application found for filetype: " + fileType;
  const ClassesKey::DefaultValue value = key.readDefault(kTypeMessages);
  if (value.text.empty()) return std::string(value.failure);
  std::memset(type, 0, kApplicationTypeWidth);
  std::memcpy(type, value.text.data(), std::min(value.text.size(), kApplicationTypeWidth));
  return {};
}

Outcome startNow(ServiceCall& call, std::string& command, std::int32_t show) {
  std::int32_t started = 0;
  QX_WINEXEC(&call.trace.block(), command.data(), &show, &started);
  const std::string_view shown = untilNul(command.data(), command.size());
  call.record.ERROR_CODE = started;
  if (started >= kFirstStarted) {
    call.record.STATUS = 1;
    setText(call.record.MESSAGE, "LAUNCH: " + std::string(shown.substr(0, kLaunchShown)));
  } else {
    call.record.STATUS = 0;
    setText(call.record.MESSAGE, "FAILED: " + std::string(shown));
  }
  return Outcome::OwnResult;
}

}  // namespace

Outcome launchService(ServiceCall& call) {
  const DebugBlock* block = &call.trace.block();
  const std::int32_t show = call.buffer<std::int32_t>(0);
  char* type = &call.buffer<char>(1);
  char* verb = &call.buffer<char>(2);
  const auto& parameters = call.buffer<LaunchParameters>(4);

  std::string documentField(&call.buffer<char>(3), kDocumentWidth);
  closeInPlace(documentField.data(), kDocumentWidth, 1);
  const std::string_view document = untilNul(documentField.data(), kDocumentWidth);
  if (hasLooseQuote(document)) {
    return fail(call, "Double quote inside document not allowed: " + std::string(document));
  }

  if (allNul(type, kApplicationTypeWidth)) {
    const std::string failure = findApplicationType(block, document, type);
    if (!failure.empty()) return fail(call, failure);
  }
  closeInPlace(type, kApplicationTypeWidth, 0);
  closeInPlace(verb, kVerbWidth, 0);
  const std::string typeText(untilNul(type, kApplicationTypeWidth));
  const std::string verbText(untilNul(verb, kVerbWidth));
  if (typeText.empty()) return fail(call, "APP COMMAND entry is not present in registry.");

  const std::string keyPath = typeText + "\\shell\\" + verbText + "\\command";
  std::string tmpl;
  {
    ClassesKey key(block, keyPath);
    if (!key.found()) {
      return fail(call, "Requested verb (" + verbText + ") is undefined for application: " + keyPath);
    }
    const ClassesKey::DefaultValue value = key.readDefault(kVerbMessages);
    if (value.text.empty()) return fail(call, value.failure);
    tmpl = value.text;
  }

  std::string opened(document);
  if (runModeOf(call) == 'C' && !fetchDocument(call, opened, typeText)) return Outcome::OwnResult;
  CommandBuilder builder(block, opened, parameters);
  std::string refusal;
  if (!builder.build(completedTemplate(tmpl, opened), refusal)) return fail(call, refusal);
  if (show < 0) return startAndWait(call, builder.command().data());
  return startNow(call, builder.command(), show);
}

}  // namespace qv::services
