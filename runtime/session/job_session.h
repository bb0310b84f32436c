// The state of the job side of a remote session and the steps its panel call, the forwarded
// services call and the file answers share: the record send and read of the client link, the
// status link, the keep-alive watch, the lost link and the shutdown answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/records/nio_link.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/session_kinds.h"
#include "runtime/records/session_records.h"
#include "runtime/records/trace_line.h"

namespace qv {

// The transfer buffer: a record's kind and the largest payload.
inline constexpr std::int32_t kLargestPayload = 524288;
inline constexpr std::int32_t kTransferBufferSize = kKindLength + kLargestPayload;
inline constexpr std::int32_t kConnectionInfoLength = 56;

struct JobSession {
  ProgramTrace* trace = nullptr;   // the panel call's
  char mode = 'L';
  NioLink client;
  NioLink status{'S'};
  CryptControlRecord crypt{};      // the link's session key, kept by the transport once set
  bool statusOpen = false;
  bool linkUp = false;
  bool shutdown = false;
  int repeatCount = 0;
  char shutdownName[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  int retries = 0;
  std::int64_t bytesSent = 0;
  std::int64_t bytesReceived = 0;
  bool stampSet = false;           // the first "KA" arms the keep-alive watch
  std::int64_t stampMinute = 0;    // minutes since 1601, from the full date and time
  bool lastReportOverdue = false;
  char lastPanelName[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::uint32_t clientHwnd = 0;
  char connectionInfo[kConnectionInfoLength] = {};
  char ticket[9] = {};
  char runtimeVersion[5] = {};
  char* transfer = nullptr;        // kTransferBufferSize bytes of fixed global memory
  std::int32_t transferHandle = 0;
  std::vector<std::uint8_t> unpacked;  // older definitions, unpacked and upgraded
  std::vector<std::string> fileRoots;  // canonical folders, each ending in "\"

  const DebugBlock& block() const { return trace->block(); }
};
JobSession& jobSession();

// The outcome of reading one record of the client.
enum class ReadOutcome { Record, Lost };

// Sends one record of the kind `type` whose payload already lies after the type in the transfer buffer.
// Skipped (true) while the link is down; false on a failed send, after the lost-link steps.
bool sendTransfer(JobSession& s, const char (&type)[3], std::int32_t payloadLength);
// The same for a payload elsewhere, copied into the transfer buffer first.
bool sendClientRecord(JobSession& s, const char (&type)[3], const void* payload, std::int32_t length);

// The client records that `send` sends go out together once it returns: one send for the records
// of a call instead of one each, the bytes on the wire unchanged. False when a record or the send
// failed, after the lost-link steps.
void holdClientRecords(JobSession& s);
bool sendHeldRecords(JobSession& s);
template <class Send>
bool sendTogether(JobSession& s, Send&& send) {
  holdClientRecords(s);
  const bool sent = send();
  return sendHeldRecords(s) && sent;
}

// Reads one record into the transfer buffer, answering "KA" and "CS" on the way; on Record the
// type is at the buffer's start and `payloadLength` tells the bytes after it. `readable` says a wait
// just found the client's link readable, so the first record needs no wait of its own.
ReadOutcome readClientRecord(JobSession& s, std::int32_t& payloadLength, bool readable = false);
bool recordIs(const JobSession& s, const char (&type)[3]);

// The keep-alive watch after an idle wait; false when the keep-alive is missing (link lost).
bool keepAliveHolds(JobSession& s);
// The clock of the watch: minutes since 1601; QV_JOB_CLOCK (YYYYMMDDhhmm) stands in for it when set.
std::int64_t currentMinute(const JobSession& s);

// Status link: a report (class '1') and an event (class '2'); false when the send failed, after
// the status link was closed and shutdown marked.
bool sendStatusReport(JobSession& s, std::string_view name, char letter, std::int64_t sent, std::int64_t received);
bool sendStatusEvent(JobSession& s, char letter);

void closeClientLink(JobSession& s);
void closeStatusLink(JobSession& s);
// A failed read of the client link: both links closed, the socket layer stopped, shutdown marked.
void loseLinkOnRead(JobSession& s);

// The answer every call gets once shutdown is marked: 8010, then -8010, and the end of the process
// when the application keeps naming the same panel.
void shutdownAnswer(JobSession& s, Panel1Fixed& p1);

// Answers the "FI" request in the transfer buffer with "FD" blocks and the closing "FE".
void answerFileRequest(JobSession& s, std::int32_t payloadLength);
// The folders "FI" may serve: the program's folder, the working folder and QV_FILE_ROOTS.
std::vector<std::string> allowedFileRoots(const JobSession& s);

}  // namespace qv
