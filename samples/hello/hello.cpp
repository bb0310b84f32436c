// A first application: shows its main panel and an order form over it (edits for a name, an
// amount and a date through their masks, check boxes, radio buttons, a list box, a combo box and a
// push button). Each display waits for the user: the Order button (event 100), the close box
// (8003), minimize (8903) or ten seconds without input (8902); the application prints each event
// and the field values it gets back, then closes both windows again.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "floor/qv_stub.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_areas.h"
#include "tools/panelforge/panel_builder.h"

namespace {

using qv::builder::BuiltPanel;
using qv::builder::PanelBuilder;
namespace CT = qv::ControlType;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEdit = kChild | WS_BORDER | ES_AUTOHSCROLL;
constexpr std::int16_t kOrderEvent = 100;

// The four areas of one panel, as an application keeps them while the panel's window is open.
struct Panel {
  BuiltPanel built;
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;

  explicit Panel(BuiltPanel b)
      : built(std::move(b)),
        panel1(built.panel1),
        panel3(built.panel3()),
        panel4(built.panel4()),
        panel2(built.packed()) {
    if (panel1.size() < 400) panel1.resize(400, '\0');
  }
  qv::Panel1Fixed& p1() { return *reinterpret_cast<qv::Panel1Fixed*>(panel1.data()); }

  int call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV(panel1.data(), panel2.data(), panel3.data(), panel4.data());
    return p1().EVENT_ID;
  }
  const qv::ControlOffsetEntry& entry(int n) const {
    return *qv::DefinitionView(std::span<const std::uint8_t>(built.image)).control(n);
  }
  // The field of control n in panel-4, as the copybook's item of that name would hold it.
  char* field(int n) { return panel4.data() + entry(n).P2_C_DATA_POINTER - 1; }
  std::string value(int n) { return std::string(field(n), entry(n).P2_C_DATA_LENGTH); }
  void set(int n, const std::string& v) {
    std::string padded = v;
    padded.resize(entry(n).P2_C_DATA_LENGTH, ' ');
    std::memcpy(field(n), padded.data(), padded.size());
  }
  // Item slot i of control n's list: its selection flag and its value.
  void setItem(int n, int i, const std::string& v, bool selected = false) {
    const auto* h = reinterpret_cast<const qv::ListHeader*>(
        built.image.data() + built.header().OFFSET_2_CONTROL_DEFINITIONS + entry(n).P2_C_CTRL_OFFSET);
    char* block = panel3.data() + h->LIST_OFFSET;
    block[1 + i] = selected ? qv::kItemSelected : qv::kItemNotSelected;
    std::string padded = v;
    padded.resize(static_cast<std::size_t>(h->LIST_ITEM_SIZE), ' ');
    std::memcpy(block + 2 + h->LIST_MAX_ITEMS + (i - 1) * h->LIST_ITEM_SIZE, padded.data(), padded.size());
  }
};

Panel mainPanel() {
  PanelBuilder b(qv::PanelType::kMain, "HELLO");
  b.title({"Hello from Quorvel"}).size(640, 480).style(WS_OVERLAPPEDWINDOW);
  Panel p(b.build());
  p.panel4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = 'N';
  // How the application's numbers carry their sign: plain digits, '}' to 'R' when negative.
  std::memcpy(p.panel3.data(), "-}R+09", 6);
  p.p1().WIDTH = 640;
  p.p1().HEIGHT = 480;
  return p;
}

// The order form; the numbers of its controls, in the order they are added.
enum Field {
  kName = 2,
  kAmount = 4,
  kDate = 6,
  kGift = 7,
  kExpress = 8,
  kCard = 10,
  kCash = 11,
  kInvoice = 12,
  kColour = 14,
  kSize = 16,
  kOrder = 17
};

