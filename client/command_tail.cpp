// The command tail's tokens moved into their fields, each with its own width and justification.
#include "client/command_tail.h"

#include <algorithm>
#include <vector>

#include "common/fixed_text.h"

namespace qv::client {
namespace {

// Cuts a shortcut's tail into at most seven tokens and moves them by position into a CommandTail,
// whose defaults stay where a token is missing. The numeric fields are filled or cut at the left,
// so "80" becomes port "00080" and "123456" becomes "23456", while texts lose their right end.
// Digits are checked only when itemNumber reads the item.
std::string rightJustified(std::string_view token, std::size_t width) {
  if (token.size() >= width) return std::string(token.substr(token.size() - width));
  return std::string(width - token.size(), '0') + std::string(token);
}

std::vector<std::string_view> tokensOf(std::string_view tail) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < tail.size() && static_cast<unsigned char>(tail[at]) <= 0x20) ++at;
  // Each pass starts on a character that is not a blank, so no token is empty and parseCommandTail
  // may call back() on it. Text after the seventh token is ignored.
  while (at < tail.size() && tokens.size() < 7) {
    const std::size_t end = std::min(tail.find(' ', at), tail.size());
    tokens.push_back(tail.substr(at, end - at));
    at = end;
    while (at < tail.size() && tail[at] == ' ') ++at;
  }
  return tokens;
}

}  // namespace

int CommandTail::itemNumber() const {
  if (item.size() != 2 || !std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const int n = (item[0] - '0') * 10 + (item[1] - '0');
  // Out of range counts as no item: "05" gives 5, "31" and "00" give 0.
  return n >= 1 && n <= 30 ? n : 0;
}

CommandTail parseCommandTail(std::string_view tail) {
  CommandTail t;
  const auto tokens = tokensOf(tail.substr(0, std::min<std::size_t>(tail.size(), 1024)));
  auto token = [&](std::size_t n) -> std::string_view { return n < tokens.size() ? tokens[n] : std::string_view{}; };
  if (tokens.size() > 0) t.serverList = std::string(token(0).substr(0, 1000));
  if (tokens.size() > 1) t.port = rightJustified(token(1), 5);
  if (tokens.size() > 2) t.userId = upperCase(token(2).substr(0, 20));
  if (tokens.size() > 3) t.password = std::string(token(3).substr(0, 10));
  if (tokens.size() > 4) t.item = rightJustified(token(4), 2);
  if (tokens.size() > 5) t.exitFlag = token(5).back();
  if (tokens.size() > 6) t.keepAlive = token(6).back();
  return t;
}

}  // namespace qv::client
