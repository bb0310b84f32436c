// Service 1013, FUNC-CREATE-SHORTCUT: a shortcut file made through the shell link object and its
// persist-file interface, each COM step reported through the COM result table.
#include "runtime/winapi/services/service_rows.h"

#include <windows.h>
// The headers below need the types of windows.h.
#include <objbase.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/com_result.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/safe_file_name.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

constexpr std::string_view kShellLinkClass = "{00021401-0000-0000-C000-000000000046}";
constexpr std::string_view kShellLinkInterface = "{000214EE-0000-0000-C000-000000000046}";
constexpr std::string_view kPersistFileInterface = "{0000010B-0000-0000-C000-000000000046}";
constexpr std::string_view kMissingName = "YOU FORGOT THE NAME";
constexpr std::size_t kLongestFolder = sizeof(ShortcutRecord::FOLDER) - 1;

// A text in UTF-16 of the ANSI code page, its X'00' included.
struct WideText {
  wchar_t chars[1024] = {};
};

WideText wideOf(const DebugBlock* block, const std::string& text) {
  WideText wide;
  const std::int32_t ansi = CP_ACP, noFlags = 0, room = sizeof wide.chars / sizeof wide.chars[0] - 1;
  const std::int32_t bytes = static_cast<std::int32_t>(std::min<std::size_t>(text.size() + 1, room));
  std::int32_t converted = 0;
  QX_MULTIBYTETOWIDECHAR(block, &ansi, &noFlags, text.c_str(), &bytes, wide.chars, &room, &converted);
  return wide;
}

// The field's text up to its first X'00', as a string that ends within the field.
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
  return std::string(untilNul(field, N));
}

// COM for this thread as a single-threaded apartment, for the length of one call.
class Apartment {
 public:
  explicit Apartment(const DebugBlock* block) : block_(block) {
    const std::int32_t reserved = 0, model = COINIT_APARTMENTTHREADED;
    result_ = QX_COINITIALIZEEX(block_, &reserved, &model);
  }
  ~Apartment() {
    if (entered()) QX_COUNINITIALIZE(block_);
  }
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;

  // Initialised now or already: either needs its uninitialise.
  bool entered() const { return result_ == S_OK || result_ == S_FALSE; }
  std::int32_t result() const { return result_; }

 private:
  const DebugBlock* block_;
  std::int32_t result_;
};

// An interface pointer item, released when the call ends.
class Interface {
 public:
  explicit Interface(const DebugBlock* block) : block_(block) {}
  ~Interface() {
    if (item_ != 0) QX_IUNKNOWN__RELEASEINTERFACE(block_, &item_);
  }
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;

  std::int32_t* item() { return &item_; }

 private:
  const DebugBlock* block_;
  std::int32_t item_ = 0;
};

GUID identifier(ServiceCall& call, std::string_view text, bool isClass) {
  const DebugBlock* block = &call.trace.block();
  const WideText wide = wideOf(block, std::string(text));
  GUID id{};
  std::int32_t hresult = 0;
  if (isClass) {
    QX_CLSIDFROMSTRING(block, wide.chars, &id, &hresult);
  } else {
    QX_IIDFROMSTRING(block, wide.chars, &id, &hresult);
  }
  applyComResult(call.record, hresult);
  return id;
}

// The name field as the service closes it, the reminder in place of a missing name; the caller's
// record gets it only once COM has started and the link is described.
struct ClosedName {
  char field[sizeof ShortcutRecord::NAME];
};
ClosedName closedName(const ShortcutRecord& r) {
  ClosedName name;
  std::memcpy(name.field, r.NAME, sizeof name.field);
  if (!holdsText(name.field)) setText(name.field, kMissingName);
  closeInPlace(name.field, sizeof name.field, 1, Closing::Name);
  return name;
}

