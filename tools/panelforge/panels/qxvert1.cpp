// QXVERT1, the wizard's first page "Basic Info": what the converter does and how it is used, in
// eight paragraphs beside two headings, and Next..., which enters the other pages.
#include <string_view>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Lays out a page of running text whose height follows from the text itself. The loop sets each
// paragraph of the table below the one before, with y as the running position, and the button and
// the panel's height are then taken from the y it leaves. The headings and the note in the left
// column have fixed places and do not move when a paragraph grows or shrinks.
PanelForge describeQXVERT1() {
  constexpr std::string_view kParagraphs[] = {
      "This Conversion Utility converts the Quorvel panels in the specified source library to GUI Quorvel "
      "panels.  It will also convert your source code to use GUI Quorvel. ",
      "Unlike Quorvel, which stores panels in a source library, GUI Quorvel panel definitions are "
      "document-centric; each panel definition resides in a separate COBOL copybook.  QVEDIT (the GUI "
      "Quorvel editor) directly edits these copybooks.",
      "This conversion utility expects to find your EDITMASK.SEQ file in the same directory as your panel "
      "source file.  (This is the usual way of configuring the Quorvel Panel Editor). ",
      "Your COBOL program source code should be in a separate subdirectory; it must NOT be in the same "
      "subdirectory as the Quorvel panel copybooks.  All programs must have the same extension (usually "
      ".COB or .CBL, although any extension is OK).  ",
      "On the next page, specify the complete path to your panel source library, the path to your COBOL "
      "source code, and as well as the output directories for the converted panel definitions and COBOL "
      "source code.  Your original panel library and COBOL programs will not be modified.  The converted "
      "panel definitions and COBOL programs are placed in the output subdirectory.",
      "You must also specify the location of the conversion script file (supplied by BREVLUND).  You may "
      "modify this script if necessary, but it was designed to be very general in nature and should "
      "suffice to convert your source code.  (The script is only used to convert source code, not "
      "panels).  If you modify the script, see the SCRIPT.TXT file for directions.    ",
      "You SHOULD save your conversion parameters in a PROJECT file.  See the next page. ",
      "It is possible to convert your entire application in one shot.  Set the conversion options "
      "(experiment with them), select all three RUN buttons on the execution page, and click the Execute "
      "button.  The progress of the conversion will be displayed as it is being done.   If you like, you "
      "can convert (or re-convert) a single panel or program source code individually.",
  };
  PanelForge f(PanelType::kBase, "QXVERT1", "Basic Info");
  f.style(0x40000000);  // WS_CHILD: it lies inside the main window
  f.horizontalLine({8, 6, 472, 1});
  f.staticText({8, 8, 90, 32}, "\r\n\r\nOVERVIEW:");
  f.staticText({8, 104, 90, 32}, "\r\n\r\nINSTRUCTIONS:");
  f.staticText({8, 140, 90, 72},
               "This Utility is a 95% solution. Some manual cleanup is required.  Check the output for notes "
               "inserted by the converter program.");
  // About 78 characters make a line of the right column.
  std::int32_t y = 12;
  // The views point at string literals, which live as long as the program, so the characters
  // outlast this local table.
  for (std::string_view p : kParagraphs) {
    // An estimate by character count, not by width. The PROJECT paragraph has 82 characters: 82 /
    // 78 is 1, plus one makes two lines. Exactly 78 characters also give two lines, so the
    // estimate errs towards too much room there.
    const auto lines = static_cast<std::int32_t>(p.size() / 78 + 1);
    f.staticText({104, y, 368, lines * 8}, p);
    // Eight units a line and six between paragraphs: two lines at y = 12 are 16 high and put the
    // next paragraph at 34.
    y += lines * 8 + 6;
  }
  // y already includes the gap after the last paragraph, so the button starts ten units below the
  // text's box. The returned number is kept for the tooltip.
  const int next = f.pushButton({402, y + 4, 70, 14}, "Next...", 1, "NEXT", true);
  f.tooltip(next, "Click to begin...");
  f.menu('1', 2, "E&xit", "MENU-EXIT");
  // The button ends at y + 18, which leaves a margin of eight units below it.
  f.size(488, y + 26);
  return f;
}

}  // namespace qv::forge
