// The steps of QV_NIO's function codes, each on the caller's connection record: the shared message
// forms and failure recording, the connection steps, the transfers, the ending and the start-up.
// A step that returns bool returns false when it failed, with the record's return code -1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/records/connection_record.h"

namespace qv::net {

// The length of the IPv4 socket address that every step passes.
inline constexpr std::int32_t kSocketAddressLength = 16;

// A set of one socket, laid out as an fd_set, for the waits on the record's own socket.
struct OneSocketSet {
  std::uint32_t count;
  std::uint32_t socket;
  bool holds(std::uint32_t s) const { return count == 1 && socket == s; }
};

// Messages: NIO-MESSAGE blank-padded, the 10-character number of the messages (a sign and nine
// digits) and their 9-digit fields.
void setMessage(NioConnectionRecord& r, std::string_view text);
std::string numberField(std::int64_t value);
std::string digitField(std::int64_t value);

// Takes the last socket error's code and text into the record and sets the return code to -1.
void recordFailure(NioConnectionRecord& r);
// The same for a code of QV_NIO's own finding.
void recordCode(NioConnectionRecord& r, std::int32_t code);

// Fills an address field with X'00' and puts the dotted text of a network-order address at its start.
void putDottedAddress(char (&field)[255], std::uint32_t networkAddress);

// Connection steps (nio_connection.cpp).
bool listenSetUp(NioConnectionRecord& r);
bool acceptConnection(NioConnectionRecord& r);
// Accepts the first connection and closes the listener: a listener of one client.
bool acceptOnce(NioConnectionRecord& r);
bool peerName(NioConnectionRecord& r);
bool connectToHost(NioConnectionRecord& r);
bool socketFromProtocolInfo(NioConnectionRecord& r, void* protocolInfo);
// Closes the record's socket of a failed set-up and clears NIO-SOCKET; the error stays recorded.
void discardSocket(NioConnectionRecord& r);

// Socket options (nio_options.cpp): the blocking switch with the call's switch value, keep-alive.
bool switchBlocking(NioConnectionRecord& r);
void keepAlive(NioConnectionRecord& r);

// Transfers and waits (nio_transfer.cpp); the waits take their time-out in microseconds. sendAll
// sends every byte or fails; lostConnection sets the failure of a peer that closed.
bool sendAll(NioConnectionRecord& r, const void* data, std::int32_t length);
void lostConnection(NioConnectionRecord& r);
// A receive on a record whose port is 0 first learns the socket's local port.
void learnLocalPort(NioConnectionRecord& r);
void sendData(NioConnectionRecord& r, const void* data);
void receiveData(NioConnectionRecord& r, void* data);
void waitReadable(NioConnectionRecord& r, std::int32_t microseconds);
void selectSets(NioConnectionRecord& r, std::int32_t microseconds);

// The end of a connection (nio_ending.cpp): close as code 7, end as code 8.
void closeSocket(NioConnectionRecord& r);
void endConnection(NioConnectionRecord& r);

// Windows Sockets start-up and clean-up (nio_startup.cpp).
bool startUp(NioConnectionRecord& r);
void cleanUp(NioConnectionRecord& r);

// Frame buffers (frame_buffers.cpp).
bool provideFrameBuffers(NioConnectionRecord& r);
void releaseFrameBuffers(NioConnectionRecord& r);
// The frame buffers of a socket that closed may serve the next connection of their record.
void socketClosed(std::uint32_t socket);
// The record's frame buffers serve its socket now (the accepted one in place of its listener).
void adoptFrameBuffers(const NioConnectionRecord& r);
bool framedBytesPending(const NioConnectionRecord& r);

// Framed records (framed_send.cpp, framed_receive.cpp): codes 800 and 900, plain or, once a crypt
// record is kept, encrypted.
void sendRecord(NioConnectionRecord& r, const void* data);
void receiveRecord(NioConnectionRecord& r, void* data);

}  // namespace qv::net
