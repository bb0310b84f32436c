// The client's end of a job's link: the server link's own socket once the server handed it to the
// job. One record buffer receives every record and builds every reply; the job's key ("KP") must be
// the server's pinned key, and from the "KS" on every record travels encrypted. Waits are slices of
// 200 ms that keep the client's windows painted; a failure is reported once and marks the link lost.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/records/nio_link.h"
#include "runtime/records/session_kinds.h"
#include "runtime/records/session_records.h"

namespace qv::client {

// SESSION-STATE: the session goes on, stops after the current record, or lost its link.
enum class SessionState : char { kActive = 'A', kStopping = 'S', kLost = 'L' };

inline constexpr std::int32_t kLargestPayload = 524288;
// The job's first record must come within 600 slices of 200 ms.
inline constexpr std::int32_t kFirstRecordSlices = 600;

class JobLink {
 public:
  explicit JobLink(NioLink& link);
  ~JobLink();
  JobLink(const JobLink&) = delete;
  JobLink& operator=(const JobLink&) = delete;

  SessionState state = SessionState::kActive;
  bool stopped() const { return state != SessionState::kActive; }
  // Why the link itself stopped the session (a record it could not decrypt); empty otherwise.
  std::string stopReason;

  // The next record whole in the buffer, its trimmed zeros restored; the first
  // receive of a session waits at most kFirstRecordSlices. False when the link was lost.
  bool receive();
  bool is(const char (&type)[3]) const;
  std::string_view type() const { return {buffer_.data(), kKindLength}; }
  char* payload() { return buffer_.data() + kKindLength; }
  const char* payload() const { return buffer_.data() + kKindLength; }
  // The payload for a writer that may put up to `room` bytes there without sending them all (the
  // send marks what it sends).
  char* payloadToFill(std::int32_t room) {
    written_ = std::max(written_, kKindLength + std::clamp(room, 0, kLargestPayload));
    return payload();
  }
  std::int32_t payloadLength() const { return payloadLength_; }

  // Sends the record whose payload already lies in the buffer. Nothing goes out once the session stops.
  bool send(const char (&type)[3], std::int32_t payloadLength);
  // The same with the payload copied in first, never more than the buffer holds.
  bool send(const char (&type)[3], const void* bytes, std::int32_t length);
  // The records that `sends` sends go out in one send, the bytes on the wire those they make one by
  // one: an answer of several records costs the job one receive instead of one each. False when a
  // send failed (reported once).
  template <class Sends>
  bool sendTogether(Sends&& sends) {
    holding_ = true;
    const bool sent = sends();
    return sendHeld() && sent;
  }

  // The job's key must be the one the server showed at the connect; then "KS" goes
  // out and the link is encrypted. False, with the reason in `why`, when the session cannot go on.
  bool acceptJobKey(std::string_view serverKey, std::string& why);
  void dropJobKey();
  bool keyed() const { return crypt_.CRYPT_SESSION_KEY != 0; }

  // The job check after a display: the link readable while the job should be waiting for the reply.
  bool readableNow();

  // The transport's message of the last failure.
  std::string message() const { return link_.message(); }
  NioLink& transport() { return link_; }

 private:
  bool waitForRecord();
  void traceCryptStatus() const;
  void lose(std::string text);
  void sendFailed();
  // The record in the buffer put after the held ones, as the transport would frame it.
  bool hold(std::int32_t length);
  // What is held goes in one send; the hold ends.
  bool sendHeld();
  bool sendHeldBytes();
  // Clears the buffer from `at` up to the last byte written since it was last cleared.
  void clearFrom(std::int32_t at);

  NioLink& link_;
  std::vector<char> buffer_;
  std::int32_t payloadLength_ = 0;
  // The bytes of the buffer past this are zeros: a receive clears only what was written before.
  std::int32_t written_ = 0;
  std::int32_t firstSlices_ = kFirstRecordSlices;
  CryptControlRecord crypt_{};
  std::unique_ptr<CryptBuffer> key_;
  // The transport encrypts the link's records with crypt_ (it keeps its address).
  bool encrypted_ = false;
  bool holding_ = false;
  std::vector<std::uint8_t> held_;
  std::unique_ptr<CryptBuffer> unit_;
};

// The client's error box: the text under "GUI Quorvel Network Client Error: ".
void errorBox(std::string_view text);

}  // namespace qv::client
