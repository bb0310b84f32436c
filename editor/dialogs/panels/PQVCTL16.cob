      ******************************************************************
      *                                                                *
      *  DO NOT EDIT!  : Created by GUI Quorvel panel editor.          *
      *                                                                *
      *  DO NOT EDIT!  : Use the GUI Quorvel panel editor to           *
      *                : maintain this file.  NEVER use a text         *
      *                : editor to modify it!!!                        *
      *                                                                *
      *                : This file is your panel source code.          *
      *                : Store it in a safe place with the             *
      *                : rest of your application source code.         *
      *                : If lost, there is no means of recovery.       *
      *                                                                *
      ******************************************************************
      *:-            Panel Name: PQVCTL16    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 6997           *
      *:-            RuntimeRev: 9           Fields...: 33             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVCTL16-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVCTL16-1-HEADER.
             10  PQVCTL16-CURRENT-PANELSET.
               15  PQVCTL16-PANEL-NAME        PIC X(8) VALUE 'PQVCTL16'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVCTL16-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVCTL16-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL16-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVCTL16-EVENT-INACTIVATED            VALUE 8901.
               88  PQVCTL16-EVENT-ACTIVATED              VALUE 8900.
               88  PQVCTL16-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVCTL16-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVCTL16-EVENT-PSHEET-OK              VALUE 8020.
               88  PQVCTL16-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PQVCTL16-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PQVCTL16-EVENT-PSHEET-HELP            VALUE 8023.
               88  PQVCTL16-TIPS                         VALUE 7.
               88  PQVCTL16-RESEQUENCE                   VALUE 6.
               88  PQVCTL16-CHECK-AND-CLOSE              VALUE 5.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVCTL16-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL16-COLUMNS-H                VALUE 1030.
               88 CTL16-BUFFER-ROWS-H            VALUE 1025.
               88 CTL16-AUTOMATIC-IDS-H          VALUE 1007.
               88 CTL16-START-AT-H               VALUE 1023.
               88 CTL16-GET-NEXT-H               VALUE 1004.
               88 CTL16-EDITED-H                 VALUE 1005.
               88 CTL16-SELECTION-H              VALUE 1006.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 CTL16-COLS-START-AT VALUE 5007.
               88 CTL16-COLS-GET-NEXT VALUE 5001.
               88 CTL16-COLS-GET-PRIOR VALUE -5001.
               88 CTL16-COLS-SELECTION VALUE 5005.
               88 CTL16-COLS-DBLCLICK VALUE -5005.
               88 CTL16-COLS-EDITED VALUE 5003.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVCTL16-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVCTL16-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVCTL16-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVCTL16-DO-CLOSE                     VALUE 2.
               88  PQVCTL16-DO-MINIMIZE                  VALUE 3.
               88  PQVCTL16-DO-MAXIMIZE                  VALUE 4.
               88  PQVCTL16-DO-RESTORE                   VALUE 5.
               88  PQVCTL16-DO-ACTIVATE                  VALUE 6.
               88  PQVCTL16-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PQVCTL16-DO-RETURN-CTL16-COLS        VALUE -27.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVCTL16-ACTIVATED-PANELSET.
               15  PQVCTL16-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVCTL16-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVCTL16-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVCTL16-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 33.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVCTL16-ACTIVE-FIELD-DATA.
               15  PQVCTL16-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVCTL16-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVCTL16-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVCTL16-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL16-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVCTL16-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVCTL16-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVCTL16-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVCTL16-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVCTL16-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVCTL16-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVCTL16-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVCTL16-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVCTL16-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVCTL16-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVCTL16-SIZE-POSITION.
      *                         : In Pixels
               15  PQVCTL16-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVCTL16-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVCTL16-WIDTH            PIC S9(9) COMP-5 VALUE 243.
               15  PQVCTL16-HEIGHT           PIC S9(9) COMP-5 VALUE 250.

           05  PQVCTL16-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PQVCTL16-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 3.
             10  PQVCTL16-PAGE-FLAGS PIC X(3) VALUE LOW-VALUES.
             10  FILLER REDEFINES PQVCTL16-PAGE-FLAGS.
               15  PQVCTL16-PAGE-FLAG OCCURS 3 INDEXED PQVCTL16-PF
                                              PIC X.
                 88  PQVCTL16-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PQVCTL16-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PQVCTL16-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVCTL16-ATTRIBUTE-TABLE PIC X(165) VALUE LOW-VALUES.

      *                         : Use these attributes to set and
      *                         : get the status of fields.
      *                         : Values are as follows:
      *                         : fieldname-P   (process)
      *                         :    A Indicates the active field
      *                         :    C SET the active field
      *                         :    E Marks field in error.
      *                         :    H Field caused hot-exit.
      *                         :    F Field caused hot-entry.
      *                         :    I SET the active field
      *                         :      and sets insert point to
      *                         :      PQVCTL16-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVCTL16-ATTRIBUTE-TABLE.
               15  CTL16-SUNKEN-A.
                 20  CTL16-SUNKEN-P                   PIC X.
                 20  CTL16-SUNKEN-C                   PIC XX.
                 20  CTL16-SUNKEN-O                   PIC X.
                 20  CTL16-SUNKEN-M                   PIC X.
               15  CTL16-BORDER-A.
                 20  CTL16-BORDER-P                   PIC X.
                 20  CTL16-BORDER-C                   PIC XX.
                 20  CTL16-BORDER-O                   PIC X.
                 20  CTL16-BORDER-M                   PIC X.
               15  CTL16-FIELD-NAME-A.
                 20  CTL16-FIELD-NAME-P               PIC X.
                 20  CTL16-FIELD-NAME-C               PIC XX.
                 20  CTL16-FIELD-NAME-O               PIC X.
                 20  CTL16-FIELD-NAME-M               PIC X.
               15  CTL16-GET-NEXT-A.
                 20  CTL16-GET-NEXT-P                 PIC X.
                 20  CTL16-GET-NEXT-C                 PIC XX.
                 20  CTL16-GET-NEXT-O                 PIC X.
                 20  CTL16-GET-NEXT-M                 PIC X.
               15  CTL16-EDITED-A.
                 20  CTL16-EDITED-P                   PIC X.
                 20  CTL16-EDITED-C                   PIC XX.
                 20  CTL16-EDITED-O                   PIC X.
                 20  CTL16-EDITED-M                   PIC X.
               15  CTL16-SELECTION-A.
                 20  CTL16-SELECTION-P                PIC X.
                 20  CTL16-SELECTION-C                PIC XX.
                 20  CTL16-SELECTION-O                PIC X.
                 20  CTL16-SELECTION-M                PIC X.
               15  CTL16-AUTOMATIC-IDS-A.
                 20  CTL16-AUTOMATIC-IDS-P            PIC X.
                 20  CTL16-AUTOMATIC-IDS-C            PIC XX.
                 20  CTL16-AUTOMATIC-IDS-O            PIC X.
                 20  CTL16-AUTOMATIC-IDS-M            PIC X.
               15  CTL16-TAB-STOP-A.
                 20  CTL16-TAB-STOP-P                 PIC X.
                 20  CTL16-TAB-STOP-C                 PIC XX.
                 20  CTL16-TAB-STOP-O                 PIC X.
                 20  CTL16-TAB-STOP-M                 PIC X.
               15  CTL16-SELECTION-PERSISTS-A.
                 20  CTL16-SELECTION-PERSISTS-P       PIC X.
                 20  CTL16-SELECTION-PERSISTS-C       PIC XX.
                 20  CTL16-SELECTION-PERSISTS-O       PIC X.
                 20  CTL16-SELECTION-PERSISTS-M       PIC X.
               15  CTL16-EDIT-IN-PLACE-A.
                 20  CTL16-EDIT-IN-PLACE-P            PIC X.
                 20  CTL16-EDIT-IN-PLACE-C            PIC XX.
                 20  CTL16-EDIT-IN-PLACE-O            PIC X.
                 20  CTL16-EDIT-IN-PLACE-M            PIC X.
               15  CTL16-LEAVING-A.
                 20  CTL16-LEAVING-P                  PIC X.
                 20  CTL16-LEAVING-C                  PIC XX.
                 20  CTL16-LEAVING-O                  PIC X.
                 20  CTL16-LEAVING-M                  PIC X.
               15  CTL16-EACH-CHANGE-A.
                 20  CTL16-EACH-CHANGE-P              PIC X.
                 20  CTL16-EACH-CHANGE-C              PIC XX.
                 20  CTL16-EACH-CHANGE-O              PIC X.
                 20  CTL16-EACH-CHANGE-M              PIC X.
               15  CTL16-LEAVING-CHANGED-A.
                 20  CTL16-LEAVING-CHANGED-P          PIC X.
                 20  CTL16-LEAVING-CHANGED-C          PIC XX.
                 20  CTL16-LEAVING-CHANGED-O          PIC X.
                 20  CTL16-LEAVING-CHANGED-M          PIC X.
               15  CTL16-ENTERING-A.
                 20  CTL16-ENTERING-P                 PIC X.
                 20  CTL16-ENTERING-C                 PIC XX.
                 20  CTL16-ENTERING-O                 PIC X.
                 20  CTL16-ENTERING-M                 PIC X.
               15  CTL16-HEADINGS-EVENT-A.
                 20  CTL16-HEADINGS-EVENT-P           PIC X.
                 20  CTL16-HEADINGS-EVENT-C           PIC XX.
                 20  CTL16-HEADINGS-EVENT-O           PIC X.
                 20  CTL16-HEADINGS-EVENT-M           PIC X.
               15  CTL16-HEADINGS-SILENT-A.
                 20  CTL16-HEADINGS-SILENT-P          PIC X.
                 20  CTL16-HEADINGS-SILENT-C          PIC XX.
                 20  CTL16-HEADINGS-SILENT-O          PIC X.
                 20  CTL16-HEADINGS-SILENT-M          PIC X.
               15  CTL16-NO-HEADINGS-A.
                 20  CTL16-NO-HEADINGS-P              PIC X.
                 20  CTL16-NO-HEADINGS-C              PIC XX.
                 20  CTL16-NO-HEADINGS-O              PIC X.
                 20  CTL16-NO-HEADINGS-M              PIC X.
               15  CTL16-LIST-A.
                 20  CTL16-LIST-P                     PIC X.
                 20  CTL16-LIST-C                     PIC XX.
                 20  CTL16-LIST-O                     PIC X.
                 20  CTL16-LIST-M                     PIC X.
               15  CTL16-REPORT-A.
                 20  CTL16-REPORT-P                   PIC X.
                 20  CTL16-REPORT-C                   PIC XX.
                 20  CTL16-REPORT-O                   PIC X.
                 20  CTL16-REPORT-M                   PIC X.
               15  CTL16-MULTIPLE-A.
                 20  CTL16-MULTIPLE-P                 PIC X.
                 20  CTL16-MULTIPLE-C                 PIC XX.
                 20  CTL16-MULTIPLE-O                 PIC X.
                 20  CTL16-MULTIPLE-M                 PIC X.
               15  CTL16-LARGE-ICONS-A.
                 20  CTL16-LARGE-ICONS-P              PIC X.
                 20  CTL16-LARGE-ICONS-C              PIC XX.
                 20  CTL16-LARGE-ICONS-O              PIC X.
                 20  CTL16-LARGE-ICONS-M              PIC X.
               15  CTL16-SMALL-ICONS-A.
                 20  CTL16-SMALL-ICONS-P              PIC X.
                 20  CTL16-SMALL-ICONS-C              PIC XX.
                 20  CTL16-SMALL-ICONS-O              PIC X.
                 20  CTL16-SMALL-ICONS-M              PIC X.
               15  CTL16-START-AT-A.
                 20  CTL16-START-AT-P                 PIC X.
                 20  CTL16-START-AT-C                 PIC XX.
                 20  CTL16-START-AT-O                 PIC X.
                 20  CTL16-START-AT-M                 PIC X.
               15  CTL16-COLS-A.
                 20  CTL16-COLS-P                     PIC X.
                 20  CTL16-COLS-C                     PIC XX.
                 20  CTL16-COLS-O                     PIC X.
                 20  CTL16-COLS-M                     PIC X.
               15  CTL16-BUFFER-ROWS-A.
                 20  CTL16-BUFFER-ROWS-P              PIC X.
                 20  CTL16-BUFFER-ROWS-C              PIC XX.
                 20  CTL16-BUFFER-ROWS-O              PIC X.
                 20  CTL16-BUFFER-ROWS-M              PIC X.
               15  CTL16-GRIDLINES-A.
                 20  CTL16-GRIDLINES-P                PIC X.
                 20  CTL16-GRIDLINES-C                PIC XX.
                 20  CTL16-GRIDLINES-O                PIC X.
                 20  CTL16-GRIDLINES-M                PIC X.
               15  CTL16-FULL-ROW-A.
                 20  CTL16-FULL-ROW-P                 PIC X.
                 20  CTL16-FULL-ROW-C                 PIC XX.
                 20  CTL16-FULL-ROW-O                 PIC X.
                 20  CTL16-FULL-ROW-M                 PIC X.
               15  CTL16-TOOLTIP-A.
                 20  CTL16-TOOLTIP-P                  PIC X.
                 20  CTL16-TOOLTIP-C                  PIC XX.
                 20  CTL16-TOOLTIP-O                  PIC X.
                 20  CTL16-TOOLTIP-M                  PIC X.
               15  CTL16-FLAT-SCROLL-A.
                 20  CTL16-FLAT-SCROLL-P              PIC X.
                 20  CTL16-FLAT-SCROLL-C              PIC XX.
                 20  CTL16-FLAT-SCROLL-O              PIC X.
                 20  CTL16-FLAT-SCROLL-M              PIC X.
               15  CTL16-COLUMNS-A.
                 20  CTL16-COLUMNS-P                  PIC X.
                 20  CTL16-COLUMNS-C                  PIC XX.
                 20  CTL16-COLUMNS-O                  PIC X.
                 20  CTL16-COLUMNS-M                  PIC X.
               15  CTL16-NORMAL-A.
                 20  CTL16-NORMAL-P                   PIC X.
                 20  CTL16-NORMAL-C                   PIC XX.
                 20  CTL16-NORMAL-O                   PIC X.
                 20  CTL16-NORMAL-M                   PIC X.
               15  CTL16-ACCUMULATE-A.
                 20  CTL16-ACCUMULATE-P               PIC X.
                 20  CTL16-ACCUMULATE-C               PIC XX.
                 20  CTL16-ACCUMULATE-O               PIC X.
                 20  CTL16-ACCUMULATE-M               PIC X.
               15  CTL16-PRELOAD-A.
                 20  CTL16-PRELOAD-P                  PIC X.
                 20  CTL16-PRELOAD-C                  PIC XX.
                 20  CTL16-PRELOAD-O                  PIC X.
                 20  CTL16-PRELOAD-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVCTL16-ATTRIBUTE-TABLE.
               15  PQVCTL16-ATTRIBUTE-BLOCK
                                       OCCURS 33 INDEXED PQVCTL16-IDX.
                 20  PQVCTL16-FIELD-PAINT             PIC X.
                 20  PQVCTL16-FIELD-COLOR             PIC XX.
                 20  PQVCTL16-FIELD-OPTION            PIC X.
                 20  PQVCTL16-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Named Colors: (Do NOT change these).
      *                         :  These serve as sources for MOVE
      *                         :  statements. You define these color
      *                         :  combinations in the panel editor
      *                         :  and use them at runtime to change
      *                         :  the colors of controls. EXAMPLE:
      *                         :  MOVE panel-CREDIT-COLOR TO
      *                                  CUSTOMER-BALANCE-C.
      *                         :---------------------------------------
             10  PQVCTL16-NAMED-COLORS.
               15  PQVCTL16-RESTORE-DEFAULT-COLOR PIC XX VALUE X'0000'.
               15  PQVCTL16-UNDEFINED             PIC XX VALUE X'0102'.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVCTL16-MENU-SWITCHES VALUE SPACE.
               15  PQVCTL16-DIS-TIPS                  PIC X.
                 88  PQVCTL16-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVCTL16-TIPS-ENABLED            VALUE ' '.
                 88  PQVCTL16-TIPS-FOCUSED            VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVCTL16-DIS-RESEQUENCE            PIC X.
                 88  PQVCTL16-RESEQUENCE-DISABLED     VALUE 'Y'.
                 88  PQVCTL16-RESEQUENCE-ENABLED      VALUE ' '.
                 88  PQVCTL16-RESEQUENCE-FOCUSED      VALUE 'F'.
               15  FILLER                             PIC X.
      *
      *                         :---------------------------------------
      *                         : Text Strings:
      *                         :  These strings are multi-lingual
      *                         :  text for the various parts of your
      *                         :  panel.  Values may be changed at
      *                         :  run time. Layout and size may not.
      *                         :
      *                         :  References to these fields must
      *                         :  be qualified if more than one
      *                         :  language is supported.  Example:
      *                                MOVE 'Oui' TO H--YESNO OF
      *                                              PANEL-FRENCH.
      *                         :---------------------------------------
             10  PQVCTL16-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(19) VALUE
              'Listview Properties'.
               15  M--TIPS                           PIC X(2) VALUE
              '&?'.
               15  M--RESEQUENCE                     PIC X(18) VALUE
              'Resequence columns'.
               15  M--CHECK-AND-CLOSE                PIC X(6) VALUE
              'Ctrl+R'.
               15  C--CTL-0001                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0002                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0004                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0005                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL16-BORDER                   PIC X(12) VALUE
              'Has a border'.
               15  C--CTL16-SUNKEN                   PIC X(17) VALUE
              'Sunken appearance'.
               15  C--CTL16-MULTIPLE                 PIC X(19) VALUE
              'Multiple selections'.
               15  C--CTL-0009                       PIC X(13) VALUE
              'Listview type'.
               15  C--CTL16-REPORT                   PIC X(24) VALUE
              'Report (1 to 15 columns)'.
               15  C--CTL16-LIST                     PIC X(18) VALUE
              'List (simple list)'.
               15  C--CTL16-LARGE-ICONS              PIC X(11) VALUE
              'Large icons'.
               15  C--CTL16-SMALL-ICONS              PIC X(11) VALUE
              'Small icons'.
               15  C--CTL-0014                       PIC X(15) VALUE
              'Column headings'.
               15  C--CTL16-HEADINGS-EVENT           PIC X(25) VALUE
              'Return event when clicked'.
               15  C--CTL16-HEADINGS-SILENT          PIC X(20) VALUE
              'Do not return events'.
               15  C--CTL16-NO-HEADINGS              PIC X(18) VALUE
              'No column headings'.
               15  C--CTL-0018                       PIC X(14) VALUE
              'Caching method'.
               15  C--CTL16-NORMAL                   PIC X(6) VALUE
              'Normal'.
               15  C--CTL16-PRELOAD                  PIC X(7) VALUE
              'Preload'.
               15  C--CTL16-ACCUMULATE               PIC X(10) VALUE
              'Accumulate'.
               15  C--CTL-0022                       PIC X(119) VALUE
              'Normal caching is recommended for accessing large file' &
              's. Programs must handle GET-NEXT, GET-PRIOR, and START' &
              '-AT events.'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(43) VALUE
              'Preload: the program loads every row first.'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(39) VALUE
              'Accumulate: each row is asked for once.'.
               15  C--CTL-0023                       PIC X(19) VALUE
              'Listview definition'.
               15  C--CTL-0024                       PIC X(29) VALUE
              'Number of columns in listview'.
               15  C--CTL-0026                       PIC X(18) VALUE
              'Resequence columns'.
               15  C--CTL-0028                       PIC X(57) VALUE
              'Number of rows in table used to pass data to the listv' &
              'iew'.
               15  C--CTL-0030                       PIC X(9) VALUE
              'Event IDs'.
               15  C--CTL16-AUTOMATIC-IDS            PIC X(44) VALUE
              'Assign event IDs automatically (recommended)'.
               15  C--CTL-0032                       PIC X(23) VALUE
              'listview-START-AT event'.
               15  C--CTL-0034                       PIC X(39) VALUE
              'listview-GET-NEXT and -GET-PRIOR events'.
               15  C--CTL-0036                       PIC X(21) VALUE
              'listview-EDITED event'.
               15  C--CTL-0038                       PIC X(24) VALUE
              'listview-SELECTION event'.
               15  C--CTL-0040                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL16-TAB-STOP                 PIC X(14) VALUE
              'Tab stops here'.
               15  C--CTL16-SELECTION-PERSISTS       PIC X(43) VALUE
              'Selection persists when control loses focus'.
               15  C--CTL16-EDIT-IN-PLACE            PIC X(36) VALUE
              'Column 1 text can be edited in-place'.
               15  C--CTL16-FULL-ROW                 PIC X(34) VALUE
              'Full row highlighted when selected'.
               15  C--CTL16-GRIDLINES                PIC X(9) VALUE
              'Gridlines'.
               15  C--CTL16-FLAT-SCROLL              PIC X(15) VALUE
              'Flat scrollbars'.
               15  C--CTL16-TOOLTIP                  PIC X(28) VALUE
              'Show long content in ToolTip'.
               15  C--CTL-0048                       PIC X(22) VALUE
              'Return to program when'.
               15  C--CTL16-LEAVING                  PIC X(16) VALUE
              'Leaving (always)'.
               15  C--CTL16-LEAVING-CHANGED          PIC X(30) VALUE
              'Leaving (if selection changed)'.
               15  C--CTL16-EACH-CHANGE              PIC X(27) VALUE
              'Each time selection changes'.
               15  C--CTL16-ENTERING                 PIC X(14) VALUE
              'Entering field'.
               15  H--CTL16-FIELD-NAME               PIC X(34) VALUE
              'Keep data name short. 14 chars max'.
               15  H--CTL16-AUTOMATIC-IDS            PIC X(50) VALUE
              'Recommend you let the editor assign unique values.'.
               15  H--CTL16-COLS                     PIC X(76) VALUE
              'Double-Click Line to edit column specifications. - Slo' &
              'w-Click to edit title.'.
               15  H--CTL16-BUFFER-ROWS              PIC X(63) VALUE
              'Recommend about 3 times the number that will fit in th' &
              'e window.'.
               15  P--PAGE-01                        PIC X(7) VALUE
              'General'.
               15  P--PAGE-02                        PIC X(17) VALUE
              'Listview elements'.
               15  P--PAGE-03                        PIC X(17) VALUE
              'Listview behavior'.
               15  E--EXTRA-STRING-001               PIC X(14) VALUE
              'Column heading'.
               15  E--EXTRA-STRING-002               PIC X(16) VALUE
              'COBOL field name'.
               15  E--EXTRA-STRING-003               PIC X(14) VALUE
              'PICTURE clause'.
               15  T--TIPS                           PIC X(58) VALUE
              'Edit the status bar prompt / Bubble help for this List' &
              'View'.
               15  T--RESEQUENCE                     PIC X(62) VALUE
              'Allows you to change the order of the columns in the l' &
              'istview.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVCTL16-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVCTL16-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVCTL16-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVCTL16-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVCTL16-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVCTL16-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVCTL16-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF091000005C08000005007B070000390B000045000000897507' &
            X'000060010000AE0381B303825C010A82580116C632010000380100' &
            X'003E01000050010000880200004E030000600300007203000084'.
           05  FILLER                                PIC X(80) VALUE
            X'03000084030000840E0000900E0000480E0000F60F0000F70F0000' &
            X'F70F0000F70F0000F90F2A81010381CD038B010003003400210001' &
            X'00030381030381620381620B81F30381FA1781030581022987F7'.
           05  FILLER                                PIC X(80) VALUE
            X'0F0000010001038313001403830200160383120028038306002E03' &
            X'83160044038110078154038302005603830C006203830C006E0383' &
            X'11007F038313009203830D009F03831800B703831200C903830B'.
           05  FILLER                                PIC X(80) VALUE
            X'00D403830B00DF03830F00EE03B719000701000014001B01000012' &
            X'002D0100000E003B0100000600410100000700480100000A005201' &
            X'0000CD001F0200001300320200001D07854F0200001207856102'.
           05  FILLER                                PIC X(80) VALUE
            X'00003907919A0200000900A30200002C00CF020000170785E60200' &
            X'002707850D030000150785220300001807CD3A03000010004A0300' &
            X'000E00580300002B00830300002400A70300002200C903000009'.
           05  FILLER                                PIC X(80) VALUE
            X'00D20300000F00E10300001C00FD03000016001304000010002304' &
            X'00001E00410400001B005C0400000E0D856A0400002213858C0400' &
            X'0032618BBE0400004C000A0500003F31AF490500000700500500'.
           05  FILLER                                PIC X(80) VALUE
            X'001100610500001100720500000E00800500001000900500000E00' &
            X'9E0500003A00D80500003E07830A00010F81020781BA03811C0384' &
            X'070001500F830700010F810803810D03813B038108058201500F'.
           05  FILLER                                PIC X(80) VALUE
            X'8301000105810303830E000303814403810B03814403810C038480' &
            X'0081500D8541000800010D8301009803810A03811C03810E058201' &
            X'500F830A00010F810203811D03815B03812C0384070001500F83'.
           05  FILLER                                PIC X(80) VALUE
            X'020001058102038301000203810603812703815403810A03840300' &
            X'01500D854100020001058101038301000103810603813203815403' &
            X'810A0384030001500D85410002000105812A0383010014038106'.
           05  FILLER                                PIC X(80) VALUE
            X'03813D03815403810A0384030001580D8541000A00010F81610381' &
            X'1D03815B0381350384070001500F83040001058129038301001303' &
            X'816503812703815603810A0384090003500D8541000400010581'.
           05  FILLER                                PIC X(80) VALUE
            X'28038301001203816503813203815603810A0384090001500D8541' &
            X'0004000105812B038301001503816503813D03815603810A038409' &
            X'0001500D85410004000105812C03830100160381650381480381'.
           05  FILLER                                PIC X(80) VALUE
            X'5603810A0384090001500D8541000A00010F81020381550381BA03' &
            X'812A0384070001500F83040001058125038301000F03810603815E' &
            X'0381B303810A0384090003500D85410004000105812603830100'.
           05  FILLER                                PIC X(80) VALUE
            X'100381060381680381B303810A0384090001500D85410004000105' &
            X'812703830100110381060381720381B303810A0384090001500D85' &
            X'41000A00010F810203818103813D03812C0384070001500F8304'.
           05  FILLER                                PIC X(80) VALUE
            X'0001058143038301001F03810603818A03813503810A0384090003' &
            X'500D85410004000105814503830100210381060381950381350381' &
            X'0A0384090001500D854100040001058144038301002003810603'.
           05  FILLER                                PIC X(80) VALUE
            X'81A003813503810A0384090001500D8541000700010F8142038182' &
            X'03817A038148058201500F830A00020F81020781BA038176038407' &
            X'0001500F830700020F810603810B038164038108058201500F83'.
           05  FILLER                                PIC X(80) VALUE
            X'010002058141038302001E03816C03810903811303810C03848200' &
            X'81500B87400000010800020D830200820381040381360381130483' &
            X'2001500F8310000205813103830900180381060381180381B303'.
           05  FILLER                                PIC X(80) VALUE
            X'814003840D0281500D8541000700020F810603815C03818E038110' &
            X'04832001500F8301000205813A038303001903819803815E038117' &
            X'03810C0384820081500B87400000010A00020F81020381780381'.
           05  FILLER                                PIC X(80) VALUE
            X'BA03814A0384070001500F8302000205811D038301000703810603' &
            X'81810381B303810A0384030001500B87400041000700020F810603' &
            X'818E03818C038108058201500F8301000205812D038304001703'.
           05  FILLER                                PIC X(80) VALUE
            X'819803818C03811E03810C0384820081500B87400000010700020F' &
            X'810603819B03818C038108058201500F8301000205811103830400' &
            X'0403819803819903811E03810C0384820081500B874000000107'.
           05  FILLER                                PIC X(80) VALUE
            X'00020F81060381A803818C038108058201500F8301000205811503' &
            X'830400050381980381A603811E03810C0384820081500B87400000' &
            X'010700020F81060381B503818C038108058201500F8301000205'.
           05  FILLER                                PIC X(80) VALUE
            X'811903830400060381980381B303811E03810C0384820081500B87' &
            X'400000010A00030F81020781BA0381600384070001500F83020003' &
            X'05811E03830100080381060381090381B303810A038403000150'.
           05  FILLER                                PIC X(80) VALUE
            X'0D85410002000305811F03830100090381060381140381B303810A' &
            X'0384030001500D854100020003058120038301000A03810603811F' &
            X'0381B303810A0384030001500D85410002000305813E03830100'.
           05  FILLER                                PIC X(80) VALUE
            X'1B03810603812A0381B303810A0384030001500D85410002000305' &
            X'813D038301001A0381060381350381B303810A0384030001500D85' &
            X'4100020003058140038301001D0381060381400381B303810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'84030001500D85410002000305813F038301001C03810603814B03' &
            X'81B303810A0384030001500D8541000A00030F81020381630381BA' &
            X'0381390384070001500F83020003058121038301000B03810603'.
           05  FILLER                                PIC X(80) VALUE
            X'816D0381B303810A0384030001500D854100020003058123038301' &
            X'000D0381060381780381B303810A0384030001500D854100020003' &
            X'058122038301000C0381060381830381B303810A038403000150'.
           05  FILLER                                PIC X(80) VALUE
            X'0D854100020003058124038301000E03810603818E0381B303810A' &
            X'0384030001500D8541003831070D875D0100003831060D8A5F0100' &
            X'0039310500E2011E89390B00000200990099039B1000AA000300'.
           05  FILLER                                PIC X(60) VALUE
            X'89138F138B138D130200410003007800410001005A04897B001400' &
            X'410002003804898F00120041000300307F2181207F8200200486C0' &
            X'0000FFFFFF08'.


       01  PQVCTL16-3.
      *                         :---------------------------------------
      * ------------------------: The panel-3 area contains values     *
      *                         : for listboxes, comboboxes, etc.      *
      *                         : You may modify these in your         *
      *                         : program.  If you set an entry to     *
      *                         : all LOW-VALUE or SPACE, it will      *
      *                         : not be displayed.                    *
      *            Do Not Edit  : Make changes to names and number     *
      *                         : of entries using the panel editor.   *
      *                         :---------------------------------------

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : CTL16-COLS
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 CTL16-COLS-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  CTL16-COLS-COMMANDS.
      *                         : These return low-values after call.
               15  CTL16-COLS-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  CTL16-COLS-RESET            VALUE 'R'.
               15  CTL16-COLS-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  CTL16-COLS-TOGGLES.
      *                         : Change to other listview styles
               15  CTL16-COLS-VIEW            PIC X VALUE LOW-VALUES.
                 88  CTL16-COLS-ICON             VALUE '1'.
                 88  CTL16-COLS-SMALL-ICON       VALUE '2'.
                 88  CTL16-COLS-LIST             VALUE '3'.
                 88  CTL16-COLS-REPORT           VALUE '4'.
                 88  CTL16-COLS-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  CTL16-COLS-CACHING        PIC X VALUE LOW-VALUES.
                 88  CTL16-COLS-ACCUMULATE-CACHE    VALUE 'A'.
                 88  CTL16-COLS-PRELOAD-CACHE       VALUE 'P'.
                 88  CTL16-COLS-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  CTL16-COLS-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  CTL16-COLS-SCROLL-X          PIC X(2) VALUE
                                              HIGH-VALUES.
               88  CTL16-COLS-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES CTL16-COLS-SCROLL-X.
               15  CTL16-COLS-SCROLL-TO-KEY   PIC X(2).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in CTL16-COLS
             10  CTL16-COLS-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  CTL16-COLS-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
                                              VALUE ZERO.
      *                         :
      *                         :  -When a GET-NEXT OR GET-PRIOR
      *                         :   event is returned:
      *                         :   Start at this key and read NEXT
      *                         :   or PRIOR according to the Event ID
      *                         :   Get-NEXT: Load rows from top down
      *                         :   Get-PRIOR: Load rows bottom up.
      *                         :   NOTE: you must return the record
      *                         :   bearing this key in the first or
      *                         :   last row for proper positioning.
             10  CTL16-COLS-GET-FROM-KEY     PIC X(2) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  CTL16-COLS-TOP-OF-LIST-KEY  PIC X(2) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  CTL16-COLS-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  CTL16-COLS-SEL1-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  CTL16-COLS-SEL2-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  CTL16-COLS-REC1-COL1       PIC X(120)
                                              VALUE LOW-VALUES.
               15  CTL16-COLS-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  CTL16-COLS-MAX PIC 9(4) COMP-5 VALUE 16.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  CTL16-COLS-TBL.
               15  DAT--154-2720 PIC X(2720) VALUE LOW-VALUES.
             10  FILLER REDEFINES CTL16-COLS-TBL.
               15  CTL16-COLS-ROW OCCURS 16 INDEXED CTL16-COLS-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  CTL16-COLS--SELECT       PIC X.
                   88 CTL16-COLS--SELECTED VALUE 'S'.
                 20  CTL16-COLS--COLOR        PIC XX.
                 20  CTL16-COLS--FONT         PIC X.
                 20  CTL16-COLS--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  CTL16-COLS--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  CTL16-COLS--KEY          PIC X(2).
      *                         : Must not be low-values.
                 20  CTL16-COLS-COL1           PIC X(0120).
                 20  CTL16-COLS-COL2           PIC X(20).
                 20  CTL16-COLS-COL3           PIC X(18).


       01  PQVCTL16-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL16-SUNKEN                   PIC 9 VALUE 0.
               88 CTL16-SUNKEN-ON  VALUE 1.
               88 CTL16-SUNKEN-OFF VALUE 0.

           05  CTL16-BORDER                   PIC 9 VALUE 0.
               88 CTL16-BORDER-ON  VALUE 1.
               88 CTL16-BORDER-OFF VALUE 0.
           05  CTL16-FIELD-NAME               PIC X(14) VALUE SPACE.
           05  CTL16-GET-NEXT                 PIC 9(4) VALUE ZERO.
           05  CTL16-EDITED                   PIC 9(4) VALUE ZERO.
           05  CTL16-SELECTION                PIC 9(4) VALUE ZERO.

           05  CTL16-AUTOMATIC-IDS            PIC 9 VALUE 0.
               88 CTL16-AUTOMATIC-IDS-ON  VALUE 1.
               88 CTL16-AUTOMATIC-IDS-OFF VALUE 0.

           05  CTL16-TAB-STOP                 PIC 9 VALUE 0.
               88 CTL16-TAB-STOP-ON  VALUE 1.
               88 CTL16-TAB-STOP-OFF VALUE 0.

           05  CTL16-SELECTION-PERSISTS       PIC 9 VALUE 0.
               88 CTL16-SELECTION-PERSISTS-ON  VALUE 1.
               88 CTL16-SELECTION-PERSISTS-OFF VALUE 0.

           05  CTL16-EDIT-IN-PLACE            PIC 9 VALUE 0.
               88 CTL16-EDIT-IN-PLACE-ON  VALUE 1.
               88 CTL16-EDIT-IN-PLACE-OFF VALUE 0.

           05  CTL16-LEAVING                  PIC 9 VALUE 0.
               88 CTL16-LEAVING-ON  VALUE 1.
               88 CTL16-LEAVING-OFF VALUE 0.

           05  CTL16-EACH-CHANGE              PIC 9 VALUE 0.
               88 CTL16-EACH-CHANGE-ON  VALUE 1.
               88 CTL16-EACH-CHANGE-OFF VALUE 0.

           05  CTL16-LEAVING-CHANGED          PIC 9 VALUE 0.
               88 CTL16-LEAVING-CHANGED-ON  VALUE 1.
               88 CTL16-LEAVING-CHANGED-OFF VALUE 0.

           05  CTL16-ENTERING                 PIC 9 VALUE 0.
               88 CTL16-ENTERING-ON  VALUE 1.
               88 CTL16-ENTERING-OFF VALUE 0.

           05  CTL16-HEADINGS-EVENT           PIC 9 VALUE 0.
               88 CTL16-HEADINGS-EVENT-ON  VALUE 1.
               88 CTL16-HEADINGS-EVENT-OFF VALUE 0.

           05  CTL16-HEADINGS-SILENT          PIC 9 VALUE 0.
               88 CTL16-HEADINGS-SILENT-ON  VALUE 1.
               88 CTL16-HEADINGS-SILENT-OFF VALUE 0.

           05  CTL16-NO-HEADINGS              PIC 9 VALUE 0.
               88 CTL16-NO-HEADINGS-ON  VALUE 1.
               88 CTL16-NO-HEADINGS-OFF VALUE 0.

           05  CTL16-LIST                     PIC 9 VALUE 0.
               88 CTL16-LIST-ON  VALUE 1.
               88 CTL16-LIST-OFF VALUE 0.

           05  CTL16-REPORT                   PIC 9 VALUE 0.
               88 CTL16-REPORT-ON  VALUE 1.
               88 CTL16-REPORT-OFF VALUE 0.

           05  CTL16-MULTIPLE                 PIC 9 VALUE 0.
               88 CTL16-MULTIPLE-ON  VALUE 1.
               88 CTL16-MULTIPLE-OFF VALUE 0.

           05  CTL16-LARGE-ICONS              PIC 9 VALUE 0.
               88 CTL16-LARGE-ICONS-ON  VALUE 1.
               88 CTL16-LARGE-ICONS-OFF VALUE 0.

           05  CTL16-SMALL-ICONS              PIC 9 VALUE 0.
               88 CTL16-SMALL-ICONS-ON  VALUE 1.
               88 CTL16-SMALL-ICONS-OFF VALUE 0.
           05  CTL16-START-AT                 PIC 9(4) VALUE ZERO.
           05  CTL16-COLS                     PIC 9(9) VALUE ZERO.
             88  CTL16-COLS-NONE-SELECTED   VALUE ZERO.
           05  CTL16-BUFFER-ROWS              PIC 9(3) VALUE ZERO.

           05  CTL16-GRIDLINES                PIC 9 VALUE 0.
               88 CTL16-GRIDLINES-ON  VALUE 1.
               88 CTL16-GRIDLINES-OFF VALUE 0.

           05  CTL16-FULL-ROW                 PIC 9 VALUE 0.
               88 CTL16-FULL-ROW-ON  VALUE 1.
               88 CTL16-FULL-ROW-OFF VALUE 0.

           05  CTL16-TOOLTIP                  PIC 9 VALUE 0.
               88 CTL16-TOOLTIP-ON  VALUE 1.
               88 CTL16-TOOLTIP-OFF VALUE 0.

           05  CTL16-FLAT-SCROLL              PIC 9 VALUE 0.
               88 CTL16-FLAT-SCROLL-ON  VALUE 1.
               88 CTL16-FLAT-SCROLL-OFF VALUE 0.
           05  CTL16-COLUMNS                  PIC 9(2) VALUE ZERO.

           05  CTL16-NORMAL                   PIC 9 VALUE 0.
               88 CTL16-NORMAL-ON  VALUE 1.
               88 CTL16-NORMAL-OFF VALUE 0.

           05  CTL16-ACCUMULATE               PIC 9 VALUE 0.
               88 CTL16-ACCUMULATE-ON  VALUE 1.
               88 CTL16-ACCUMULATE-OFF VALUE 0.

           05  CTL16-PRELOAD                  PIC 9 VALUE 0.
               88 CTL16-PRELOAD-ON  VALUE 1.
               88 CTL16-PRELOAD-OFF VALUE 0.
      *
