// QVEHLPIO over the keyed record file: the folder and name kept between calls, one function per
// operation code, and the logical deletes the model's stores ask for.
#include "editor/model/help_text_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/help_text_link.h"
#include "editor/model/keyed_record_file.h"

namespace qv::model {
namespace {

using Key = KeyedRecordFile::Key;
using Status = std::string_view;

constexpr std::size_t kNameLength = 12;
constexpr std::size_t kFolderLimit = 1024;
constexpr std::size_t kPanelNameLength = sizeof(HelpTextKey::PANEL_NAME);
constexpr char kDeletedMark = 'D';

struct HelpFile {
  std::string folder;  // up to and including its last backslash
  std::string name;
  KeyedRecordFile file;

  std::string fullName() const { return folder + std::string(trimmed(name)); }
};

// The text up to and including its last backslash; empty (the current folder) when it has none.
std::string folderPart(std::string_view text) {
  const std::size_t slash = text.find_last_of('\\');
  return slash == std::string_view::npos ? std::string() : std::string(text.substr(0, slash + 1));
}

// At the first call the folder is the editor program's and the name the default one.
HelpFile& helpFile() {
  static HelpFile f{folderPart(_pgmptr != nullptr ? _pgmptr : ""), std::string(kDefaultHelpFileName), {}};
  return f;
}

std::span<const std::uint8_t> storedBytes(const HelpTextRecord& r) {
  const int text = std::min(std::abs(static_cast<int>(r.TEXT_LENGTH)), static_cast<int>(sizeof r.TEXT));
  return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&r),
                                       KeyedRecordFile::kShortestRecord + static_cast<std::size_t>(text));
}

Key keyOf(const HelpTextRecord& r) {
  Key k;
  std::memcpy(k.data(), &r.KEY, k.size());
  return k;
}

// The lowest key of the record's panel: its name and the rest at low-values.
Key panelKeyOf(const HelpTextRecord& r) {
  Key k{};
  std::memcpy(k.data(), r.KEY.PANEL_NAME, kPanelNameLength);
  return k;
}

// The stored bytes go into the caller's record; the rest of it stays as it was.
Status readInto(Status status, const std::vector<std::uint8_t>& stored, HelpTextRecord& r) {
  if (status == file_status::kOk) std::memcpy(&r, stored.data(), std::min(stored.size(), sizeof r));
  return status;
}

// A file still open under the place it had is let go when the place changes, so that the next
// record operation opens the file the folder and name now name, not the one before.
void moveTo(HelpFile& f, std::string folder, std::string name) {
  if (folder + std::string(trimmed(name)) != f.fullName()) f.file.close();
  f.folder = std::move(folder);
  f.name = std::move(name);
}

Status setName(HelpFile& f, HelpIoBlock& b, HelpTextRecord&) {
  moveTo(f, f.folder, std::string(b.FILE_NAME, kNameLength));
  return {};
}

Status setFolder(HelpFile& f, HelpIoBlock& b, HelpTextRecord&) {
  moveTo(f, folderPart(trimmed(untilNul(b.FOLDER, sizeof b.FOLDER)).substr(0, kFolderLimit)), f.name);
  return {};
}

Status getName(HelpFile& f, HelpIoBlock& b, HelpTextRecord&) {
  setText(b.FILE_NAME, f.name);
  return {};
}

Status getFolder(HelpFile& f, HelpIoBlock& b, HelpTextRecord&) {
  std::memset(b.FOLDER, 0, sizeof b.FOLDER);
  std::memcpy(b.FOLDER, f.folder.data(), std::min(f.folder.size(), sizeof b.FOLDER));
  return {};
}

Status opened(HelpFile&, HelpIoBlock&, HelpTextRecord&) {
  return file_status::kOk;
}

Status closeFile(HelpFile& f, HelpIoBlock&, HelpTextRecord&) {
  f.file.close();
  return file_status::kOk;
}

Status write(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  return f.file.write(storedBytes(r));
}

Status rewrite(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  return f.file.rewrite(storedBytes(r));
}

Status read(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  std::vector<std::uint8_t> stored;
  const Status status = f.file.read(keyOf(r), stored);
  return readInto(status, stored, r);
}

