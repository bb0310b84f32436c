// The HTML Help input of a language run: the project file naming its pages, the contents file with
// a branch per panel and a list per kind of record, and the index sorted from the run's keywords,
// captions and event names, with a group for a keyword of several targets.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/editor/tools/help_records.h"
#include "tests/editor/tools/help_run.h"

namespace qv::test {
namespace {

using help::kOutputHtmlHelp;

class HelpProjects : public testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  HelpProjects() : dir("qv-help-projects-" + std::to_string(GetCurrentProcessId())), db(folder()) {}
  std::string folder() const { return dir.path() + "\\"; }
  // A missing file also gives an empty vector, so an emptiness check needs a separate check that
  // the file exists.
  std::vector<std::string> lines(const std::string& name) const { return fileLines(dir.file(name)); }

  // The run of the help generator: main panels first, then the others in name order.
  void run(HelpRun& r, const std::vector<std::string>& panels) {
    // The order given by the test is the order of the run; nothing is sorted here. A failing panel
    // is named in the message and the loop goes on, so the finish call is still made.
    for (const std::string& p : panels) EXPECT_EQ(r.panel(p), 0) << p;
    r.finish();
    // The status was set clear by HelpRun's constructor and is not reset in between, so this looks
    // at the outcome of the run as a whole.
    EXPECT_EQ(r.request.HGR_STATUS, help::kStatusClear);
  }

