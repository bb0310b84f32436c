// Services 5, 6 and 7: one value read from or written into an INI file, or one section replaced,
// with the caller's fixed-width fields closed into texts and a value read brought back into its field.
#include "runtime/winapi/services/service_rows.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

constexpr std::int32_t kReadRoom = 1024;

IniFileRecord& iniRecord(ServiceCall& call) {
  return call.buffer<IniFileRecord>(0);
}

const char* fileNameField(ServiceCall& call) {
  return &call.buffer<const char>(1);
}

// A missing file name ends the service at once, before any Windows call; the message names the
// Windows function the service would have called.
bool fileNameMissing(ServiceCall& call, std::string_view function) {
  const char first = fileNameField(call)[0];
  if (first != ' ' && first != '\0') return false;
  iniRecord(call).INI_FILE_COUNT = 0;
  fail(call, std::string(function) + ": INI-FILE-FILENAME is missing or invalid.");
  return true;
}

// The file name and the section, closed, as all three services pass them.
struct Place {
  std::string file;
  std::string section;
};

Place placeOf(ServiceCall& call) {
  const IniFileRecord& r = iniRecord(call);
  return {closedText(fileNameField(call), kIniFileNameWidth),
          closedText(r.INI_FILE_SECTION, sizeof r.INI_FILE_SECTION)};
}

// A failed write keeps the caller's value as it was passed.
Outcome writeFailed(ServiceCall& call, std::string_view function) {
  return fail(call, std::string(function) + ": Unknown error.");
}

}  // namespace

// A missing file, section or key gives the default, the value field as the caller passed it.
Outcome iniGetService(ServiceCall& call) {
  if (fileNameMissing(call, "GetPrivateProfileString")) return Outcome::OwnResult;
  IniFileRecord& r = iniRecord(call);
  const Place place = placeOf(call);
  const std::string key = closedText(r.INI_FILE_KEY, sizeof r.INI_FILE_KEY);
  std::string defaultText = closedText(r.INI_FILE_VALUE, sizeof r.INI_FILE_VALUE);
  // Windows drops the trailing blanks of a default; a blank one goes empty, as not every
  // implementation drops the first blank too.
  if (defaultText == " ") defaultText.clear();
  char text[kReadRoom] = {};
  std::int32_t count = 0;
  QX_GETPRIVATEPROFILESTRING(&call.trace.block(), place.section.c_str(), key.c_str(), defaultText.c_str(), text,
                             &kReadRoom, place.file.c_str(), &count);
  r.INI_FILE_COUNT = count;
  if (count > 0) setText(r.INI_FILE_VALUE, untilNul(text, sizeof r.INI_FILE_VALUE));
  return Outcome::Done;
}

// The key and the value always go to Windows as texts, so the service never deletes: an empty key
// or value is written as it stands.
Outcome iniPutService(ServiceCall& call) {
  if (fileNameMissing(call, "WritePrivateProfileString")) return Outcome::OwnResult;
  const IniFileRecord& r = iniRecord(call);
  const Place place = placeOf(call);
  const std::string key = closedText(r.INI_FILE_KEY, sizeof r.INI_FILE_KEY);
  const std::string value = closedText(r.INI_FILE_VALUE, sizeof r.INI_FILE_VALUE);
  std::int32_t written = 0;
  if (key[0] == '\0' || value[0] == '\0') {
    // The wrapper takes an empty key or value for a delete request, so these go to Windows here.
    written = WritePrivateProfileStringA(place.section.c_str(), key.c_str(), value.c_str(), place.file.c_str());
  } else {
    QX_WRITEPRIVATEPROFILESTRING(&call.trace.block(), place.section.c_str(), key.c_str(), value.c_str(),
                                 place.file.c_str(), &written);
  }
  if (written == 0) return writeFailed(call, "WritePrivateProfileString");
  return Outcome::Done;
}

// The value field holds the section's key=value entries separated by X'00'. No entries remove the
// section; no section name passes neither section nor entries.
Outcome iniPutSectionService(ServiceCall& call) {
  if (fileNameMissing(call, "WritePrivateProfileSection")) return Outcome::OwnResult;
  const IniFileRecord& r = iniRecord(call);
  const Place place = placeOf(call);
  std::string entries = closedText(r.INI_FILE_VALUE, sizeof r.INI_FILE_VALUE);
  entries.append(2, '\0');  // the list ends with two X'00', even when the entries fill the field
  const bool noSection = place.section[0] == '\0';
  const char* section = noSection ? nullptr : place.section.c_str();
  const char* lines = noSection || entries[0] == '\0' ? nullptr : entries.data();
  std::int32_t written = 0;
  QX_WRITEPRIVATEPROFILESECTION(&call.trace.block(), section, lines, place.file.c_str(), &written);
  if (written == 0) return writeFailed(call, "WritePrivateProfileSection");
  return Outcome::Done;
}

}  // namespace qv::services
