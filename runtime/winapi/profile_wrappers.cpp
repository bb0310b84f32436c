// Wrappers of profile (INI) files: reading a key as a number or a text, writing a key or a whole
// section. Their trace lines name the file, the section and the key in one composed text.
#include <algorithm>
#include <string>

#include "common/display_number.h"
#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::itemText;

namespace {

constexpr std::size_t kNameWidth = 1024;
constexpr std::size_t kLongTextWidth = 32767;

// "<head><file> [<section><close><key>=<value>": the line is cut at its 115th character.
void traceProfileLine(Frame& f, std::string_view head, const char* file, const char* section,
                      std::string_view close, std::string_view rest) {
  if (!f.tracing()) return;
  std::string text(head);
  text += itemText(file, kNameWidth);
  text += " [";
  text += itemText(section, kNameWidth);
  text += close;
  text += rest;
  qv::winapi::setComposedText(f, text);
  f.write();
}

std::string keyIs(const char* key, std::string_view value) {
  std::string text(itemText(key, kNameWidth));
  text += '=';
  text += value;
  return text;
}

// Ten characters: the digits with leading zeros, a negative value as "-" and nine digits.
std::string tenDigits(std::int32_t value) {
  if (value >= 0) return qv::zeroPadded(value, 10);
  return "-" + qv::zeroPadded(-static_cast<std::int64_t>(value), 9);
}

}  // namespace

// The key's value read as a number, or the default when the file, the section or the key is missing.
extern "C" void QX_GETPRIVATEPROFILEINT(const DebugBlock* caller, const char* section, const char* key,
                                        const std::int32_t* defaultValue, const char* fileName,
                                        std::int32_t* result) {
  Frame f(caller, Entry::QX_GETPRIVATEPROFILEINT);
  f.preCall("GetPrivateProfileInt");
  *result = static_cast<std::int32_t>(f.call<&GetPrivateProfileIntA>(section, key, defaultValue, fileName));
  traceProfileLine(f, "GetPrivateProfileInt ", fileName, section, "] ", keyIs(key, tenDigits(*result)));
}

// The key's text or the default, ended by a NUL and cut to size - 1 characters; the result counts
// the characters copied.
extern "C" void QX_GETPRIVATEPROFILESTRING(const DebugBlock* caller, const char* section, const char* key,
                                           const char* defaultText, char* text, const std::int32_t* size,
                                           const char* fileName, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETPRIVATEPROFILESTRING);
  f.preCall("GetPrivateProfileString");
  *result = static_cast<std::int32_t>(
      f.call<&GetPrivateProfileStringA>(section, key, defaultText, text, size, fileName));
  const std::size_t room = static_cast<std::size_t>(std::max(*size, 0));
  traceProfileLine(f, "GetPrivateProfileString ", fileName, section, "] ", keyIs(key, itemText(text, room)));
}

// The lines are "key=value" texts, each ended by a NUL, the last followed by a second NUL.
extern "C" void QX_WRITEPRIVATEPROFILESECTION(const DebugBlock* caller, const char* section,
                                              const char* lines, const char* fileName, std::int32_t* result) {
  Frame f(caller, Entry::QX_WRITEPRIVATEPROFILESECTION);
  f.preCall("WritePrivateProfileSection");
  traceProfileLine(f, "WritePrivateProfileSection ", fileName, section, "] ",
                   itemText(lines, kLongTextWidth));
  *result = f.call<&WritePrivateProfileSectionA>(section, lines, fileName);
  if (*result != 0) return;
  qv::blankRecord(f.record());
  f.label(">WritePrivateProfileSection");
  f.keepWindowsError();
}

// A key that begins with a NUL removes the whole section, a value that begins with one removes the
// key; a key or value of blanks is written as it stands. The result is the caller's to test.
extern "C" void QX_WRITEPRIVATEPROFILESTRING(const DebugBlock* caller, const char* section, const char* key,
                                             const char* value, const char* fileName, std::int32_t* result) {
  Frame f(caller, Entry::QX_WRITEPRIVATEPROFILESTRING);
  f.preCall("WritePrivateProfileString");
  traceProfileLine(f, "WritePrivateProfileString", fileName, section, "] ",
                   keyIs(key, itemText(value, kLongTextWidth)));
  const bool removesSection = !key || key[0] == '\0';
  const char* keyArgument = removesSection ? nullptr : key;
  const char* valueArgument = removesSection || !value || value[0] == '\0' ? nullptr : value;
  *result =
      f.callOut([&] { return WritePrivateProfileStringA(section, keyArgument, valueArgument, fileName); });
}
