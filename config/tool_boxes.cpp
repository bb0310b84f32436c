// The tool's boxes through the services call's message box (function 80), from one table.
#include "config/tool_boxes.h"

#include <string>

#include "config/tool_trace.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::config {
namespace {

using namespace qv::services;

// Turns each question or report of the tool into one message box. The public functions pass a Box
// and up to four lines to show(), which looks up the caption, buttons and icon in kBoxes, traces
// the call and displays the box. The button's number comes back through show(): the ask functions
// reduce it to a bool or an OverwriteAnswer, the others drop it.
enum class Box { kLocked, kMissing, kCannotCreate, kFailure, kImport, kOverwrite, kRestart };

struct BoxRow {
  Box box;
  std::string_view caption;
  std::int16_t buttons, icon;
};

constexpr BoxRow kBoxes[] = {
    {Box::kLocked, "FILE LOCKED:", kButtonsRetryCancel, kIconStop},
    {Box::kMissing, "MISSING FILE: ", kButtonsOkCancel, kIconExclamation},
    {Box::kCannotCreate, "MISSING FILE: ", kButtonsOk, kIconExclamation},
    {Box::kFailure, "Server Configuration", kButtonsOk, kIconExclamation},
    {Box::kImport, "Add Multiple", kButtonsOk, kIconInformation},
    {Box::kOverwrite, "Over Write Record?", kButtonsYesNoCancel, kIconQuestion},
    {Box::kRestart, "Server Configuration", kButtonsOk, kIconInformation},
};

std::int16_t show(Box box, std::string_view l1, std::string_view l2 = {}, std::string_view l3 = {},
                  std::string_view l4 = {}) {
  for (const BoxRow& row : kBoxes) {
    if (row.box != box) continue;
    toolTrace().line("Message box            (Caption/1) ", TraceValue::text(row.caption), TraceValue::text(l1));
    const wapi::MessageBoxAnswer a =
        wapi::messageBox({.caption = row.caption, .lines = {l1, l2, l3, l4}, .buttons = row.buttons, .icon = row.icon});
    return a.button;
  }
  // Reached only for a Box without a row in kBoxes, so a new enumerator needs its row there too or
  // its box is never displayed.
  return kAnswerNotShown;
}

}  // namespace

// Only Retry gives true; on false both openSettings and saveAndLockAgain end the run by throwing
// RunEnds.
bool askRetryLocked() {
  return show(Box::kLocked, "Configuration being edited by another", "station - You can not change settings",
              "at this time.") == kAnswerRetry;
}

// Anything but OK gives false, and openKeyedFiles then ends the run before it creates the file.
bool askCreateMissing(std::string_view fileText) {
  return show(Box::kMissing, fileText, "Do you want to create a new file?", "This is normal when starting the server",
              "for the first time.") == kAnswerOk;
}

// An empty fileText, as createSettings passes for the settings file, leaves the first line blank.
void cannotCreate(std::string_view fileText, std::string_view folder, std::string_view diagnostic) {
  show(Box::kCannotCreate, fileText, "Can not create this file!!", folder.substr(0, 161), diagnostic);
}

void reportFailure(std::string_view line1, std::string_view line2, std::string_view line3) {
  show(Box::kFailure, line1, line2, line3);
}

OverwriteAnswer askOverwrite(std::string_view who) {
  switch (show(Box::kOverwrite, "The following key already exists in file", who,
               "Select \"YES\" to over-write existing record", "Select \"NO\" to Skip this record")) {
    case kAnswerYes:
      return OverwriteAnswer::kYes;
    case kAnswerNo:
      return OverwriteAnswer::kNo;
    // Cancel and any unexpected answer land here, so neither is taken as leave to overwrite.
    default:
      return OverwriteAnswer::kCancel;
  }
}

void reportImport(std::string_view counts) {
  show(Box::kImport, "The import of the CSV file has ended:", counts);
}

// Reached from a save only when all three records were written and the listening IP or port
// differs from before.
void tellRestartNeeded(std::string_view changed) {
  show(Box::kRestart, changed, "Requires Server shutdown/restart to take effect.",
       "A running server keeps its address and port until then.");
}

}  // namespace qv::config