Panel orderPanel() {
  PanelBuilder b(qv::PanelType::kPopup, "ORDER");
  b.title({"Order"}).size(250, 170).style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                          DS_MODALFRAME);
  b.timeout('1', 10);                         // ten seconds without a key or a click
  const int dateMask = b.mask({0x20, 0, 0});  // the day in the order of the user's locale
  const int order = b.menu({.type = '8', .id = kOrderEvent, .text = {"&Order"}});
  b.control(CT::kStaticText).at(8, 10, 50, 10).style(WS_CHILD | WS_VISIBLE).label({"Customer:"});
  b.control(CT::kEdit).at(60, 8, 110, 12).style(kEdit).field(20, 'A');
  b.control(CT::kStaticText).at(8, 26, 50, 10).style(WS_CHILD | WS_VISIBLE).label({"Amount:"});
  b.control(CT::kEdit).at(60, 24, 60, 12).style(kEdit | ES_RIGHT).field(9, 2);
  b.control(CT::kStaticText).at(8, 42, 50, 10).style(WS_CHILD | WS_VISIBLE).label({"Delivery:"});
  b.control(CT::kEdit)
      .at(60, 40, 60, 12)
      .style(kEdit)
      .field(8, 'N')
      .mask(static_cast<std::uint8_t>(dateMask));
  b.control(CT::kCheckBox)
      .at(130, 24, 70, 10)
      .style(kChild | BS_AUTOCHECKBOX)
      .field(1, 'A')
      .label({"Gift wrap"});
  b.control(CT::kCheckBox)
      .at(130, 40, 70, 10)
      .style(kChild | BS_AUTOCHECKBOX)
      .field(1, 'A')
      .label({"Express"});
  b.control(CT::kGroupBox).at(8, 58, 100, 50).style(WS_CHILD | WS_VISIBLE | BS_GROUPBOX).label({"Payment"});
  b.control(CT::kRadioButton)
      .at(14, 70, 80, 10)
      .style(kChild | WS_GROUP | BS_AUTORADIOBUTTON)
      .field(1, 'A')
      .label({"Card"});
  b.control(CT::kRadioButton)
      .at(14, 82, 80, 10)
      .style(kChild | BS_AUTORADIOBUTTON)
      .field(1, 'A')
      .label({"Cash"});
  b.control(CT::kRadioButton)
      .at(14, 94, 80, 10)
      .style(kChild | BS_AUTORADIOBUTTON)
      .field(1, 'A')
      .label({"Invoice"});
  b.control(CT::kStaticText).at(120, 58, 50, 10).style(WS_CHILD | WS_VISIBLE).label({"Colour:"});
  b.control(CT::kListBox)
      .at(120, 68, 60, 44)
      .style(kChild | WS_BORDER | WS_VSCROLL | LBS_NOTIFY)
      .field(4, 'A')
      .list(5, 10)
      .items('A');
  b.control(CT::kStaticText).at(186, 58, 50, 10).style(WS_CHILD | WS_VISIBLE).label({"Size:"});
  b.control(CT::kComboBox)
      .at(186, 68, 56, 60)
      .style(kChild | WS_VSCROLL | CBS_DROPDOWNLIST)
      .field(6, 'A')
      .list(4, 6);
  b.control(CT::kPushButton)
      .at(186, 140, 56, 16)
      .style(kChild | BS_DEFPUSHBUTTON)
      .menuElement(static_cast<std::uint16_t>(order))
      .label({"&Order"});
  Panel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().X_POSITION = 60;
  p.p1().Y_POSITION = 60;
  p.p1().WIDTH = 250;
  p.p1().HEIGHT = 170;
  p.set(kName, "Ada Lovelace");
  p.set(kAmount, "000012950");
  p.set(kDate, "12242026");
  p.set(kGift, "1");
  p.set(kExpress, "0");
  p.set(kCard, "0");
  p.set(kCash, "0");
  p.set(kInvoice, "1");
  const char* colours[] = {"Red", "Green", "Blue", "Black", "White"};
  for (int i = 0; i < 5; ++i) p.setItem(kColour, i + 1, colours[i], i == 2);
  const char* sizes[] = {"Small", "Medium", "Large", "XL"};
  for (int i = 0; i < 4; ++i) p.setItem(kSize, i + 1, sizes[i], i == 1);
  p.set(kSize, "Medium");
  p.set(kColour, "0001");
  return p;
}

void printFields(Panel& p) {
  std::printf("HELLO:   customer \"%s\", amount %s, delivery %s\n", p.value(kName).c_str(),
              p.value(kAmount).c_str(), p.value(kDate).c_str());
  std::printf("HELLO:   gift wrap %s, express %s, payment card/cash/invoice %s%s%s\n", p.value(kGift).c_str(),
              p.value(kExpress).c_str(), p.value(kCard).c_str(), p.value(kCash).c_str(),
              p.value(kInvoice).c_str());
  std::printf("HELLO:   colours selected %s, size \"%s\"\n", p.value(kColour).c_str(),
              p.value(kSize).c_str());
}

}  // namespace

int main() {
  Panel main = mainPanel();
  Panel order = orderPanel();
  std::printf("HELLO: main panel shown, event %d\n", main.call(qv::DisplayOption::kDisplayAndReturn));
  for (;;) {
    const int event = order.call(qv::DisplayOption::kDisplay);
    std::printf("HELLO: order form event %d\n", event);
    printFields(order);
    if (event != qv::EventId::kMinimized) break;
    order.call(qv::DisplayOption::kRestore);
  }
  std::printf("HELLO: order form closed, event %d\n", order.call(qv::DisplayOption::kClose));
  std::printf("HELLO: main panel closed, event %d\n", main.call(qv::DisplayOption::kClose));
  return 0;
}
