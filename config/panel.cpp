// The panel call through the calling stub and the reads and writes of the areas' items.
#include "config/panel.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "floor/qv_stub.h"
#include "runtime/records/panel_areas.h"

namespace qv::config {
namespace {

template <class T>
T load(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
void store(unsigned char* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

}  // namespace

// A message is shown at the one display after it was set: the call returns for events of the
// window's activation too, and a display after those shows no message again.
std::int16_t Panel::call(std::int16_t displayOption) {
  store(areas_[0] + offsetof(Panel1Fixed, DISPLAY_OPTION), displayOption);
  QV(areas_[0], areas_[1], areas_[2], areas_[3]);
  store<std::int16_t>(areas_[0] + offsetof(Panel1Fixed, MESSAGE_DESTINATION), 0);
  return event();
}

std::int16_t Panel::event() const {
  return load<std::int16_t>(areas_[0] + offsetof(Panel1Fixed, EVENT_ID));
}

void Panel::setEvent(std::int16_t event) {
  store(areas_[0] + offsetof(Panel1Fixed, EVENT_ID), event);
}

std::int32_t Panel::window() const {
  return load<std::int32_t>(areas_[0] + offsetof(Panel1Fixed, HWND));
}

void Panel::message(std::string_view text, MessageKind kind) {
  qv::setText(std::span<char>(reinterpret_cast<char*>(areas_[0]) + offsetof(Panel1Fixed, MESSAGE_TEXT),
                              sizeof Panel1Fixed::MESSAGE_TEXT),
              text);
  unsigned char* destination = areas_[0] + offsetof(Panel1Fixed, MESSAGE_DESTINATION);
  switch (kind) {
    case MessageKind::kBarWithBeep:
      store<std::int16_t>(destination, 1);
      break;
    case MessageKind::kExclamationOk:  // icon '1', buttons '0'
      std::memcpy(destination, "10", 2);
      break;
    case MessageKind::kQuestionOkCancel:  // icon '2', buttons '2'
      std::memcpy(destination, "22", 2);
      break;
  }
}

std::span<char> Panel::bytes(const copybook::Item& item) {
  return {reinterpret_cast<char*>(at(item)), item.length};
}

std::string Panel::text(const copybook::Item& item) const {
  return std::string(reinterpret_cast<const char*>(at(item)), item.length);
}

void Panel::setText(const copybook::Item& item, std::string_view text) {
  qv::setText(std::span<char>(reinterpret_cast<char*>(at(item)), item.length), text);
}

char Panel::flag(const copybook::Item& item) const {
  return static_cast<char>(*at(item));
}

void Panel::setFlag(const copybook::Item& item, char value) {
  *at(item) = static_cast<unsigned char>(value);
}

}  // namespace qv::config
