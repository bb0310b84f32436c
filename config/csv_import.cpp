// The import's loop over the file's lines (LF or CR LF; at most 1000 characters of each are read),
// with its count of the lines added, replaced, skipped and failed shown at the end.
#include "config/csv_import.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "common/fixed_text.h"
#include "config/field_states.h"
#include "config/record_fields.h"
#include "config/server_files.h"
#include "config/settings_sheet.h"
#include "config/tool_boxes.h"
#include "config/tool_trace.h"
#include "config/users.h"
#include "floor/compiled_panel.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"

namespace qv::config {
namespace {

constexpr std::size_t kLongestLine = 1000;
constexpr std::size_t kWidths[] = {20, 30, 15, 10};

// The cut to the width comes before the search for the closing quote, so the opening quote uses up
// one character of the width: at width 10, a quote followed by "abcdefghijk" yields "abcdefghi". A
// quote behind a leading blank is not first and stays in the value as text.
std::string fieldValue(std::string_view raw, std::size_t width) {
  std::string value(raw.substr(0, width));
  if (!value.empty() && (value[0] == '"' || value[0] == '\'')) {
    const std::size_t close = value.find(value[0], 1);
    value = value.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  }
  value.resize(width, ' ');
  return value;
}

// The text up to its first two blanks in a row, as the question shows the names.
std::string_view untilDoubleBlank(std::string_view text) {
  // Single blanks inside a name survive, as in "MARY ANN". Without a double blank find gives npos
  // and the whole text is kept.
  return text.substr(0, text.find("  "));
}

struct Counts {
  // Five lines, of which two are new users, one is blank, one lacks a password and one exists
  // already and is answered No, give "2 added, 0 replaced, 2 skipped, 0 failed."
  int added = 0, replaced = 0, skipped = 0, failed = 0;
  std::string text() const {
    return std::to_string(added) + " added, " + std::to_string(replaced) + " replaced, " + std::to_string(skipped) +
           " skipped, " + std::to_string(failed) + " failed.";
  }
};

enum class Duplicate { kReplace, kSkip, kStop };

Duplicate askDuplicate(const files::UserRecord& user) {
  const std::string who = std::string(untilDoubleBlank(std::string_view(user.USR_ID, 20))) + " " +
                          std::string(untilDoubleBlank(std::string_view(user.USR_LAST_NAME, 30))) + ", " +
                          std::string(trimmed(user.USR_FIRST_NAME));
  switch (askOverwrite(who)) {
    case OverwriteAnswer::kYes:
      return Duplicate::kReplace;
    case OverwriteAnswer::kNo:
      return Duplicate::kSkip;
    // Every answer but Yes and No ends the import, so Cancel leaves the rest of the file unread.
    default:
      return Duplicate::kStop;
  }
}

// Replaces the stored user with the line's: every field, menu and history included.
bool replace(ServerFiles& files, const files::UserRecord& user) {
  // This copy only carries the key into the read and receives the old record, whose contents are
  // then dropped. The read is there for its lock, which is taken before the rewrite.
  files::UserRecord stored = user;
  if (files.users(Operation::kReadLocked, stored) != FileStatus::kOk) return false;
  files::UserRecord replacement = user;
  const bool done = files.users(Operation::kRewrite, replacement) == FileStatus::kOk;
  // Released whether or not the rewrite succeeded, so that a failed one does not leave the record
  // locked.
  files.users(Operation::kRelease, replacement);
  return done;
}

void runImport(SettingsSheet& s, const files::UserRecord& templ, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reportFailure("The CSV file cannot be opened:", path.substr(0, 160));
    return;
  }
  ServerFiles& files = s.run.files;
  const bool overwriteAll = s.sheet.isSet(PSRCONF::USER_OVERWRITE);
  Counts counts;
  for (std::string line; std::getline(in, line);) {
    // The file is opened in binary, so the CR of a CR LF stays at the end of the line. It must go
    // before the line is cut and split, or it would become part of the password.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line.resize(std::min(line.size(), kLongestLine));
    const CsvUser fields = csvUser(line);
    if (!fields.usable()) {
      // A line of blanks alone is passed over uncounted; one with some text but a missing field
      // counts as skipped.
      if (!trimmed(line).empty()) ++counts.skipped;
      continue;
    }
    // Each line starts from a fresh copy of the template, so nothing of the user before it is
    // carried over.
    files::UserRecord user = templ;
    std::string id = fields.id;
    win::charUpperBuff(toolTrace().block(), id.data(), static_cast<std::int32_t>(id.size()));
    copyInto(user.USR_ID, id);
    copyInto(user.USR_LAST_NAME, fields.lastName);
    copyInto(user.USR_FIRST_NAME, fields.firstName);
    copyInto(user.USR_PASSWORD, fields.password);
    // The write itself finds out whether the user exists: no read goes before it, and the
    // duplicate key status leads to the question below.
    const FileStatus written = files.users(Operation::kWrite, user);
    if (written == FileStatus::kOk) {
      ++counts.added;
      continue;
    }
    // Any other status ends the loop after one failure is counted. Users written before it stay in
    // the file.
    if (written != FileStatus::kDuplicateKey) {
      ++counts.failed;
      break;
    }
    const Duplicate d = overwriteAll ? Duplicate::kReplace : askDuplicate(user);
    // The line that was stopped at enters none of the four counts.
    if (d == Duplicate::kStop) break;
    if (d == Duplicate::kSkip) {
      ++counts.skipped;
      continue;
    }
    if (!replace(files, user)) {
      ++counts.failed;
      break;
    }
    ++counts.replaced;
  }
  toolTrace().line("Users imported (Add/Repl/Skip/Fail)", TraceValue::number(counts.added),
                   TraceValue::number(counts.replaced), TraceValue::number(counts.skipped),
                   TraceValue::number(counts.failed));
  // The breaks above lead here as well, so the user sees the counts of an import that ended early.
  reportImport(counts.text());
}

}  // namespace

