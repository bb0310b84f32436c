// Fixed-width text fields as the system's records hold them: space-padded, cut at the width,
// NUL-terminated only where a format says so. All reading and writing of such fields goes here.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// Writes text into the field, cut at its width, and fills the rest with blanks.
void setText(std::span<char> field, std::string_view text);
template <std::size_t N>
void setText(char (&field)[N], std::string_view text) {
  setText(std::span<char>(field, N), text);
}

// Fills the whole field with one character.
void fillText(std::span<char> field, char fill);
template <std::size_t N>
void fillText(char (&field)[N], char fill) {
  fillText(std::span<char>(field, N), fill);
}

// The field's bytes as they stand.
template <std::size_t N>
std::string_view textOf(const char (&field)[N]) {
  return std::string_view(field, N);
}

// The text up to its first NUL, at most max bytes.
std::string_view untilNul(const char* text, std::size_t max);

// The text without trailing blanks and NULs.
std::string_view trimmed(std::string_view text);
template <std::size_t N>
std::string_view trimmed(const char (&field)[N]) {
  return trimmed(std::string_view(field, N));
}

// The text up to its first blank (or NUL), as programs use an 8-character id.
std::string_view firstWord(std::string_view text);

bool isBlank(std::string_view text);

// The presence test of the editor's fields: the first character other than a space is above a
// space. All spaces, all low-values, or a X'00' as the first non-space hold no text.
bool holdsText(std::string_view text);
template <std::size_t N>
bool holdsText(const char (&field)[N]) {
  return holdsText(std::string_view(field, N));
}

// Copies text into a buffer as a NUL-terminated string, cut so that the NUL fits.
void copyTerminated(std::span<char> buffer, std::string_view text);

// The text with its letters a to z in upper case, as names, extensions and paths are compared.
std::string upperCase(std::string_view text);

}  // namespace qv
