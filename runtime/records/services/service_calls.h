// Typed calls over the services export QVWAPI, beside the typed calls of the entries: a program
// gives values, the call lays out the service's record and buffers as a COBOL caller does and
// takes back what the service answered. One call per function code; link qv_service_calls.
//   wapi::MessageBoxAnswer a = wapi::messageBox({.caption = "Saved", .lines = {"The file was saved."}});
//   if (!a) report(a.message);
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/records/services/file_records.h"
#include "runtime/records/services/printer_records.h"

namespace qv::wapi {

// What the services call answered: whether the service was done and, when not, its error code and
// message (the kept Windows error, or the service's own text), without the message's padding.
struct Answer {
  bool done = false;
  std::int32_t errorCode = 0;
  std::string message;
  explicit operator bool() const { return done; }
};

// 80: a box with up to four lines. An empty line stays X'00' and is left out of the box.
struct MessageBoxRequest {
  std::string_view caption;
  std::array<std::string_view, 4> lines{};
  std::int16_t buttons = 0;  // the codes of MessageBoxRecord
  std::int16_t icon = 0;
  std::int16_t defaultButton = 0;
  std::int16_t modality = 0;
  std::int32_t owner = 0;
};
struct MessageBoxAnswer : Answer {
  std::int16_t button = 0;  // the button clicked, as MessageBoxRecord::ANSWER gives it
};
MessageBoxAnswer messageBox(const MessageBoxRequest& box);

// 53 and 57: the common open and save dialogs; every buffer is 1024 bytes.
struct FileDialogRequest {
  std::string_view title = {};
  std::string_view defaultExtension = {};  // without the dot
  std::int32_t flags = 0;                  // the Windows OFN bits
  std::int32_t owner = 0;                  // used only before the runtime has started
  std::int32_t filterIndex = 1;            // 1-based: the pair shown first
  std::string_view initialFolder = {};
  std::vector<std::string_view> filter = {};  // pairs of a description and a pattern
  std::string_view fileName = {};          // the name shown first
};
struct ChosenFile : Answer {
  std::string path;   // the chosen path, up to its X'00'
  std::string title;  // the chosen name alone
  std::int32_t filterIndex = 0;
  std::int16_t fileOffset = 0;
  std::int16_t extensionOffset = 0;
  // Several files chosen (the flags allow it and no name alone came back): `path` is their folder
  // and these are their names, as the dialog gave them; `cut` when the list ran to the end of the
  // 1024 bytes, so that names are missing.
  std::vector<std::string> names;
  bool cut = false;
};
ChosenFile openFileDialog(const FileDialogRequest& request);
ChosenFile saveFileDialog(const FileDialogRequest& request);

// 1010: the folder dialog over the owner, its title above the tree, the tree rooted at the folder
// given (at the desktop when it names none). Each switch is one "Y" option of the service's record.
struct FolderBrowseRequest {
  std::int32_t owner = 0;
  std::string_view title;  // up to 299 characters
  std::string_view root;
  bool browseComputers = false, browsePrinters = false, editBox = false, includeFiles = false;
  bool shareable = false, fileSystemOnly = false, noNewFolderButton = false, newDialogStyle = false;
};
struct ChosenFolder : Answer {
  std::string folder;  // the folder chosen; empty when the user cancelled
};
ChosenFolder browseFolder(const FolderBrowseRequest& request);

// 129: the colour dialog with the CC flags, first showing `initial` (0x00BBGGRR), over the sixteen
// custom colours, which it updates; done, with the colour, when the user chose one.
struct ChosenColour : Answer {
  std::int32_t colour = 0;
};
ChosenColour chooseColour(std::int32_t flags, std::int32_t initial, std::array<std::int32_t, 16>& custom);

// 128: the font dialog with the CF flags over a LOGFONTA of 60 bytes, which it fills; done when
// the user chose a font. With `colour`, the effects colour shown first and the one chosen.
Answer chooseFont(std::int32_t flags, std::span<std::uint8_t, 60> logFont, std::int32_t* colour = nullptr);

// 1013: a shortcut file NAME.lnk in the folder (the user's desktop when empty) that starts the
// target with the arguments, in a normal window with the target's own icon.
struct ShortcutRequest {
  std::string_view name;  // up to 50 characters, blanks at its end dropped
  std::string_view folder;
  std::string_view target;
  std::string_view arguments;  // up to 249 characters
};
struct MadeShortcut : Answer {
  std::string folder;  // the folder the shortcut went into, as the service wrote it back
};
MadeShortcut createShortcut(const ShortcutRequest& request);

// 1008: a document or an address opened with the program registered for its type and the verb.
struct LaunchRequest {
  std::string_view document = {};
  std::string_view verb = "open";
  std::string_view applicationType = {};  // empty: the service finds it from the document's type
  std::int32_t show = 1;                  // the show mode; a negative one waits for the program
};
Answer launch(const LaunchRequest& request);

// 1018 over a path without a wildcard: whether it names a file or folder, and its attributes.
struct PathEntry : Answer {
  std::int32_t attributes = 0;  // FILE_ATTRIBUTE_ bits
};
PathEntry pathEntry(std::string_view path);

// 1001 to 1003: a block under a private clipboard format (up to 8 characters).
Answer clipboardPut(std::string_view format, std::int32_t owner, std::span<const std::uint8_t> data);
struct ClipboardAnswer : Answer {
  std::int32_t dataSize = 0;  // of the data found, also when it did not fit `into`
};
ClipboardAnswer clipboardGet(std::string_view format, std::int32_t owner, std::span<std::uint8_t> into);
// Done when the clipboard holds data of the format.
Answer clipboardTest(std::string_view format, std::int32_t owner);

// 1015: the picture of a window on one page. The caller keeps the record and the settings from one
// print to the next: with the printer's name empty the print dialog chooses, writing the printer's
// name into the record and its settings into `settings`; with a name that printer prints, with those
// settings and no dialog.
Answer printWindow(services::WindowPrintRecord& record, services::DevmodeRecord& settings);

// 3: a file copied. A path that does not fit the service's path item is refused without a call.
Answer copyFile(std::string_view from, std::string_view to, services::CopyOption option);

// 1004, 1005 (the application's key) and 1104, 1105 (a root key of the caller's choice).
enum class RegistryRoot : char {
  Application = '\0',
  CurrentUser = '1',
  ClassesRoot = '2',
  LocalMachine = '3',
  Users = '4',
  CurrentConfig = '5',
};
struct RegistryValue {
  char format = '\0';  // REGISTRY-DATA-FORMAT
  std::string data;    // the bytes of the value; a text without its padding
};
// An empty value name names the key's default value.
Answer registryPut(RegistryRoot root, std::string_view subkey, std::string_view valueName,
                   const RegistryValue& value);
struct RegistryRead : Answer {
  RegistryValue value;
};
RegistryRead registryGet(RegistryRoot root, std::string_view subkey, std::string_view valueName);
// 1006 and 1106: one value deleted.
Answer registryDelete(RegistryRoot root, std::string_view subkey, std::string_view valueName);

// 5 and 6: one value of a private profile file.
struct IniRead : Answer {
  std::string value;  // the value read, or the default
};
IniRead iniGet(std::string_view file, std::string_view section, std::string_view key, std::string_view defaultValue);
Answer iniPut(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

// 137: a variable of the process's environment; not done when it is not set.
struct EnvironmentValue : Answer {
  std::string value;
};
EnvironmentValue environmentValue(std::string_view name);

// 144: the state of a virtual key as Windows keeps it for this thread: the high bit while the key
// is down, the low bit while it is toggled on (Caps Lock, say).
struct KeyState : Answer {
  std::uint16_t state = 0;
};
KeyState keyState(unsigned char virtualKey);

// 1011: one HTTP GET; the reply's bytes as they came, at most `room` of them.
struct HttpRequest {
  std::string_view host = {};
  std::uint16_t port = 80;
  std::string_view path = {};
  std::int32_t room = 4096;
  std::string_view agent = {};  // appended to the runtime's own agent text
};
struct HttpReply : Answer {
  std::string bytes;
};
HttpReply httpGet(const HttpRequest& request);

}  // namespace qv::wapi