// Show command, working directory, target, arguments and icon; the shell's answers to these are
// not looked at, so a target that it rejects still leads to a save.
void describeLink(const DebugBlock* block, std::int32_t* link, ShortcutRecord& r) {
  std::int32_t ignored = 0;
  if (r.SHOW_COMMAND < SW_HIDE || r.SHOW_COMMAND > SW_SHOWMINNOACTIVE) r.SHOW_COMMAND = SW_SHOWNORMAL;
  QX_ISHELLLINK__SETSHOWCMD(block, link, &r.SHOW_COMMAND, &ignored);

  closeInPlace(r.WORKING_DIRECTORY, sizeof r.WORKING_DIRECTORY, 1);
  if (!allNul(r.WORKING_DIRECTORY, sizeof r.WORKING_DIRECTORY)) {
    QX_ISHELLLINK__SETWORKINGDIR(block, link, fieldText(r.WORKING_DIRECTORY).c_str(), &ignored);
  }
  closeInPlace(r.TARGET, sizeof r.TARGET, 1);
  QX_ISHELLLINK__SETPATH(block, link, fieldText(r.TARGET).c_str(), &ignored);

  closeInPlace(r.ARGUMENTS, sizeof r.ARGUMENTS, 0);
  if (!allNul(r.ARGUMENTS, sizeof r.ARGUMENTS)) {
    QX_ISHELLLINK__SETARGUMENTS(block, link, fieldText(r.ARGUMENTS).c_str(), &ignored);
  }
  closeInPlace(r.ICON_FILE, sizeof r.ICON_FILE, 0);
  if (!allNul(r.ICON_FILE, sizeof r.ICON_FILE)) {
    if (r.ICON_INDEX == 0) r.ICON_INDEX = 1;
    QX_ISHELLLINK__SETICONLOCATION(block, link, fieldText(r.ICON_FILE).c_str(), &r.ICON_INDEX, &ignored);
  }
}

// The user's desktop directory written into the folder field. Windows may give a path longer
// than the field can hold; such a path is refused rather than cut.
bool fillDesktopFolder(ServiceCall& call, ShortcutRecord& r) {
  char path[MAX_PATH + 1] = {};
  const std::int32_t noOwner = 0, desktop = CSIDL_DESKTOPDIRECTORY, noToken = 0, current = SHGFP_TYPE_CURRENT;
  std::int32_t hresult = 0;
  QX_SHGETFOLDERPATH(&call.trace.block(), &noOwner, &desktop, &noToken, &current, path, &hresult);
  if (FAILED(hresult)) {
    applyComResult(call.record, hresult);
    return false;
  }
  const std::string_view found = untilNul(path, MAX_PATH);
  if (found.size() > kLongestFolder) {
    ownResult(call, 0, ERROR_FILENAME_EXCED_RANGE, "Desktop folder path is longer than 249 characters.");
    return false;
  }
  std::memset(r.FOLDER, 0, sizeof r.FOLDER);
  std::memcpy(r.FOLDER, found.data(), found.size());
  return true;
}

}  // namespace

Outcome shortcutService(ServiceCall& call) {
  const DebugBlock* block = &call.trace.block();
  auto& r = call.buffer<ShortcutRecord>(0);
  // The name becomes part of a path: one that could lead out of the folder or name a device is
  // refused before anything is made or changed.
  const ClosedName closed = closedName(r);
  const std::string name = fieldText(closed.field);
  if (!isPlainFileName(name)) {
    return ownResult(call, 0, ERROR_INVALID_NAME, "Shortcut name not allowed: " + name);
  }

  Apartment apartment(block);
  if (!apartment.entered()) {
    applyComResult(call.record, apartment.result());
    return Outcome::OwnResult;
  }
  const GUID linkClass = identifier(call, kShellLinkClass, true);
  const GUID linkInterface = identifier(call, kShellLinkInterface, false);
  const GUID persistInterface = identifier(call, kPersistFileInterface, false);

  Interface link(block), persist(block);
  const std::int32_t noOuter = 0, inProcess = CLSCTX_INPROC_SERVER;
  std::int32_t hresult = 0;
  QX_COCREATEINSTANCE(block, &linkClass, &noOuter, &inProcess, &linkInterface, link.item(), &hresult);
  applyComResult(call.record, hresult);
  if (hresult != S_OK) return Outcome::OwnResult;
  QX_IUNKNOWN__QUERYINTERFACE(block, link.item(), &persistInterface, persist.item(), &hresult);
  applyComResult(call.record, hresult);
  if (hresult != S_OK) return Outcome::OwnResult;

  describeLink(block, link.item(), r);
  if (r.FOLDER[0] == '\0' && !fillDesktopFolder(call, r)) return Outcome::OwnResult;
  closeInPlace(r.FOLDER, sizeof r.FOLDER, 1, Closing::Name);
  std::memcpy(r.NAME, closed.field, sizeof r.NAME);

  const WideText file = wideOf(block, fieldText(r.FOLDER) + "\\" + name + ".lnk");
  const std::int32_t remember = TRUE;
  QX_IPERSISTFILE__SAVE(block, persist.item(), file.chars, &remember, &hresult);
  applyComResult(call.record, hresult);
  return Outcome::OwnResult;
}

}  // namespace qv::services