bool CsvUser::usable() const {
  return !isBlank(id) && !isBlank(lastName) && !isBlank(firstName) && !isBlank(password);
}

CsvUser csvUser(std::string_view line) {
  std::array<std::string_view, 4> raw{};
  // Commas are found before quotes are looked at, so a quoted comma also splits: U1,"O, Neil",x,y
  // gives the last name O and x as the password. After a final comma, at equals the line's size
  // and the field is empty. Fields never reached stay empty too, which makes the line unusable.
  for (std::size_t k = 0, at = 0; k < raw.size() && at <= line.size(); ++k) {
    const std::size_t comma = line.find(',', at);
    raw[k] = line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  return {fieldValue(raw[0], kWidths[0]), fieldValue(raw[1], kWidths[1]), fieldValue(raw[2], kWidths[2]),
          fieldValue(raw[3], kWidths[3])};
}

void importUsers(SettingsSheet& s) {
  files::UserRecord templ;
  clearToLowValues(templ);
  setText(templ.USR_ID, kBulkUserId);
  QVCUADUP(s.run.files, templ);
  // The dialog hands back all low-values when no template was made. Nothing has been written by
  // then, so the list keeps its place.
  if (allLowValues(templ)) return;
  const wapi::ChosenFile chosen = wapi::openFileDialog({.title = "Select CSV file of Names to Add",
                                                        .defaultExtension = "CSV",
                                                        .owner = s.sheet.window(),
                                                        .initialFolder = directoryShown(s.run.directory),
                                                        .filter = {"Comma Separated Variable files (*.CSV)", "*.csv"},
                                                        .fileName = ""});
  if (chosen.done && !trimmed(chosen.path).empty()) runImport(s, templ, chosen.path);
  s.users.reset(s.run.files);
}

}  // namespace qv::config
