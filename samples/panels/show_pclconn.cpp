// Shows the network client's connection dialog PCLCONN over its main window PCLMAIN as the client
// does: the remembered servers in the combo box's list, the first of them with its port and user in
// the fields, then waits for the user. Prints the event and what the user typed; exits with the event.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "client/panels/PCLCONN.h"
#include "client/panels/PCLMAIN.h"
#include "runtime/records/panel_areas.h"
#include "samples/panels/panel_call.h"

namespace {

// The client reads its server entry from panel-4 in this order.
static_assert(PCLCONN::CONN_PORT.offset == 0 && PCLCONN::CONN_SERVER_TEXT.offset == 35 && sizeof PCLCONN_P4 == 157);

void put(const qv::copybook::Item& item, const std::string& text, int occurrence = 0) {
  unsigned char* at = PCLCONN::at(item) + occurrence * item.length;
  std::memset(at, ' ', item.length);
  std::memcpy(at, text.data(), std::min<std::size_t>(text.size(), item.length));
}

std::string text(const qv::copybook::Item& item) {
  return std::string(reinterpret_cast<const char*>(PCLCONN::at(item)), item.length);
}

std::int16_t call(std::int16_t option) {
  return panelCall(PCLCONN::kAreas, PCLCONN::PCLCONN_DISPLAY_OPTION, PCLCONN::PCLCONN_EVENT_ID, option);
}

void callMain(std::int16_t option) {
  panelCall(PCLMAIN::kAreas, PCLMAIN::PCLMAIN_DISPLAY_OPTION, PCLMAIN::PCLMAIN_EVENT_ID, option);
}

}  // namespace

int main() {
  // Several samples may run at once, as the client itself may.
  PCLMAIN_P4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = PCLMAIN::PCLMAIN_MULTIPLE_INSTANCE_YES[0];
  callMain(PCLMAIN::PCLMAIN_DO_DISPLAY_AND_RETURN);
  const char* servers[] = {"orders.example.test", "10.0.0.7,10.0.0.8:1876"};
  for (int i = 0; i < 2; ++i) put(PCLCONN::CONN_SERVER_TEXT_ITM, servers[i], i);
  *PCLCONN::at(PCLCONN::CONN_SERVER_TEXT_SEL) = PCLCONN::CONN_SERVER_TEXT_SELECTED[0];
  put(PCLCONN::CONN_SERVER_TEXT, servers[0]);
  put(PCLCONN::CONN_PORT, "01875");
  put(PCLCONN::CONN_USER_ID, "ORDERS");
  // The connections digit is the client's own business: its field stays out of sight.
  *PCLCONN::at(PCLCONN::CONN_SESSIONS_O) = 'I';
  std::int16_t event = call(PCLCONN::PCLCONN_DO_DISPLAY);
  std::printf("event %d, server \"%s\", port %s, user \"%s\"\n", event, text(PCLCONN::CONN_SERVER_TEXT).c_str(),
              text(PCLCONN::CONN_PORT).c_str(), text(PCLCONN::CONN_USER_ID).c_str());
  call(PCLCONN::PCLCONN_DO_CLOSE);
  callMain(PCLMAIN::PCLMAIN_DO_CLOSE);
  return event;
}
