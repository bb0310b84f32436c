// The texts of a mail as the mail service sends them: the fields of MAIL-RECORD as used, the
// check that keeps them from carrying commands or header lines, the Date line, the body cut into
// SMTP lines, and the login method an EHLO reply offers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::services {

// The field's text up to its first run of `spaces` blanks, or its first X'00'.
std::string_view usedText(const char* field, std::size_t width, std::size_t spaces);

// True when the text holds a control character (CR and LF among them): such a text would let an
// address, a name or a subject add SMTP commands or header lines.
bool holdsControl(std::string_view text);

// The part of the address after its first at-sign, up to a further at-sign, at most 100 characters.
std::string sendingDomain(std::string_view address);

// "Date: 05 Mar 2013 14:07:09 +0100": local time and its offset from UTC in minutes.
struct LocalStamp {
  int year, month, day, hour, minute, second;
  int offsetMinutes;
};
std::string dateLine(const LocalStamp& stamp);

// The body as the lines of the DATA section, each with its CR LF: the body ends at its last
// character above X'20'; CR LF, a lone CR and a lone LF each end a line; a line of fewer than 998
// characters gets one blank before its CR LF, a longer one goes in pieces of 998; a line that
// begins with a period gets a second one, so that no line can end the mail text.
std::vector<std::string> bodyLines(const char* body, std::size_t width);

enum class LoginMethod { None, Login, Plain };
// The method of the first four words after "AUTH" in the reply: LOGIN before PLAIN.
LoginMethod offeredLogin(std::string_view ehloReply);

// The reply's code as the failure messages show it: its first characters up to a blank, at most 3.
std::string replyCode(std::string_view reply);

}  // namespace qv::services
