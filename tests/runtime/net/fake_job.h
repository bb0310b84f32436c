// A fake job at the other end of a session link, for the tests and the benchmark of the file fetch:
// it answers one "FI" request as the job does, from the file the request names, in frames (units,
// when it holds a cipher) that it builds itself, and notes the sizes of the frames it sent.
#pragma once

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "runtime/records/session_kinds.h"
#include "runtime/records/session_records.h"
#include "tests/runtime/net/peer_cipher.h"
#include "tests/runtime/net/plain_socket.h"

namespace qv::test {

class FakeJob {
  static constexpr std::size_t kHead = 10;  // frame header and record kind

 public:
  explicit FakeJob(SOCKET s, PeerCipher* cipher = nullptr, std::uint32_t sequence = 0)
      : s_(s), cipher_(cipher), sequence_(sequence) {}

  std::vector<std::string> before;  // records sent ahead of the answer
  bool failAfterFirstBlock = false;  // a read failure after the first block
  std::vector<std::size_t> blocks;  // the data bytes of each "FD" sent
  FileTransferRecord request{};

  // Takes one request and answers it; false when no request came.
  bool serve() {
    const std::string record = takeRecord();
    if (record.size() < 2 + sizeof request || record.compare(0, kKindLength, kind::kFileRequest) != 0) return false;
    std::memcpy(&request, record.data() + 2, sizeof request);
    for (const std::string& r : before) sendRecord(r);
    answer();
    return true;
  }

 private:
  void answer() {
    const std::string name(request.FT_FILE_NAME, strnlen(request.FT_FILE_NAME, sizeof request.FT_FILE_NAME));
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      return sendEnd('F', "Open INPUT failed; I/O error: " + std::to_string(GetLastError()), {});
    }
    FILETIME times[3];  // creation, last access, last write
    GetFileTime(h, &times[0], &times[1], &times[2]);
    if (std::memcmp(&times[2], request.FT_LAST_WRITE_TIME, 8) == 0) {
      CloseHandle(h);
      return sendEnd('S', "", times);
    }
    // Each block is read straight into its frame, after the frame header and the kind.
    std::string frame(kHead + kFileBlockSize, '\0');
    std::memcpy(frame.data() + 8, kind::kFileBlock, kKindLength);
    DWORD n = 0;
    while (ReadFile(h, frame.data() + kHead, kFileBlockSize, &n, nullptr) && n > 0) {
      frame.resize(kHead + n);
      sendFrame(frame);
      frame.resize(kHead + kFileBlockSize);
      blocks.push_back(n);
      if (failAfterFirstBlock) {
        CloseHandle(h);
        return sendEnd('F', "Unknown I/O error: 5", {});
      }
    }
    CloseHandle(h);
    sendEnd('?', "End of file encountered", times);
  }

  void sendEnd(char status, const std::string& message, const FILETIME* times) {
    FileTransferRecord end{};
    end.FT_STATUS = status;
    std::memset(end.FT_MESSAGE, ' ', sizeof end.FT_MESSAGE);
    std::memcpy(end.FT_MESSAGE, message.data(), std::min(message.size(), sizeof end.FT_MESSAGE));
    if (times != nullptr) {
      std::memcpy(end.FT_CREATION_TIME, &times[0], 8);
      std::memcpy(end.FT_LAST_ACCESS_TIME, &times[1], 8);
      std::memcpy(end.FT_LAST_WRITE_TIME, &times[2], 8);
    }
    std::memcpy(end.FT_FILE_NAME, request.FT_FILE_NAME, sizeof end.FT_FILE_NAME);
    sendRecord(kind::kFileEnd + std::string(reinterpret_cast<const char*>(&end), sizeof end));
  }

  // Records go untrimmed: a frame whose bytes are the whole record is a frame like any other.
  void sendRecord(const std::string& record) {
    std::string frame(8, '\0');
    frame += record;
    sendFrame(frame);
  }
  void sendFrame(std::string& frame) {
    putBig32(frame.data(), static_cast<std::uint32_t>(frame.size()));
    putBig32(frame.data() + 4, static_cast<std::uint32_t>(frame.size() - 8));
    // A plain frame goes as it stands, without a copy of the block.
    if (cipher_ != nullptr)
      sendBytes(s_, cipher_->seal(frame, sequence_++));
    else
      sendBytes(s_, frame);
  }

  // One record, its trimmed zeros restored; with a cipher the link's count follows the peer's.
  std::string takeRecord() {
    std::string frame;
    if (cipher_ != nullptr) {
      std::string unit = takeBytes(s_, 4);
      if (unit.size() < 4) return {};
      unit += takeBytes(s_, little32(unit.data()));
      std::uint32_t sent = 0;
      frame = cipher_->open(unit, sent);
      sequence_ = sent + 1;
    } else {
      frame = takeBytes(s_, 4);
      if (frame.size() < 4) return {};
      frame += takeBytes(s_, big32(frame.data()) - 4);
    }
    if (frame.size() < 8) return {};
    std::string record = frame.substr(8);
    record.resize(big32(frame.data() + 4), '\0');
    return record;
  }

  SOCKET s_;
  PeerCipher* cipher_;
  std::uint32_t sequence_;
};

}  // namespace qv::test
