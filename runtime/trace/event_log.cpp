// QX_DB_LOG / QV_LOG: writes LOG-RECORDs as numbered 167-character lines of EVENT.LOG in the
// Windows directory. Every line is appended with its own open, write, flush and close, so the
// file is complete whenever the process stops and several processes interleave whole lines.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/trace_line.h"
#include "runtime/trace/log_switch.h"

namespace qv::debuglog {
namespace {

constexpr std::size_t kLineWidth = 167;
constexpr const char* kBoxTitle = "Initializing Event Log";
constexpr const char* kLoggerRevision = "001";

struct LogFile {
  std::string path;
  int nextLine = 1;
  bool firstOpenDone = false;
  bool opened = false;  // the file was opened in this process
};

LogFile& logFile() {
  static LogFile f;
  return f;
}

std::string windowsDirectoryLogPath() {
  char dir[512];
  const UINT n = GetWindowsDirectoryA(dir, sizeof dir);
  return std::string(dir, n < sizeof dir ? n : 0) + "\\EVENT.LOG";
}

void showBox(const std::string& text, UINT icon) {
  if (boxesSuppressed()) return;
  MessageBoxA(nullptr, text.c_str(), kBoxTitle, MB_OK | icon);
}

// A COBOL-style two-character file status for an open that failed.
std::string fileStatus(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "35";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return "37";
    default: return "30";
  }
}

HANDLE openLog(DWORD disposition) {
  return CreateFileA(logFile().path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void writeRaw(HANDLE file, std::string line) {
  line.resize(kLineWidth, ' ');
  line += "\r\n";
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::string lineNumber() { return zeroPadded(logFile().nextLine++, 5); }

// Appends one numbered line with its own open and close.
void appendNumbered(const std::string& body) {
  HANDLE file = openLog(OPEN_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) return;  // lost while the file cannot be opened
  writeRaw(file, lineNumber() + body);
  FlushFileBuffers(file);
  CloseHandle(file);
}

std::string nowText() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%02u %02u:%02u", t.wMonth, t.wDay, t.wYear % 100, t.wHour,
                t.wMinute);
  return text;
}

std::string captionLine() {
  static const DebugBlock logger = [] {
    DebugBlock b;
    prepareDebugBlock(b, "QV_LOG", kLoggerRevision, QV_BUILD_STAMP);
    return b;
  }();
  return " program |routine |QV_LOG   1.1." + std::string(logger.REVISION, 3) + " " +
         std::string(logger.BUILD_DATE, 12) + " " + std::string(logger.BUILD_TIME, 5) + "|(32-bit)";
}

// First open of the process: the boxes of append mode, the header lines, the column captions.
void openFirstTime() {
  LogFile& log = logFile();
  if (log.firstOpenDone) return;
  log.firstOpenDone = true;
  log.path = windowsDirectoryLogPath();

  const char mode = logSwitch().mode;
  HANDLE file = INVALID_HANDLE_VALUE;
  std::string header;
  if (mode == 'F' || mode == 'f') {
    showBox("Event logging is enabled!\rThe file name and location are:\r" + log.path, MB_ICONINFORMATION);
    file = openLog(OPEN_EXISTING);
    if (file != INVALID_HANDLE_VALUE) {
      showBox("The log file already exists; \rdata will be APPENDED to the existing file:\r" + log.path,
              MB_ICONINFORMATION);
      header = " Calling |Called  | Event logging file    " + nowText() + "|Appending to existing file...";
    }
  }
  if (file == INVALID_HANDLE_VALUE) {
    file = CreateFileA(log.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string title = " Calling |Called  | Event log";
    title.resize(45 - 5, ' ');
    header = title + nowText() + "|Created new file...";
  }
  if (file == INVALID_HANDLE_VALUE) {
    showBox("Cannot LOG:  OPEN failed on LOG file RC=" + fileStatus(GetLastError()), MB_ICONEXCLAMATION);
    return;
  }
  log.opened = true;
  writeRaw(file, std::string(kLineWidth, '*'));
  writeRaw(file, lineNumber() + header);
  writeRaw(file, lineNumber() + captionLine());
  FlushFileBuffers(file);
  CloseHandle(file);
}

// Shows the first four bytes of a value field, or the number a field holds, in hexadecimal.
void toHex(std::span<char> field) {
  unsigned char bytes[4];
  if (auto n = signedDisplayValue(std::string_view(field.data(), 11))) {
    const auto v = static_cast<std::uint32_t>(*n);
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
  } else {
    std::memcpy(bytes, field.data(), 4);
  }
  char text[12];
  std::snprintf(text, sizeof text, " %02X%02X %02X%02Xh", bytes[0], bytes[1], bytes[2], bytes[3]);
  std::memcpy(field.data(), text, 11);
}

}  // namespace

void writeSwitchMarker(bool enabled) {
  if (enabled) openFirstTime();
  if (!logFile().opened) return;
  std::string body(19, '-');  // positions 5 to 23
  body += enabled ? "Log enabled" : "Log disabled";
  body.resize(59 - 5, ' ');
  body.resize(kLineWidth - 5, '-');
  appendNumbered(body);
  if (!enabled) {
    appendNumbered("");
    appendNumbered("");
  }
}

}  // namespace qv::debuglog

using namespace qv::debuglog;

extern "C" void QX_DB_LOG(LogRecord* record) try {
  if (!fileLoggingOn()) return;
  // Writing the file must not change what the caller's next GetLastError sees.
  const DWORD threadError = GetLastError();
  openFirstTime();

  record->SEPARATOR = '|';
  for (int i = 1; i <= 5; ++i) {
    if (record->FORMAT_FLAGS[i - 1] == 'H') toHex(qv::valueField(*record, i));
  }
  const char* r = reinterpret_cast<const char*>(record);
  std::string body = " ";
  body.append(r + 0, 8);
  body += '|';
  body.append(r + 9, 8);
  body += '|';
  body.append(r + 18, 115);
  body.append(r + 133, 27);
  appendNumbered(body);
  qv::blankRecord(*record);
  SetLastError(threadError);
} catch (...) {
}

extern "C" void QV_LOG(LogRecord* record) try { QX_DB_LOG(record); } catch (...) {
}
