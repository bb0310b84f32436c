// SMTP replies put together from their pieces. A line of three digits and "-" continues the
// reply; any other complete line ends it, so that a server that writes no proper code cannot hold
// the service until its wait runs out.
#include "runtime/winapi/services/smtp_reply.h"

#include <cctype>

namespace qv::services {
namespace {

bool continues(std::string_view line) {
  return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
         std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2])) &&
         line[3] == '-';
}

}  // namespace

bool finalLineEnd(const std::string& text, std::size_t& end) {
  std::size_t start = 0;
  for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1) {
    if (!continues(std::string_view(text).substr(start, lf - start))) {
      end = lf + 1;
      return true;
    }
  }
  return false;
}

ReplyRead readReply(NioLink& client, std::string& reply, std::int32_t slices) {
  reply.clear();
  char piece[kReplyRoom];
  for (;;) {
    switch (client.waitReadable(slices)) {
      case NioLink::Wait::Failed: return ReplyRead::Failed;
      case NioLink::Wait::TimedOut: return ReplyRead::TimedOut;
      case NioLink::Wait::Readable: break;
    }
    const std::int32_t room = static_cast<std::int32_t>(kReplyRoom - reply.size());
    const std::int32_t got = client.receive(piece, room);
    if (got < 0) return ReplyRead::Failed;
    reply.append(piece, static_cast<std::size_t>(got));
    std::size_t end = 0;
    if (finalLineEnd(reply, end)) {
      reply.resize(end);
      return ReplyRead::Complete;
    }
    if (reply.size() >= kReplyRoom) return ReplyRead::TooLong;
  }
}

}  // namespace qv::services
