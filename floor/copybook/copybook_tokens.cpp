// Tokens and words of copybook lines.
#include "floor/copybook/copybook_tokens.h"

#include <algorithm>
#include <cctype>

namespace qv::copybook {
namespace {

char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

struct FigurativeWord {
  std::string_view word;
  Figurative value;
};

constexpr FigurativeWord kFiguratives[] = {
    {"ZERO", Figurative::Zero},           {"ZEROS", Figurative::Zero},
    {"ZEROES", Figurative::Zero},         {"SPACE", Figurative::Space},
    {"SPACES", Figurative::Space},        {"LOW-VALUE", Figurative::LowValue},
    {"LOW-VALUES", Figurative::LowValues}, {"HIGH-VALUE", Figurative::HighValues},
    {"HIGH-VALUES", Figurative::HighValues}, {"QUOTE", Figurative::Quote},
    {"QUOTES", Figurative::Quote},
};

// Picture symbols that take no byte of the item.
bool takesNoByte(char c) {
  return c == 'S' || c == 'V' || c == 'P';
}

}  // namespace

void tokensOf(const CopybookLine& line, std::vector<Token>& out) {
  // The tokens already in `out` are filled again, so that their texts keep their room.
  std::size_t count = 0;
  const int from = std::max(line.indicator + 1, 1);
  const int to = std::min(line.last, kLineWidth);
  const char* text = line.text.data();
  const auto inLiteral = [&line](int c) { return line.literal[static_cast<std::size_t>(c - 1)]; };
  const auto blank = [&](int c) { return text[c - 1] == ' ' && !inLiteral(c); };
  const auto nextToken = [&]() -> Token& {
    if (count == out.size()) out.emplace_back();
    return out[count++];
  };
  if (from <= to && line.literal.none()) {
    // No literal on the line: the tokens are the runs of non-blanks.
    int c = from;
    while (c <= to) {
      while (c <= to && text[c - 1] == ' ') ++c;
      if (c > to) break;
      const int start = c;
      while (c <= to && text[c - 1] != ' ') ++c;
      Token& t = nextToken();
      t.column = start;
      t.literal = false;
      t.text.assign(text + start - 1, static_cast<std::size_t>(c - start));
    }
    out.resize(count);
    return;
  }
  // A token ends at the next blank outside a literal; blanks inside literals are few, so the
  // search goes from blank to blank.
  const auto tokenEnd = [&](int c) {
    for (;;) {
      while (c <= to && text[c - 1] != ' ') ++c;
      if (c > to || !inLiteral(c)) return c;
      ++c;
    }
  };
  int c = from;
  while (c <= to) {
    while (c <= to && blank(c)) ++c;
    if (c > to) break;
    Token& t = nextToken();
    t.column = c;
    const int start = c;
    c = tokenEnd(c);
    // A literal span in the token starts at its first column or at a quote, so the token holds
    // one when any of its columns lies in a literal.
    t.literal = false;
    for (int k = start; k < c && !t.literal; ++k) t.literal = inLiteral(k);
    t.text.assign(text + start - 1, static_cast<std::size_t>(c - start));
  }
  out.resize(count);
}

std::vector<Token> tokensOf(const CopybookLine& line) {
  std::vector<Token> tokens;
  tokensOf(line, tokens);
  return tokens;
}

bool isWord(std::string_view token, std::string_view word) {
  token = withoutPeriod(token);
  if (token.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (upper(token[i]) != word[i]) return false;
  return true;
}

std::string_view withoutPeriod(std::string_view token) {
  if (!token.empty() && token.back() == '.') token.remove_suffix(1);
  return token;
}

std::optional<int> levelOf(std::string_view token) {
  if (token.empty() || token.size() > 2) return std::nullopt;
  int level = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    level = level * 10 + (c - '0');
  }
  return level;
}

Figurative figurativeOf(std::string_view token) {
  for (const FigurativeWord& f : kFiguratives)
    if (isWord(token, f.word)) return f.value;
  return Figurative::None;
}

std::optional<long long> numberOf(std::string_view token) {
  bool negative = false;
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '-' || token[i] == '+')) negative = token[i++] == '-';
  if (i >= token.size() || token[i] < '0' || token[i] > '9') return std::nullopt;
  constexpr long long kNineDigits = 1000000000;
  long long value = 0;
  for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) value = (value * 10 + (token[i] - '0')) % kNineDigits;
  return negative ? -value : value;
}

int pictureLength(std::string_view picture) {
  picture = withoutPeriod(picture);
  long long length = 0;
  constexpr long long kLimit = 1 << 20;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = upper(picture[i]);
    long long count = 1;
    if (i + 1 < picture.size() && picture[i + 1] == '(') {
      const std::size_t close = picture.find(')', i + 2);
      if (close == std::string_view::npos) break;
      count = numberOf(picture.substr(i + 2, close - i - 2)).value_or(0);
      i = close;
    }
    if (c == '(' || c == ')' || takesNoByte(c) || count < 0) continue;
    length = std::min(length + count, kLimit);
  }
  return static_cast<int>(length);
}

}  // namespace qv::copybook
