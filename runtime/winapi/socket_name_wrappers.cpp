// Winsock wrappers of host names, addresses and byte order. The host entry and the dotted text
// come back as addresses of storage that Windows Sockets owns.
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <nspapi.h>

#include <algorithm>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/socket_frame.h"
#include "runtime/winapi/socket_names.h"

namespace {

// The byte-order conversions name the result only in their failure line.
void conversionValues(SocketFrame& f, bool ok, const std::int32_t* socket, std::int32_t hostValue,
                      std::int32_t netValue, std::int32_t result) {
  f.value(1, hexOf(socket));
  // The host value comes before the network value whichever way the conversion ran, to match
  // fmtHost/fmtNet in the labels.
  f.value(2, TraceValue::hex(hostValue));
  f.value(3, TraceValue::hex(netValue));
  // Only the failure labels end in rc, so a success leaves this value blank.
  if (!ok) f.value(4, TraceValue::number(result));
}

// The most bytes of an address area that a gethostbyaddr line shows.
constexpr std::size_t kShownText = 20;

}  // namespace

extern "C" void QX_GETADDRESSBYNAME(const DebugBlock* caller, const std::int32_t* nameSpace, void* serviceType,
                                    char* serviceName, void* protocols, const std::int32_t* resolution,
                                    void* asyncInfo, void* addresses, std::int32_t* addressesLength, char* aliases,
                                    std::int32_t* aliasesLength, std::int32_t* result) try {
  SocketFrame f(caller, "GetAddressByName");
  *result = f.call<&::GetAddressByNameA>(nameSpace, serviceType, serviceName, protocols, resolution, asyncInfo,
                                         address(addresses), addressesLength, aliases, aliasesLength);
  // On success the result is a count of addresses, so 0 completes as a success and only
  // SOCKET_ERROR keeps an error.
  f.complete(*result != SOCKET_ERROR, "GetAddressByName (Name/          )", ">GetAddressByName (Name/         )",
             [&] { f.value(1, TraceValue::textItem(serviceName)); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

// The address area is shown as text within its length.
extern "C" void QX_GETHOSTBYADDR(const DebugBlock* caller, const void* addressArea, const std::int32_t* length,
                                 const std::int32_t* type, std::int32_t* result) try {
  SocketFrame f(caller, "gethostbyaddr");
  *result = resultItem(f.call<&::gethostbyaddr>(addressArea, length, type));
  // A null host entry is the failure. The storage behind a good one is reused by later Windows
  // Sockets calls in the same thread, so a caller copies what it needs before the next lookup.
  f.complete(*result != 0, "gethostbyaddr          (Host/Size)", ">gethostbyaddr         (Host/Size)", [&] {
    // The clamp is done while the length is still signed: -1 gives 0, where a direct cast to
    // size_t would give a huge count. A length of 4 gives 4, 64 gives 20, and a missing length
    // gives 0.
    const std::size_t shown = length ? static_cast<std::size_t>(std::clamp<std::int32_t>(*length, 0, kShownText)) : 0;
    if (addressArea) f.value(1, TraceValue::text(qv::untilNul(static_cast<const char*>(addressArea), shown)));
    f.value(2, numberOf(length));
  });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

// inet_ntoa takes the address itself, a structure, not an item's address.
extern "C" void QX_INET_NTOA(const DebugBlock* caller, const std::int32_t* addressItem, std::int32_t* result) try {
  SocketFrame f(caller, "inet_ntoa");
  in_addr a{};
  a.s_addr = static_cast<u_long>(*addressItem);
  *result = resultItem(f.callOut([&] { return ::inet_ntoa(a); }));
  // As with gethostbyaddr, the text lasts only until a later Windows Sockets call in the same
  // thread reuses its buffer.
  f.complete(*result != 0, "inet_ntoa", ">inet_ntoa");
} catch (...) {
  qv::winapi::socketEntryFailed();
}

// WSANtohl does the same byte reversal as a conversion to network order would.
extern "C" void QX_WSAHTONL(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* hostValue,
                            std::int32_t* netValue, std::int32_t* result) try {
  SocketFrame f(caller, "WSAHtonl");
  *result = f.call<&::WSANtohl>(socket, hostValue, netValue);
  const bool ok = *result == 0;
  f.complete(ok, "WSAHtonl   (Socket/fmtHost/fmtNet)", "WSAHtonl (Sockt/fmtHost/fmtNet/rc)",
             [&] { conversionValues(f, ok, socket, *hostValue, *netValue, *result); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

extern "C" void QX_WSAHTONS(const DebugBlock* caller, const std::int32_t* socket, const std::int16_t* hostValue,
                            std::int16_t* netValue, std::int32_t* result) try {
  SocketFrame f(caller, "WSAHtons");
  *result = f.call<&::WSAHtons>(socket, hostValue, netValue);
  const bool ok = *result == 0;
  // The 16-bit items widen with their sign on the way to the line: host 8080 is X'1F90', its
  // network form X'901F' is negative as a 16-bit item, and it arrives as X'FFFF901F'.
  f.complete(ok, "WSAHtons   (Socket/fmtHost/fmtNet)", "WSAHtons (Sockt/fmtHost/fmtNet/rc)",
             [&] { conversionValues(f, ok, socket, *hostValue, *netValue, *result); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}

extern "C" void QX_WSANTOHL(const DebugBlock* caller, const std::int32_t* socket, const std::int32_t* netValue,
                            std::int32_t* hostValue, std::int32_t* result) try {
  SocketFrame f(caller, "WSANtohl");
  *result = f.call<&::WSANtohl>(socket, netValue, hostValue);
  const bool ok = *result == 0;
  // The items arrive here as network then host, the reverse of the other two conversions, so they
  // are passed by name in the order the label expects.
  f.complete(ok, "WSANtohl   (Socket/fmtHost/fmtNet)", "WSANtohl (Sockt/fmtHost/fmtNet/rc)",
             [&] { conversionValues(f, ok, socket, *hostValue, *netValue, *result); });
} catch (...) {
  qv::winapi::socketEntryFailed();
}
