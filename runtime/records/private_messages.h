// The private window messages that the parts of the runtime send one another. Their list is also
// the message-name table's rows for them, so a trace line names each as the code knows it.
#pragma once

#include <cstdint>

namespace qv::PrivateMessage {

#define QV_PRIVATE_MESSAGE(constant, number, name) constexpr std::int32_t constant = number;
#include "runtime/records/private_message_list.inc"
#undef QV_PRIVATE_MESSAGE

// Every private message has a number from here on; below it lie the messages of Windows.
constexpr std::int32_t kFirst = kQuit;

}  // namespace qv::PrivateMessage
