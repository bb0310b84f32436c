// The boilerplate file's dialogs, its writing through a new file that replaces the old one only
// when written whole, and its reading with the block length checked against the file's length.
#include "editor/model/boilerplate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/clipboard_block.h"
#include "editor/model/file_dialog.h"
#include "floor/file_replace.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::model {
namespace {

// Keeps a controls block in a file and brings it back in two steps: one entry gives the length, so
// that the caller can provide the room, and another reads that many bytes. Each entry first gets
// its path from choose(), which puts a path picked in a dialog into the caller's name field, so
// passing the same field from the size entry to the read asks the user once. The length comes from
// the block's own header, because the file is padded to whole records and is usually longer than
// the block.
constexpr std::int32_t kSaveFlags = 0x80804;  // explorer, path must exist, hide read-only
constexpr std::int32_t kOpenFlags = 0x81804;  // and the file must exist

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-BOIL");
  return registered(p);
}

// The path chosen in the last boilerplate dialog of this run, offered by the next one.
std::string& lastChosen() {
  static std::string path;
  return path;
}

// A name with any nonzero byte is used as given, without a dialog and without changing
// lastChosen(). No value means the dialog gave no path; the name field then stays all X'00'.
std::optional<std::string> choose(FileDialogKind kind, BoilerplateName& fileName,
                                  const EditorSessionBlock& owner) {
  if (std::any_of(std::begin(fileName), std::end(fileName), [](char c) { return c != '\0'; }))
    return std::string(trimmed(untilNul(fileName, kBoilerplateNameLength)));
  wapi::FileDialogRequest request;
  if (kind == FileDialogKind::Save) {
    request.title = "Save QV BoilerPlate As";
    request.filter = {"QV BoilerPlate (*.qvb)", "*.qvb"};
    request.flags = kSaveFlags;
  } else {
    request.title = "Open QV Boilerplate File";
    request.filter = {"BoilerPlate (*.qvb)", "*.qvb"};
    request.flags = kOpenFlags;
  }
  request.defaultExtension = "QVB";
  request.owner = owner.SESSION_WINDOW;
  request.fileName = lastChosen();
  // One byte less than the field, so the path copied below still ends in X'00'.
  std::optional<std::string> path = chooseFile(kind, request, kBoilerplateNameLength - 1);
  if (!path) return std::nullopt;
  lastChosen() = *path;
  std::memset(fileName, 0, kBoilerplateNameLength);
  std::memcpy(fileName, path->data(), path->size());
  return path;
}

void report(std::string_view identifier, std::string_view problem, const std::string& path) {
  program().line(problem, TraceValue::number(static_cast<std::int64_t>(path.size())));
  QVE_XMSG(messageLines(identifier, problem, path));
}

// Returns -1 when the end cannot be found, and otherwise leaves the file at its start, where
// blockLength() reads the first record.
long long fileLength(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long length = std::ftell(f);
  std::rewind(f);
  return length;
}

// The block length the first record gives, when it is that of a whole controls block of the file.
std::int32_t blockLength(std::FILE* f) {
  const long long length = fileLength(f);
  char record[kBoilerplateRecordLength];
  const std::size_t n = std::fread(record, 1, sizeof record, f);
  if (length < 0 || n < sizeof(ClipboardBlockHeader)) return 0;
  ClipboardBlockHeader header;
  std::memcpy(&header, record, sizeof header);
  // The total may be less than the file's length because of the filler: a 1500-byte block lies in
  // a 2048-byte file and passes. A total below the 24 header bytes or above the file's length
  // gives 0.
  const bool whole = std::memcmp(header.MAGIC, kControlsMagic.data(), sizeof header.MAGIC) == 0 &&
                     header.TOTAL_LENGTH >= kBlockHeaderLength && header.TOTAL_LENGTH <= length &&
                     header.TOTAL_LENGTH <= kBoilerplateLimit;
  return whole ? header.TOTAL_LENGTH : 0;
}

}  // namespace

std::int16_t QVE_PUT_BOILERPLATE(std::span<const std::uint8_t> block, std::int32_t size,
                                 BoilerplateName& fileName, const EditorSessionBlock& owner) {
  const std::optional<std::string> path = choose(FileDialogKind::Save, fileName, owner);
  if (!path) return kNoFileChosen;
  // The sign is tested first, since a negative size would become a huge number in the cast.
  if (size < 0 || static_cast<std::size_t>(size) > block.size()) {
    report("QVE-BOIL-20-1", "The boilerplate block is not of the size given; nothing was written to", *path);
    return kBoilerplateFileFailed;
  }
  // Whole records; the filler after the block is never read back.
  const std::size_t records =
      (static_cast<std::size_t>(size) + kBoilerplateRecordLength - 1) / kBoilerplateRecordLength;
  // The division rounds up: 1500 bytes give (1500 + 1023) / 1024 = 2 records, so 2048 bytes with
  // 548 of X'00' filler.
  std::string contents(records * kBoilerplateRecordLength, '\0');
  std::memcpy(contents.data(), block.data(), static_cast<std::size_t>(size));
  if (replaceFile(*path, contents) != ReplaceResult::Done) {
    report("QVE-BOIL-20-2", "The boilerplate file could not be written:", *path);
    return kBoilerplateFileFailed;
  }
  return kBoilerplateDone;
}

void QVE_SIZE_BOILERPLATE(std::int32_t& size, BoilerplateName& fileName, const EditorSessionBlock& owner) {
  size = 0;
  const std::optional<std::string> path = choose(FileDialogKind::Open, fileName, owner);
  if (!path) return;
  std::FILE* f = std::fopen(path->c_str(), "rb");
  if (f == nullptr) {
    report("QVE-BOIL-20-3", "The boilerplate file could not be opened:", *path);
    return;
  }
  // Zero serves as the failure value, as a whole block has at least its header's length.
  size = blockLength(f);
  std::fclose(f);
  if (size == 0) report("QVE-BOIL-20-4", "This is not a whole boilerplate file:", *path);
}

std::int16_t QVE_GET_BOILERPLATE(std::span<std::uint8_t> block, std::int32_t size, BoilerplateName& fileName,
                                 const EditorSessionBlock& owner) {
  const std::optional<std::string> path = choose(FileDialogKind::Open, fileName, owner);
  if (!path) return kNoFileChosen;
  // Cleared before the size is checked, so a refused size also leaves the block all X'00'.
  std::fill(block.begin(), block.end(), 0);
  if (size <= 0 || static_cast<std::size_t>(size) > block.size()) return kBoilerplateFileFailed;
  std::FILE* f = std::fopen(path->c_str(), "rb");
  // A file that did not open counts as 0 bytes read, which cannot equal the size, positive by now,
  // and so ends in the same failure path as a short read.
  const std::size_t n = f != nullptr ? std::fread(block.data(), 1, static_cast<std::size_t>(size), f) : 0;
  if (f != nullptr) std::fclose(f);
  if (n == static_cast<std::size_t>(size)) return kBoilerplateDone;
  // A short read may have left part of a block here.
  std::fill(block.begin(), block.end(), 0);
  report("QVE-BOIL-20-5", "The boilerplate file could not be read whole:", *path);
  return kBoilerplateFileFailed;
}

}  // namespace qv::model
