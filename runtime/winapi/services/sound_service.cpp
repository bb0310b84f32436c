// Service 125, FUNC-PLAY-SOUND: a sound file played at once or to its end, with or without the
// default sound that Windows plays for a file it cannot play. Inside the network client the file
// is the server's, played from its fetched copy, which stays for a sound still playing.
#include <windows.h>
// The headers below need the types of windows.h.
#include <mmsystem.h>

#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/services/remote_file_fetch.h"
#include "runtime/winapi/services/runtime_record.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {

Outcome playSoundService(ServiceCall& call) {
  const DebugBlock* block = &call.trace.block();
  const auto& sound = call.buffer<SoundRecord>(0);
  std::string file = closedText(sound.SOUND_FILE, sizeof sound.SOUND_FILE);
  if (runModeOf(call) == 'C' && !fetchRemoteFile(call, file)) return Outcome::OwnResult;
  std::int32_t flags = 0;
  const std::int32_t byName = SND_FILENAME, async = SND_ASYNC, noDefault = SND_NODEFAULT;
  QX_OR(block, &byName, &flags);
  if (sound.PLAY_MODE == '\0') QX_OR(block, &async, &flags);
  if (sound.NO_DEFAULT == 'N') QX_OR(block, &noDefault, &flags);
  const std::int32_t module = 0;
  QX_PLAYSOUND(block, file.c_str(), &module, &flags, &call.record.STATUS);
  return Outcome::Done;
}

}  // namespace qv::services