  // dir has to stay declared before db: members are initialised in this order, and db's
  // initialiser asks folder() for dir's path. In reverse, db closes its help-text file before dir
  // is destroyed.
  ScratchDirectory dir;
  HelpDatabase db;
};

// Compares all three files line by line, so a changed order, blank line or indent fails the test,
// not just a missing entry.
TEST_F(HelpProjects, AMainPanelAndAPopupMakeTheThreeFiles) {
  db.panel("MAIN", "01", '6', "The application").keywords("start").text("Start here.").write();
  // The label "&File" comes out as " File" in both contents and index, with a blank for the
  // ampersand. For an event the first label is listed, so "FILE-MENU" appears in neither file.
  db.event("MAIN", "01", 1, "0900", "&File", "FILE-MENU").text("The file menu.").write();
  db.panel("ORDERS", "01", '2', "Orders").write();
  // For a field it is the second label, "Customer", that is listed, not the picture in the first.
  // Number 3 becomes the anchor FT0003, from the record's kind and its four-digit number.
  db.field("ORDERS", "01", 3, "0001", "X(20)", "Customer").keywords("customer").text("Who.").write();
  // The double quotes in the title must come out as single ones, since the MainWindow line of the
  // project puts the title itself between double quotes.
  HelpRun r(folder(), kOutputHtmlHelp, {"MAIN"}, "Help for \"Orders\"");
  run(r, {"MAIN", "ORDERS"});

  // The [FILES] part lists the pages in the order of the run. The two adjacent literals after
  // MainWindow= are joined by the compiler and stand for one line of the file.
  EXPECT_EQ(lines("MAIN01.hhp"), (std::vector<std::string>{
                                     "[OPTIONS]",
                                     "Compatibility=1.1 or later",
                                     "Compiled file=MAIN01.chm",
                                     "Contents file=MAIN01.hhc",
                                     "Default Font=Verdana,7,0",
                                     "Default Window=MainWindow",
                                     "Default topic=MAIN01.htm",
                                     "Display compile progress=No",
                                     "Full-text search=Yes",
                                     "Index file=MAIN01.hhk",
                                     "Language=0x409 English (United States)",
                                     "Title=Help for 'Orders'",
                                     "",
                                     "[WINDOWS]",
                                     "MainWindow=\"Help for 'Orders'\",\"MAIN01.hhc\",\"MAIN01.hhk\",\"MAIN01.htm\","
                                     "\"MAIN01.htm\",,,,,0x63520,200,0x304e,[617,95,1208,852],,,,,,,0",
                                     "",
                                     "[FILES]",
                                     "MAIN01.htm",
                                     "ORDERS01.htm",
                                     "",
                                     "[INFOTYPES]",
                                 }));
  // The contents and the index open with the same lines, so both expectations start from a copy of
  // this array.
  const std::string head[] = {
      "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">",
      "<HTML>",
      "<HEAD>",
      "<meta name=\"GENERATOR\" content=\"GUI Quorvel for Microsoft&reg; HTML Help Workshop 4.1\">",
      "<!-- Sitemap 1.0 -->",
      "</HEAD><BODY>",
  };
  std::vector<std::string> contents(std::begin(head), std::end(head));
  // The branch of the main panel has no Local line of its own; its page hangs on the "Panels in
  // this Application" entry below it. The popup's branch carries its page directly. The uneven
  // indents are part of what is compared.
  for (const char* l : {
           "<OBJECT type=\"text/site properties\">",
           "        <param name=\"Auto Generated\" value=\"No\">",
           "</OBJECT>",
           "<UL>",
           "        <LI><OBJECT type=\"text/sitemap\">",
           "                <param name=\"Name\" value=\"MAIN:The application\">",
           "                </OBJECT>",
           "        <UL>",
           "                <LI> <OBJECT type=\"text/sitemap\">",
           "                        <param name=\"Name\" value=\"Panels in this Application\">",
           "                <param name=\"Local\" value=\"MAIN01.htm\">",
           "                <param name=\"ImageNumber\" value=\"12\">",
           "                        </OBJECT>",
           "                <UL>",
           "                </UL>",
           "                <LI> <OBJECT type=\"text/sitemap\">",
           "                        <param name=\"Name\" value=\"Actions/Menus on This Panel\">",
           "                        <param name=\"Local\" value=\"MAIN01.htm#EVENTS\">",
           "                        </OBJECT>",
           "                <UL>",
           "                        <LI> <OBJECT type=\"text/sitemap\">",
           "                                <param name=\"Name\" value=\" File Menu Item\">",
           "                                <param name=\"Local\" value=\"MAIN01.htm#ET0001\">",
           "                                <param name=\"ImageNumber\" value=\"11\">",
           "                                </OBJECT>",
           "                </UL>",
           "        </UL>",
           "        <LI><OBJECT type=\"text/sitemap\">",
           "                <param name=\"Name\" value=\"ORDERS:Orders\">",
           "                <param name=\"Local\" value=\"ORDERS01.htm\">",
           "                </OBJECT>",
           "        <UL>",
           "                <LI> <OBJECT type=\"text/sitemap\">",
           "                        <param name=\"Name\" value=\"Controls on This Panel\">",
           "                        <param name=\"Local\" value=\"ORDERS01.htm#CONTROLS\">",
           "                        </OBJECT>",
           "                <UL>",
           "                        <LI> <OBJECT type=\"text/sitemap\">",
           "                                <param name=\"Name\" value=\"Customer Edit Control\">",
           "                                <param name=\"Local\" value=\"ORDERS01.htm#FT0003\">",
           "                                <param name=\"ImageNumber\" value=\"11\">",
           "                                </OBJECT>",
           "                </UL>",
           "        </UL>",
           "</UL>",
           "</BODY></HTML>",
       })
    contents.push_back(l);
  EXPECT_EQ(lines("MAIN01.hhc"), contents);

  std::vector<std::string> index(std::begin(head), std::end(head));
  index.push_back("<UL>");
  // Appends the four lines of a keyword with one target. It writes straight into index through the
  // reference, so the calls below must stand in the order the entries are expected in.
  const auto single = [&index](const std::string& keyword, const std::string& target) {
    index.push_back("        <LI> <OBJECT type=\"text/sitemap\">");
    index.push_back("                <param name=\"Name\" value=\"" + keyword + "\">");
    index.push_back("                <param name=\"Local\" value=\"" + target + "\">");
    index.push_back("                  </OBJECT>");
  };
  // The entries follow character codes: the blank of " File" comes before letters, and capitals
  // before small letters. "Customer" (the caption) and "customer" (the keyword) therefore stay two
  // entries, though both lead to FT0003. The panel's own keyword "start" leads to the page without
  // an anchor.
  single(" File", "MAIN01.htm#ET0001");
  single("Customer", "ORDERS01.htm#FT0003");
  single("customer", "ORDERS01.htm#FT0003");
  single("start", "MAIN01.htm");
  index.push_back("</UL>");
  index.push_back("</BODY></HTML>");
  EXPECT_EQ(lines("MAIN01.hhk"), index);
  // The index work file belongs to the run and must be gone once the finish call has been made.
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("MAIN01.wrk")));
}

