// TOOLCALL's call of the help generator: the profile and the session block the editor passes,
// made from the command line, and what the profile holds after the call.
#include <cstdint>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"
#include "editor/tools/help_generator/help_generator.h"

// TOOLCALL <result file> help <source folder> <extension> [<the editor's program path>]
std::string helpCall(int argc, char** argv, std::int32_t mainWindow) {
  if (argc < 5) return "usage\r\n";
  static qv::ApplicationProfile profile;
  std::memset(&profile, 0, sizeof profile);
  std::string folder = argv[3];
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  qv::copyTerminated(profile.PANEL_SOURCE_DIRECTORY, folder);
  qv::setText(profile.COPYBOOK_EXTENSION, argv[4]);
  static qv::EditorSessionBlock session;
  std::memset(&session, 0, sizeof session);
  session.SESSION_WINDOW = mainWindow;
  const char* program = argc > 5 ? argv[5] : argv[0];
  qv::copyTerminated(session.SESSION_PROGRAM_NAME, program);
  session.SESSION_NAME_ROOM = sizeof session.SESSION_PROGRAM_NAME;
  session.SESSION_NAME_LENGTH = static_cast<std::int32_t>(std::strlen(program));
  qv::helpgen::QV2300(profile, session);
  return "profile folder " + std::string(qv::untilNul(profile.PANEL_SOURCE_DIRECTORY, sizeof profile.PANEL_SOURCE_DIRECTORY)) +
         "\r\nprofile extension " + std::string(profile.COPYBOOK_EXTENSION, sizeof profile.COPYBOOK_EXTENSION) + "\r\n";
}
