// NIO-CONNECTION-RECORD: one connection of the socket layer QV_NIO as its caller keeps it, with the
// three socket sets that select fills, in the Windows Sockets fd_set layout of 1500 sockets.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// An fd_set with room for 1500 sockets: the count, then the sockets. Windows Sockets reads as many
// sockets as the count says, so the set passes to select as it stands.
struct SocketSet {
  std::uint32_t COUNT;
  std::uint32_t SOCKETS[1500];
};
QV_RECORD_SIZE(SocketSet, 6004);

struct NioConnectionRecord {
  std::int16_t NIO_FUNCTION;
  std::int32_t NIO_RETURN_CODE;   // 0 done, -1 failed, 2 wait timed out, or the count of ready sockets
  std::int32_t NIO_LENGTH;        // bytes to send, room to receive into; after a receive the bytes received
  char NIO_HOST[255];             // dotted address or host name, blank-padded
  std::int32_t NIO_ERROR_CODE;    // Windows Sockets code of the last failure recorded
  char NIO_MESSAGE[255];
  SocketSet NIO_READ_SET;
  SocketSet NIO_WRITE_SET;
  SocketSet NIO_EXCEPT_SET;
  char NIO_WINSOCK_STATE;         // 'S' started through this record, 'C' cleaned up through it
  char NIO_ADDRESS[255];          // in: the interface to listen on; out: the peer's dotted address
  std::uint16_t NIO_PORT;         // host order; ports from 32768 up are ports like any other
  std::uint32_t NIO_SOCKET;
  std::uint32_t NIO_RECEIVE_BUFFER;  // address of the receive frame buffer; 0 or "0000" means none
  std::uint32_t NIO_SEND_BUFFER;
};
QV_RECORD_SIZE(NioConnectionRecord, 18806);
QV_FIELD_AT(NioConnectionRecord, NIO_RETURN_CODE, 2);
QV_FIELD_AT(NioConnectionRecord, NIO_LENGTH, 6);
QV_FIELD_AT(NioConnectionRecord, NIO_HOST, 10);
QV_FIELD_AT(NioConnectionRecord, NIO_ERROR_CODE, 265);
QV_FIELD_AT(NioConnectionRecord, NIO_MESSAGE, 269);
QV_FIELD_AT(NioConnectionRecord, NIO_READ_SET, 524);
QV_FIELD_AT(NioConnectionRecord, NIO_WINSOCK_STATE, 18536);
QV_FIELD_AT(NioConnectionRecord, NIO_ADDRESS, 18537);
QV_FIELD_AT(NioConnectionRecord, NIO_PORT, 18792);
QV_FIELD_AT(NioConnectionRecord, NIO_SOCKET, 18794);
QV_FIELD_AT(NioConnectionRecord, NIO_RECEIVE_BUFFER, 18798);
QV_FIELD_AT(NioConnectionRecord, NIO_SEND_BUFFER, 18802);

#pragma pack(pop)

// The four characters "0000" that a buffer field holds when the record has no frame buffer.
inline constexpr std::uint32_t kNoFrameBuffer = 0x30303030;

// A frame buffer: 8 bytes of frame header and the largest record.
inline constexpr std::int32_t kFrameBufferSize = 524296;

}  // namespace qv
