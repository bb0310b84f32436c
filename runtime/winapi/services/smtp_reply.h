// Reading one SMTP reply whole: the pieces that arrive are put together until the reply's final
// line (its code and a blank, ended by CR LF), within a bounded area and a bounded wait.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/records/nio_link.h"

namespace qv::services {

// The most a reply may take; a longer one is refused rather than read as the next.
constexpr std::size_t kReplyRoom = 8192;

enum class ReplyRead { Complete, Failed, TimedOut, TooLong };

// Each wait for the next piece may last `slices` wait slices.
ReplyRead readReply(NioLink& client, std::string& reply, std::int32_t slices);

// True when the text ends with a complete final reply line; `end` then is where that line ends.
bool finalLineEnd(const std::string& text, std::size_t& end);

}  // namespace qv::services
