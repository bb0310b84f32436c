// The typed calls over QVWAPI: each fills its service's record and buffers, makes one services call
// and reads the answer back. Buffers a service does not read are given as its callers always gave
// them, so that a call forwarded to the network client carries the same bytes.
#include "runtime/records/services/service_calls.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/services/clipboard_record.h"
#include "runtime/records/services/desktop_records.h"
#include "runtime/records/services/dialog_records.h"
#include "runtime/records/services/ini_file_record.h"
#include "runtime/records/services/internet_records.h"
#include "runtime/records/services/launch_records.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/registry_record.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/services/shortcut_record.h"
#include "runtime/records/services/system_items.h"
#include "runtime/records/winapi_record.h"

namespace qv::wapi {
namespace {

using namespace qv::services;

// The size of each of the five areas of a file dialog, and the bound that putFilter and
// severalNames count against. Both take the area as a reference to an array of this size, so a
// shorter buffer does not compile.
constexpr std::size_t kDialogBuffer = 1024;
constexpr std::int32_t kAllowMultiSelect = 0x200;  // OFN_ALLOWMULTISELECT
// Also the room offered for the value in environmentValue, so a change here changes how long a
// variable can be read.
constexpr std::size_t kSpareBuffer = 1024;

// One services call on a cleared control record.
Answer serve(std::int16_t code, void* a, void* b, void* c, void* d, void* e, void* f) {
  // The control record is new for each call, so no status or message of an earlier call can be
  // taken for this one's answer.
  WinapiRecord record;
  std::memset(&record, 0, sizeof record);
  record.FUNCTION_CODE = code;
  QVWAPI(&record, a, b, c, d, e, f);
  Answer answer;
  // A STATUS of zero means the service was not done. Error code and message are read just in that
  // case; after a success they keep their defaults, 0 and an empty text.
  answer.done = record.STATUS != 0;
  if (!answer.done) {
    answer.errorCode = record.ERROR_CODE;
    // The message is a fixed-width field: it is cut at its first X'00', if it has one, and then
    // loses its padding. The copy into a string is needed because the record ends with this
    // function.
    answer.message = std::string(trimmed(untilNul(record.MESSAGE, sizeof record.MESSAGE)));
  }
  return answer;
}

// A call whose buffers B to F the service does not read: each is the record itself.
Answer serveOnRecord(std::int16_t code, void* record) {
  // Each pointer stays valid, and what a service may touch behind B to F is the record's own
  // bytes. Do not use this for a service that reads or fills a second buffer: it would work on the
  // record instead.
  return serve(code, record, record, record, record, record, record);
}

// An area of X'00' for the buffers a service does not read.
struct Spare {
  // Callers pass one Spare for several buffers of the same call. That holds just as long as the
  // service neither reads nor writes them; a buffer that gains a meaning needs an area of its own.
  char bytes[kSpareBuffer] = {};
};

// The memset reaches every byte of the record, padding included, so fields a caller leaves alone
// go out as X'00' and not as stack contents. T has to be a plain record, without constructors or
// owning members.
template <class T>
T cleared() {
  T r;
  std::memset(&r, 0, sizeof r);
  return r;
}

// Result must derive from Answer. Just the Answer part is assigned; the fields the derived type
// adds keep their defaults until the caller fills them from the record, which is why callers can
// return at once when the call was not done.
template <class Result>
Result answered(Answer answer) {
  Result r;
  static_cast<Answer&>(r) = std::move(answer);
  return r;
}

// Pairs of X'00'-ended texts, ended by an empty text; a pair that would not fit is left out.
void putFilter(char (&area)[kDialogBuffer], const std::vector<std::string_view>& texts) {
  std::size_t at = 0;
  for (std::string_view t : texts) {
    // The 2 stands for the X'00' of this text and the empty text that ends the list. At the start
    // of the area a text of 1022 characters fits (0 + 1022 + 2 = 1024) and one of 1023 does not.
    // The loop stops at the first text that does not fit; later, shorter ones are not tried.
    if (at + t.size() + 2 > kDialogBuffer) break;
    std::memcpy(area + at, t.data(), t.size());
    // No X'00' is written: the area must arrive cleared, and stepping one byte past the text
    // leaves its end in place.
    at += t.size() + 1;
  }
}

// The names after the folder of a multiple selection, each ended by X'00', the list by an empty
// text; a list without that end ran past the area.
void severalNames(const char (&area)[kDialogBuffer], ChosenFile& chosen) {
  // The path was read up to its X'00', so the first name starts one byte later. For C:\Data,
  // a.txt, b.txt the folder has 7 characters: names start at 8 and 14, and the X'00' at 20 ends
  // the list. A path that fills all 1024 bytes gives 1025, so the loop is skipped and the list
  // counts as cut.
  std::size_t at = chosen.path.size() + 1;
  while (at < kDialogBuffer && area[at] != '\0') {
    const std::string_view name = untilNul(area + at, kDialogBuffer - at);
    // Here untilNul met no X'00' before the end of the area, so the name may be incomplete and is
    // not kept. With at = 1000, a rest of 24 bytes without an end gives 1024.
    if (at + name.size() >= kDialogBuffer) {
      chosen.cut = true;
      return;
    }
    chosen.names.emplace_back(name);
    at += name.size() + 1;
  }
  // A last name whose X'00' is byte 1023 moves at to 1024: the name is whole and kept, but the
  // empty text that should follow had no room, so more names may be missing.
  chosen.cut = at >= kDialogBuffer;
}

ChosenFile fileDialog(std::int16_t code, const FileDialogRequest& request) {
  FileDialogRecord record = cleared<FileDialogRecord>();
  copyTerminated(record.TITLE, request.title);
  copyTerminated(record.DEFAULT_EXTENSION, request.defaultExtension);
  record.FLAGS = request.flags;
  record.OWNER = request.owner;
  // Callers give the custom filter's size here; the service gives Windows its own.
  const std::int32_t customFilterSize = kCustomFilterSize;
  std::memcpy(record.NOT_USED, &customFilterSize, sizeof record.NOT_USED);
  record.FILTER_INDEX = request.filterIndex;
  // Both sizes tell the service how much it may write into the path and title areas, so they must
  // stay equal to the real size of those areas.
  record.FILE_SIZE = static_cast<std::int32_t>(kDialogBuffer);
  record.TITLE_SIZE = static_cast<std::int32_t>(kDialogBuffer);
  // Declared in the order in which they are passed as buffers B to F. All start as X'00', which
  // putFilter relies on for its ends.
  struct {
    char folder[kDialogBuffer] = {};
    char filter[kDialogBuffer] = {};
    char custom[kDialogBuffer] = {};
    char path[kDialogBuffer] = {};
    char title[kDialogBuffer] = {};
  } areas;
  copyTerminated(areas.folder, request.initialFolder);
  putFilter(areas.filter, request.filter);
  // The path area works both ways: it carries the suggested name in and the chosen path out. After
  // a cancelled dialog it may still hold the suggestion, so it is not read unless the call was
  // done.
  copyTerminated(areas.path, request.fileName);
  ChosenFile chosen = answered<ChosenFile>(serve(code, &record, areas.folder, areas.filter, areas.custom, areas.path,
                                             areas.title));
  if (!chosen.done) return chosen;
  chosen.path = std::string(untilNul(areas.path, kDialogBuffer));
  chosen.title = std::string(untilNul(areas.title, kDialogBuffer));
  chosen.filterIndex = record.FILTER_INDEX;
  chosen.fileOffset = record.FILE_OFFSET;
  chosen.extensionOffset = record.EXTENSION_OFFSET;
  // The flag alone does not mean several files: with one file chosen the title holds its name and
  // the path is complete. An empty title is what tells that the path is a folder followed by
  // names.
  if ((request.flags & kAllowMultiSelect) != 0 && chosen.title.empty()) severalNames(areas.path, chosen);
  return chosen;
}

// The size is the room or length of the data buffer passed as B, which the record itself does not
// hold. It must be the size of that same buffer.
ClipboardRecord clipboardRecord(std::string_view format, std::int32_t owner, std::size_t size) {
  ClipboardRecord r = cleared<ClipboardRecord>();
  r.CLIPBOARD_OWNER = owner;
  setText(r.CLIPBOARD_FORMAT_NAME, format);
  r.CLIPBOARD_BUFFER_SIZE = static_cast<std::int32_t>(size);
  return r;
}

// The texts of the registry record: blank-padded, and a value name left X'00' for the default value.
RegistryRecord registryRecord(std::string_view subkey, std::string_view valueName) {
  RegistryRecord r = cleared<RegistryRecord>();
  setText(r.REGISTRY_SUBKEY, subkey);
  // Setting an empty name would fill the field with blanks, and its first byte would no longer be
  // the X'00' that selects the default value.
  if (!valueName.empty()) setText(r.REGISTRY_VALUENAME, valueName);
  return r;
}

// Tells registryPut which formats are padded with blanks; the others, binary and numbers, keep
// X'00' after their data.
bool textFormat(char format) { return format == '\0' || format == '1' || format == '2' || format == '7'; }

// Buffer B of the services that choose their root: the major key in its first byte.
struct MajorKey {
  // A whole area rather than one byte, the rest X'00', like the other buffers passed beside it.
  char bytes[kSpareBuffer] = {};
  explicit MajorKey(RegistryRoot root) { bytes[0] = static_cast<char>(root); }
};

// Each registry action has two function codes. The one for the application's key gets no major key
// at all, so the Application root never reaches MajorKey. The service writes its answer into r,
// which is why registryGet reads the same record afterwards.
Answer registry(std::int16_t applicationCode, std::int16_t chosenCode, RegistryRoot root, RegistryRecord& r) {
  if (root == RegistryRoot::Application) return serveOnRecord(applicationCode, &r);
  MajorKey major(root);
  Spare spare;
  return serve(chosenCode, &r, major.bytes, spare.bytes, spare.bytes, spare.bytes, spare.bytes);
}

// A text item of a fixed width: the text, then X'00' to its end.
template <std::size_t N>
struct TextItem {
  char bytes[N] = {};
  // A longer text is cut to N bytes. One of N bytes or more fills the item and leaves no X'00'
  // behind it.
  explicit TextItem(std::string_view text) { std::memcpy(bytes, text.data(), std::min(text.size(), N)); }
};

IniFileRecord iniRecord(std::string_view section, std::string_view key, std::string_view value) {
  IniFileRecord r = cleared<IniFileRecord>();
  setText(r.INI_FILE_SECTION, section);
  setText(r.INI_FILE_KEY, key);
  setText(r.INI_FILE_VALUE, value);
  return r;
}

struct IniFileName {
  char bytes[kIniFileNameWidth];
  explicit IniFileName(std::string_view file) { setText(bytes, file); }
};

// Shared by iniGet and iniPut: the file name travels as buffer B, apart from the record, and r
// takes the answer back for iniGet.
Answer ini(std::int16_t code, std::string_view file, IniFileRecord& r) {
  IniFileName name(file);
  Spare spare;
  return serve(code, &r, name.bytes, spare.bytes, spare.bytes, spare.bytes, spare.bytes);
}

}  // namespace

MessageBoxAnswer messageBox(const MessageBoxRequest& box) {
  MessageBoxRecord r = cleared<MessageBoxRecord>();
  setText(r.CAPTION, box.caption);
  char* const lines[4] = {r.LINE_1, r.LINE_2, r.LINE_3, r.LINE_4};
  for (std::size_t i = 0; i < box.lines.size(); ++i) {
    // An empty line is skipped so that it stays X'00'; setText would turn it into a line of
    // blanks. The width of LINE_1 is used for all four, so the four fields must keep one width.
    if (!box.lines[i].empty()) setText(std::span<char>(lines[i], sizeof r.LINE_1), box.lines[i]);
  }
  r.BUTTONS = box.buttons;
  r.ICON = box.icon;
  r.DEFAULT_BUTTON = box.defaultButton;
  r.MODALITY = box.modality;
  r.OWNER = box.owner;
  MessageBoxAnswer answer = answered<MessageBoxAnswer>(serveOnRecord(kFunctionMessageBox, &r));
  // Read without a test of done: when the call fails before the service sets a button, this is the
  // 0 of the cleared record.
  answer.button = r.ANSWER;
  return answer;
}

ChosenFile openFileDialog(const FileDialogRequest& request) { return fileDialog(kFunctionOpenFileDialog, request); }

ChosenFile saveFileDialog(const FileDialogRequest& request) { return fileDialog(kFunctionSaveFileDialog, request); }

ChosenFolder browseFolder(const FolderBrowseRequest& request) {
  FolderBrowseRecord r = cleared<FolderBrowseRecord>();
  r.OWNER = request.owner;
  // An option that is off stays X'00', as in the cleared record, and not 'N'.
  const auto yes = [](bool on) { return on ? 'Y' : '\0'; };
  r.BROWSE_COMPUTERS = yes(request.browseComputers);
  r.BROWSE_PRINTERS = yes(request.browsePrinters);
  r.EDIT_BOX = yes(request.editBox);
  r.INCLUDE_FILES = yes(request.includeFiles);
  r.SHAREABLE = yes(request.shareable);
  r.FILE_SYSTEM_ONLY = yes(request.fileSystemOnly);
  r.NO_NEW_FOLDER_BUTTON = yes(request.noNewFolderButton);
  r.NEW_DIALOG_STYLE = yes(request.newDialogStyle);
  // The title blank-padded as callers give it, its last byte X'00', which ends it for the dialog.
  char title[kBrowseTitleWidth];
  fillText(title, ' ');
  // At most the width less one is copied, which keeps the last byte for the X'00' set below. The
  // blanks must be filled in first, or they would wipe the title.
  std::memcpy(title, request.title.data(), std::min(request.title.size(), sizeof title - 1));
  title[sizeof title - 1] = '\0';
  // Carries the root folder in and the chosen folder out. After a cancel it may still hold the
  // root, so it is copied to the answer just when the call was done.
  char folder[kFolderWidth] = {};
  copyTerminated(folder, request.root);
  Spare spare;
  ChosenFolder chosen = answered<ChosenFolder>(
      serve(kFunctionBrowseFolder, &r, title, folder, spare.bytes, spare.bytes, spare.bytes));
  if (chosen.done) chosen.folder = std::string(untilNul(folder, sizeof folder));
  return chosen;
}

// The caller's own array is passed as buffer B, so changes to the custom colours are there when
// the call returns. The colour is taken from the record even when the call was not done; check
// done before using it.
ChosenColour chooseColour(std::int32_t flags, std::int32_t initial, std::array<std::int32_t, 16>& custom) {
  ColourDialogRecord r = cleared<ColourDialogRecord>();
  r.FLAGS = flags;
  r.COLOUR = initial;
  Spare spare;
  ChosenColour chosen = answered<ChosenColour>(
      serve(kFunctionChooseColor, &r, custom.data(), spare.bytes, spare.bytes, spare.bytes, spare.bytes));
  chosen.colour = r.COLOUR;
  return chosen;
}

// The caller's 60 bytes are the service's buffer itself, with no copy between. The colour is
// written back just after a choice, so a cancel leaves the caller's value as it was; with no
// colour given the field goes out as 0.
Answer chooseFont(std::int32_t flags, std::span<std::uint8_t, 60> logFont, std::int32_t* colour) {
  FontDialogRecord r = cleared<FontDialogRecord>();
  r.FLAGS = flags;
  if (colour != nullptr) r.COLOUR = *colour;
  Spare spare;
  Answer a = serve(kFunctionChooseFont, &r, logFont.data(), spare.bytes, spare.bytes, spare.bytes, spare.bytes);
  if (a.done && colour != nullptr) *colour = r.COLOUR;
  return a;
}

PathEntry pathEntry(std::string_view path) {
  DirectoryListRecord record = cleared<DirectoryListRecord>();
  PathEntry entry;
  // Refused here with done still false and no call made. A wildcard would start a search over
  // several entries, which could stay open; a path as long as the field would leave no byte for
  // its X'00'.
  if (path.empty() || path.size() >= sizeof record.PATH || path.find_first_of("*?") != std::string_view::npos) {
    entry.message = "A path of one entry, without a wildcard, is asked for.";
    return entry;
  }
  // The X'00' after the path comes from the cleared record, and the length test above guarantees
  // room for it.
  std::memcpy(record.PATH, path.data(), path.size());
  entry = answered<PathEntry>(serveOnRecord(kFunctionDirectoryList, &record));
  // A path without a wildcard ends its search at once: nothing is left open.
  if (entry.done) entry.attributes = record.ATTRIBUTES;
  return entry;
}

Answer launch(const LaunchRequest& request) {
  // The test is >= so that at least one X'00' remains after the longest accepted document. A
  // longer one is refused rather than cut, since a shortened path or address would name something
  // else.
  if (request.document.size() >= kDocumentWidth) {
    Answer refused;
    refused.message = "The document is longer than the document item.";
    return refused;
  }
  // Buffer A of this service is the show mode itself, not a record, so it needs a local variable
  // whose address can be passed.
  std::int32_t show = request.show;
  char type[kApplicationTypeWidth] = {};
  copyTerminated(type, request.applicationType);
  char verb[kVerbWidth];
  setText(verb, request.verb);
  std::vector<char> document(kDocumentWidth, 0);
  std::memcpy(document.data(), request.document.data(), request.document.size());
  LaunchParameters parameters = cleared<LaunchParameters>();
  Spare spare;
  return serve(kFunctionLaunch, &show, type, verb, document.data(), &parameters, spare.bytes);
}

Answer clipboardPut(std::string_view format, std::int32_t owner, std::span<const std::uint8_t> data) {
  ClipboardRecord r = clipboardRecord(format, owner, data.size());
  // The cast is there because buffers are passed as void*. The caller's data is handed over
  // without a copy, so the put service must do no more than read it.
  return serve(kFunctionClipboardPut, &r, const_cast<std::uint8_t*>(data.data()), &r, &r, &r, &r);
}

ClipboardAnswer clipboardGet(std::string_view format, std::int32_t owner, std::span<std::uint8_t> into) {
  ClipboardRecord r = clipboardRecord(format, owner, into.size());
  ClipboardAnswer answer = answered<ClipboardAnswer>(serve(kFunctionClipboardGet, &r, into.data(), &r, &r, &r, &r));
  // Taken whether or not the call was done: a caller whose area was too small can read the size
  // here and call again with enough room.
  answer.dataSize = r.CLIPBOARD_DATA_SIZE;
  return answer;
}

Answer clipboardTest(std::string_view format, std::int32_t owner) {
  ClipboardRecord r = clipboardRecord(format, owner, 0);
  // With a size of 0 there is no data to pass; one byte gives buffer B a valid address.
  std::uint8_t none = 0;
  return serve(kFunctionClipboardTest, &r, &none, &r, &r, &r, &r);
}

// Record and settings are the caller's own objects and are not cleared here, because what one call
// writes into them is the input of the next.
Answer printWindow(WindowPrintRecord& record, DevmodeRecord& settings) {
  Spare spare;
  return serve(kFunctionPrintWindow, &record, &settings, spare.bytes, spare.bytes, spare.bytes, spare.bytes);
}

MadeShortcut createShortcut(const ShortcutRequest& request) {
  ShortcutRecord r = cleared<ShortcutRecord>();
  r.SHOW_COMMAND = 1;
  // The name is padded with blanks, unlike the other texts, which end with X'00'. A name longer
  // than the field is cut to its width.
  fillText(r.NAME, ' ');
  std::memcpy(r.NAME, request.name.data(), std::min(request.name.size(), sizeof r.NAME));
  copyTerminated(r.FOLDER, request.folder);
  copyTerminated(r.TARGET, request.target);
  copyTerminated(r.ARGUMENTS, request.arguments);
  Spare spare;
  MadeShortcut made =
      answered<MadeShortcut>(serve(kFunctionCreateShortcut, &r, spare.bytes, spare.bytes, spare.bytes, spare.bytes,
                                   spare.bytes));
  // Read from the record and not from the request, because the request's folder may be empty while
  // the service writes back the one it used.
  if (made.done) made.folder = std::string(untilNul(r.FOLDER, sizeof r.FOLDER));
  return made;
}

Answer copyFile(std::string_view from, std::string_view to, CopyOption option) {
  // Both paths are tested before anything is copied: the copies below use the full lengths and
  // need a byte left for the X'00'. A cut path could name another file, so it is refused.
  if (from.size() >= kPathWidth || to.size() >= kPathWidth) {
    Answer refused;
    refused.message = "A path is longer than the path item.";
    return refused;
  }
  std::vector<char> source(kPathWidth, 0), target(kPathWidth, 0);
  std::memcpy(source.data(), from.data(), from.size());
  std::memcpy(target.data(), to.data(), to.size());
  std::int32_t copyOption = option;
  Spare spare;
  return serve(kFunctionCopyFile, source.data(), target.data(), &copyOption, spare.bytes, spare.bytes, spare.bytes);
}

Answer registryPut(RegistryRoot root, std::string_view subkey, std::string_view valueName,
                   const RegistryValue& value) {
  RegistryRecord r = registryRecord(subkey, valueName);
  // At most 1023 bytes go into the record, and the count stored is that of the bytes copied: 5 for
  // a value of 5 bytes, 1023 for one of 2000.
  const std::size_t n = std::min(value.data.size(), sizeof r.REGISTRY_DATA);
  // The padding has to come before the copy. The byte count below excludes it, so the service can
  // tell the text from its blanks.
  if (textFormat(value.format)) fillText(r.REGISTRY_DATA, ' ');
  std::memcpy(r.REGISTRY_DATA, value.data.data(), n);
  r.REGISTRY_DATA_FORMAT = value.format;
  r.REGISTRY_DATA_BYTES = static_cast<std::int32_t>(n);
  return registry(kFunctionRegistryPut, kFunctionExRegistryPut, root, r);
}

RegistryRead registryGet(RegistryRoot root, std::string_view subkey, std::string_view valueName) {
  RegistryRecord r = registryRecord(subkey, valueName);
  RegistryRead read = answered<RegistryRead>(registry(kFunctionRegistryGet, kFunctionExRegistryGet, root, r));
  if (!read.done) return read;
  // The count comes from the service and is held to 0 through 1023 before it is used as a length,
  // so a negative or too large one cannot read outside the field. The value is taken by count, not
  // up to an X'00', since binary data and lists contain X'00' bytes.
  const auto n = static_cast<std::size_t>(std::clamp<std::int32_t>(r.REGISTRY_DATA_BYTES, 0, sizeof r.REGISTRY_DATA));
  read.value.format = r.REGISTRY_DATA_FORMAT;
  read.value.data.assign(r.REGISTRY_DATA, n);
  return read;
}

Answer registryDelete(RegistryRoot root, std::string_view subkey, std::string_view valueName) {
  RegistryRecord r = registryRecord(subkey, valueName);
  return registry(kFunctionRegistryDeleteValue, kFunctionExRegistryDeleteValue, root, r);
}

IniRead iniGet(std::string_view file, std::string_view section, std::string_view key, std::string_view defaultValue) {
  // The default goes in through the same field in which the value comes back; the count tells how
  // much of that field is the answer.
  IniFileRecord r = iniRecord(section, key, defaultValue);
  IniRead read = answered<IniRead>(ini(kFunctionIniGet, file, r));
  if (!read.done) return read;
  // The same guard as in registryGet: the service's count is limited to the width of the value
  // field.
  const auto n = static_cast<std::size_t>(std::clamp<std::int32_t>(r.INI_FILE_COUNT, 0, sizeof r.INI_FILE_VALUE));
  read.value.assign(r.INI_FILE_VALUE, n);
  return read;
}

Answer iniPut(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
  IniFileRecord r = iniRecord(section, key, value);
  return ini(kFunctionIniPut, file, r);
}

EnvironmentValue environmentValue(std::string_view name) {
  // Tells the service the size of the value area passed as buffer C, so it must match the size of
  // Spare.
  std::int32_t room = static_cast<std::int32_t>(kSpareBuffer);
  TextItem<kVariableNameWidth> variable(name);
  Spare value, spare;
  EnvironmentValue read = answered<EnvironmentValue>(
      serve(kFunctionGetEnvironmentVariable, &room, variable.bytes, value.bytes, spare.bytes, spare.bytes, spare.bytes));
  if (read.done) read.value = std::string(untilNul(value.bytes, sizeof value.bytes));
  return read;
}

KeyState keyState(unsigned char virtualKey) {
  KeyStateRecord r = cleared<KeyStateRecord>();
  r.VIRTUAL_KEY = virtualKey;
  // The key goes in and its state comes back in one record, so no other buffer is needed.
  KeyState answer = answered<KeyState>(serveOnRecord(kFunctionGetKeyState, &r));
  if (answer.done) answer.state = r.KEY_STATE;
  return answer;
}

HttpReply httpGet(const HttpRequest& request) {
  HttpRecord r = cleared<HttpRecord>();
  // A part that exactly fills its item is accepted, with no byte kept for an X'00'; launch and
  // copyFile do keep one.
  if (request.host.size() > sizeof r.HOST || request.path.size() > sizeof r.PATH ||
      request.agent.size() > sizeof r.AGENT_VERSION) {
    HttpReply refused;
    refused.message = "A part of the request is longer than its item.";
    return refused;
  }
  setText(r.HOST, request.host);
  setText(r.AGENT_VERSION, request.agent);
  setText(r.PATH, request.path);
  // ROOM goes out as the most bytes wanted, limited to the size of the reply buffer below, and
  // comes back as the count of bytes received.
  r.ROOM = std::clamp<std::int32_t>(request.room, 0, kServiceBufferSize);
  // A binary port: the service reads the field as digits only when all four bytes are digits.
  const std::int32_t port = request.port;
  // A port has 16 bits, so two of the four bytes are X'00' and the field can never look like four
  // digits. Port 80 is stored as 50 00 00 00 in hexadecimal.
  std::memcpy(r.PORT, &port, sizeof r.PORT);
  std::vector<char> reply(static_cast<std::size_t>(kServiceBufferSize), '\0');
  Spare spare;
  HttpReply answer = answered<HttpReply>(
      serve(kFunctionHttpGet, &r, reply.data(), spare.bytes, spare.bytes, spare.bytes, spare.bytes));
  if (answer.done) answer.bytes.assign(reply.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(r.ROOM, 0, request.room)));
  return answer;
}

}  // namespace qv::wapi
