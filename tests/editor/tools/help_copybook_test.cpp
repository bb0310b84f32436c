// Help from generator copybooks: the panels loaded by the copybook reader in the mode of a tool put
// their help into the help compilation database, and the help writer makes of it the pages the
// developer wrote, their markup kept and the captions' markup shown as text.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/model/reader/copybook_load.h"
#include "tests/editor/tools/help_run.h"
#include "tests/editor/tools/sample_application.h"

namespace qv::test {
namespace {

class HelpFromCopybooks : public testing::Test {
 protected:
  HelpFromCopybooks() : dir("qv-help-copybooks-" + std::to_string(GetCurrentProcessId())) {
    saveSampleApplication(folder());
  }
  std::string folder() const { return dir.path() + "\\"; }

  // QVE-LOAD in the mode of a tool, with the database as the current help-text file.
  std::int16_t load(const std::string& name) {
    std::memset(static_cast<void*>(&m.file), 0, sizeof m.file);
    copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder());
    setText(m.file.PFB_EXTENSION, "COB");
    m.file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
    setText(m.header.PHR_PANEL_NAME, name);
    return reader::loadModel(m);
  }
  std::vector<std::string> page(const std::string& name) const { return fileLines(dir.file(name)); }

  ScratchDirectory dir;
  std::unique_ptr<model::PanelModel> owner = model::newPanelModel();
  model::PanelModel& m = *owner;
};

TEST_F(HelpFromCopybooks, TheLoadedPanelsHelpBecomesTheirPages) {
  HelpDatabase db(folder());
  for (const char* name : {"MAINAPP", "ORDERS", "CUSTS"}) ASSERT_EQ(load(name), model::kLoadRead) << name;
  HelpRun run(folder(), help::kOutputPages, {"MAINAPP"});
  for (const char* name : {"MAINAPP", "CUSTS", "ORDERS"}) EXPECT_EQ(run.panel(name), 0) << name;
  for (const char* l : {"02", "03"}) EXPECT_EQ(run.panel("ORDERS", l), 0);

  const std::vector<std::string> orders = page("ORDERS01.htm");
  ASSERT_FALSE(orders.empty());
  EXPECT_TRUE(holdsLine(orders, "<title>ORDERS: Orders of the day</title>"));
  EXPECT_TRUE(holdsLine(orders, "<h1> ORDERS:&nbsp;&nbsp;Orders of the day</h1>"));
  EXPECT_TRUE(holdsLine(orders, "<P ALIGN=RIGHT><a href=\"MAINAPP01.htm\"><font size=-1><b>Index</b></font></a></P>"));
  // The check box's caption shows its markup as text; its help text keeps its own markup.
  EXPECT_TRUE(holdsLine(orders, "<H4>Screen Name&nbsp;&nbsp;Use &lt;b&gt;bold&lt;/b&gt; &quot;quotes&quot;</H4>"));
  EXPECT_TRUE(holdsLine(orders, "Marks the order <i>urgent</i>."));
  EXPECT_TRUE(holdsLine(orders, "<H4>Data Picture:&nbsp;&nbsp;X(20)</H4>"));
  EXPECT_TRUE(holdsLine(orders, "<P CLASS=indent>See Also: <a href=\"http://example.com/orders.htm\">Click Here.</a> </p>"));
  // The customer field shows the check box's text first, then its own.
  const auto at = std::find(orders.begin(), orders.end(), "The customer's name, as on the order.");
  ASSERT_NE(at, orders.end());
  EXPECT_EQ(*(at - 3), "Marks the order <i>urgent</i>.");
  EXPECT_TRUE(holdsLine(page("ORDERS02.htm"), "Orders, language 2."));
  EXPECT_TRUE(holdsLine(page("ORDERS03.htm"), "Orders, language 3."));

  const std::vector<std::string> main = page("MAINAPP01.htm");
  EXPECT_TRUE(holdsLine(main, "The main window of the order application.<br>Start here."));
  EXPECT_TRUE(holdsLine(main, "<LI> <a href=\"CUSTS01.htm\">CUSTS   </a>&nbsp;&nbsp;Pop-Up Window"));
  EXPECT_TRUE(holdsLine(main, "<LI> <a href=\"ORDERS01.htm\">ORDERS  </a>&nbsp;&nbsp;Pop-Up Window"));
  EXPECT_TRUE(holdsLine(main, "<H3><a name=\"ET0001\">Menu Item Text:&nbsp;&nbsp;&amp;File</a></H3>"));
}

TEST_F(HelpFromCopybooks, AReadingLoadOfAPanelOpenElsewhereKeepsThatSessionsCompanionFile) {
  HelpDatabase db(folder());
  const std::string line = "++++> Edit started on  20260101 at 09:00 by ANOTHER-PC\r\n";
  dir.write("ORDERS.TXT", line);
  ASSERT_EQ(load("ORDERS"), model::kLoadRead);
  EXPECT_EQ(ScratchDirectory::read(dir.file("ORDERS.TXT")), line);
  ASSERT_EQ(load("CUSTS"), model::kLoadRead);
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("CUSTS.TXT")));
}

}  // namespace
}  // namespace qv::test
