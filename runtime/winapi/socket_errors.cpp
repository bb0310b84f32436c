// The socket error table: one row per Windows Sockets code, its name as the texts carry it and,
// for the codes a program meets in practice, one sentence saying what went wrong.
#include "runtime/winapi/socket_errors.h"

#include <iterator>
#include <string_view>

namespace qv::winapi {
namespace {

// Turns a Windows Sockets error code into the text handed to a caller. A constant table pairs each
// code it knows with a name and an optional sentence; socketErrorText scans it from the top, joins
// the two parts with a slash and returns a string the caller owns. Nothing here changes state or
// reads the current error, so the code has to be fetched beforehand, as QX_RETURNSOCKETERROR does
// with WSAGetLastError.
struct SocketError {
  // Signed, because the table also holds -1.
  std::int32_t code;
  // Name and sentence are views of string literals, which live as long as the program, so a row
  // owns no storage.
  std::string_view name;
  std::string_view sentence;  // empty: the name stands alone
};

// The rows ascend by code, though the scan does not depend on it. A code may appear only once,
// since a second row for it would never be reached. The rows -1, 64, 192 and 258 are wait results
// and a limit rather than socket errors, so a failed call's return value of -1, passed in place of
// its error code, comes back as WSA-WAIT-FAILED. Names mix hyphens and underscores and go into the
// text exactly as written here.
constexpr SocketError kSocketErrors[] = {
    {-1, "WSA-WAIT-FAILED", ""},
    {6, "WSA_INVALID_HANDLE", "Specified event object handle is invalid."},
    {8, "WSA_NOT_ENOUGH_MEMORY", "Insufficient memory available."},
    {64, "WSA-MAXIMUM-WAIT-EVENTS", ""},
    {87, "WSA_INVALID_PARAMETER", "One or more parameters are invalid."},
    {192, "WSA-WAIT-IO-COMPLETION", ""},
    {258, "WSA-WAIT-TIMEOUT", ""},
    {995, "WSA_OPERATION_ABORTED", "Overlapped operation aborted."},
    {996, "WSA_IO_INCOMPLETE", "Overlapped I/O event object not in signaled state."},
    {997, "WSA_IO_PENDING", "Overlapped operations will complete later."},
    {10004, "WSAEINTR", "Interrupted function call."},
    {10013, "WSAEACCES", "Permission denied."},
    {10014, "WSAEFAULT", "Bad address."},
    {10022, "WSAEINVAL", "Invalid argument."},
    {10024, "WSAEMFILE", "Too many open files."},
    {10035, "WSAEWOULDBLOCK", "Resource temporarily unavailable."},
    {10036, "WSAEINPROGRESS", "Operation now in progress."},
    {10037, "WSAEALREADY", "Operation already in progress."},
    {10038, "WSAENOTSOCK", "Socket operation on nonsocket."},
    {10039, "WSAEDESTADDRREQ", "Destination address required."},
    {10040, "WSAEMSGSIZE", "Message too long."},
    {10041, "WSAEPROTOTYPE", "Protocol wrong type for socket."},
    {10042, "WSAENOPROTOOPT", "Bad protocol option."},
    {10043, "WSAEPROTONOSUPPORT", "Protocol not supported."},
    {10044, "WSAESOCKTNOSUPPORT", "Socket type not supported."},
    {10045, "WSAEOPNOTSUPP", "Operation not supported."},
    {10046, "WSAEPFNOSUPPORT", "Protocol family not supported."},
    {10047, "WSAEAFNOSUPPORT", "Address family not supported by protocol family."},
    {10048, "WSAEADDRINUSE", "Address already in use."},
    {10049, "WSAEADDRNOTAVAIL", "Cannot assign requested address."},
    {10050, "WSAENETDOWN", "Network is down."},
    {10051, "WSAENETUNREACH", "Network is unreachable."},
    {10052, "WSAENETRESET", "Network dropped connection on reset."},
    {10053, "WSAECONNABORTED", "Software caused connection abort."},
    {10054, "WSAECONNRESET", "Connection reset by peer."},
    {10055, "WSAENOBUFS", "No buffer space available."},
    {10056, "WSAEISCONN", "Socket is already connected."},
    {10057, "WSAENOTCONN", "Socket is not connected."},
    {10058, "WSAESHUTDOWN", "Cannot send after socket shutdown."},
    {10059, "WSAETOOMANYREFS", ""},
    {10060, "WSAETIMEDOUT", "Connection timed out."},
    {10061, "WSAECONNREFUSED", "Connection refused."},
    {10062, "WSAELOOP", ""},
    {10063, "WSAENAMETOOLONG", ""},
    {10064, "WSAEHOSTDOWN", "Host is down."},
    {10065, "WSAEHOSTUNREACH", "No route to host."},
    {10066, "WSAENOTEMPTY", ""},
    {10067, "WSAEPROCLIM", "Too many processes."},
    {10068, "WSAEUSERS", ""},
    {10069, "WSAEDQUOT", ""},
    {10070, "WSAESTALE", ""},
    {10071, "WSAEREMOTE", ""},
    {10091, "WSASYSNOTREADY", "Network subsystem is unavailable."},
    {10092, "WSAVERNOTSUPPORTED", "Winsock.dll version out of range."},
    {10093, "WSANOTINITIALISED", "Successful WSAStartup not yet performed."},
    {10101, "WSAEDISCON", "Graceful shutdown in progress."},
    {10102, "WSAENOMORE", ""},
    {10103, "WSAECANCELLED", ""},
    {10104, "WSAEINVALIDPROCTABLE", ""},
    {10105, "WSAEINVALIDPROVIDER", ""},
    {10106, "WSAEPROVIDERFAILEDINIT", ""},
    {10107, "WSASYSCALLFAILURE", "System call failure."},
    {10108, "WSASERVICE-NOT-FOUND", ""},
    {10109, "WSATYPE_NOT_FOUND", "Class type not found."},
    {10110, "WSA-E-NO-MORE", ""},
    {10111, "WSA-E-CANCELLED", ""},
    {10112, "WSAEREFUSED", ""},
    {11001, "WSAHOST_NOT_FOUND", "Host not found."},
    {11002, "WSATRY_AGAIN", "Nonauthoritative host not found."},
    {11003, "WSANO_RECOVERY", "This is a nonrecoverable error."},
    {11004, "WSANO_DATA", "Valid name, no data record of requested type."},
    {11005, "WSA-QOS-RECEIVERS", ""},
    {11006, "WSA-QOS-SENDERS", ""},
    {11007, "WSA-QOS-NO-SENDERS", ""},
    {11008, "WSA-QOS-NO-RECEIVERS", ""},
    {11009, "WSA-QOS-REQUEST-CONFIRMED", ""},
    {11010, "WSA-QOS-ADMISSION-FAILURE", ""},
    {11011, "WSA-QOS-POLICY-FAILURE", ""},
    {11012, "WSA-QOS-BAD-STYLE", ""},
    {11013, "WSA-QOS-BAD-OBJECT", ""},
    {11014, "WSA-QOS-TRAFFIC-CTRL-ERROR", ""},
    {11015, "WSA-QOS-GENERIC-ERROR", ""},
    {11016, "WSA-QOS-ESERVICETYPE", ""},
    {11017, "WSA-QOS-EFLOWSPEC", ""},
    {11018, "WSA-QOS-EPROVSPECBUF", ""},
    {11019, "WSA-QOS-EFILTERSTYLE", ""},
    {11020, "WSA-QOS-EFILTERTYPE", ""},
    {11021, "WSA-QOS-EFILTERCOUNT", ""},
    {11022, "WSA-QOS-EOBJLENGTH", ""},
    {11023, "WSA-QOS-EFLOWCOUNT", ""},
    {11024, "WSA-QOS-EUNKOWNPSOBJ", ""},
    {11025, "WSA-QOS-EPOLICYOBJ", ""},
    {11026, "WSA-QOS-EFLOWDESC", ""},
    {11027, "WSA-QOS-EPSFLOWSPEC", ""},
    {11028, "WSA-QOS-EPSFILTERSPEC", ""},
    {11029, "WSA-QOS-ESDMODEOBJ", ""},
    {11030, "WSA-QOS-ESHAPERATEOBJ", ""},
    {11031, "WSA-QOS-RESERVED-PETYPE", ""},
};
// The array takes its size from its rows, so a row added or dropped without changing this count
// stops the build.
static_assert(std::size(kSocketErrors) == 98);

}  // namespace

// The string is built anew on each call, which can throw when an allocation fails; the socket
// error entries catch that and keep WSA_NOT_ENOUGH_MEMORY.
std::string socketErrorText(std::int32_t code) {
  for (const SocketError& e : kSocketErrors) {
    if (e.code != code) continue;
    std::string text(e.name);
    // 10061 gives "WSAECONNREFUSED/Connection refused.", while 10062 has an empty sentence and
    // gives "WSAELOOP" with no slash.
    if (!e.sentence.empty()) {
      text += '/';
      // The describe function of the socket error entries keeps the first 100 characters. The
      // longest text in the table is that of 996: 17 for the name, 1 for the slash and 50 for the
      // sentence, 68 in all.
      text += e.sentence;
    }
    return text;
  }
  // Code 0 ends here too, so asking when no error is set gives this text and not an empty one.
  return "Unknown Windows Sockets error";
}

}  // namespace qv::winapi