TEST_F(HelpProjects, AKeywordOfSeveralTargetsIsAGroupInTheOrderOfTheRun) {
  // Called in this order: BETA as the main panel, then ALPHA.
  db.panel("BETA", "01", '6', "Beta").write();
  // The blank pieces between the commas must give no entries, and the forty k's must come out cut
  // to thirty; both are checked at the end of the test.
  db.field("BETA", "01", 1, "0001", "X", "Same").keywords("dup, ,  , " + std::string(40, 'k')).write();
  db.panel("ALPHA", "01", '2', "Alpha").write();
  // Same caption and same keyword as BETA's field, and the same number 1, so that the two targets
  // differ in the page alone.
  db.field("ALPHA", "01", 1, "0003", "X", "Same").keywords("dup").write();
  // Control type 0002 is left out of the index, and its keyword with it, while types 0001, 0003
  // and 0022 are taken up.
  db.field("ALPHA", "01", 2, "0002", "X", "Unindexed check box").keywords("never").write();
  db.field("ALPHA", "01", 3, "0022", "X", "Zz selector").write();
  HelpRun r(folder(), kOutputHtmlHelp, {"BETA"});
  run(r, {"BETA", "ALPHA"});
  const std::vector<std::string> index = lines("BETA01.hhk");
  const auto at = std::find(index.begin(), index.end(), "                <param name=\"Name\" value=\"Same\">");
  ASSERT_NE(at, index.end());
  // Thirteen lines make up the group: four to open it, four for each of the two targets and one to
  // close it. The sub-entries of a caption are sorted by panel name, so ALPHA comes before BETA
  // although BETA ran first.
  EXPECT_EQ(std::vector<std::string>(at, at + 13),
            (std::vector<std::string>{
                "                <param name=\"Name\" value=\"Same\">",
                "                <param name=\"See Also\" value=\"Same\">",
                "                  </OBJECT>",
                "                <UL>",
                "                <LI> <OBJECT type=\"text/sitemap\">",
                "                        <param name=\"Name\" value=\"ALPHA\">",
                "                        <param name=\"Local\" value=\"ALPHA01.htm#FT0001\">",
                "                          </OBJECT>",
                "                <LI> <OBJECT type=\"text/sitemap\">",
                "                        <param name=\"Name\" value=\"BETA\">",
                "                        <param name=\"Local\" value=\"BETA01.htm#FT0001\">",
                "                          </OBJECT>",
                "                </UL>",
            }));
  // "dup" has the same sub-entry twice: BETA's record was written first and stays first.
  const auto dup = std::find(index.begin(), index.end(), "                <param name=\"Name\" value=\"dup\">");
  // Stops the test before the end iterator would be dereferenced.
  ASSERT_NE(dup, index.end());
  // Offsets count from the group's Name line: four opening lines, then LI, Name and Local put the
  // first target at 6. The second lies one sub-entry of four lines further, at 10.
  EXPECT_EQ(*(dup + 6), "                        <param name=\"Local\" value=\"BETA01.htm#FT0001\">");
  EXPECT_EQ(*(dup + 10), "                        <param name=\"Local\" value=\"ALPHA01.htm#FT0001\">");
  EXPECT_TRUE(holdsLine(index, "                <param name=\"Name\" value=\"" + std::string(30, 'k') + "\">"));
  EXPECT_TRUE(holdsLine(index, "                <param name=\"Name\" value=\"Zz selector\">"));
  EXPECT_FALSE(holdsLine(index, "                <param name=\"Name\" value=\"never\">"));
  EXPECT_FALSE(holdsLine(index, "                <param name=\"Name\" value=\"\">"));
  // The last group of the index is closed like the others.
  EXPECT_EQ(index[index.size() - 3], "                  </OBJECT>");
  // The very last line is the closing of the page, so the list's end is second from last. By
  // character codes the k's come after "Same", "Zz selector" and "dup", so the entry that ends
  // here is one with a single target.
  EXPECT_EQ(index[index.size() - 2], "</UL>");
}

