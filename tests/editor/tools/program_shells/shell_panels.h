// The panels the program generator's tests open: an order popup with a field of every kind the
// vocabulary walks, a main panel with a menu, a popup whose only field is a combo box, and a
// property sheet.
#pragma once

#include "tools/panelforge/panel_forge.h"

namespace qv::test {

// ORDERS: CUSTNO (hot), ORDER-NOTE, SHIP-VIA (combo box, reports its selection), LOGO (an image
// that reports clicks), a FILLER edit, the buttons "Save" and "All" on two lines (event 7,
// SAVE-ALL, switched) and Close (event 2, ORDERS-SAVE-AND-CLOSE), the selector PICK-CUST, the
// list box ITEM-LIST, the list view ORDER-LINES with a context item (event 13, COPY-LINE), the
// tree view CATEGORIES, a switched menu item PRINT-ALL-FORM (event 11) and an item whose text
// holds "@@" (event 12, SHOW-MARKS).
forge::PanelForge ordersPanel();
// ORDMAIN: a main panel with MAIN-NOTE and a menu item QUIT (event 9).
forge::PanelForge mainPanel();
// ORDLIST: a popup whose only data field is the combo box LIST-CHOICE.
forge::PanelForge listOnlyPanel();
// ORDSHEET: a property sheet of two pages, SHEET-NAME (hot when changed) and SHEET-CONTACTS.
forge::PanelForge sheetPanel();

}  // namespace qv::test
