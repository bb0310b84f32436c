// ASERVER, the network server's console inside its main window: the counts, the listening
// address and port, the run-mode, logging and job-filter buttons, the log list of ten lines, the
// job list, the active sockets, the colour key, the status and version lines and the farm states,
// each field at the panel-4 place the server writes and reads it; shown every turn of the loop.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

constexpr std::int32_t kPopup = 0x10;  // MF_POPUP: the element opens a menu
constexpr std::int32_t kRight = 0x2;   // ES_RIGHT

// A label left of a display field, on one row of a group.
int labelled(PanelForge& f, std::int32_t x, std::int32_t y, std::int32_t labelWidth, std::string_view label,
             int number, std::string_view name, int width, bool digits) {
  f.staticText({x, y + 2, labelWidth, 8}, label);
  return f.display(number, {x + labelWidth + 2, y, width * 4 + 8, 12}, name, width, digits, digits ? kRight : 0);
}

}  // namespace

PanelForge describeASERVER() {
  PanelForge f(PanelType::kBase, "ASERVER", "GUI Quorvel Server Daemon");
  f.size(560, 396).style(0x40000000);  // WS_CHILD
  // The colours of the job rows and of their key: 1 pale yellow, 2 red, 3 blue, 4 black, 5 white,
  // 6 yellow, 7 grey, 8 pale green. A row's colour key names its background, then its text.
  const int palette[][3] = {{255, 255, 192}, {255, 64, 64}, {0, 0, 192},  {0, 0, 0},
                            {255, 255, 255}, {255, 255, 0}, {96, 96, 96}, {192, 255, 192}};
  for (const auto& c : palette)
    f.color(static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2]));

  f.groupBox({6, 4, 236, 110}, "Counts:");
  labelled(f, 12, 16, 50, "HostName", 1, "SRV-HOST-NAME", 25, false);
  labelled(f, 12, 30, 50, "Listening", 14, "SRV-LISTEN-ADDRESS", 15, false);
  labelled(f, 142, 30, 20, "Port", 3, "SRV-PORT", 4, true);
  labelled(f, 12, 44, 50, "Listen sockets", 2, "SRV-LISTEN-SOCKET", 9, true);
  labelled(f, 116, 44, 46, "Status socket", 10, "SRV-STATUS-SOCKET", 9, true);
  labelled(f, 12, 58, 50, "Idle users", 5, "SRV-IDLE-USERS", 4, true);
  labelled(f, 116, 58, 46, "Running jobs", 9, "SRV-RUNNING-JOBS", 4, true);
  labelled(f, 12, 72, 50, "Total jobs", 6, "SRV-TOTAL-JOBS", 9, true);
  labelled(f, 116, 72, 46, "Zombies", 19, "SRV-ZOMBIES", 3, true);
  labelled(f, 12, 86, 50, "Launching", 27, "SRV-LAUNCHING", 4, true);
  const int spinner = f.display(4, {116, 86, 16, 16}, "SRV-ACTIVITY", 1);
  f.font(spinner, "Wingdings", 16, 400, 2);
  f.display(26, {138, 86, 16, 12}, "SRV-INDICATOR", 1);

  f.groupBox({248, 4, 104, 58}, "Logging");
  f.radioButton(15, {254, 16, 90, 10}, "SRV-LOG-NORMAL", "Normal", 2);
  f.radioButton(16, {254, 28, 90, 10}, "SRV-LOG-DETAILED", "Detailed", 2);
  f.hot(f.checkBox(17, {254, 44, 90, 10}, "SRV-LOG-TO-FILE", "Log to file"));

  f.groupBox({358, 4, 196, 76}, "Run Mode:");
  const struct {
    int field;
    const char* name;
    const char* label;
  } modes[] = {{11, "SRV-MODE-NORMAL", "Normal RUN Mode"},
               {12, "SRV-MODE-DENY", "Deny new clients - Server idles"},
               {13, "SRV-MODE-SHUTDOWN", "Shutdown after last client exits"},
               {40, "SRV-MODE-TERMINATE", "Terminate ALL jobs, Deny Clients, Idle"},
               {41, "SRV-MODE-TERMINATE-SHUTDOWN", "Terminate Jobs, then Shutdown"}};
  for (int k = 0; k < 5; ++k)
    f.hot(f.radioButton(modes[k].field, {364, 16 + 12 * k, 184, 10}, modes[k].name, modes[k].label, 1));

  f.groupBox({248, 66, 104, 58}, "Job Color Key");
  const struct {
    const char* label;
    int text, background;
  } key[] = {{"Secure Connection", 4, 8}, {"Idle 15 Min", 1, 7}, {"Timed Out", 2, 4}, {"Launching", 5, 3}};
  for (int k = 0; k < 4; ++k) f.colors(f.staticText({254, 78 + 11 * k, 92, 9}, key[k].label), key[k].text, key[k].background);

  f.staticText({358, 86, 40, 8}, "Show jobs:");
  const char* filters[][2] = {{"SRV-SHOW-ALL", "All"},
                              {"SRV-SHOW-IDLE-15", "Idle-15min"},
                              {"SRV-SHOW-IDLE-30", "Idle-30min"},
                              {"SRV-SHOW-ACTIVE-1", "Active-1min"},
                              {"SRV-SHOW-ACTIVE-10", "Active-10min"}};
  for (int k = 0; k < 5; ++k)
    f.hot(f.radioButton(20 + k, {358 + (k < 3 ? 0 : 98), 96 + 10 * (k % 3), 92, 9}, filters[k][0], filters[k][1], 3));

  f.staticText({6, 128, 120, 8}, "Server Log.");
  const int log = f.listBox(7, {6, 138, 400, 100}, "SRV-LOG-LIST", 10, 80);
  f.staticText({412, 128, 100, 8}, "Active Sockets");
  f.listBox(18, {412, 138, 142, 100}, "SRV-SOCKET-LIST", 12, 25);
  f.font(log, "Courier New", 12);

  f.listView(8, {6, 244, 548, 104}, "SRV-JOB-LIST", 100, 4,
             {{"Name", 20, 70},
              {"IP Address", 15, 60},
              {"Panel", 8, 40},
              {"Bytes Out", 9, 44, 'A', 2},
              {"Bytes In", 9, 44, 'A', 2},
              {"Pid", 9, 40, 'A', 2},
              {"Application", 20, 80},
              {"Job", 20, 80},
              {"Col-01", 1, 20}},
             {.select = 5009});  // its double click returns -5009

  f.display(25, {6, 354, 168, 12}, "SRV-STATUS-LINE", 40);
  f.display(28, {178, 354, 248, 12}, "SRV-VERSION-LINE", 60);
  f.pushButton({470, 352, 84, 14}, "Exit NOW", 9, "SRV-EXIT-NOW");
  f.display(39, {6, 372, 88, 12}, "SRV-FARM-CAPTION", 20);
  for (int k = 0; k < 10; ++k)
    f.display(29 + k, {98 + 32 * k, 372, 30, 12}, "SRV-FARM-MEMBER-" + std::to_string(k + 1), 6);

  f.menu('1', 0, "&File", "SRV-MENU-FILE", kPopup);
  f.menu('2', 4, "&Exit", "SRV-MENU-EXIT");
  f.menu('1', 0, "&Help", "SRV-MENU-HELP", kPopup);
  f.menu('2', 9020, "&Contents", "SRV-MENU-CONTENTS");
  f.menu('2', 9021, "Help &Index", "SRV-MENU-INDEX");
  f.menu('2', 9022, "&Search Help", "SRV-MENU-SEARCH");
  f.menu('2', 8, "About/Version", "SRV-MENU-ABOUT");
  f.accelerator("ALT+X", 5, "SRV-KEY-EXIT");
  f.statusCell(60, 8, {}, false);
  f.timeout('2', 30);

  const int places[][2] = {{1, 0},   {2, 25},  {3, 34},  {4, 38},  {5, 39},  {6, 43},  {7, 52},
                           {8, 56},  {9, 65},  {10, 69}, {11, 78}, {12, 79}, {13, 80}, {14, 81},
                           {15, 96}, {16, 97}, {17, 98}, {18, 99}, {19, 103}, {20, 106}, {24, 110},
                           {25, 111}, {26, 151}, {27, 152}, {28, 156}, {29, 216}, {38, 270}, {39, 276},
                           {40, 296}, {41, 297}};
  for (const auto& [field, offset] : places) f.panel4At(field, offset);
  return f;
}

}  // namespace qv::forge