Status erase(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  return f.file.erase(keyOf(r));
}

Status deleteFile(HelpFile& f, HelpIoBlock&, HelpTextRecord&) {
  f.file.close();
  return KeyedRecordFile::remove(f.fullName());
}

// Deletes the records whose key begins with the panel name, leaving the last record read in the
// caller's record; a record of a panel whose name merely begins alike has another ninth byte.
Status deletePanel(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  const std::string panel(r.KEY.PANEL_NAME, kPanelNameLength);
  Status status = f.file.start(panelKeyOf(r));
  std::vector<std::uint8_t> stored;
  while (status == file_status::kOk) {
    status = readInto(f.file.readNext(stored), stored, r);
    if (status != file_status::kOk || std::memcmp(stored.data(), panel.data(), kPanelNameLength) != 0) break;
    Key key;
    std::memcpy(key.data(), stored.data(), key.size());
    status = f.file.erase(key);
  }
  return status;
}

Status startPanel(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  return f.file.start(panelKeyOf(r));
}

Status readNext(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  std::vector<std::uint8_t> stored;
  const Status status = f.file.readNext(stored);
  return readInto(status, stored, r);
}

Status start(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  return f.file.start(keyOf(r));
}

// The stored record with the caller's key is marked; the caller's record is not changed.
Status markDeleted(HelpFile& f, HelpIoBlock&, HelpTextRecord& r) {
  std::vector<std::uint8_t> stored;
  const Status status = f.file.read(keyOf(r), stored);
  if (status != file_status::kOk) return status;
  stored[offsetof(HelpTextRecord, DELETED)] = kDeletedMark;
  return f.file.rewrite(stored);
}

struct Operation {
  std::string_view code;
  Status (*run)(HelpFile&, HelpIoBlock&, HelpTextRecord&);
  bool opensFile;  // opens the file first when it is not open
};

constexpr Operation kOperations[] = {
    {help_operation::kSetName, setName, false},
    {help_operation::kSetFolder, setFolder, false},
    {help_operation::kGetName, getName, false},
    {help_operation::kGetFolder, getFolder, false},
    {help_operation::kMakeSure, opened, true},
    {help_operation::kOpen, opened, true},
    {help_operation::kClose, closeFile, false},
    {help_operation::kWrite, write, true},
    {help_operation::kRewrite, rewrite, true},
    {help_operation::kRead, read, true},
    {help_operation::kDelete, erase, true},
    {help_operation::kDeleteFile, deleteFile, false},
    {help_operation::kDeletePanel, deletePanel, true},
    {help_operation::kStartPanel, startPanel, true},
    {help_operation::kReadNext, readNext, true},
    {help_operation::kStart, start, true},
    {help_operation::kMarkDeleted, markDeleted, true},
};

void markHelpDeleted(std::string_view panelName, int language, std::string_view kind, int number) {
  HelpIoBlock block;
  std::memset(&block, ' ', sizeof block);
  setText(block.OPERATION, help_operation::kMarkDeleted);
  static HelpTextRecord record;
  std::memset(&record, ' ', sizeof record);
  setText(record.KEY.PANEL_NAME, panelName);
  setDigits(record.KEY.LANGUAGE, language);
  setText(record.KEY.KIND, kind);
  setDigits(record.KEY.NUMBER, number);
  QVEHLPIO(block, record);
}

}  // namespace

void QVEHLPIO(HelpIoBlock& block, HelpTextRecord& record) {
  const std::string_view code(block.OPERATION, sizeof block.OPERATION);
  const auto op = std::find_if(std::begin(kOperations), std::end(kOperations),
                               [code](const Operation& o) { return o.code == code; });
  if (op == std::end(kOperations)) return;
  HelpFile& f = helpFile();
  Status status = file_status::kOk;
  if (op->opensFile && !f.file.isOpen()) status = f.file.open(f.fullName());
  if (status == file_status::kOk) status = op->run(f, block, record);
  if (!status.empty()) setText(block.FILE_STATUS, status);
}

void connectHelpTextFile() {
  setHelpTextDeleter(markHelpDeleted);
}

}  // namespace qv::model
