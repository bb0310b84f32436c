// The scan keeps a repeat buffer of the first five digits inside parentheses; the counts keep
// two digits, as the summary holds them, so that a repeat count beyond 99 wraps as it does there.
#include "converter/panels/picture_summary.h"

#include <algorithm>
#include <cstring>

namespace qv::panels {
namespace {

void putTwo(char (&field)[2], int value) {
  field[0] = static_cast<char>('0' + value / 10 % 10);
  field[1] = static_cast<char>('0' + value % 10);
}

int two(const char (&field)[2]) {
  return (field[0] - '0') * 10 + (field[1] - '0');
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void QVEXPIC(const char (&picture)[18], PictureSummary& s) {
  std::memcpy(s.POSITIONS, "00", 2);
  std::memcpy(s.DECIMALS, "00", 2);
  s.CATEGORY = s.EDITED = s.ASSUMED_POINT = s.SIGNED = ' ';
  char buffer[5];
  std::memset(buffer, ' ', sizeof buffer);
  int next = 0;
  bool inside = false;
  constexpr std::string_view kCounted = "9AX-ZB0/,+C*$";
  constexpr std::string_view kEditing = "ZB0-/,+C*$";
  for (int p = 0; p < 18; ++p) {
    const char c = picture[p];
    const bool countedPoint = c == '.' && p < 17 && picture[p + 1] != ' ';
    if (inside && isDigit(c)) {
      if (next < 5) buffer[next++] = c;
    } else if (c == 'S') {
      s.SIGNED = 'Y';
    } else if (c == 'V') {
      s.ASSUMED_POINT = 'Y';
    } else if (kCounted.find(c) != std::string_view::npos || countedPoint) {
      putTwo(s.POSITIONS, two(s.POSITIONS) + 1);
      if (s.ASSUMED_POINT == 'Y') putTwo(s.DECIMALS, two(s.DECIMALS) + 1);
      if (countedPoint || kEditing.find(c) != std::string_view::npos) s.EDITED = 'Y';
    } else if (c == '(') {
      inside = true;
    } else if (c == ')') {
      int n = 0, digits = 0;
      while (digits < 5 && isDigit(buffer[digits])) n = n * 10 + (buffer[digits++] - '0');
      if (digits == 0) n = 1;
      // Two digits are kept before the one already counted for the symbol is taken off.
      putTwo(s.POSITIONS, (two(s.POSITIONS) + n) % 100 + 99);
      if (s.ASSUMED_POINT == 'Y') putTwo(s.DECIMALS, (two(s.DECIMALS) + n) % 100 + 99);
      std::memset(buffer, ' ', sizeof buffer);
      next = 0;
      inside = false;
    }
    if (!inside && (c == '9' || c == 'X' || c == 'A')) s.CATEGORY = c;
  }
}

PictureSummary pictureSummary(std::string_view picture) {
  char field[18];
  std::memset(field, ' ', sizeof field);
  std::memcpy(field, picture.data(), std::min(picture.size(), sizeof field));
  PictureSummary s;
  QVEXPIC(field, s);
  return s;
}

int positionCount(const PictureSummary& s) {
  return two(s.POSITIONS);
}

}  // namespace qv::panels
