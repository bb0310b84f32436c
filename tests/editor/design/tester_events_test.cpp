// The panel tester's names of the events a panel returns, by kind, over a panel of the builder
// with fields, a push button and a menu item; the count of a looping hot field; and the sample
// data at each field's place in panel-4 after the generator's test build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/design/tester_events.h"
#include "editor/generator/save_request.h"
#include "editor/model/control_table.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::design {
namespace {

forge::PanelForge testedPanel() {
  forge::PanelForge f(PanelType::kPopup, "PTESTED", "Tested");
  f.edit(1, {10, 10, 80, 12}, "CUST-NAME", 20);
  f.edit(2, {10, 26, 80, 12}, "CUST-A-LONG-NAME-OF-MANY-WORD", 10);
  f.staticImage(3, {100, 10, 40, 40}, "CUST-LOGO", 12);
  f.progressBar(4, {100, 60, 60, 10}, "CUST-DONE");
  f.edit(5, {10, 42, 80, 12}, "CUST-COUNT", 4);
  f.pushButton({10, 80, 50, 14}, "OK", 101, "PUSH-OK");
  f.menu('1', 7001, "&File", "FILE-MENU");
  f.menu('1', 7002, "&Help", "");
  EXPECT_TRUE(f.ok()) << f.errors().front();
  return f;
}

TEST(TesterEvents, EachKindOfEventIsNamedAsTheApplicationKnowsIt) {
  forge::PanelForge f = testedPanel();
  const model::PanelModel& m = f.model();
  const struct {
    std::int16_t event;
    const char* name;
  } rows[] = {
      {101, "PUSH-OK"},                          // a push button's 88-name
      {7001, "FILE-MENU"},                       // a menu item's
      {7002, "Event Id 07002"},                  // an item without one
      {7, "Event Id 00007"},                     // an id no element has
      {1001, "CUST-NAME-H"},                     // the hot kinds by their thousands
      {2001, "CUST-NAME-S"},
      {3005, "CUST-COUNT-E"},
      {4001, "CUST-NAME-F"},
      {-6001, "CUST-NAME-I"},
      {1002, "CUST-A-LONG-NAME-OF-MANY-WORD-"},  // 31 characters with its suffix, cut to 30
      {1099, "HOT Event Id 1099"},               // no field 99
      {2000, "HOT Event Id 2000"},               // no field at all
      {5001, "Special Event Id 5001"},
      {6002, "Selector Event Id 6002"},
      {8902, "Timeout Event!"},
      {8005, "System Event Id 8005"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(testerEventName(r.event, m.header, m.controls, m.menus), r.name) << r.event;
}

TEST(TesterEvents, OnlyTheSameHotOrSystemEventAgainCountsAndFiveInARowLoop) {
  RepeatCount mixed;
  for (std::int16_t e : {1001, 1002, 1001, 101, 101, 101, 101, 101, 5001, 5001, 5001, 5001, 5001}) mixed.see(e);
  EXPECT_EQ(mixed.count(), 0) << "a button or a special event pressed again is no loop";
  RepeatCount hot;
  for (int k = 1; k <= 4; ++k) hot.see(1001);
  EXPECT_FALSE(hot.looping()) << "three repeats";
  hot.see(1001);
  EXPECT_TRUE(hot.looping());
  RepeatCount system;
  for (std::int16_t e : {8005, 8005, 1001, 1001, 8005, 8005, 8005}) system.see(e);
  EXPECT_EQ(system.count(), 4) << "the count is not reset by another event";
}

TEST(TesterEvents, SampleDataFillsEachFieldAtItsPlaceInPanel4) {
  forge::PanelForge f = testedPanel();
  model::PanelModel& m = f.model();
  const generator::TestBuild built = generator::buildTest(m);
  ASSERT_EQ(built.status, 0);
  model::control(m.controls, 5).P2_C_DATA_TYPE = 'S';
  std::vector<unsigned char> area(built.areas.panel4.begin(), built.areas.panel4.end());
  area.push_back('#');  // a byte past the last field stays
  fillSampleData(m.header, m.controls, area.data(), area.size() - 1);
  const auto field = [&](int n) {
    const model::ControlRecord& c = model::control(m.controls, n);
    return std::string(area.begin() + c.P2_C_DATA_POINTER - 1, area.begin() + c.P2_C_DATA_POINTER - 1 + c.P2_C_DATA_LENGTH);
  };
  EXPECT_EQ(field(1), "Iligitimi non Carbor");
  EXPECT_EQ(field(2), "Iligitimi ");
  EXPECT_EQ(field(3), std::string("\xFFqvsplash\0\0\0", 12));
  EXPECT_EQ(field(4), "075");
  EXPECT_EQ(field(5), "5555");
  EXPECT_EQ(area.back(), '#');
}

}  // namespace
}  // namespace qv::design
