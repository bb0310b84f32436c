// QVECOLOR, the editor's "Named Colors" dialog: the panel's named colours in a list view (field 1),
// each row its name, edited in place, and its number, drawn in its own colours; the row's context
// menu adds, deletes and recolours; the current row's colours in "Sample Output" (field 2); the
// File menu reads and writes palette files. The image stays unpacked with a table of 100 colours,
// which the program sets at run time: colour n is the text of named colour n, colour n + 50 its
// background.
#include "editor/model/menu_records.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVECOLOR() {
  PanelForge f(PanelType::kPopup, "QVECOLOR", "Named Colors");
  f.plainImage();
  for (int k = 0; k < 100; ++k) f.color(0, 0, 0);
  f.staticText({8, 4, 176, 8}, "Right Click to edit a Named Color");
  const int list = f.listView(1, {8, 14, 176, 200}, "COLR-LIST", 50, 2,
                              {{"Color Name (Must be a legal COBOL word)", 21, 142}, {"No.", 2, 22}},
                              {.getRows = 5001, .firstColumnEdited = 5003, .select = 5005, .editInPlace = true},
                              true);
  struct Item {
    std::int16_t event;
    const char* text;
    const char* name;
  } items[] = {{7001, "Add New Color", "ADD-COLOR"},
               {7006, "Delete This Color", "DELETE-COLOR"},
               {7002, "Foreground Color", "FOREGROUND-COLOR"},
               {7003, "Background Color", "BACKGROUND-COLOR"},
               {7004, "Use Windows Foreground", "WINDOWS-FOREGROUND"},
               {7005, "Use Windows Background", "WINDOWS-BACKGROUND"}};
  for (const Item& i : items) f.contextItem(list, i.event, i.text, i.name);
  f.staticText({192, 14, 85, 150},
               "Each named color has a foreground and background color which must be set individually.\r\n\r\n"
               "These colors will be defined in your panel so that you may use them as a source for a MOVE to "
               "change the colors of fields or listview rows.\r\n\r\nUse descriptive names for your colors. Names "
               "must be legal COBOL data names.");
  f.staticText({192, 170, 85, 8}, "Sample Output");
  f.display(2, {192, 180, 60, 12}, "COLR-SAMPLE", 12);
  f.staticText({8, 222, 269, 16}, "See the File menu on this panel to transfer colors to/from other panels.");
  f.pushButton({160, 268, 56, 14}, "OK", 3, "OK", true);
  f.pushButton({221, 268, 56, 14}, "Cancel", 2, "CANCEL");
  f.menu('1', 0, "File", "FILE", model::kMenuPopupFlag);
  f.menu('2', 8, "Read In a Named Color file  ", "READ-FILE");
  f.menu('2', 5, "Save Named Colors to file   ", "SAVE-FILE");
  f.menu('2', 6, "Save Named Colors AS...", "SAVE-FILE-AS");
  f.menu('2', 0, "Mass Delete", "MASS-DELETE", model::kMenuPopupFlag);
  f.menu('3', 10, "Delete All Named Colors", "DELETE-ALL");
  f.extraString("Color Name (Must be a legal COBOL word)");
  f.panel4At(1, 0);
  f.size(285, 291);
  return f;
}

}  // namespace qv::forge
