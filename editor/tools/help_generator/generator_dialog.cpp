// The help generator's dialog loop: the folders browsed for, panels selected, help generated,
// until Exit or the window's close; the help compilation database is closed on the way out.
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/help_text_file.h"
#include "editor/tools/help_generator/help_generation.h"
#include "editor/tools/panels/QVEHLPGN.h"
#include "runtime/records/services/service_calls.h"

namespace qv::helpgen {
namespace {

namespace DO = DisplayOption;

// Runs one session of the help generator. The constructor blanks the request and makes the panel
// model; run() sets the defaults, then shows the dialog again and again and hands each event to
// browse, selectPanels or generate. The jobs share the dialog's fields, the request and the model,
// so what one selection loads is there for a later generation. Leaving the loop closes first the
// dialog and then the database. The asserts hold the event numbers of the dialog's copybook to the
// values expected here.
static_assert(QVEHLPGN::QVEHLPGN_SELECT == 1 && QVEHLPGN::QVEHLPGN_EXIT == 2 && QVEHLPGN::QVEHLPGN_GENERATE == 3);
static_assert(QVEHLPGN::QVEHLPGN_BROWSE_SOURCE == 4 && QVEHLPGN::QVEHLPGN_BROWSE_HELP == 5);

// Every field but the operation stays blank, and the outcome of the close is not looked at.
void closeDatabase() {
  model::HelpIoBlock io;
  std::memset(&io, ' ', sizeof io);
  model::HelpTextRecord record;
  setText(io.OPERATION, model::help_operation::kClose);
  model::QVEHLPIO(io, record);
}

}  // namespace

HelpGeneration::HelpGeneration(const ProfileFields& profile, const EditorSessionBlock& session)
    : profile_(profile), session_(session), dialog_(QVEHLPGN::kAreas), request_([]() -> help::HelpGenerationRequest& {
        // One request serves the whole program: the member is a reference to it, so a new
        // HelpGeneration wipes what an earlier one left.
        static help::HelpGenerationRequest r;
        return r;
      }()), model_(model::newPanelModel()) {
  std::memset(&request_, ' ', sizeof request_);
}

void HelpGeneration::run() {
  registered(program());
  setDefaults();
  for (;;) {
    const std::int16_t event = dialog_.show(DO::kDisplay);
    // Done before the event is looked at, so each job reads folders already normalised.
    normaliseFolders();
    if (event == QVEHLPGN::QVEHLPGN_EXIT || event == QVEHLPGN::QVEHLPGN_EVENT_CLOSE_WINDOW ||
        event == QVEHLPGN::QVEHLPGN_EVENT_CLOSE_AND_STOP)
      break;
    if (event == QVEHLPGN::QVEHLPGN_BROWSE_SOURCE || event == QVEHLPGN::QVEHLPGN_BROWSE_HELP)
      browse(event);
    else if (event == QVEHLPGN::QVEHLPGN_SELECT)
      selectPanels();
    else if (event == QVEHLPGN::QVEHLPGN_GENERATE)
      generate();
  }
  dialog_.show(DO::kClose);
  closeDatabase();
}

// The folder browser over the dialog; a cancelled or failed browse leaves the field and puts the
// focus on it.
void HelpGeneration::browse(std::int16_t event) {
  const bool source = event == QVEHLPGN::QVEHLPGN_BROWSE_SOURCE;
  const copybook::Item& item = source ? QVEHLPGN::HG_SOURCE_DIRECTORY : QVEHLPGN::HG_HELP_DIRECTORY;
  const copybook::Item& paint = source ? QVEHLPGN::HG_SOURCE_DIRECTORY_P : QVEHLPGN::HG_HELP_DIRECTORY_P;
  const std::string current = dialog_.bytes(item);
  // The root ends at the first pair of blanks, because a folder name may hold single ones: "C:\MY
  // HELP   " gives "C:\MY HELP". With no pair the whole field is taken.
  const wapi::ChosenFolder chosen =
      wapi::browseFolder({.owner = static_cast<std::int32_t>(dialog_.fixed().HWND),
                          .title = source ? "Select Directory for Panel Source " : "Select Directory for Help Output  ",
                          .root = std::string_view(current).substr(0, current.find("  ")),
                          .editBox = true,
                          .shareable = true,
                          .newDialogStyle = true});
  if (!chosen || isBlank(chosen.folder)) {
    *dialog_.at(paint) = 'C';
    return;
  }
  dialog_.put(item, chosen.folder.substr(0, item.length));
  // The loop's own call ran before the browse, so the new folder needs another one before the next
  // display.
  normaliseFolders();
}

void runHelpGeneration(const ProfileFields& profile, const EditorSessionBlock& session) {
  HelpGeneration(profile, session).run();
}

ProgramTrace& HelpGeneration::program() {
  static ProgramTrace p = editorTrace("QV2300");
  return p;
}

}  // namespace qv::helpgen