// Without main panels HelpRun names the project NO-MAIN, a name no panel has. The start page must
// then be that of a panel in the run, here CUSTS, the first one called.
TEST_F(HelpProjects, ARunWithoutAMainPanelOpensOnAPageItWrote) {
  db.panel("ORDERS", "01", '2', "Orders").text("x").write();
  db.panel("CUSTS", "01", '2', "Customers").text("y").write();
  HelpRun r(folder(), kOutputHtmlHelp);
  run(r, {"CUSTS", "ORDERS"});
  const std::vector<std::string> project = lines("NO-MAIN01.hhp");
  EXPECT_TRUE(holdsLine(project, "Default topic=CUSTS01.htm"));
  EXPECT_TRUE(holdsLine(project,
                        "MainWindow=\"Help for Orders\",\"NO-MAIN01.hhc\",\"NO-MAIN01.hhk\",\"CUSTS01.htm\","
                        "\"CUSTS01.htm\",,,,,0x63520,200,0x304e,[617,95,1208,852],,,,,,,0"));
  EXPECT_TRUE(ScratchDirectory::exists(dir.file("CUSTS01.htm")));
  // Neither keywords nor indexed fields: the index is empty and the contents too, though the
  // project names them.
  EXPECT_TRUE(holdsLine(project, "Index file=NO-MAIN01.hhk"));
  // Checked before the contents, because lines() gives the same empty result for a missing file.
  // The .hhc check below holds in either case.
  EXPECT_TRUE(ScratchDirectory::exists(dir.file("NO-MAIN01.hhk")));
  EXPECT_TRUE(lines("NO-MAIN01.hhk").empty());
  EXPECT_TRUE(lines("NO-MAIN01.hhc").empty());
}

TEST_F(HelpProjects, AnIndexWorkFileThatCannotBeMadeIsReported) {
  db.panel("ORDERS", "01", '2', "Orders").text("x").write();
  // A directory under the work file's name makes creating that file fail. If the directory could
  // not be made the rest would test nothing, hence the ASSERT.
  ASSERT_TRUE(CreateDirectoryA(dir.file("NO-MAIN01.wrk").c_str(), nullptr));
  HelpRun r(folder(), kOutputHtmlHelp);
  // The call returns 0 even here; the failure shows in HGR_STATUS alone, so a caller has to look
  // at the status as well as the return value.
  EXPECT_EQ(r.panel("ORDERS"), 0);
  EXPECT_EQ(r.request.HGR_STATUS, help::kStatusCannotOpen);
  // The failure ends the call before the panel's page is written.
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("ORDERS01.htm")));
  r.finish();
}

TEST_F(HelpProjects, EachLanguageIsARunOfItsOwn) {
  // Both languages go into one database under the same panel name and field number, so the
  // language in the key is all that tells their records apart.
  for (const char* l : {"01", "02"}) {
    db.panel("MAIN", l, '6', std::string("Main ") + l).keywords(std::string("word") + l).write();
    db.field("MAIN", l, 1, "0001", "X", std::string("Field ") + l).write();
  }
  HelpRun r(folder(), kOutputHtmlHelp, {"MAIN"});
  EXPECT_EQ(r.panel("MAIN", "01"), 0);
  r.finish("01");
  // The request is used again for the second language and starts from a clear status, as the
  // constructor did for the first.
  r.request.HGR_STATUS = help::kStatusClear;
  EXPECT_EQ(r.panel("MAIN", "02"), 0);
  r.finish("02");
  EXPECT_TRUE(holdsLine(lines("MAIN02.hhk"), "                <param name=\"Name\" value=\"word02\">"));
  // A keyword of the first language would turn up here if index records were carried over from one
  // run to the next.
  EXPECT_FALSE(holdsLine(lines("MAIN02.hhk"), "                <param name=\"Name\" value=\"word01\">"));
  EXPECT_TRUE(holdsLine(lines("MAIN02.hhp"), "Compiled file=MAIN02.chm"));
  // Read after the second run, so it also shows that the files of language 01 were left in place.
  EXPECT_TRUE(holdsLine(lines("MAIN01.hhc"), "                                <param name=\"Name\" value=\"Field 01 Edit Control\">"));
  // A finish call of a run whose files are closed writes nothing.
  r.finish("02");
  // [INFOTYPES] is the last line of a project file, so finding it shows that the repeated finish
  // call did not empty or shorten the file.
  EXPECT_TRUE(holdsLine(lines("MAIN02.hhp"), "[INFOTYPES]"));
}

}  // namespace
}  // namespace qv::test
