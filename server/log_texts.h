// The pieces the server's log texts are made of: numbers of nine places with leading zeros as
// blanks, texts cut at their first blank or double blank, and the entry written through the log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::server {

struct Server;

// Z(8)9: nine characters, leading zeros shown as blanks.
std::string number9(std::int64_t value);
// The text up to its first blank, its first double blank, its first X'00'.
std::string_view untilBlank(std::string_view text);
std::string_view untilDoubleBlank(std::string_view text);
std::string_view untilNulByte(std::string_view text);
// The text without its trailing blanks and X'00' bytes.
std::string_view withoutTrailing(std::string_view text);

// Writes one entry of the server's log.
void logText(Server& s, std::string_view text);
// Writes the pending text when it is not blank (the writer blanks it).
void logPending(Server& s);
// Puts a text into the pending text, for a step that writes it later.
void setPending(Server& s, std::string_view text);

}  // namespace qv::server
