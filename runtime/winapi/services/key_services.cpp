// Services 143 and 144, FUNC-KEYBOARD-EVENT and FUNC-GET-KEY-STATE: a sequence of key strokes
// typed into whatever window has the keyboard, and the state of one key.
#include <windows.h>

#include "runtime/entries.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

// Every stroke carries this scan code.
constexpr std::uint8_t kScanCode = 0x45;
constexpr std::int32_t kPress = 0;
constexpr std::int32_t kRelease = KEYEVENTF_KEYUP;
constexpr std::int32_t kNoExtra = 0;

constexpr unsigned char kReleaseShift = 0xD8;
constexpr unsigned char kReleaseControl = 0xD9;
constexpr unsigned char kReleaseAlt = 0xDA;

void stroke(const DebugBlock* block, std::uint8_t key, std::int32_t flags) {
  QX_KEYBDEVENT(block, &key, &kScanCode, &flags, &kNoExtra);
}

// SHIFT, CONTROL and ALT stay down for the keys that follow until a release code lets them go.
bool staysDown(unsigned char key) {
  return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU;
}

std::uint8_t releasedBy(unsigned char code) {
  switch (code) {
    case kReleaseShift:
      return VK_SHIFT;
    case kReleaseControl:
      return VK_CONTROL;
    case kReleaseAlt:
      return VK_MENU;
    default:
      return 0;
  }
}

}  // namespace

Outcome keyboardEventService(ServiceCall& call) {
  const DebugBlock* block = &call.trace.block();
  const auto& sequence = call.buffer<KeySequenceRecord>(0);
  for (unsigned char key : sequence.KEYS) {
    if (key == '\0') break;
    const std::uint8_t released = releasedBy(key);
    if (released) {
      stroke(block, released, kRelease);
      continue;
    }
    stroke(block, key, kPress);
    if (!staysDown(key)) stroke(block, key, kRelease);
  }
  return Outcome::Done;
}

Outcome keyStateService(ServiceCall& call) {
  auto& state = call.buffer<KeyStateRecord>(0);
  const std::int32_t key = state.VIRTUAL_KEY;
  std::int32_t result = 0;
  QX_GETKEYSTATE(&call.trace.block(), &key, &result);
  state.KEY_STATE = static_cast<std::uint16_t>(result);
  return Outcome::Done;
}

}  // namespace qv::services
